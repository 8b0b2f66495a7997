# The AVR build (cmake/avr-toolchain.cmake, preset avr): the library and constcheck for
# REAL10_AVR_MCU, the same firmware for the ATmega328P (2 KB RAM, 32 KB flash) when that is
# another part, the simavr runner built for the host, the report compared byte for byte on
# each part, the constant table checked against init_constants on each part, the vector run
# of the newer operations compared with the host's results, the flash and RAM figures
# printed after each link, the installed package used by an AVR firmware, and the Arduino
# example sketch.
include(ExternalProject)
enable_language(C)

find_program(REAL10_AVR_SIZE avr-size REQUIRED)
set(REAL10_AVR_SMALL_MCU atmega328p CACHE STRING "The small AVR part the report must also fit")
set(REAL10_AVR_CYCLE_LIMIT 1000000000 CACHE STRING "Cycles after which a firmware run fails")
set(REAL10_ARDUINO_CYCLE_LIMIT 50000000 CACHE STRING
    "Cycles within which the Arduino sketch must print its last line")

# The runner is a host program: a separate project configured with the host compiler.
ExternalProject_Add(avr_run
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/avr/run
    BINARY_DIR ${PROJECT_BINARY_DIR}/tools/avr/run
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${PROJECT_BINARY_DIR}/tools/avr/run/avr-run)
set(REAL10_AVR_RUN ${PROJECT_BINARY_DIR}/tools/avr/run/avr-run CACHE INTERNAL "")

# real10_avr_part(target mcu): compiles and links target, and whatever links it, for mcu.
function(real10_avr_part target mcu)
    target_compile_options(${target} PUBLIC -mmcu=${mcu})
    target_link_options(${target} PUBLIC -mmcu=${mcu})
endfunction()

# real10_avr_firmware(target mcu): makes the executable target a simulator firmware for mcu:
# the board file wires stdout to UART0 and stops the simulation after main; the flash and
# RAM use are printed after linking.
function(real10_avr_firmware target mcu)
    target_sources(${target} PRIVATE ${PROJECT_SOURCE_DIR}/tools/avr/board.c)
    real10_warnings(${target})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${REAL10_AVR_SIZE} -C --mcu=${mcu} $<TARGET_FILE:${target}>
        VERBATIM)
    add_dependencies(${target} avr_run)
endfunction()

# real10_avr_report_test(target mcu [suffix]): the firmware's report must be
# tests/data/report.txt (test avr_report_<mcu><suffix>).
function(real10_avr_report_test target mcu)
    add_test(NAME avr_report_${mcu}${ARGN}
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${REAL10_AVR_RUN}
            "-DARGS=-m ${mcu} -l ${REAL10_AVR_CYCLE_LIMIT} $<TARGET_FILE:${target}>"
            -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/report.txt
            -DOUTPUT=${PROJECT_BINARY_DIR}/report_${mcu}${ARGN}.out
            -P ${PROJECT_SOURCE_DIR}/tests/check/report_test.cmake)
endfunction()

# real10_avr_ok_test(name library mcu fail [suffix]): a firmware avr_<name>_<mcu><suffix> of
# tools/avr/<name>.cpp linked with library, which must print OK and nothing matching fail.
function(real10_avr_ok_test name library mcu fail)
    set(_target avr_${name}_${mcu}${ARGN})
    add_executable(${_target} ${PROJECT_SOURCE_DIR}/tools/avr/${name}.cpp)
    target_link_libraries(${_target} PRIVATE ${library})
    real10_avr_firmware(${_target} ${mcu})
    add_test(NAME ${_target}
        COMMAND ${REAL10_AVR_RUN} -m ${mcu} -l ${REAL10_AVR_CYCLE_LIMIT} $<TARGET_FILE:${_target}>)
    set_tests_properties(${_target} PROPERTIES
        PASS_REGULAR_EXPRESSION "(^|\n)OK\n" FAIL_REGULAR_EXPRESSION "${fail}")
endfunction()

# real10_avr_constant_table_test(library mcu [suffix]): the tables that load_constants copies
# hold what init_constants computes on the chip (tools/avr/constant_table.cpp).
function(real10_avr_constant_table_test library mcu)
    real10_avr_ok_test(constant_table ${library} ${mcu} "differs|changed|g_error" ${ARGN})
