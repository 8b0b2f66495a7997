# Installs the library, its headers under include/real10 (number/version.h among them),
# constcheck and real10-calc when they are built, an exported CMake package with a version
# file, so that find_package(real10 0.2) gives the target real10::real10, and the pkg-config
# file real10.pc.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS real10 EXPORT real10Targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/real10)
if(TARGET constcheck)
    install(TARGETS constcheck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET real10-calc)
    install(TARGETS real10-calc RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()

set(_real10_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/real10)
install(EXPORT real10Targets NAMESPACE real10:: DESTINATION ${_real10_cmake_dir})
configure_package_config_file(cmake/real10Config.cmake.in
    ${PROJECT_BINARY_DIR}/real10Config.cmake INSTALL_DESTINATION ${_real10_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/real10ConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/real10Config.cmake
    ${PROJECT_BINARY_DIR}/real10ConfigVersion.cmake DESTINATION ${_real10_cmake_dir})

# real10.pc finds the prefix from its own place, so the install can be moved (or made with
# cmake --install --prefix) without editing it. The options the library passes on to its
# users (the AVR part's -mmcu) go into its Cflags and Libs as well, and so do its definitions
# (REAL10_CONSTANT_ARRAYS_IN_ROM, which the public headers read).
set(_real10_pc_dir ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
file(RELATIVE_PATH REAL10_PC_TO_PREFIX /prefix/${_real10_pc_dir} /prefix)
foreach(_kind COMPILE LINK)
    set(_options "$<TARGET_PROPERTY:real10,INTERFACE_${_kind}_OPTIONS>")
    set(REAL10_PC_${_kind}_OPTIONS "$<$<BOOL:${_options}>: $<JOIN:${_options}, >>")
endforeach()
set(_definitions "$<TARGET_PROPERTY:real10,INTERFACE_COMPILE_DEFINITIONS>")
string(APPEND REAL10_PC_COMPILE_OPTIONS "$<$<BOOL:${_definitions}>: -D$<JOIN:${_definitions}, -D>>")
file(READ cmake/real10.pc.in _real10_pc)
string(CONFIGURE "${_real10_pc}" _real10_pc @ONLY)
file(GENERATE OUTPUT ${PROJECT_BINARY_DIR}/real10.pc CONTENT "${_real10_pc}")
install(FILES ${PROJECT_BINARY_DIR}/real10.pc DESTINATION ${_real10_pc_dir})
