# Installs the build tree into a scratch prefix, then builds and runs the consumer project
# against it with find_package (a version it satisfies, and one it must refuse) and with
# pkg-config, and once more with the source tree added as a subdirectory, where real10 must
# build only the library, install nothing and hand its headers over as system headers. The
# consumer's own code is compiled with -Werror and strict conversion warnings throughout; each
# way builds the consumer twice, from C++ and from C (C11), both printing the same lines.
#   cmake -DBUILD_DIR= -DSOURCE_DIR= -DWORK_DIR= -DGENERATOR= -DCXX_COMPILER= -DCXX_FLAGS=
#         -DC_COMPILER= -DC_FLAGS= -DLINKER_FLAGS= -DBUILD_TYPE= -DLIBDIR= -DVERSION=
#         -DPKG_CONFIG= -P install_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/run.cmake)

# A build of one configuration without CMAKE_BUILD_TYPE has the empty one, which --config
# does not take.
set(config)
if(BUILD_TYPE)
    set(config --config ${BUILD_TYPE})
endif()

set(expected " 3.141592653589793238\n 3.141592653589793238 /  3.141592653589793238 = OK ... pi\nreal10 ${VERSION} ${VERSION}\n")

function(check_output program name)
    run(${program})
    if(NOT out STREQUAL expected)
        message(FATAL_ERROR "${name} consumer printed \"${out}\"")
    endif()
endfunction()

function(configure_consumer dir)
    run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/packaging/consumer -B ${dir} -G ${GENERATOR}
        -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" -DCMAKE_C_COMPILER=${C_COMPILER}
        "-DCMAKE_C_FLAGS=${C_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}"
        -DCMAKE_EXPORT_COMPILE_COMMANDS=ON ${ARGN})
endfunction()

function(consumer name)
    set(dir ${WORK_DIR}/${name})
    configure_consumer(${dir} ${ARGN})
    run(${CMAKE_COMMAND} --build ${dir} ${config})
    foreach(program_name consumer consumer_c)
        find_program(program ${program_name} PATHS ${dir} ${dir}/${BUILD_TYPE}
            NO_DEFAULT_PATH NO_CACHE REQUIRED)
        check_output(${program} "${name} ${program_name}")
        unset(program)
    endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config})
foreach(file include/real10/real10.h include/real10/number/real.h
        include/real10/number/version.h include/real10/check/constants.h
        ${LIBDIR}/pkgconfig/real10.pc ${LIBDIR}/cmake/real10/real10ConfigVersion.cmake)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

# real10.h names every installed header, so that a new one cannot be left out of it.
file(READ ${prefix}/include/real10/real10.h umbrella)
file(GLOB_RECURSE headers RELATIVE ${prefix}/include/real10 ${prefix}/include/real10/*.h)
foreach(header ${headers})
    if(NOT header STREQUAL "real10.h" AND NOT umbrella MATCHES "#include \"${header}\"")
        message(FATAL_ERROR "real10.h does not include ${header}")
    endif()
endforeach()

# find_package(real10 0.2) and a version the package must refuse.
consumer(installed -DCMAKE_PREFIX_PATH=${prefix})
execute_process(COMMAND ${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/packaging/consumer
    -B ${WORK_DIR}/too_new -G ${GENERATOR} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
    -DCMAKE_PREFIX_PATH=${prefix} -DREAL10_WANTED_VERSION=${VERSION}.1
    -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON
    RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
if(rc STREQUAL "0")
    message(FATAL_ERROR "find_package(real10 ${VERSION}.1) accepted version ${VERSION}")
endif()

# g++ app.cpp $(pkg-config --cflags --libs real10), with the same strict warnings. pkg-config
# gives no run path: a shared library (BUILD_SHARED_LIBS) in the scratch prefix is found
# through LD_LIBRARY_PATH.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
set(ENV{LD_LIBRARY_PATH} ${prefix}/${LIBDIR})
run(${PKG_CONFIG} --modversion real10)
if(NOT out STREQUAL "${VERSION}\n")
    message(FATAL_ERROR "pkg-config --modversion real10 gave \"${out}\"")
endif()
run(${PKG_CONFIG} --cflags --libs real10)
separate_arguments(pc_flags UNIX_COMMAND "${out}")
separate_arguments(cxx_flags UNIX_COMMAND "${CXX_FLAGS} ${LINKER_FLAGS}")
set(app ${WORK_DIR}/pkg-config/consumer)
file(MAKE_DIRECTORY ${WORK_DIR}/pkg-config)
run(${CXX_COMPILER} ${cxx_flags} -Wall -Wextra -Wold-style-cast -Wconversion -Wsign-conversion
    -Werror ${SOURCE_DIR}/tests/packaging/consumer/main.cpp ${pc_flags} -o ${app})
check_output(${app} pkg-config)
# The C program links with the C compiler alone; a sanitized library needs the C++ driver,
# which brings the sanitizers' C++ runtime.
run(${PKG_CONFIG} --cflags real10)
separate_arguments(pc_cflags UNIX_COMMAND "${out}")
run(${PKG_CONFIG} --libs real10)
separate_arguments(pc_libs UNIX_COMMAND "${out}")
separate_arguments(c_flags UNIX_COMMAND "${C_FLAGS}")
run(${C_COMPILER} ${c_flags} -std=c11 -Wall -Wextra -Wpedantic -Wconversion -Werror
    ${pc_cflags} -c ${SOURCE_DIR}/tests/packaging/consumer/main.c -o ${app}_c.o)
set(c_linker ${C_COMPILER})
if(C_FLAGS MATCHES "-fsanitize")
    set(c_linker ${CXX_COMPILER})
endif()
separate_arguments(link_flags UNIX_COMMAND "${C_FLAGS} ${LINKER_FLAGS}")
run(${c_linker} ${link_flags} ${app}_c.o ${pc_libs} -o ${app}_c)
check_output(${app}_c "pkg-config C")

# add_subdirectory: only the library, no install rules, headers as system headers.
consumer(subdirectory -DREAL10_SOURCE_DIR=${SOURCE_DIR})
set(sub ${WORK_DIR}/subdirectory)
foreach(path real10/constcheck real10/tests real10/real10.pc)
    if(EXISTS ${sub}/${path})
        message(FATAL_ERROR "the subproject built ${path}")
    endif()
endforeach()
file(READ ${sub}/compile_commands.json commands)
if(NOT commands MATCHES "-isystem ${SOURCE_DIR}/src[ \"]")
    message(FATAL_ERROR "real10's headers do not reach the consumer as system headers")
endif()
run(${CMAKE_COMMAND} --install ${sub} --prefix ${WORK_DIR}/subdirectory_prefix)
if(EXISTS ${WORK_DIR}/subdirectory_prefix)
    message(FATAL_ERROR "the subproject installed files")
endif()
