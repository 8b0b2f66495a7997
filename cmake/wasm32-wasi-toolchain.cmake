# Cross build for WebAssembly with clang 14 and Debian's wasi-libc (Debian: clang lld
# llvm-14 wasi-libc libclang-rt-14-dev-wasm32): C++14 with no exceptions and no RTTI, size optimised
# (MinSizeRel: -Os). Executables are WASI command modules (*.wasm) that node runs through
# node:wasi (tools/wasm/run.mjs). wasi-libc has no C++ library, and the library needs none.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR wasm32)
set(REAL10_WASM ON CACHE INTERNAL "")

find_program(CMAKE_CXX_COMPILER NAMES clang++-14 clang++ REQUIRED)
find_program(CMAKE_C_COMPILER NAMES clang-14 clang REQUIRED)
set(CMAKE_CXX_COMPILER_TARGET wasm32-wasi)
set(CMAKE_C_COMPILER_TARGET wasm32-wasi)

set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-nostdlib++ -Wl,--strip-debug")
set(REAL10_CROSS_SUFFIX .wasm)
include(${CMAKE_CURRENT_LIST_DIR}/cross-defaults.cmake)
