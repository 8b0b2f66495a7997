# The Arduino library (library.properties, src/, examples/): the example sketch built with
# arduino-builder from a libraries/ folder that holds this source tree, as the IDE builds a
# checkout there, for the Uno and the Mega (Debian: arduino-builder arduino-core-avr), each
# run in simavr to its last line and its Serial output compared with the expected text; the
# calculator sketch also for both Nanos, each build's flash checked against its board.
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

# The boards, as "name fqbn mcu": the Uno, the Nano with each of its boot loaders (the fqbn
# names the cpu: the bare builder takes no board menu default) and the Mega.
set(_boards
    "uno arduino:avr:uno atmega328p"
    "nano arduino:avr:nano:cpu=atmega328 atmega328p"
    "nano_old arduino:avr:nano:cpu=atmega328old atmega328p"
    "mega arduino:avr:mega:cpu=atmega2560 atmega2560")
foreach(_entry IN LISTS _boards)
    separate_arguments(_entry UNIX_COMMAND "${_entry}")
    list(GET _entry 0 _name)
    list(GET _entry 1 REAL10_ARDUINO_FQBN_${_name})
    list(GET _entry 2 REAL10_ARDUINO_MCU_${_name})
endforeach()

# real10_board_limit(fqbn key var): the board's upload.<key> (maximum_size: the flash a
# sketch may take, the boot loader's share left out; maximum_data_size: the RAM) from
# boards.txt, the cpu menu's own value before the board's.
file(STRINGS ${REAL10_ARDUINO_HARDWARE}/arduino/avr/boards.txt _boards_txt REGEX "upload\\.maximum")
function(real10_board_limit fqbn key var)
    string(REGEX MATCH "^arduino:avr:([a-z0-9]+)(:cpu=([a-z0-9]+))?$" _ ${fqbn})
    set(keys ${CMAKE_MATCH_1}.upload.${key})
    if(CMAKE_MATCH_3)
        list(PREPEND keys ${CMAKE_MATCH_1}.menu.cpu.${CMAKE_MATCH_3}.upload.${key})
    endif()
    foreach(k IN LISTS keys)
        foreach(line IN LISTS _boards_txt)
            if(line MATCHES "^${k}=([0-9]+)$")
                set(${var} ${CMAKE_MATCH_1} PARENT_SCOPE)
                return()
            endif()
        endforeach()
    endforeach()
    message(FATAL_ERROR "boards.txt gives no upload.${key} for ${fqbn}")
endfunction()

