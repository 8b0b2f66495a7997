# Compiling through ccache, when it is installed and this is the top-level project
# (REAL10_CCACHE): the presets build the same sources in several build directories (test and
# shared, the host build inside each AVR one), and CI builds them again on a machine handed
# back. For an object to be the same wherever it was built, paths below the source tree are
# passed to the compiler relative (CCACHE_BASEDIR), and the build directory, which debug
# information records, is written as "." (-fdebug-prefix-map); otherwise ccache keys objects
# with debug information by the directory they were compiled in.
option(REAL10_CCACHE "Compile through ccache when it is found" ${PROJECT_IS_TOP_LEVEL})
if(REAL10_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
    find_program(REAL10_CCACHE_PROGRAM ccache)
    if(REAL10_CCACHE_PROGRAM)
        set(_real10_launcher ${CMAKE_COMMAND} -E env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR}
            ${REAL10_CCACHE_PROGRAM})
        set(CMAKE_CXX_COMPILER_LAUNCHER ${_real10_launcher})
        set(CMAKE_C_COMPILER_LAUNCHER ${_real10_launcher})
        if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang")
            add_compile_options(-fdebug-prefix-map=${PROJECT_BINARY_DIR}=.)
        endif()
    endif()
endif()
