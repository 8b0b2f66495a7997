# Writes the linker response file of real10.wasm: one --export=NAME for every global symbol
# with C linkage that OBJECTS define, i.e. the library's public functions and variables; the
# C++ names of internal helpers (_Z...) stay unexported.
#   cmake -DNM=<llvm-nm> "-DOBJECTS=<a.obj;b.obj;...>" -DOUTPUT=<file> -P wasm_exports.cmake
execute_process(COMMAND ${NM} --defined-only --extern-only -j ${OBJECTS}
    OUTPUT_VARIABLE names RESULT_VARIABLE rc)
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${NM} failed on the library's objects")
endif()
string(REGEX MATCHALL "(^|\n)[A-Za-z][A-Za-z0-9_]*" names "${names}")
set(exports "")
foreach(name IN LISTS names)
    string(STRIP "${name}" name)
    string(APPEND exports "--export=${name}\n")
endforeach()
file(WRITE ${OUTPUT} "${exports}")