endfunction()

# real10_avr_parse_nearest_test(library mcu [suffix]): the correctly rounded reading gives the
# host's bytes on the chip (tools/avr/parse_nearest.cpp).
function(real10_avr_parse_nearest_test library mcu)
    real10_avr_ok_test(parse_nearest ${library} ${mcu} "differs" ${ARGN})
endfunction()

# real10_avr_library(name mcu [definition...]): the library's sources (C++ and the assembly
# kernels) once more as the static library name for mcu, with real10's definitions and the
# ones given. Where the constant tables are kept is public, as it is for real10, and given by
# a definition REAL10_CONSTANT_ARRAYS_IN_ROM=... among them, else as real10 has it.
get_target_property(_real10_sources real10 SOURCES)
list(FILTER _real10_sources INCLUDE REGEX "\\.(cpp|S)$")
get_target_property(_real10_definitions real10 COMPILE_DEFINITIONS)
if(NOT _real10_definitions)
    set(_real10_definitions)
endif()
set(_real10_rom_definition ${_real10_definitions})
list(FILTER _real10_rom_definition INCLUDE REGEX "^REAL10_CONSTANT_ARRAYS_IN_ROM=")
list(FILTER _real10_definitions EXCLUDE REGEX "^REAL10_CONSTANT_ARRAYS_IN_ROM=")
function(real10_avr_library name mcu)
    set(_rom ${_real10_rom_definition})
    set(_private ${ARGN})
    list(FILTER _private EXCLUDE REGEX "^REAL10_CONSTANT_ARRAYS_IN_ROM=")
    set(_given ${ARGN})
    list(FILTER _given INCLUDE REGEX "^REAL10_CONSTANT_ARRAYS_IN_ROM=")
    if(_given)
        set(_rom ${_given})
    endif()
    add_library(${name} STATIC ${_real10_sources})
    target_include_directories(${name} PUBLIC ${REAL10_INCLUDE_DIR})
    target_compile_definitions(${name} PUBLIC ${_rom} PRIVATE ${_real10_definitions} ${_private})
    real10_warnings(${name})
    real10_avr_part(${name} ${mcu})
endfunction()

# real10_avr_kernel_test(library mcu): each assembly kernel gives the bytes of its C++
# primitive (tools/avr/kernels.cpp).
function(real10_avr_kernel_test library mcu)
    real10_avr_ok_test(kernels ${library} ${mcu} "differs")
endfunction()

# The library and constcheck themselves are the firmware for REAL10_AVR_MCU.
real10_avr_part(real10 ${REAL10_AVR_MCU})
real10_avr_firmware(constcheck ${REAL10_AVR_MCU})
real10_avr_report_test(constcheck ${REAL10_AVR_MCU})
real10_avr_constant_table_test(real10 ${REAL10_AVR_MCU})
real10_avr_parse_nearest_test(real10 ${REAL10_AVR_MCU})
if(REAL10_AVR_ASM)
    real10_avr_kernel_test(real10 ${REAL10_AVR_MCU})
    # The C++ path on the same part, for the vector run of both paths below.
    real10_avr_library(real10_cxx ${REAL10_AVR_MCU} REAL10_AVR_ASM=0)
endif()

# The same sources once more for the small part, unless that is the part chosen above.
if(NOT REAL10_AVR_SMALL_MCU STREQUAL REAL10_AVR_MCU)
    set(_small ${REAL10_AVR_SMALL_MCU})
    real10_avr_library(real10_${_small} ${_small})
    if(REAL10_AVR_ASM)
        real10_avr_kernel_test(real10_${_small} ${_small})
    endif()
    add_executable(constcheck_${_small} ${PROJECT_SOURCE_DIR}/apps/constcheck/main.cpp)
    target_link_libraries(constcheck_${_small} PRIVATE real10_${_small})
    real10_avr_firmware(constcheck_${_small} ${_small})
    real10_avr_report_test(constcheck_${_small} ${_small})
    real10_avr_constant_table_test(real10_${_small} ${_small})
    real10_avr_parse_nearest_test(real10_${_small} ${_small})
endif()

