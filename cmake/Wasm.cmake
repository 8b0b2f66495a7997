# The WebAssembly build (cmake/wasm32-wasi-toolchain.cmake, preset wasm): constcheck as a
# WASI command module whose report under node must be tests/data/report.txt, and the library
# as a WASI reactor module, real10.wasm, that exports every public function and variable by
# its C name (its exports also give the address of each variable in the module's memory).
# node 18 needs the flag for node:wasi; node 20 takes it and needs none.
find_program(REAL10_NODE node REQUIRED)

add_test(NAME wasm_report
    COMMAND ${CMAKE_COMMAND} -DPROGRAM=${REAL10_NODE}
        "-DARGS=--experimental-wasi-unstable-preview1 ${PROJECT_SOURCE_DIR}/tools/wasm/run.mjs $<TARGET_FILE:constcheck>"
        -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/report.txt
        -DOUTPUT=${PROJECT_BINARY_DIR}/report_wasm.out
        -P ${PROJECT_SOURCE_DIR}/tests/check/report_test.cmake)

set(_exports ${PROJECT_BINARY_DIR}/real10_exports.rsp)
add_custom_command(OUTPUT ${_exports}
    COMMAND ${CMAKE_COMMAND} -DNM=${CMAKE_NM} "-DOBJECTS=$<TARGET_OBJECTS:real10>"
        -DFORMAT=wasm -DOUTPUT=${_exports} -P ${PROJECT_SOURCE_DIR}/cmake/exports.cmake
    DEPENDS real10 ${PROJECT_SOURCE_DIR}/cmake/exports.cmake VERBATIM)
add_custom_target(real10_exports DEPENDS ${_exports})
add_executable(real10_module $<TARGET_OBJECTS:real10>)
add_dependencies(real10_module real10_exports)
set_target_properties(real10_module PROPERTIES OUTPUT_NAME real10 LINKER_LANGUAGE CXX
    LINK_DEPENDS ${_exports})
target_link_options(real10_module PRIVATE -mexec-model=reactor "-Wl,@${_exports}")

add_test(NAME wasm_exports
    COMMAND ${REAL10_NODE} --experimental-wasi-unstable-preview1
        ${PROJECT_SOURCE_DIR}/tests/packaging/ffi/wasm_smoke.mjs $<TARGET_FILE:real10_module>)
set_tests_properties(wasm_report wasm_exports PROPERTIES TIMEOUT 10)

# real10-calc as a WASI command: the answers to the calculator script under node must be the
# host's (tests/calc/calc_script_test.cmake).
if(TARGET real10-calc)
    add_test(NAME wasm_calc_script
        COMMAND ${CMAKE_COMMAND} -DPROGRAM=${REAL10_NODE}
            "-DARGS=--experimental-wasi-unstable-preview1 ${PROJECT_SOURCE_DIR}/tools/wasm/run.mjs $<TARGET_FILE:real10-calc>"
            -DINPUT=${PROJECT_SOURCE_DIR}/tests/data/calc_script.txt
            -DEXPECTED=${PROJECT_SOURCE_DIR}/tests/data/calc_script.out
            -DOUTPUT=${PROJECT_BINARY_DIR}/calc_script_wasm.out
            -DSTATUS=1 -DERRORS=${PROJECT_SOURCE_DIR}/tests/data/calc_script.err
            -P ${PROJECT_SOURCE_DIR}/tests/calc/calc_script_test.cmake)
    set_tests_properties(wasm_calc_script PROPERTIES TIMEOUT 20)
endif()

# The calculator page: the engine's module and the page staged into calc-web/.
if(REAL10_BUILD_CALC)
    add_subdirectory(apps/calc/web)
endif()

# The npm package real10 (js/): packed with this build's real10.wasm, tested from its tarball.
add_subdirectory(${PROJECT_SOURCE_DIR}/js ${PROJECT_BINARY_DIR}/js)
