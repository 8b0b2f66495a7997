# Sums the static RAM of the library's own objects (those under src/number/, src/functions/ and
# src/text/): every .data, .bss and .rodata section, since avr-gcc copies read-only data into
# RAM too. Prints the sum and fails when it exceeds LIMIT bytes.
#   cmake -DSIZE=<avr-size> -DOBJECTS=<object;...> -DLIMIT=<bytes> -P library_ram.cmake
set(total 0)
foreach(object IN LISTS OBJECTS)
    if(NOT object MATCHES "/(number|functions|text)/")
        continue()
    endif()
    execute_process(COMMAND ${SIZE} -A ${object} OUTPUT_VARIABLE sections RESULT_VARIABLE rc)
    if(NOT rc STREQUAL "0")
        message(FATAL_ERROR "${SIZE} -A ${object} failed")
    endif()
    string(REGEX MATCHALL "\n\\.(data|bss|rodata)[^ \n]* +[0-9]+" ram "${sections}")
    foreach(section IN LISTS ram)
        string(REGEX MATCH "[0-9]+$" bytes "${section}")
        math(EXPR total "${total} + ${bytes}")
    endforeach()
endforeach()
message(STATUS "library static RAM (number/, functions/, text/): ${total} B of ${LIMIT}")
if(total GREATER LIMIT)
    message(FATAL_ERROR "the library's static RAM, ${total} B, exceeds ${LIMIT} B")
endif()