# real10_arduino_sketch(name board [DEPENDS files...]): builds examples/<name> for the board
# into arduino/<board>/<name>/<name>.ino.elf (the builder's output in build.log beside it),
# target arduino_<name>_<board>, through arduino_build.cmake: a sketch too big for the board
# still builds, and test arduino_size_<name>_<board> fails on it. The builder's copy of the
# sketch is made afresh, so that a tab removed from the sketch is gone from the build too.
# Debian's core, built by gcc-avr 5.4, needs DECIMAL_DIG, which that compiler's float.h lacks.
function(real10_arduino_sketch name board)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "" DEPENDS)
    set(sketch ${PROJECT_SOURCE_DIR}/examples/${name})
    file(GLOB sketch_files CONFIGURE_DEPENDS ${sketch}/*)
    set(fqbn ${REAL10_ARDUINO_FQBN_${board}})
    set(dir ${PROJECT_BINARY_DIR}/arduino/${board}/${name})
    set(build ${PROJECT_SOURCE_DIR}/tests/packaging/arduino_build.cmake)
    add_custom_command(OUTPUT ${dir}/${name}.ino.elf
        COMMAND ${CMAKE_COMMAND} -E rm -rf ${dir}/sketch
        COMMAND ${CMAKE_COMMAND} -E make_directory ${dir}
        COMMAND ${CMAKE_COMMAND} -DBUILDER=${REAL10_ARDUINO_BUILDER}
            -DHARDWARE=${REAL10_ARDUINO_HARDWARE} -DBUILDER_DATA=${REAL10_ARDUINO_BUILDER_DATA}
            -DLIBRARIES=${_libraries} -DFQBN=${fqbn} -DBUILD_PATH=${dir}
            -DSKETCH=${sketch}/${name}.ino -DLOG=${dir}/build.log -P ${build}
        DEPENDS ${sketch_files} ${_library_files} ${PROJECT_SOURCE_DIR}/library.properties
            ${build} ${arg_DEPENDS}
        COMMENT "arduino-builder: examples/${name} for ${fqbn}"
        VERBATIM)
    add_custom_target(arduino_${name}_${board} ALL DEPENDS ${dir}/${name}.ino.elf)

    real10_board_limit(${fqbn} maximum_size flash)
    real10_board_limit(${fqbn} maximum_data_size ram)
    set(REAL10_ARDUINO_FLASH_${board} ${flash} PARENT_SCOPE)
    add_test(NAME arduino_size_${name}_${board}
        COMMAND ${CMAKE_COMMAND} -DSIZE=${REAL10_AVR_SIZE} -DFIRMWARE=${dir}/${name}.ino.elf
            -DLIMIT=${flash} "-DWHAT=${fqbn}'s upload.maximum_size" -DRAM=${ram}
            -DLOG=${dir}/build.log -P ${PROJECT_SOURCE_DIR}/tests/packaging/arduino_size_test.cmake)
    set_tests_properties(arduino_size_${name}_${board} PROPERTIES TIMEOUT 30)
endfunction()

# Basics prints its lines and "done".
foreach(_name uno mega)
    real10_arduino_sketch(Basics ${_name})
    add_test(NAME arduino_${_name}
        COMMAND ${CMAKE_COMMAND} -DRUN=${REAL10_AVR_RUN} -DMCU=${REAL10_ARDUINO_MCU_${_name}}
            -DLIMIT=${REAL10_ARDUINO_CYCLE_LIMIT}
            -DFIRMWARE=${PROJECT_BINARY_DIR}/arduino/${_name}/Basics/Basics.ino.elf
            -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/basics.txt
            -DVERSION=${PROJECT_VERSION}
            -P ${PROJECT_SOURCE_DIR}/tests/packaging/arduino_test.cmake)
    set_tests_properties(arduino_${_name} PROPERTIES TIMEOUT 30)
endforeach()

# Calculator answers a typed session on each board: tests/data/calculator_input.txt on the
# Mega and tests/data/calculator_uno_input.txt on the Uno and both Nanos, whose engine leaves
# out the groups of keys that do not fit it (their words are unknown words there), a line after
# each prompt, must give tests/data/calculator.txt and calculator_uno.txt, and the stack must
# stay clear of the static data, on the small parts by 300 B (SPARE) that no part of the
# session reaches. Its engine_*.cpp tabs compile the engine's sources from apps/calc/.
file(GLOB _engine_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/apps/calc/*.cpp
    ${PROJECT_SOURCE_DIR}/apps/calc/*.h)
function(real10_calculator_session board ram spare data)
    real10_arduino_sketch(Calculator ${board} DEPENDS ${_engine_files})
    add_test(NAME arduino_calculator_${board}
        COMMAND ${CMAKE_COMMAND} -DRUN=${REAL10_AVR_RUN} -DMCU=${REAL10_ARDUINO_MCU_${board}}
            -DLIMIT=${REAL10_ARDUINO_CYCLE_LIMIT}
            -DFIRMWARE=${PROJECT_BINARY_DIR}/arduino/${board}/Calculator/Calculator.ino.elf
            -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/${data}_input.txt
            -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/${data}.txt
            -DVERSION=${PROJECT_VERSION} -DSIZE=${REAL10_AVR_SIZE} -DRAM=${ram} -DSPARE=${spare}
            -P ${PROJECT_SOURCE_DIR}/tests/packaging/arduino_test.cmake)
    set_tests_properties(arduino_calculator_${board} PROPERTIES TIMEOUT 30)
    set(REAL10_ARDUINO_FLASH_${board} ${REAL10_ARDUINO_FLASH_${board}} PARENT_SCOPE)
endfunction()
real10_calculator_session(mega 8192 0 calculator)
real10_calculator_session(uno 2048 300 calculator_uno)
real10_calculator_session(nano 2048 300 calculator_uno)
real10_calculator_session(nano_old 2048 300 calculator_uno)

# The Nano's sketch must also leave 512 B of its flash free, room for the next fix.
math(EXPR _margin "${REAL10_ARDUINO_FLASH_nano} - 512")
add_test(NAME arduino_size_Calculator_nano_margin
    COMMAND ${CMAKE_COMMAND} -DSIZE=${REAL10_AVR_SIZE}
        -DFIRMWARE=${PROJECT_BINARY_DIR}/arduino/nano/Calculator/Calculator.ino.elf
        -DLIMIT=${_margin} "-DWHAT=the Nano's ${REAL10_ARDUINO_FLASH_nano} B less a 512 B margin"
        -P ${PROJECT_SOURCE_DIR}/tests/packaging/arduino_size_test.cmake)

# The full key set answers the Uno's session as the small one does, on every line the small
# set has a key for (tests/data/calculator_uno_differs.txt: the lines excused, and why).
add_test(NAME arduino_calculator_mega_uno_session
    COMMAND ${CMAKE_COMMAND} -DRUN=${REAL10_AVR_RUN} -DMCU=atmega2560
        -DLIMIT=${REAL10_ARDUINO_CYCLE_LIMIT}
        -DFIRMWARE=${PROJECT_BINARY_DIR}/arduino/mega/Calculator/Calculator.ino.elf
        -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/calculator_uno_input.txt
        -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/calculator_uno.txt
        -DDIFFERS=${PROJECT_SOURCE_DIR}/tests/data/calculator_uno_differs.txt
        -DVERSION=${PROJECT_VERSION}
        -P ${PROJECT_SOURCE_DIR}/tests/packaging/arduino_agree_test.cmake)

# From reset to the first prompt, as the user waits for it after power-up: at most 150 ms at
# 16 MHz (2.4 x 10^6 cycles) on the Uno and the Mega.
set(REAL10_ARDUINO_BOOT_LIMIT 2400000 CACHE STRING
    "Cycles within which the calculator sketch must write its first prompt")
file(WRITE ${PROJECT_BINARY_DIR}/arduino/empty.txt "")
foreach(_name uno mega)
    add_test(NAME arduino_calculator_boot_${_name}
        COMMAND ${CMAKE_COMMAND} -DRUN=${REAL10_AVR_RUN} -DMCU=${REAL10_ARDUINO_MCU_${_name}}
            -DLIMIT=${REAL10_ARDUINO_BOOT_LIMIT}
            -DFIRMWARE=${PROJECT_BINARY_DIR}/arduino/${_name}/Calculator/Calculator.ino.elf
            "-DPROMPT=> " -DEMPTY=${PROJECT_BINARY_DIR}/arduino/empty.txt
            -P ${PROJECT_SOURCE_DIR}/tests/packaging/arduino_boot_test.cmake)
endforeach()
set_tests_properties(arduino_size_Calculator_nano_margin arduino_calculator_mega_uno_session
    arduino_calculator_boot_uno arduino_calculator_boot_mega PROPERTIES TIMEOUT 30)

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
