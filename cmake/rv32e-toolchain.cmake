# Cross build for RV32E, the embedded base (16 registers, no multiply, no compressed
# instructions; ilp32e), with Debian's gcc-riscv64-unknown-elf and
# picolibc-riscv64-unknown-elf, linked for qemu's virt board like rv32imac. It runs on an
# RV32E core with every extension off, so that a multiply, atomic, compressed or float
# instruction traps (qemu 7.2 does not trap the registers x16 to x31: that limit rests on
# the compiler). See cmake/picolibc-toolchain.cmake.
set(CMAKE_SYSTEM_PROCESSOR riscv32)
set(REAL10_CROSS_TRIPLE riscv64-unknown-elf)
set(REAL10_CROSS_CPU rv32e)
set(REAL10_CROSS_FLAGS "-march=rv32e -mabi=ilp32e -mcmodel=medany")
set(REAL10_CROSS_MEMORY "-Wl,--defsym=__flash=0x80000000 -Wl,--defsym=__flash_size=1M -Wl,--defsym=__ram=0x80100000 -Wl,--defsym=__ram_size=64K")
set(REAL10_QEMU_SYSTEM qemu-system-riscv32)
set(REAL10_QEMU_MACHINE virt)
set(REAL10_QEMU_CPU "rv32,e=true,i=false,h=false,m=false,a=false,c=false,f=false,d=false")
include(${CMAKE_CURRENT_LIST_DIR}/picolibc-toolchain.cmake)
