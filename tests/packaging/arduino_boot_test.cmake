# The time from reset to the sketch's first prompt: the sketch runs in simavr (avr-run -x,
# nothing typed) until it writes PROMPT at the start of a line, within LIMIT cycles; the
# cycles, also in ms at 16 MHz, are printed. The run itself may go on up to four times the
# limit, so that a sketch that misses it shows by how much.
#   cmake -DRUN=<avr-run> -DMCU= -DLIMIT= -DFIRMWARE= -DPROMPT= -DEMPTY=<empty file>
#         -P arduino_boot_test.cmake
math(EXPR run_limit "${LIMIT} * 4")
execute_process(COMMAND ${RUN} -m ${MCU} -l ${run_limit} -x -i ${EMPTY} -p ${PROMPT} -c
        ${FIRMWARE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "0" OR NOT err MATCHES "cycles ([0-9]+) stack")
    message(FATAL_ERROR "the sketch wrote no prompt within ${run_limit} cycles (${rc}):\n"
        "${err}\n${out}")
endif()
set(cycles ${CMAKE_MATCH_1})
math(EXPR us "${cycles} / 16")
math(EXPR ms "${us} / 1000")
math(EXPR tenths "${us} % 1000 / 100")
message(STATUS "${MCU}: ${cycles} cycles (${ms}.${tenths} ms at 16 MHz) from reset to the "
    "first prompt; limit ${LIMIT}")
if(cycles GREATER LIMIT)
    message(FATAL_ERROR "the sketch took ${cycles} cycles to its first prompt, more than ${LIMIT}")
endif()
