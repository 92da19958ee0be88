# Programs built for Windows run on the build machine through Wine, in a prefix of the build
# tree's own that tests/windows/wine.sh prepares on first use.
find_program(WINE wine REQUIRED)
set(WINE_PREFIX ${PROJECT_BINARY_DIR}/wine)
set(CMAKE_CROSSCOMPILING_EMULATOR ${PROJECT_SOURCE_DIR}/tests/windows/wine.sh ${WINE_PREFIX})
