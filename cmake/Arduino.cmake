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
set(_sketch ${PROJECT_SOURCE_DIR}/examples/Basics/Basics.ino)
file(GLOB_RECURSE _library_files CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/src/*.cpp
    ${PROJECT_SOURCE_DIR}/src/*.h)

# Debian's core, built by gcc-avr 5.4, needs DECIMAL_DIG, which that compiler's float.h lacks.
# The Mega needs its cpu named: arduino-builder takes no menu default.
foreach(_board uno:atmega328p mega:atmega2560)
    string(REPLACE ":" ";" _board ${_board})
    list(GET _board 0 _name)
    list(GET _board 1 _mcu)
    set(_fqbn arduino:avr:${_name})
    if(_name STREQUAL "mega")
        set(_fqbn ${_fqbn}:cpu=${_mcu})
    endif()
    set(_dir ${PROJECT_BINARY_DIR}/arduino/${_name})
    add_custom_command(OUTPUT ${_dir}/Basics.ino.elf
        COMMAND ${CMAKE_COMMAND} -E make_directory ${_dir}
        COMMAND ${REAL10_ARDUINO_BUILDER} -hardware ${REAL10_ARDUINO_BUILDER_DATA}
            -hardware ${REAL10_ARDUINO_HARDWARE} -tools ${REAL10_ARDUINO_BUILDER_DATA}
            -libraries ${_libraries} -fqbn ${_fqbn} -build-path ${_dir} -warnings more
            -prefs=compiler.c.extra_flags=-DDECIMAL_DIG=9
            -prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=9 ${_sketch}
        DEPENDS ${_sketch} ${_library_files} ${PROJECT_SOURCE_DIR}/library.properties
        COMMENT "arduino-builder: examples/Basics for ${_fqbn}"
        VERBATIM)
    add_custom_target(arduino_${_name} ALL DEPENDS ${_dir}/Basics.ino.elf)
    add_test(NAME arduino_${_name}
        COMMAND ${CMAKE_COMMAND} -DRUN=${REAL10_AVR_RUN} -DMCU=${_mcu}
            -DLIMIT=${REAL10_ARDUINO_CYCLE_LIMIT} -DFIRMWARE=${_dir}/Basics.ino.elf
            -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/basics.txt
            -DVERSION=${PROJECT_VERSION} -P ${PROJECT_SOURCE_DIR}/tests/arduino_test.cmake)
    set_tests_properties(arduino_${_name} PROPERTIES TIMEOUT 30)
endforeach()

# -e ends the run only at a whole line: "don" is not "done", so this run meets the limit.
add_test(NAME avr_run_end_line
    COMMAND ${REAL10_AVR_RUN} -m atmega328p -l 5000000 -e don
        ${PROJECT_BINARY_DIR}/arduino/uno/Basics.ino.elf)
set_tests_properties(avr_run_end_line PROPERTIES
    PASS_REGULAR_EXPRESSION "\ndone\r\n.*still running after 500[0-9][0-9][0-9][0-9] cycles")