# The small part once more with the tables c_pow10, c_round and c_stirling read from program
# memory, as the Arduino library builds it there (platform/compiler.h): the report, whose
# lines of those tables then show what the library reads there, the slots left in RAM, and
# the correctly rounded reading, on the chip (tests avr_*_<part>_rom).
if(NOT REAL10_CONSTANT_ARRAYS_IN_ROM)
    set(_small ${REAL10_AVR_SMALL_MCU})
    real10_avr_library(real10_${_small}_rom ${_small} REAL10_CONSTANT_ARRAYS_IN_ROM=1)
    add_executable(constcheck_${_small}_rom ${PROJECT_SOURCE_DIR}/apps/constcheck/main.cpp)
    target_link_libraries(constcheck_${_small}_rom PRIVATE real10_${_small}_rom)
    real10_avr_firmware(constcheck_${_small}_rom ${_small})
    real10_avr_report_test(constcheck_${_small}_rom ${_small} _rom)
    real10_avr_constant_table_test(real10_${_small}_rom ${_small} _rom)
    real10_avr_parse_nearest_test(real10_${_small}_rom ${_small} _rom)
endif()

# The library's own static RAM (src/number/, src/functions/, src/text/; read-only data included, since
# avr-gcc places it in RAM) is printed after each build and must stay within 1 KB.
set(_ram_check ${CMAKE_COMMAND} -DSIZE=${REAL10_AVR_SIZE} -DLIMIT=1024
    "-DOBJECTS=$<TARGET_OBJECTS:real10>" -P ${PROJECT_SOURCE_DIR}/tools/avr/library_ram.cmake)
add_custom_command(TARGET real10 POST_BUILD COMMAND ${_ram_check} VERBATIM)
add_test(NAME avr_library_ram COMMAND ${_ram_check})

# The cycle benchmark firmware; bench/avr/cycles turns its markers into the table.
add_subdirectory(bench/avr)
add_test(NAME avr_cycles_bench
    COMMAND ${REAL10_AVR_RUN} -m ${REAL10_AVR_MCU} -l ${REAL10_AVR_CYCLE_LIMIT}
        $<TARGET_FILE:cycles_bench>)
# The key benchmark (bench/avr/keys) runs to its end, every case taken by the engine, and no
# key keeps the user waiting more than 50 ms at 16 MHz.
set(REAL10_AVR_KEY_LIMIT 800000 CACHE STRING "Cycles within which every calculator key must answer")
if(TARGET calc_keys_bench)
    add_test(NAME avr_calc_keys_bench
        COMMAND ${CMAKE_COMMAND} -DRUN=${REAL10_AVR_RUN} -DMCU=${REAL10_AVR_MCU}
            -DLIMIT=${REAL10_AVR_CYCLE_LIMIT} -DFIRMWARE=$<TARGET_FILE:calc_keys_bench>
            -DKEY_LIMIT=${REAL10_AVR_KEY_LIMIT} -DWORK=${PROJECT_BINARY_DIR}/calc_keys_bench
            -P ${PROJECT_SOURCE_DIR}/bench/avr/keys_test.cmake)
endif()

# The vector run: the level-1 cases of the operations in the table of tools/avr/vectors.cpp,
# made by real10-vectors built for the host (this source tree configured once more with the
# host compiler), through UART0 into the vector firmware, every completed line checked
# against the host's results (tools/avr/vectors.cmake).
ExternalProject_Add(host_vectors
    SOURCE_DIR ${PROJECT_SOURCE_DIR}
    BINARY_DIR ${PROJECT_BINARY_DIR}/host
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREAL10_BUILD_TESTS=OFF -DREAL10_BUILD_CONSTCHECK=OFF
        -DREAL10_INSTALL=OFF -DREAL10_PORTABILITY_CHECK=OFF -DREAL10_BUILD_TOOLS=ON
    BUILD_COMMAND ${CMAKE_COMMAND} --build <BINARY_DIR> --target real10-vectors real10-calc
        real10-calc-small
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    BUILD_BYPRODUCTS ${PROJECT_BINARY_DIR}/host/tools/vectors/real10-vectors
        ${PROJECT_BINARY_DIR}/host/apps/calc/real10-calc
        ${PROJECT_BINARY_DIR}/host/apps/calc/real10-calc-small)
