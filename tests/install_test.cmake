# Installs the build tree into a scratch prefix, then configures, builds and runs the consumer
# project twice: against the installed package (find_package) and with the source tree added
# as a subdirectory (add_subdirectory).
#   cmake -DBUILD_DIR= -DSOURCE_DIR= -DWORK_DIR= -DGENERATOR= -DCXX_COMPILER= -DCXX_FLAGS=
#         -DLINKER_FLAGS= -DBUILD_TYPE= -P install_test.cmake
function(run)
    execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
    if(NOT rc STREQUAL "0")
        string(REPLACE ";" " " cmd "${ARGN}")
        message(FATAL_ERROR "failed (${rc}): ${cmd}\n${out}")
    endif()
    set(out "${out}" PARENT_SCOPE)
endfunction()

function(consumer name)
    set(dir ${WORK_DIR}/${name})
    run(${CMAKE_COMMAND} -S ${SOURCE_DIR}/tests/consumer -B ${dir} -G ${GENERATOR}
        -DCMAKE_BUILD_TYPE=${BUILD_TYPE} -DCMAKE_CXX_COMPILER=${CXX_COMPILER}
        "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_EXE_LINKER_FLAGS=${LINKER_FLAGS}" ${ARGN})
    run(${CMAKE_COMMAND} --build ${dir} --config ${BUILD_TYPE})
    find_program(program consumer PATHS ${dir} ${dir}/${BUILD_TYPE} NO_DEFAULT_PATH
        NO_CACHE REQUIRED)
    run(${program})
    if(NOT out STREQUAL " 3.141592653589793238\n")
        message(FATAL_ERROR "${name} consumer printed \"${out}\"")
    endif()
endfunction()

file(REMOVE_RECURSE ${WORK_DIR})
set(prefix ${WORK_DIR}/prefix)
run(${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${prefix} --config ${BUILD_TYPE})
foreach(file include/real10/number/real.h include/real10/check/constants.h)
    if(NOT EXISTS ${prefix}/${file})
        message(FATAL_ERROR "not installed: ${file}")
    endif()
endforeach()

consumer(installed -DCMAKE_PREFIX_PATH=${prefix})
consumer(subdirectory -DREAL10_SOURCE_DIR=${SOURCE_DIR})
