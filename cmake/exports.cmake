# Writes the export list of a linked library: every global symbol with C linkage that OBJECTS
# define, i.e. the library's public functions and variables; the C++ names of internal
# helpers (_Z...) stay unexported. FORMAT is wasm (a linker response file of --export=NAME
# lines, for real10.wasm) or version-script (a GNU ld version script that keeps the names
# global, with the internal Wide arithmetic the calculator engine's statistics use, and makes
# everything else local, for libreal10.so).
#   cmake -DNM=<nm> "-DOBJECTS=<a.o;b.o;...>" -DFORMAT=wasm|version-script -DOUTPUT=<file>
#         -P exports.cmake
execute_process(COMMAND ${NM} --defined-only --extern-only -j ${OBJECTS}
    OUTPUT_VARIABLE names RESULT_VARIABLE rc)
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${NM} failed on the library's objects")
endif()
string(REGEX MATCHALL "(^|\n)[A-Za-z][A-Za-z0-9_]*" names "${names}")
list(TRANSFORM names STRIP)
list(REMOVE_DUPLICATES names)
if(FORMAT STREQUAL "wasm")
    list(TRANSFORM names PREPEND "--export=")
    list(JOIN names "\n" text)
    file(WRITE ${OUTPUT} "${text}\n")
elseif(FORMAT STREQUAL "version-script")
    list(JOIN names ";\n        " text)
    # and the Wide arithmetic (C++ names), which the calculator engine's statistics use
    file(WRITE ${OUTPUT} "{\n    global:\n        ${text};\n        extern \"C++\" {\n            real10::wide_*;\n        };\n    local:\n        *;\n};\n")
else()
    message(FATAL_ERROR "FORMAT must be wasm or version-script, not \"${FORMAT}\"")
endif()
