# The calculator run of the avr workflow: the lines of SCRIPT go to the host's real10-calc on
# standard input and through UART0 into the calculator firmware (tools/avr/calc.cpp) on the
# simulated part; both must answer with the same text, byte for byte.
#   cmake -DHOST=<host real10-calc> -DRUN=<avr-run> -DFIRMWARE=<elf> -DMCU=<part>
#         -DSCRIPT=<lines> -DLIMIT=<cycles> -DWORK_DIR=<dir> -P calc.cmake
file(MAKE_DIRECTORY ${WORK_DIR})
set(input ${WORK_DIR}/input.txt)
file(READ ${SCRIPT} lines)
file(WRITE ${input} "${lines}end\n")

execute_process(COMMAND ${HOST} INPUT_FILE ${SCRIPT} OUTPUT_VARIABLE host
    ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status MATCHES "^[01]$")
    message(FATAL_ERROR "host real10-calc: status ${status}\n${err}")
endif()
execute_process(COMMAND ${RUN} -m ${MCU} -l ${LIMIT} -i ${input} ${FIRMWARE}
    OUTPUT_VARIABLE chip ERROR_VARIABLE err RESULT_VARIABLE status)
if(NOT status EQUAL 0)
    message(FATAL_ERROR "avr-run: status ${status}\n${err}")
endif()

file(WRITE ${WORK_DIR}/host.txt "${host}")
file(WRITE ${WORK_DIR}/${MCU}.txt "${chip}")
if(NOT chip STREQUAL host)
    message(FATAL_ERROR "the calculator on ${MCU} answers otherwise than on the host: "
        "diff ${WORK_DIR}/host.txt ${WORK_DIR}/${MCU}.txt")
endif()
string(REGEX MATCHALL "\n" answers "${host}")
list(LENGTH answers n)
message(STATUS "${n} lines of the calculator on ${MCU} agree with the host")
