# GoogleTest for Windows, built from the sources that Debian's googletest package installs; it
# names its targets as find_package(GTest) does elsewhere.
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK OFF CACHE BOOL "" FORCE)
add_subdirectory(/usr/src/googletest ${PROJECT_BINARY_DIR}/googletest EXCLUDE_FROM_ALL)
