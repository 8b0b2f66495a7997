# arduino_sizes(SIZE FIRMWARE flash static): the flash a firmware takes (.text and .data, the
# initial values of the data that the start-up copies into RAM) and its static RAM (.data,
# .bss and .noinit), from avr-size -A.
function(arduino_sizes size firmware flash_var static_var)
    execute_process(COMMAND ${size} -A ${firmware} OUTPUT_VARIABLE sections
        COMMAND_ERROR_IS_FATAL ANY)
    foreach(section text data bss noinit)
        set(${section} 0)
        if(sections MATCHES "\n\\.${section} +([0-9]+)")
            set(${section} ${CMAKE_MATCH_1})
        endif()
    endforeach()
    math(EXPR flash "${text} + ${data}")
    math(EXPR static "${data} + ${bss} + ${noinit}")
    set(${flash_var} ${flash} PARENT_SCOPE)
    set(${static_var} ${static} PARENT_SCOPE)
endfunction()
