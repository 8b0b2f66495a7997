# Runs a calculator (real10-calc on the host or in WebAssembly, the calculator firmware in
# the simulator) on the lines of INPUT and compares what it writes, byte for byte, with
# EXPECTED: the same text on every platform. It must exit with STATUS (0 when not given) and
# write nothing to standard error, or with ERRORS exactly the text of that file. ARGS, when given, are the program's arguments as one space-separated text;
# with END the input is sent with a last line "end", which ends the firmware's run, from a
# file that {input} in ARGS names.
#   cmake -DPROGRAM=<program> [-DARGS=<args>] -DINPUT=<lines> -DEXPECTED=<text>
#         -DOUTPUT=<file> [-DEND=ON] [-DSTATUS=<status>] [-DERRORS=<text>]
#         -P calc_script_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/compare.cmake)

separate_arguments(args UNIX_COMMAND "${ARGS}")
set(input ${INPUT})
if(END)
    set(input ${OUTPUT}.in)
    file(READ ${INPUT} lines)
    file(WRITE ${input} "${lines}end\n")
    string(REPLACE "{input}" "${input}" args "${args}")
endif()
if(NOT DEFINED STATUS)
    set(STATUS 0)
endif()
if(DEFINED ERRORS)
    execute_process(COMMAND ${PROGRAM} ${args} INPUT_FILE ${input} OUTPUT_FILE ${OUTPUT}
        ERROR_FILE ${OUTPUT}.err RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "${STATUS}")
        message(FATAL_ERROR "${PROGRAM} exited with ${rc}")
    endif()
    expect_same_file(${OUTPUT}.err ${ERRORS} "the calculator's messages")
else()
    expect_clean_run(${PROGRAM} ${PROGRAM} "${args}" ${input} ${OUTPUT} ${STATUS})
endif()
expect_same_file(${OUTPUT} ${EXPECTED} "the calculator's text")
