# Builds a sketch with arduino-builder for one board, its output kept in LOG. A sketch that
# links but exceeds the board's flash ("Sketch too big", or a text region overflowed past the
# part's flash, linked all the same with --noinhibit-exec) still leaves its firmware, so
# that it can be measured and run: the build goes on, and the board's size test
# (arduino_size_test.cmake) fails instead. Any other failure fails the build.
#   cmake -DBUILDER= -DHARDWARE= -DBUILDER_DATA= -DLIBRARIES= -DFQBN= -DBUILD_PATH=
#         -DSKETCH=<.ino> -DLOG= -P arduino_build.cmake
get_filename_component(name ${SKETCH} NAME)
execute_process(COMMAND ${BUILDER} -hardware ${BUILDER_DATA} -hardware ${HARDWARE}
        -tools ${BUILDER_DATA} -libraries ${LIBRARIES} -fqbn ${FQBN} -build-path ${BUILD_PATH}
        -warnings more -prefs=compiler.c.extra_flags=-DDECIMAL_DIG=9
        -prefs=compiler.cpp.extra_flags=-DDECIMAL_DIG=9
        -prefs=compiler.c.elf.extra_flags=-Wl,--noinhibit-exec ${SKETCH}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
file(WRITE ${LOG} "${out}")
if(rc STREQUAL "0")
    return()
endif()
if(out MATCHES "Sketch too big|region `text' overflowed" AND EXISTS ${BUILD_PATH}/${name}.elf)
    string(REGEX MATCH "Sketch uses [^\n]*" uses "${out}")
    message(STATUS "${FQBN}: the sketch does not fit the board (${uses}); its size test fails")
    return()
endif()
message(FATAL_ERROR "arduino-builder failed (${rc}) for ${FQBN}:\n${out}")
