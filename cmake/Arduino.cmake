# The Arduino library (library.properties, src/, examples/): the example sketch built with
# arduino-builder from a libraries/ folder that holds this source tree, as the IDE builds a
# checkout there, for the Uno and the Mega (Debian: arduino-builder arduino-core-avr), each
# run in simavr to its last line and its Serial output compared with the expected text.
# Included by cmake/Avr.cmake; off, with a status line, without arduino-builder.
find_program(REAL10_ARDUINO_BUILDER arduino-builder)
set(REAL10_ARDUINO_HARDWARE /usr/share/arduino/hardware CACHE PATH
    "Folder with the Arduino AVR core (arduino/avr/boards.txt)")
set(REAL10_ARDUINO_BUILDER_DATA /usr/share/arduino-builder CACHE PATH
    "Folder with arduino-builder's own platform.txt (the ctags tool)")
if(NOT REAL10_ARDUINO_BUILDER OR NOT EXISTS ${REAL10_ARDUINO_HARDWARE}/arduino/avr/boards.txt)
    message(STATUS "The Arduino sketch tests are off: they need arduino-builder and the AVR "
        "core (Debian: arduino-builder arduino-core-avr)")
    return()
endif()

set(_libraries ${PROJECT_BINARY_DIR}/arduino/libraries)
file(MAKE_DIRECTORY ${_libraries})
file(CREATE_LINK ${PROJECT_SOURCE_DIR} ${_libraries}/real10 SYMBOLIC)
file(GLOB_RECURSE _library_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
    ${PROJECT_SOURCE_DIR}/src/*.S ${PROJECT_SOURCE_DIR}/src/*.h)

# real10_arduino_sketch(name board mcu [DEPENDS files...]): builds examples/<name> for
# arduino:avr:<board> into arduino/<board>/<name>/<name>.ino.elf, target
# arduino_<name>_<board>. The builder's copy of the sketch is made afresh, so that a tab
# removed from the sketch is gone from the build too. Debian's core, built by gcc-avr 5.4,
# needs DECIMAL_DIG, which that compiler's float.h lacks. The Mega needs its cpu named:
# arduino-builder takes no menu default.
function(real10_arduino_sketch name board mcu)
    cmake_parse_arguments(PARSE_ARGV 3 arg "" "" DEPENDS)
    set(sketch ${PROJECT_SOURCE_DIR}/examples/${name})
    file(GLOB sketch_files CONFIGURE_DEPENDS ${sketch}/*)
    set(fqbn arduino:avr:${board})
    if(board STREQUAL "mega")
        set(fqbn ${fqbn}:cpu=${mcu})
    endif()
    set(dir ${PROJECT_BINARY_DIR}/arduino/${board}/${name})
    add_custom_command(OUTPUT ${dir}/${name}.ino.elf
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir}/sketch
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${REAL10_ARDUINO_BUILDER} -hardware ${REAL10_ARDUINO_BUILDER_DATA}
            -hardware ${REAL10_ARDUINO_HARDWARE} -tools ${REAL10_ARDUINO_BUILDER_DATA}
            -libraries ${_libraries} -fqbn ${fqbn} -build-path ${dir} -warnings more
            -prefs=compiler.c.extra_flags=-DDECIMAL_DIG=9
            -prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=9 ${sketch}/${name}.ino
        DEPENDS ${sketch_files} ${_library_files} ${PROJECT_SOURCE_DIR}/library.properties
            ${arg_DEPENDS}
        COMMENT "arduino-builder: examples/${name} for ${fqbn}"
        VERBATIM)
    add_custom_target(arduino_${name}_${board} ALL DEPENDS ${dir}/${name}.ino.elf)
endfunction()

# Basics prints its lines and "done".
foreach(_board uno:atmega328p mega:atmega2560)
    string(REPLACE ":" ";" _board ${_board})
    list(GET _board 0 _name)
    list(GET _board 1 _mcu)
    real10_arduino_sketch(Basics ${_name} ${_mcu})
    add_test(NAME arduino_${_name}
        COMMAND ${CMAKE_COMMAND} -DRUN=${REAL10_AVR_RUN} -DMCU=${_mcu}
            -DLIMIT=${REAL10_ARDUINO_CYCLE_LIMIT}
            -DFIRMWARE=${PROJECT_BINARY_DIR}/arduino/${_name}/Basics/Basics.ino.elf
            -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/basics.txt
            -DVERSION=${PROJECT_VERSION}
            -P ${PROJECT_SOURCE_DIR}/tests/packaging/arduino_test.cmake)
    set_tests_properties(arduino_${_name} PROPERTIES TIMEOUT 30)
endforeach()

# Calculator answers a typed session on each board: tests/data/calculator_input.txt on the
# Mega and tests/data/calculator_uno_input.txt on the Uno, whose engine leaves out the groups
# of keys that do not fit it (their words are unknown words there), a line after each prompt,
# must give tests/data/calculator.txt and calculator_uno.txt, and the stack must stay clear
# of the static data, on the Uno by 300 B (SPARE) that no part of the session reaches. Its
# engine_*.cpp tabs compile the engine's sources from apps/calc/.
file(GLOB _engine_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/apps/calc/*.cpp
    ${PROJECT_SOURCE_DIR}/apps/calc/*.h)
function(real10_calculator_session board mcu ram spare data)
    real10_arduino_sketch(Calculator ${board} ${mcu} DEPENDS ${_engine_files})
    add_test(NAME arduino_calculator_${board}
        COMMAND ${CMAKE_COMMAND} -DRUN=${REAL10_AVR_RUN} -DMCU=${mcu}
            -DLIMIT=${REAL10_ARDUINO_CYCLE_LIMIT}
            -DFIRMWARE=${PROJECT_BINARY_DIR}/arduino/${board}/Calculator/Calculator.ino.elf
            -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/${data}_input.txt
            -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/${data}.txt
            -DVERSION=${PROJECT_VERSION} -DSIZE=${REAL10_AVR_SIZE} -DRAM=${ram} -DSPARE=${spare}
            -P ${PROJECT_SOURCE_DIR}/tests/packaging/arduino_test.cmake)
    set_tests_properties(arduino_calculator_${board} PROPERTIES TIMEOUT 30)
endfunction()
real10_calculator_session(mega atmega2560 8192 0 calculator)
real10_calculator_session(uno atmega328p 2048 300 calculator_uno)

# Calculator fed as a serial line feeds it, at 115200 baud with no regard for the prompt
# (tests/packaging/arduino_serial_test.cmake), against real10-calc on the host: 2 KB of
# mixed keys, the slow ones included (nCr of thousands on the Mega, y^x on the Uno),
# tests/data/calculator_serial_input.txt and calculator_serial_uno_input.txt, then "stack"
# after a pause. With flow control everything runs as on the host; without it the script
# overruns the sketch at its first slow key, after a short first line, and must show the
# loss and run no line that lost bytes. A first line longer than the line buffer, sent while
# the sketch starts, arrives whole (the start, 3 ms, fills less than half the receive
# buffer) and is refused as too long.
set(_serial ${PROJECT_BINARY_DIR}/arduino/serial)
file(WRITE ${_serial}/stack.txt "stack\n")
file(WRITE ${_serial}/clx.txt "clx\n")
string(REPEAT "0123456789" 7 _long)
file(WRITE ${_serial}/long.txt "${_long}\n")
# real10_calculator_serial(name board mcu flow shows inputs...): test
# arduino_serial_<name>_<board>; shows: what the transcript must show, "loss", "too_long"
# (a line refused as too long) or "-".
function(real10_calculator_serial name board mcu flow shows)
    set(test arduino_serial_${name}_${board})
    set(calc ${REAL10_HOST_CALC})
    if(board STREQUAL "uno")
        set(calc ${REAL10_HOST_CALC_SMALL}) # the key set of 32 KB parts
    endif()
    string(REPLACE ";" "\\;" inputs "${ARGN};${_serial}/stack.txt")
    add_test(NAME ${test}
        COMMAND ${CMAKE_COMMAND} -DRUN=${REAL10_AVR_RUN} -DCALC=${calc}
            -DMCU=${mcu} -DLIMIT=300000000
            -DFIRMWARE=${PROJECT_BINARY_DIR}/arduino/${board}/Calculator/Calculator.ino.elf
            -DINPUTS=${inputs} -DFLOW=${flow} -DLOSS=$<STREQUAL:${shows},loss>
            -DTOO_LONG=$<STREQUAL:${shows},too_long> -DWORK=${_serial}/${test}.txt
            -P ${PROJECT_SOURCE_DIR}/tests/packaging/arduino_serial_test.cmake)
    set_tests_properties(${test} PROPERTIES TIMEOUT 30)
endfunction()
foreach(_board mega:atmega2560:calculator_serial uno:atmega328p:calculator_serial_uno)
    string(REPLACE ":" ";" _board ${_board})
    list(GET _board 0 _name)
    list(GET _board 1 _mcu)
    list(GET _board 2 _script)
    set(_script ${PROJECT_SOURCE_DIR}/tests/data/${_script}_input.txt)
    real10_calculator_serial(flow ${_name} ${_mcu} ON - ${_script})
    real10_calculator_serial(loss ${_name} ${_mcu} OFF loss ${_serial}/clx.txt ${_script})
    real10_calculator_serial(first_line ${_name} ${_mcu} OFF too_long ${_serial}/long.txt)
endforeach()

# -e ends the run only at a whole line: "don" is not "done", so this run meets the limit.
add_test(NAME avr_run_end_line
    COMMAND ${REAL10_AVR_RUN} -m atmega328p -l 5000000 -e don
        ${PROJECT_BINARY_DIR}/arduino/uno/Basics/Basics.ino.elf)
set_tests_properties(avr_run_end_line PROPERTIES
    PASS_REGULAR_EXPRESSION "\ndone\r\n.*still running after 500[0-9][0-9][0-9][0-9] cycles")
