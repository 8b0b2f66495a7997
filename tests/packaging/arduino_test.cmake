# Runs an Arduino sketch's firmware in simavr and compares its Serial output (line ends "\r\n"
# read as "\n") with the expected text, in which @VERSION@ stands for the version. Without
# INPUT the run must end at the sketch's last line, "done"; with INPUT it is a session: the
# lines of INPUT are typed one at a time, each after the sketch's prompt and its XON (avr-run
# -x honours XOFF and XON and leaves them out of the output), and the run ends at
# the prompt after the last. The prompt is the expected text's unfinished last line, such as
# "> ". Either way the run must end within the cycle limit. The cycles and the peak stack are
# printed; with SIZE (avr-size) and RAM (the part's RAM in bytes) also the static RAM and the
# RAM that neither reached, which must not be negative, nor below SPARE bytes when given.
#   cmake -DRUN=<avr-run> -DMCU= -DLIMIT= -DFIRMWARE= -DEXPECTED= -DVERSION=
#         [-DINPUT=] [-DSIZE= -DRAM= [-DSPARE=]] -P arduino_test.cmake
file(READ ${EXPECTED} expected)
string(CONFIGURE "${expected}" expected @ONLY)
if(DEFINED INPUT)
    string(REGEX MATCH "[^\n]+$" prompt "${expected}")
    if(prompt STREQUAL "")
        message(FATAL_ERROR "${EXPECTED} does not end with the prompt")
    endif()
    set(ending -x -i ${INPUT} -p ${prompt})
else()
    set(ending -e done)
endif()
execute_process(COMMAND ${RUN} -m ${MCU} -l ${LIMIT} ${ending} -c ${FIRMWARE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "the sketch did not reach its end (${rc}):\n${err}\n${out}")
endif()
string(STRIP "${err}" err)
message(STATUS "${MCU}: ${err}")
string(REPLACE "\r\n" "\n" out "${out}")
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "the sketch printed:\n${out}\ninstead of:\n${expected}")
endif()

# Static RAM is .data and .bss; the stack grows down from the top of RAM towards them.
if(DEFINED SIZE)
    execute_process(COMMAND ${SIZE} -A ${FIRMWARE} OUTPUT_VARIABLE sections COMMAND_ERROR_IS_FATAL ANY)
    set(static 0)
    foreach(section data bss noinit)
        if(sections MATCHES "\n\\.${section} +([0-9]+)")
            math(EXPR static "${static} + ${CMAKE_MATCH_1}")
        endif()
    endforeach()
    string(REGEX MATCH "stack ([0-9]+)" _ "${err}")
    math(EXPR free "${RAM} - ${static} - ${CMAKE_MATCH_1}")
    message(STATUS "${MCU}: static RAM ${static} B, peak stack ${CMAKE_MATCH_1} B, "
        "${free} B of ${RAM} B never used")
    if(free LESS 0)
        message(FATAL_ERROR "the stack ran into the static data: ${free} B")
    endif()
    if(DEFINED SPARE AND free LESS SPARE)
        message(FATAL_ERROR "${free} B of RAM never used, fewer than the ${SPARE} B to keep")
    endif()
endif()
