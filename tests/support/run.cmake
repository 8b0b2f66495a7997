# run(command...): runs the command and stops the script when it fails, with the command line
# and everything it wrote; sets out in the caller to its standard output and error together.
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc STREQUAL "0")
        string(REPLACE ";" " " cmd "${ARGN}")
        message(FATAL_ERROR "failed (${rc}): ${cmd}\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()
