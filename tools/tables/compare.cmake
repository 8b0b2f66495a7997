# Writes every generated table with the generator into WORK_DIR and compares each with its
# committed file in TABLES_DIR byte for byte; fails on the first that differs.
#   cmake -DGENERATE=<real10-tables> -DTABLES_DIR=<dir> -DWORK_DIR=<dir> -P compare.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(table IN ITEMS two_over_pi=two_over_pi.cpp circular=circular_tables.cpp)
    string(REPLACE "=" ";" table ${table})
    list(GET table 0 mode)
    list(GET table 1 name)
    execute_process(COMMAND ${GENERATE} ${mode} OUTPUT_FILE ${WORK_DIR}/${name}
        RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "0")
        message(FATAL_ERROR "${GENERATE} ${mode} failed (${rc})")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${name}
        ${TABLES_DIR}/${name} RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "0")
        message(FATAL_ERROR "${TABLES_DIR}/${name} differs from what its generator writes "
            "(${WORK_DIR}/${name}); edit tools/tables/generate.cpp, not the table")
    endif()
    message(STATUS "${name}: as generated")
endforeach()
