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
