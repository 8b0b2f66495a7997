# Cross build for 8-bit AVR microcontrollers with avr-g++ and avr-gcc (Debian: gcc-avr
# avr-libc binutils-avr). The part is chosen with REAL10_AVR_MCU (default atmega2560); -mmcu
# is given per target, so one build can hold firmware for several parts. Size-optimised
# C++14 with no exceptions and no RTTI, and C11 (MinSizeRel: -Os); executables are ELF images
# named *.elf. A project that uses the installed AVR package can take this file as its own.
set(CMAKE_SYSTEM_NAME Generic)
set(CMAKE_SYSTEM_PROCESSOR avr)

find_program(CMAKE_CXX_COMPILER avr-g++ REQUIRED)
find_program(CMAKE_C_COMPILER avr-gcc REQUIRED)
set(REAL10_AVR_MCU atmega2560 CACHE STRING "The AVR part the library and constcheck are built for")

set(CMAKE_CXX_FLAGS_INIT "-fno-exceptions -fno-rtti")
set(CMAKE_BUILD_TYPE MinSizeRel CACHE STRING "Build type")
set(CMAKE_CXX_STANDARD 14 CACHE STRING "C++ standard")
set(CMAKE_CXX_EXTENSIONS OFF CACHE BOOL "No GNU extensions")
set(CMAKE_C_STANDARD 11 CACHE STRING "C standard")
set(CMAKE_C_EXTENSIONS OFF CACHE BOOL "No GNU extensions")
set(CMAKE_EXECUTABLE_SUFFIX_CXX .elf)
set(CMAKE_EXECUTABLE_SUFFIX_C .elf)

set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