# The Arduino sketch's serial tests (cmake/Arduino.cmake) compare with this real10-calc, and
# on the Uno with the key set of 32 KB parts.
set(REAL10_HOST_CALC ${PROJECT_BINARY_DIR}/host/apps/calc/real10-calc)
set(REAL10_HOST_CALC_SMALL ${PROJECT_BINARY_DIR}/host/apps/calc/real10-calc-small)
# One firmware a family of the table (all of them do not fit the ATmega328P) and one test an
# operation on the firmware of its family, so that they run side by side: the slowest (root,
# some 3,000 cases of up to 400,000 cycles each) takes about 1.3 x 10^9 cycles, hence a limit
# of its own. With the assembly kernels every vector runs twice, through them (real10) and
# through the C++ path (real10_cxx, tests avr_vectors_<part>_cxx_<operation>): both must give
# the host's bytes.
set(_table ${PROJECT_SOURCE_DIR}/tools/avr/vectors.cpp)
# Whether the part keeps the short table of 2/pi, as platform/compiler.h chooses for it.
execute_process(COMMAND ${CMAKE_CXX_COMPILER} -mmcu=${REAL10_AVR_MCU} -I${REAL10_INCLUDE_DIR}
        -dM -E -x c++ ${REAL10_INCLUDE_DIR}/platform/compiler.h
    OUTPUT_VARIABLE _macros RESULT_VARIABLE _status)
if(NOT _status EQUAL 0 OR NOT _macros MATCHES "#define REAL10_FULL_RADIAN_TABLE ([01])")
    message(FATAL_ERROR "platform/compiler.h gives no REAL10_FULL_RADIAN_TABLE for ${REAL10_AVR_MCU}")
endif()
if(CMAKE_MATCH_1 STREQUAL "0")
    set(_short_radians ON)
else()
    set(_short_radians OFF)
endif()
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_table})
file(STRINGS ${_table} _lines
    REGEX "^(#if IN_FAMILY\\([0-9]+\\)|    {\"[a-z0-9_]+\", \"[riu]*>[riu]+\", )")
set(_paths real10:)
if(TARGET real10_cxx)
    list(APPEND _paths real10_cxx:_cxx)
endif()
foreach(_path IN LISTS _paths)
    string(REGEX MATCH "^[^:]*" _library ${_path})
    string(REGEX REPLACE "^[^:]*:" "" _suffix ${_path})
    unset(_firmware)
    foreach(_line IN LISTS _lines)
        if(_line MATCHES "^#if IN_FAMILY\\(([0-9]+)\\)")
            set(_firmware avr_vectors${_suffix}_${CMAKE_MATCH_1})
            add_executable(${_firmware} ${_table})
            target_compile_definitions(${_firmware} PRIVATE VECTOR_FAMILY=${CMAKE_MATCH_1})
            target_link_libraries(${_firmware} PRIVATE ${_library})
            real10_avr_firmware(${_firmware} ${REAL10_AVR_MCU})
            add_dependencies(${_firmware} host_vectors)
            continue()
        endif()
        string(REGEX MATCH "\"([a-z0-9_]+)\"" _name "${_line}")
        set(_op ${CMAKE_MATCH_1})
        if(NOT DEFINED _firmware)
            message(FATAL_ERROR "${_table}: ${_op} stands before the first #if IN_FAMILY(n)")
        endif()
        set(_test avr_vectors_${REAL10_AVR_MCU}${_suffix}_${_op})
        add_test(NAME ${_test}
            COMMAND ${CMAKE_COMMAND} -DVECTORS=${PROJECT_BINARY_DIR}/host/tools/vectors/real10-vectors
                -DRUN=${REAL10_AVR_RUN} -DFIRMWARE=$<TARGET_FILE:${_firmware}>
                -DMCU=${REAL10_AVR_MCU} -DTABLE=${_table} -DLIMIT=4000000000 -DOPERATION=${_op}
                -DWORK_DIR=${PROJECT_BINARY_DIR}/vectors${_suffix}/${_op}
                -DSHORT_RADIANS=${_short_radians}
                -P ${PROJECT_SOURCE_DIR}/tools/avr/vectors.cmake)
        set_tests_properties(${_test} PROPERTIES TIMEOUT 120)
    endforeach()
