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

# Every test that runs Wine requires the fixture wine_servers (WINE_TEST_PROPERTIES for a
# discovered suite, wine_tests() for the others), whose cleanup ends the servers of all the
# build's prefixes once the last of those tests is done, whether it passed, failed or timed out.
set(WINE_TEST_PROPERTIES FIXTURES_REQUIRED wine_servers)
function(wine_tests)
  set_property(TEST ${ARGN} APPEND PROPERTY FIXTURES_REQUIRED wine_servers)
endfunction()
add_test(NAME Wine.EndServers
         COMMAND bash ${PROJECT_SOURCE_DIR}/tests/windows/end_servers.sh ${PROJECT_BINARY_DIR})
set_tests_properties(Wine.EndServers PROPERTIES FIXTURES_CLEANUP wine_servers)
