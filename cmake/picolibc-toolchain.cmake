# The part shared by the 32-bit MCU toolchain files (cortex-m0, cortex-m3, rv32imac, rv32e): a
# bare-metal GCC cross compiler with Debian's picolibc, C++14 with no exceptions and no RTTI,
# size optimised (MinSizeRel: -Os), executables linked as firmware for one qemu board with
# semihosting: stdout and exit() reach the host, so the firmware runs like a host program.
# The including file sets:
#   REAL10_CROSS_TRIPLE   the compiler prefix, e.g. arm-none-eabi
#   REAL10_CROSS_CPU      the target name used in test names and figures, e.g. cortex-m0
#   REAL10_CROSS_FLAGS    the CPU and ABI flags
#   REAL10_CROSS_MEMORY   flash and RAM origin and size of the board, as linker flags
#   REAL10_QEMU_SYSTEM    the qemu system emulator, REAL10_QEMU_MACHINE its -M board, and
#   REAL10_QEMU_CPU       optionally the board's -cpu with its extensions
# Debian's cross toolchains have no libstdc++ with picolibc, and the library needs none:
# executables are linked by the C driver, which adds picolibc and libgcc only.
set(CMAKE_SYSTEM_NAME Generic)

find_program(CMAKE_CXX_COMPILER ${REAL10_CROSS_TRIPLE}-g++ REQUIRED)
find_program(CMAKE_C_COMPILER ${REAL10_CROSS_TRIPLE}-gcc REQUIRED)
find_program(REAL10_CROSS_SIZE ${REAL10_CROSS_TRIPLE}-size REQUIRED)
set(REAL10_CROSS_CPU ${REAL10_CROSS_CPU} CACHE INTERNAL "")
set(REAL10_QEMU_SYSTEM ${REAL10_QEMU_SYSTEM} CACHE INTERNAL "")
set(REAL10_QEMU_MACHINE ${REAL10_QEMU_MACHINE} CACHE INTERNAL "")
set(REAL10_QEMU_CPU "${REAL10_QEMU_CPU}" CACHE INTERNAL "")

# picolibc by hand: its headers, then its crt0 for semihosting, its libraries for the CPU's
# multilib directory and its linker script, in place of the compiler's own start files and
# libraries.
set(_picolibc /usr/lib/picolibc/${REAL10_CROSS_TRIPLE})
separate_arguments(_cpu_flags UNIX_COMMAND "${REAL10_CROSS_FLAGS}")
execute_process(COMMAND ${CMAKE_C_COMPILER} ${_cpu_flags} -print-multi-directory
    OUTPUT_VARIABLE _multilib OUTPUT_STRIP_TRAILING_WHITESPACE RESULT_VARIABLE _rc)
if(NOT _rc STREQUAL "0" OR NOT EXISTS ${_picolibc}/lib/${_multilib}/crt0-semihost.o)
    message(FATAL_ERROR "no picolibc for ${REAL10_CROSS_TRIPLE} (${_multilib}) in ${_picolibc}")
endif()
set(_libs ${_picolibc}/lib/${_multilib})
set(CMAKE_C_FLAGS_INIT "${REAL10_CROSS_FLAGS} -isystem ${_picolibc}/include -ftls-model=local-exec")
set(CMAKE_CXX_FLAGS_INIT "${CMAKE_C_FLAGS_INIT} -fno-exceptions -fno-rtti")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostartfiles -nodefaultlibs ${_libs}/crt0-semihost.o \
-L${_libs} -L${_picolibc}/lib -Tpicolibc.ld ${REAL10_CROSS_MEMORY} -Wl,--gc-sections")
set(CMAKE_C_STANDARD_LIBRARIES "-Wl,--start-group -lc -lsemihost -lgcc -Wl,--end-group")
set(CMAKE_CXX_STANDARD_LIBRARIES "${CMAKE_C_STANDARD_LIBRARIES}")
set(CMAKE_CXX_LINK_EXECUTABLE
    "${CMAKE_C_COMPILER} <FLAGS> <CMAKE_CXX_LINK_FLAGS> <LINK_FLAGS> <OBJECTS> -o <TARGET> <LINK_LIBRARIES>")
set(REAL10_CROSS_SUFFIX .elf)
include(${CMAKE_CURRENT_LIST_DIR}/cross-defaults.cmake)
