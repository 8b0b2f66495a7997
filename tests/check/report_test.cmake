# Runs constcheck and compares its standard output byte for byte with the expected report.
# It must also exit with status 0 and write nothing to standard error. ARGS, when given, are
# the program's arguments as one space-separated text (a simulator runner and its firmware).
# Without them the program runs once more with its output going to /dev/full: it must exit
# with status 1 and say so in one line on standard error.
#   cmake -DPROGRAM=<constcheck> [-DARGS=<args>] -DEXPECTED=<report.txt> -DOUTPUT=<file>
#         -P report_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/compare.cmake)

separate_arguments(args UNIX_COMMAND "${ARGS}")
expect_clean_run(constcheck ${PROGRAM} "${args}" /dev/null ${OUTPUT})
expect_same_file(${OUTPUT} ${EXPECTED} "the report")

if(NOT ARGS AND EXISTS /dev/full)
    execute_process(COMMAND ${PROGRAM} INPUT_FILE /dev/null OUTPUT_FILE /dev/full
        ERROR_VARIABLE err RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "1" OR NOT err MATCHES "^constcheck: cannot write the report[^\n]*\n$")
        message(FATAL_ERROR "constcheck > /dev/full: status ${rc}, expected 1 and one line:\n${err}")
    endif()
endif()
