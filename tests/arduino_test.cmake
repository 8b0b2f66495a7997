# Runs an Arduino sketch's firmware in simavr until it has printed its last line, "done", and
# compares its Serial output (line ends "\r\n" read as "\n") with the expected text, in which
# @VERSION@ stands for the version. The run must end at that line within the cycle limit;
# its cycles and peak stack are printed.
#   cmake -DRUN=<avr-run> -DMCU= -DLIMIT= -DFIRMWARE= -DEXPECTED= -DVERSION=
#         -P arduino_test.cmake
execute_process(COMMAND ${RUN} -m ${MCU} -l ${LIMIT} -e done -c ${FIRMWARE}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "the sketch did not reach its last line (${rc}):\n${err}\n${out}")
endif()
message(STATUS "${MCU}: ${err}")
string(REPLACE "\r\n" "\n" out "${out}")
file(READ ${EXPECTED} expected)
string(CONFIGURE "${expected}" expected @ONLY)
if(NOT out STREQUAL expected)
    message(FATAL_ERROR "the sketch printed:\n${out}\ninstead of:\n${expected}")
endif()
