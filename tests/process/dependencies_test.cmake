# Configures the source tree as a new machine without the test packages would: GoogleTest,
# GMP, MPFR and pkg-config are hidden from the finders. With REAL10_BUILD_TESTS at its default
# the configure succeeds, says in one line that the tests are off and what turns them on, and
# still builds the library and constcheck; with ON it stops and names every missing package
# in one apt-get line; with only GoogleTest hidden it names only that.
#   cmake -DSOURCE_DIR= -DWORK_DIR= -DGENERATOR= -DMAKE_PROGRAM= -DCXX_COMPILER=
#         -P dependencies_test.cmake
set(all libgtest-dev libgmock-dev libgmp-dev libmpfr-dev pkg-config)
file(MAKE_DIRECTORY ${WORK_DIR})
file(WRITE ${WORK_DIR}/hide.cmake [[
set(CMAKE_DISABLE_FIND_PACKAGE_GTest ON CACHE BOOL "")
set(CMAKE_IGNORE_PREFIX_PATH /usr /usr/local / CACHE STRING "")
set(CMAKE_IGNORE_PATH /usr/bin /bin /usr/local/bin /usr/sbin /sbin CACHE STRING "")
]])
set(hide_all -C ${WORK_DIR}/hide.cmake)

function(configure name)
    file(REMOVE_RECURSE ${WORK_DIR}/${name})
    execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR} -B ${WORK_DIR}/${name}
        -G ${GENERATOR} -DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
    set(rc "${rc}" PARENT_SCOPE)
    set(out "${out}" PARENT_SCOPE)
    string(REGEX REPLACE "[ \n]+" " " err "${err}") # undo the message's line wrapping
    set(err "${err}" PARENT_SCOPE)
endfunction()

list(JOIN all " " packages)

configure(auto ${hide_all})
if(NOT rc STREQUAL "0")
    message(FATAL_ERROR "configure without the test packages failed:\n${out}\n${err}")
endif()
string(REGEX MATCHALL "tests off" lines "${out}")
list(LENGTH lines count)
if(NOT count EQUAL 1 OR NOT out MATCHES "-- real10: tests off. ${packages} turn them on [^\n]*\n")
    message(FATAL_ERROR "expected one status line naming ${packages}:\n${out}")
endif()
# The generated rules: build.ninja from Ninja, the top Makefile from the Makefile generators.
if(GENERATOR MATCHES "Ninja")
    file(READ ${WORK_DIR}/auto/build.ninja rules)
    set(constcheck_rule "build constcheck:")
else()
    file(READ ${WORK_DIR}/auto/Makefile rules)
    set(constcheck_rule "\nconstcheck:")
endif()
if(NOT rules MATCHES "${constcheck_rule}" OR rules MATCHES "number_add_test")
    message(FATAL_ERROR "expected constcheck and no tests in the build")
endif()

configure(on ${hide_all} -DREAL10_BUILD_TESTS=ON)
if(rc STREQUAL "0" OR NOT err MATCHES "apt-get install ${packages} ")
    message(FATAL_ERROR "expected a failure naming ${packages}:\n${err}")
endif()

configure(gtest -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DREAL10_BUILD_TESTS=ON)
if(rc STREQUAL "0" OR NOT err MATCHES "apt-get install libgtest-dev libgmock-dev [(]")
    message(FATAL_ERROR "expected a failure naming GoogleTest alone:\n${err}")
endif()
