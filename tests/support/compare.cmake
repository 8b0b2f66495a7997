# expect_same_file(output expected what): stops the script unless the file output is the file
# expected byte for byte, after printing their unified diff (when diff is at hand).
function(expect_same_file output expected what)
    execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${output} ${expected}
        RESULT_VARIABLE differ)
    if(differ)
        find_program(DIFF diff)
        if(DIFF)
            execute_process(COMMAND ${DIFF} -u ${expected} ${output})
        endif()
        message(FATAL_ERROR "${what} in ${output} differs from ${expected}")
    endif()
endfunction()

# expect_clean_run(what program args input output [status]): runs program with the list args,
# standard input from the file input and standard output into the file output, and stops the
# script unless it exits with status (0 when not given) and writes nothing to standard error.
function(expect_clean_run what program args input output)
    set(status 0)
    if(ARGC GREATER 5)
        set(status ${ARGV5})
    endif()
    execute_process(COMMAND ${program} ${args}
        INPUT_FILE ${input}
        OUTPUT_FILE ${output}
        ERROR_VARIABLE err
        RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "${status}")
        message(FATAL_ERROR "${what} exited with ${rc}:\n${err}")
    endif()
    if(NOT err STREQUAL "")
        message(FATAL_ERROR "${what} wrote to standard error:\n${err}")
    endif()
endfunction()
