# The Windows edition as it is handed out: each game one exe (a window program, its runtime
# linked in, its own icon and version), both in a zip with the licence and a read-me, and an
# installer with Start-menu shortcuts and an uninstaller.
river_crossing_games(windows_programs)
# Each program's registered name: its window's title, its version resource's (in Slovak, Windows'
# language 041B) and its Start-menu shortcut's.
foreach(program IN LISTS windows_programs)
  river_crossing_game_get(windows_name_${program} ${program} NAME)
endforeach()
# The installer shows the first game's icon and name.
list(GET windows_programs 0 first_program)
set_target_properties(${windows_programs} PROPERTIES WIN32_EXECUTABLE ON)
set(shortcuts)
foreach(program IN LISTS windows_programs)
  win32_program_identity(${program} ICON resources/icons/${program}.ico
                         NAME "${windows_name_${program}}" LANGUAGE 041B)
  list(APPEND shortcuts ${program} "${windows_name_${program}}")
endforeach()
# In bin, where the installer's Start-menu shortcuts look for them.
install(TARGETS ${windows_programs} RUNTIME DESTINATION bin)

# windows_text(<source> <name>): the text file as Windows' editors and NSIS's licence page read
# it, UTF-8 behind a byte-order mark with CR LF line ends, installed as <name> beside bin.
function(windows_text source name)
  set(output "${PROJECT_BINARY_DIR}/windows/${name}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${PROJECT_SOURCE_DIR}/${source}")
  file(READ "${PROJECT_SOURCE_DIR}/${source}" text)
  string(REPLACE "\n" "\r\n" text "${text}")
  string(ASCII 239 187 191 bom)
  file(WRITE "${output}" "${bom}${text}")
  install(FILES "${output}" DESTINATION .)
endfunction()
windows_text(LICENSE LICENSE.txt)
windows_text(packaging/windows/README.txt README.txt)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_VERBATIM_VARIABLES ON)
set(CPACK_PACKAGE_NAME ludozruti-a-misionari)
set(CPACK_PACKAGE_VENDOR "River Crossing developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "river-crossing puzzles with a Slovak interface")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Ludozruti a misionari")
set(CPACK_RESOURCE_FILE_LICENSE "${PROJECT_BINARY_DIR}/windows/LICENSE.txt")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-windows)
set(CPACK_PACKAGE_EXECUTABLES ${shortcuts})
set(CPACK_NSIS_DISPLAY_NAME "${windows_name_${first_program}}")
set(CPACK_NSIS_PACKAGE_NAME "${windows_name_${first_program}}")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\${first_program}.exe")

# The installer and uninstaller are the project's own script (packaging/windows/NSIS.template.in,
# which says what they do); here is what it names: the games whose running stops both (each
# holds the mutex "Local\<exe name>.running" while it runs, vcl/win32), the installer's icon and
# version, and the read-me that the list of programs links to.
set(CPACK_MODULE_PATH ${PROJECT_SOURCE_DIR}/packaging/windows)
set(CPACK_NSIS_RUNNING_GAMES "")
foreach(program IN LISTS windows_programs)
  string(APPEND CPACK_NSIS_RUNNING_GAMES
         "  !insertmacro GameRuns \"${program}\" \"${windows_name_${program}}\"\n")
endforeach()
set(CPACK_NSIS_MUI_ICON "${PROJECT_SOURCE_DIR}/resources/icons/${first_program}.ico")
set(CPACK_NSIS_MUI_UNIICON "${CPACK_NSIS_MUI_ICON}")
file(STRINGS ${PROJECT_SOURCE_DIR}/LICENSE CPACK_NSIS_COPYRIGHT REGEX "^Copyright" LIMIT_COUNT 1
     ENCODING UTF-8)
set(CPACK_NSIS_ABOUT_FILE README.txt)
# 64-bit programs in 64-bit Program Files.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
include(CPack)
