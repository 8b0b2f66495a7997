# Cross build for the ARM Cortex-M0 (ARMv6-M, Thumb) with Debian's gcc-arm-none-eabi and
# picolibc-arm-none-eabi, linked for qemu's micro:bit board (nRF51: 256 KB flash at 0,
# 16 KB RAM at 0x20000000). See cmake/picolibc-toolchain.cmake.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(REAL10_CROSS_TRIPLE arm-none-eabi)
set(REAL10_CROSS_CPU cortex-m0)
set(REAL10_CROSS_FLAGS "-mcpu=cortex-m0 -mthumb")
set(REAL10_CROSS_MEMORY "-Wl,--defsym=__flash=0 -Wl,--defsym=__flash_size=256K -Wl,--defsym=__ram=0x20000000 -Wl,--defsym=__ram_size=16K")
set(REAL10_QEMU_SYSTEM qemu-system-arm)
set(REAL10_QEMU_MACHINE microbit)
include(${CMAKE_CURRENT_LIST_DIR}/picolibc-toolchain.cmake)
