# The 32-bit MCU builds (cmake/cortex-m0-toolchain.cmake, cortex-m3, rv32imac, rv32e; presets
# of the same names): constcheck as a semihosting firmware for the qemu board of the toolchain
# file, its report compared byte for byte, the flash and RAM figures printed after each link,
# and the instruction benchmark firmware of bench/firmware.
find_program(REAL10_QEMU ${REAL10_QEMU_SYSTEM} REQUIRED)
set(REAL10_QEMU_RUN ${PROJECT_SOURCE_DIR}/tools/qemu/run)
# The runner's arguments before the firmware: the CPU, where the toolchain file names one,
# and the board.
set(_real10_board ${REAL10_QEMU_MACHINE})
if(REAL10_QEMU_CPU)
    set(_real10_board -c ${REAL10_QEMU_CPU} ${REAL10_QEMU_MACHINE})
endif()
list(JOIN _real10_board " " _real10_board_text)

# real10_qemu_firmware(target): prints the firmware's size after linking.
function(real10_qemu_firmware target)
    real10_warnings(${target})
    add_custom_command(TARGET ${target} POST_BUILD
        COMMAND ${REAL10_CROSS_SIZE} $<TARGET_FILE:${target}> VERBATIM)
endfunction()

real10_qemu_firmware(constcheck)
add_test(NAME qemu_report_${REAL10_CROSS_CPU}
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=${REAL10_QEMU_RUN}
        "-DARGS=${_real10_board_text} $<TARGET_FILE:constcheck>"
        -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/report.txt
        -DOUTPUT=${PROJECT_BINARY_DIR}/report_${REAL10_CROSS_CPU}.out
        -P ${PROJECT_SOURCE_DIR}/tests/check/report_test.cmake)
set_tests_properties(qemu_report_${REAL10_CROSS_CPU} PROPERTIES TIMEOUT 10)

# The counting plugin is a host library: a separate project configured with the host
# compiler, which fetches qemu's plugin header on its first configure.
include(ExternalProject)
ExternalProject_Add(qemu_count
    SOURCE_DIR ${PROJECT_SOURCE_DIR}/tools/qemu/count
    BINARY_DIR ${PROJECT_BINARY_DIR}/tools/qemu/count
    CMAKE_ARGS -DCMAKE_BUILD_TYPE=Release
    BUILD_ALWAYS ON
    INSTALL_COMMAND ""
    EXCLUDE_FROM_ALL ON
    BUILD_BYPRODUCTS ${PROJECT_BINARY_DIR}/tools/qemu/count/count.so)

# The instruction benchmark firmware; bench/qemu/instructions turns its marks into the table.
add_subdirectory(bench/qemu)
add_test(NAME qemu_instructions_bench_${REAL10_CROSS_CPU}
    COMMAND ${REAL10_QEMU_RUN} ${_real10_board} $<TARGET_FILE:instructions_bench>)
set_tests_properties(qemu_instructions_bench_${REAL10_CROSS_CPU} PROPERTIES TIMEOUT 10
    PASS_REGULAR_EXPRESSION "^init_constants 1 0\ncall 8 0\n.*parse, 19 digits 8 0\n")
