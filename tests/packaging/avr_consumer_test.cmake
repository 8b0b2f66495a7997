# Installs the AVR build into a scratch prefix, then builds tests/packaging/consumer's
# programs, C++ and C, as firmware for the same part against that install: with find_package
# (the AVR toolchain file, the board file as REAL10_CONSUMER_BOARD), and by hand with avr-g++
# and avr-gcc and the flags of pkg-config, which carry the part. The C++ program links only
# because the headers give C linkage: avr-g++ reads -isystem headers as extern "C". Every
# firmware must print the consumer's two lines in simavr and stop.
#   cmake -DBUILD_DIR= -DSOURCE_DIR= -DWORK_DIR= -DGENERATOR= -DTOOLCHAIN= -DMCU=
#         -DCXX_COMPILER= -DC_COMPILER= -DRUN= -DLIMIT= -DBOARD= -DBUILD_TYPE= -DLIBDIR=
#         -DVERSION= -DPKG_CONFIG= -P avr_consumer_test.cmake
include(${CMAKE_CURRENT_LIST_DIR}/../support/run.cmake)

# A build of one configuration without CMAKE_BUILD_TYPE has the empty one, which --config
# does not take.
set(config)
if(BUILD_TYPE)
    set(config --config ${BUILD_TYPE})
endif()

function(check_firmware elf name)
    run(${RUN} -m ${MCU} -l ${LIMIT} ${elf})
    if(NOT out STREQUAL " 3.141592653589793238\n 3.141592653589793238 /  3.141592653589793238 = OK ... pi\nreal10 ${VERSION} ${VERSION}\n")
        message(FATAL_ERROR "${name} firmware printed \"${out}\"")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} ${config})

# find_package, from a project that takes the AVR toolchain file.
string(REGEX MATCH "^[0-9]+\\.[0-9]+" wanted ${VERSION})
set(dir ${WORK_DIR}/installed)
run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/packaging/consumer -B ${dir} -G ${GENERATOR}
    -DCMAKE_TOOLCHAIN_FILE=${TOOLCHAIN} -DREAL10_AVR_MCU=${MCU} -DCMAKE_PREFIX_PATH=${prefix}
    -DCMAKE_FIND_PACKAGE_NO_PACKAGE_REGISTRY=ON -DREAL10_WANTED_VERSION=${wanted}
    -DREAL10_CONSUMER_BOARD=${BOARD})
run(${CMAKE_COMMAND} --build ${dir})
check_firmware(${dir}/consumer.elf "find_package C++")
check_firmware(${dir}/consumer_c.elf "find_package C")

# pkg-config: the part comes with the flags, nothing else is added but the board.
set(ENV{PKG_CONFIG_PATH} ${prefix}/${LIBDIR}/pkgconfig)
run(${PKG_CONFIG} --cflags real10)
if(NOT out MATCHES "-mmcu=${MCU}" OR NOT out MATCHES "-isystem")
    message(FATAL_ERROR "pkg-config --cflags real10 gave \"${out}\"")
endif()
separate_arguments(cflags UNIX_COMMAND "${out}")
run(${PKG_CONFIG} --libs real10)
separate_arguments(libs UNIX_COMMAND "${out}")
set(dir ${WORK_DIR}/pkg-config)
file(MAKE_DIRECTORY ${dir})
set(strict -Os -Wall -Wextra -Wconversion -Werror)
run(${C_COMPILER} -std=c11 -Os ${cflags} -c ${BOARD} -o ${dir}/board.o)
run(${CXX_COMPILER} -std=c++14 -fno-exceptions -fno-rtti ${strict} -Wold-style-cast
    -Wsign-conversion ${cflags} -c ${SOURCE_DIR}/tests/packaging/consumer/main.cpp -o ${dir}/main.o)
run(${CXX_COMPILER} ${dir}/main.o ${dir}/board.o ${libs} -o ${dir}/consumer.elf)
check_firmware(${dir}/consumer.elf "pkg-config C++")
run(${C_COMPILER} -std=c11 ${strict} -Wpedantic ${cflags}
    -c ${SOURCE_DIR}/tests/packaging/consumer/main.c -o ${dir}/main_c.o)
run(${C_COMPILER} ${dir}/main_c.o ${dir}/board.o ${libs} -o ${dir}/consumer_c.elf)
check_firmware(${dir}/consumer_c.elf "pkg-config C")
