# Cross build for RV32IMAC (multiply, atomics, compressed instructions; ilp32) with Debian's
# gcc-riscv64-unknown-elf and picolibc-riscv64-unknown-elf, linked for qemu's virt board
# (code from 0x80000000, 64 KB RAM at 0x80100000). See cmake/picolibc-toolchain.cmake.
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(REAL10_CROSS_TRIPLE riscv64-unknown-elf)
set(REAL10_CROSS_CPU rv32imac)
set(REAL10_CROSS_FLAGS "-march=rv32imac -mabi=ilp32 -mcmodel=medany")
set(REAL10_CROSS_MEMORY "-Wl,--defsym=__flash=0x80000000 -Wl,--defsym=__flash_size=1M -Wl,--defsym=__ram=0x80100000 -Wl,--defsym=__ram_size=64K")
set(REAL10_QEMU_SYSTEM qemu-system-riscv32)
set(REAL10_QEMU_MACHINE virt)
include(${CMAKE_CURRENT_LIST_DIR}/picolibc-toolchain.cmake)
