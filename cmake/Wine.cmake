# Programs built for Windows run on the build machine through Wine, in a prefix of the build
# tree's own that tests/windows/wine.sh prepares on first use.
find_program(WINE wine REQUIRED)
set(WINE_RUNNER ${PROJECT_SOURCE_DIR}/tests/windows/wine.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_RUNNER} ${PROJECT_BINARY_DIR}/wine)
