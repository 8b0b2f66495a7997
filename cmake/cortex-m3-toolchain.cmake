# Cross build for the ARM Cortex-M3 (ARMv7-M, Thumb-2) with Debian's gcc-arm-none-eabi and
# picolibc-arm-none-eabi, linked for qemu's MPS2 AN385 board within the memory of a common
# part of that class (256 KB flash at 0, 64 KB RAM at 0x20000000; the board has 4 MB of
# each). See cmake/picolibc-toolchain.cmake.
set(CMAKE_SYSTEM_PROCESSOR arm)
set(REAL10_CROSS_TRIPLE arm-none-eabi)
set(REAL10_CROSS_CPU cortex-m3)
set(REAL10_CROSS_FLAGS "-mcpu=cortex-m3 -mthumb")
set(REAL10_CROSS_MEMORY "-Wl,--defsym=__flash=0 -Wl,--defsym=__flash_size=256K -Wl,--defsym=__ram=0x20000000 -Wl,--defsym=__ram_size=64K")
set(REAL10_QEMU_SYSTEM qemu-system-arm)
set(REAL10_QEMU_MACHINE mps2-an385)
include(${CMAKE_CURRENT_LIST_DIR}/picolibc-toolchain.cmake)
