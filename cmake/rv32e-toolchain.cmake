# Cross build for RV32E, the embedded base (16 registers, no multiply, no compressed
# instructions; ilp32e), with Debian's gcc-riscv64-unknown-elf and
# picolibc-riscv64-unknown-elf, linked for qemu's virt board like rv32imac. qemu 7.2 runs
# the code on its RV32I core, of which RV32E is a subset. See cmake/picolibc-toolchain.cmake.
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(REAL10_CROSS_TRIPLE riscv64-unknown-elf)
set(REAL10_CROSS_CPU rv32e)
set(REAL10_CROSS_FLAGS "-march=rv32e -mabi=ilp32e -mcmodel=medany")
set(REAL10_CROSS_MEMORY "-Wl,--defsym=__flash=0x80000000 -Wl,--defsym=__flash_size=1M -Wl,--defsym=__ram=0x80100000 -Wl,--defsym=__ram_size=64K")
set(REAL10_QEMU_SYSTEM qemu-system-riscv32)
set(REAL10_QEMU_MACHINE virt)
include(${CMAKE_CURRENT_LIST_DIR}/picolibc-toolchain.cmake)
