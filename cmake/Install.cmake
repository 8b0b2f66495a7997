# Installs the library, its headers under include/real10, constcheck, and an exported
# CMake package so that find_package(real10) gives the target real10::real10.
include(GNUInstallDirs)
include(CMakePackageConfigHelpers)

install(TARGETS real10 EXPORT real10Targets
    ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR}
    LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR}
    FILE_SET HEADERS DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/real10)
install(TARGETS constcheck RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})

set(_real10_cmake_dir ${CMAKE_INSTALL_LIBDIR}/cmake/real10)
install(EXPORT real10Targets NAMESPACE real10:: DESTINATION ${_real10_cmake_dir})
configure_package_config_file(cmake/real10Config.cmake.in
    ${PROJECT_BINARY_DIR}/real10Config.cmake INSTALL_DESTINATION ${_real10_cmake_dir})
write_basic_package_version_file(${PROJECT_BINARY_DIR}/real10ConfigVersion.cmake
    COMPATIBILITY SameMinorVersion)
install(FILES ${PROJECT_BINARY_DIR}/real10Config.cmake
    ${PROJECT_BINARY_DIR}/real10ConfigVersion.cmake DESTINATION ${_real10_cmake_dir})
