# Runs constcheck and compares its standard output byte for byte with the expected report.
# It must also exit with status 0 and write nothing to standard error.
#   cmake -DPROGRAM=<constcheck> -DEXPECTED=<report.txt> -DOUTPUT=<file> -P report_test.cmake
execute_process(COMMAND ${PROGRAM}
    INPUT_FILE /dev/null
    OUTPUT_FILE ${OUTPUT}
    ERROR_VARIABLE err
    RESULT_VARIABLE rc)
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "constcheck exited with ${rc}")
endif()
if(NOT err STREQUAL "")
    message(FATAL_ERROR "constcheck wrote to standard error:\n${err}")
endif()
execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${OUTPUT} ${EXPECTED}
    RESULT_VARIABLE differ)
if(differ)
    find_program(DIFF diff)
    if(DIFF)
        execute_process(COMMAND ${DIFF} -u ${EXPECTED} ${OUTPUT})
    endif()
    message(FATAL_ERROR "the report in ${OUTPUT} differs from ${EXPECTED}")
endif()