endforeach()

# The calculator engine on the chip: the lines of tests/data/calc_script.txt through UART0
# into the calculator firmware, which must answer with tests/data/calc_script.out, byte for
# byte, as real10-calc does on the host and in WebAssembly. Not on the small part: the
# engine and the library functions it calls take some 38.5 KB of flash there.
if(TARGET real10-calc-engine AND NOT REAL10_AVR_MCU STREQUAL REAL10_AVR_SMALL_MCU)
    add_executable(avr_calc ${PROJECT_SOURCE_DIR}/tools/avr/calc.cpp)
    target_link_libraries(avr_calc PRIVATE real10-calc-engine)
    real10_avr_firmware(avr_calc ${REAL10_AVR_MCU})
    add_test(NAME avr_calc_${REAL10_AVR_MCU}
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${REAL10_AVR_RUN}
            "-DARGS=-m ${REAL10_AVR_MCU} -l ${REAL10_AVR_CYCLE_LIMIT} -i {input} $<TARGET_FILE:avr_calc>"
            -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/calc_script.txt -DEND=ON
            -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/calc_script.out
            -DOUTPUT=${PROJECT_BINARY_DIR}/calc_${REAL10_AVR_MCU}.out
            -P ${PROJECT_SOURCE_DIR}/tests/calc/calc_script_test.cmake)
    set_tests_properties(avr_calc_${REAL10_AVR_MCU} PROPERTIES TIMEOUT 60)
endif()

# A firmware that never stops must fail at the cycle limit with a clear message.
add_executable(avr_hang ${PROJECT_SOURCE_DIR}/tools/avr/hang.cpp)
real10_avr_part(avr_hang ${REAL10_AVR_MCU})
add_dependencies(avr_hang avr_run)
add_test(NAME avr_run_cycle_limit COMMAND ${REAL10_AVR_RUN} -m ${REAL10_AVR_MCU} -l 100000
    $<TARGET_FILE:avr_hang>)
set_tests_properties(avr_run_cycle_limit PROPERTIES
    PASS_REGULAR_EXPRESSION "GPIOR0 42 [0-9]+\n.*still running after 1000[0-9][0-9] cycles \\(the limit\\); stopped")

# The installed package in an AVR firmware: tests/packaging/consumer's programs, C++ and C,
# built against this build's install through find_package and through pkg-config, run in
# simavr.
if(REAL10_INSTALL)
    find_program(REAL10_PKG_CONFIG pkg-config REQUIRED)
    add_test(NAME avr_consumer
        COMMAND ${CMAKE_COMMAND} -DBUILD_DIR=${PROJECT_BINARY_DIR} -DSOURCE_DIR=${PROJECT_SOURCE_DIR}
            -DWORK_DIR=${PROJECT_BINARY_DIR}/avr_consumer -DGENERATOR=${CMAKE_GENERATOR}
            -DTOOLCHAIN=${PROJECT_SOURCE_DIR}/cmake/avr-toolchain.cmake -DMCU=${REAL10_AVR_MCU}
            -DCXX_COMPILER=${CMAKE_CXX_COMPILER} -DC_COMPILER=${CMAKE_C_COMPILER}
            -DRUN=${REAL10_AVR_RUN} -DLIMIT=${REAL10_AVR_CYCLE_LIMIT}
            -DBOARD=${PROJECT_SOURCE_DIR}/tools/avr/board.c -DBUILD_TYPE=$<CONFIG>
            -DLIBDIR=${CMAKE_INSTALL_LIBDIR} -DVERSION=${PROJECT_VERSION}
            -DPKG_CONFIG=${REAL10_PKG_CONFIG}
            -P ${PROJECT_SOURCE_DIR}/tests/packaging/avr_consumer_test.cmake)
    set_tests_properties(avr_consumer PROPERTIES TIMEOUT 120)
endif()

include(cmake/Arduino.cmake)

# Each simulator run ends at REAL10_AVR_CYCLE_LIMIT on its own (10^9 cycles, about 20 s in
# simavr); the timeout only catches a runner that hangs.
set(REAL10_TEST_TIMEOUT 60)
real10_default_timeouts()
