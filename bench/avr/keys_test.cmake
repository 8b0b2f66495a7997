# Test avr_calc_keys_bench: the key benchmark firmware runs to its end in simavr, every case
# taken by the engine and none slower than KEY_LIMIT cycles; prints the table of
# bench/avr/keys (bench/avr/keys.awk).
#   cmake -DRUN=<avr-run> -DMCU= -DLIMIT= -DFIRMWARE= -DKEY_LIMIT= -DWORK=<scratch prefix>
#         -P keys_test.cmake
execute_process(COMMAND ${RUN} -m ${MCU} -l ${LIMIT} ${FIRMWARE}
    RESULT_VARIABLE rc OUTPUT_FILE ${WORK}.cases ERROR_FILE ${WORK}.markers)
if(NOT rc STREQUAL "0")
    file(READ ${WORK}.markers err)
    string(REGEX MATCH "avr-run: [^\n]*" err "${err}")
    message(FATAL_ERROR "the key benchmark did not run to its end (${rc}): ${err}")
endif()
execute_process(COMMAND awk -F | -v hz=16000000 -v limit=${KEY_LIMIT}
        -f ${CMAKE_CURRENT_LIST_DIR}/keys.awk ${WORK}.markers ${WORK}.cases
    RESULT_VARIABLE rc OUTPUT_VARIABLE table ERROR_VARIABLE failures)
message(STATUS "${MCU}, at most ${KEY_LIMIT} cycles a key:\n${table}")
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "${failures}")
endif()
