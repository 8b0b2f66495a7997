# Settings every cross toolchain file of the project shares: size-optimised C++14 without
# GNU extensions, executables named *${REAL10_CROSS_SUFFIX}, and libraries and headers
# looked for only in the target's root while programs come from the host.
set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "Build type")
set(CMAKE_CXX_STANDARD 14 CACHE STRING "C++ standard")
set(CMAKE_CXX_EXTENSIONS OFF CACHE BOOL "No GNU extensions")
set(CMAKE_EXECUTABLE_SUFFIX_CXX ${REAL10_CROSS_SUFFIX})
set(CMAKE_EXECUTABLE_SUFFIX_C ${REAL10_CROSS_SUFFIX})
set(CMAKE_TRY_COMPILE_TARGET_TYPE STATIC_LIBRARY)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
