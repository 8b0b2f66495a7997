# Whether the tests are built. They need GoogleTest, and GMP and MPFR as oracles; the
# consumer test needs pkg-config. REAL10_BUILD_TESTS:
#   ON    the configure stops when any of them is missing, naming all missing packages at once
#   AUTO  the tests are built when all are found; otherwise one status line says what is off
#   OFF   nothing is looked for
# real10_test_dependencies(out) sets out to TRUE when the tests are to be built.
function(real10_test_dependencies out)
    set(${out} FALSE PARENT_SCOPE)
    if(NOT REAL10_BUILD_TESTS OR REAL10_BUILD_TESTS STREQUAL "OFF")
        return()
    endif()

    set(missing)
    find_package(GTest QUIET)
    if(NOT GTest_FOUND)
        list(APPEND missing libgtest-dev libgmock-dev)
    endif()
    find_path(GMP_INCLUDE_DIR gmp.h)
    find_library(GMP_LIBRARY gmp)
    if(NOT GMP_INCLUDE_DIR OR NOT GMP_LIBRARY)
        list(APPEND missing libgmp-dev)
    endif()
    find_path(MPFR_INCLUDE_DIR mpfr.h)
    find_library(MPFR_LIBRARY mpfr)
    if(NOT MPFR_INCLUDE_DIR OR NOT MPFR_LIBRARY)
        list(APPEND missing libmpfr-dev)
    endif()
    find_program(PKG_CONFIG_EXECUTABLE pkg-config)
    if(NOT PKG_CONFIG_EXECUTABLE)
        list(APPEND missing pkg-config)
    endif()

    if(NOT missing)
        set(${out} TRUE PARENT_SCOPE)
        return()
    endif()
    list(JOIN missing " " packages)
    if(REAL10_BUILD_TESTS STREQUAL "AUTO")
        message(STATUS "real10: tests off; ${packages} turn them on "
            "(apt-get install ${packages}, or scripts/test)")
        return()
    endif()
    message(FATAL_ERROR "real10: the tests need packages that are missing: ${packages}\n"
        "Install them with:\n"
        "    apt-get install ${packages}\n"
        "(scripts/test does that and runs every test), or configure with "
        "-DREAL10_BUILD_TESTS=OFF.")
endfunction()
