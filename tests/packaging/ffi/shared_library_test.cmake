# The shared library's SONAME must be SONAME, and it must export the public C names and, of
# the C++ names, only the Wide arithmetic (real10::wide_*) that the calculator engine's
# statistics use: every other internal helper stays local.
#   cmake -DLIBRARY=<libreal10.so.x.y.z> -DSONAME=<libreal10.so.x> -DNM=<nm>
#         -P shared_library_test.cmake
find_program(READELF readelf REQUIRED)
execute_process(COMMAND ${READELF} -d ${LIBRARY} OUTPUT_VARIABLE dynamic RESULT_VARIABLE rc)
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "readelf -d ${LIBRARY} failed")
endif()
if(NOT dynamic MATCHES "\\(SONAME\\)[^\n]*\\[([^]\n]*)\\]")
    message(FATAL_ERROR "${LIBRARY} has no SONAME")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL SONAME)
    message(FATAL_ERROR "${LIBRARY}: SONAME ${CMAKE_MATCH_1}, expected ${SONAME}")
endif()

execute_process(COMMAND ${NM} -D --defined-only -j ${LIBRARY} OUTPUT_VARIABLE symbols
    RESULT_VARIABLE rc)
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "nm -D ${LIBRARY} failed")
endif()
string(REGEX MATCHALL "(^|\n)_Z[^\n]*" mangled "${symbols}")
list(TRANSFORM mangled STRIP)
list(FILTER mangled EXCLUDE REGEX "^_ZN6real10[0-9]+wide_")
if(mangled)
    list(JOIN mangled "\n" mangled)
    message(FATAL_ERROR "${LIBRARY} exports C++ names:\n${mangled}")
endif()
foreach(name init_constants real_parse real_mul real_format g_display g_error real_error_reason
        real_clear_error_reason)
    if(NOT symbols MATCHES "(^|\n)${name}(\n|$)")
        message(FATAL_ERROR "${LIBRARY} does not export ${name}")
    endif()
endforeach()
