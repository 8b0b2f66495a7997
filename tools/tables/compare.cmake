# Writes every generated table with the generator into WORK_DIR and compares each with its
# committed file under SOURCE_DIR byte for byte; fails on the first that differs.
#   cmake -DGENERATE=<real10-tables> -DSOURCE_DIR=<source tree> -DWORK_DIR=<dir> -P compare.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
foreach(table IN ITEMS two_over_pi=src/functions/circular/tables/two_over_pi.cpp
        circular=src/functions/circular/tables/circular_tables.cpp
        constants=src/check/constant_table.cpp
        decimal=src/number/decimal_tables.cpp
        stirling=src/functions/gamma/stirling_table.cpp
        wide_constants=src/functions/wide/wide_constant_tails.cpp)
    string(REPLACE "=" ";" table ${table})
    list(GET table 0 mode)
    list(GET table 1 path)
    get_filename_component(name ${path} NAME)
    execute_process(COMMAND ${GENERATE} ${mode} OUTPUT_FILE ${WORK_DIR}/${name}
        RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "0")
        message(FATAL_ERROR "${GENERATE} ${mode} failed (${rc})")
    endif()
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${WORK_DIR}/${name}
        ${SOURCE_DIR}/${path} RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "0")
        message(FATAL_ERROR "${SOURCE_DIR}/${path} differs from what its generator writes "
            "(${WORK_DIR}/${name}); edit tools/tables/generate.cpp, not the table")
    endif()
    message(STATUS "${path}: as generated")
endforeach()
