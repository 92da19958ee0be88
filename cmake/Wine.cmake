# Programs built for Windows run on the build machine through Wine, in a prefix of the build
# tree's own that tests/windows/wine.sh prepares on first use.
find_program(WINE wine REQUIRED)
set(WINE_RUNNER ${PROJECT_SOURCE_DIR}/tests/windows/wine.sh)
set(CMAKE_CROSSCOMPILING_EMULATOR ${WINE_RUNNER} ${PROJECT_BINARY_DIR}/wine)

# wine_prefix(<name> <prefix> [VARIABLE=VALUE...]): a target of the build that prepares a Wine
# prefix, so that its first use in a test (which test discovery gives a few seconds) does not
# wait for Wine to set it up.
function(wine_prefix name prefix)
  add_custom_target(${name} ALL
    COMMAND ${CMAKE_COMMAND} -E env ${ARGN} ${WINE_RUNNER} --prepare ${prefix}
    COMMENT "Preparing the Wine prefix ${prefix}"
    VERBATIM)
endfunction()
wine_prefix(wine_prefix ${PROJECT_BINARY_DIR}/wine)
