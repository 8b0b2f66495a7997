# The library is meant for 8-bit microcontrollers too: compile every library source once
# more as C++14 with no C++ standard library headers (only the C headers stay reachable),
# no exceptions and no RTTI. The object files are not linked anywhere; building them is
# the check.
get_target_property(_real10_sources real10 SOURCES)
list(FILTER _real10_sources INCLUDE REGEX "\\.cpp$")
add_library(real10_portable OBJECT ${_real10_sources})
set_target_properties(real10_portable PROPERTIES CXX_STANDARD 14 CXX_STANDARD_REQUIRED ON
    CXX_EXTENSIONS OFF)
target_include_directories(real10_portable PRIVATE ${REAL10_INCLUDE_DIR})
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
    target_compile_options(real10_portable PRIVATE -nostdinc++ -fno-exceptions -fno-rtti)
endif()
real10_warnings(real10_portable)
