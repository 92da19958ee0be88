# The Windows edition as it is handed out: each game one exe (a window program, its runtime
# linked in, its own icon and version), both in a zip with the licence and a read-me, and an
# installer with Start-menu shortcuts and an uninstaller.
set(windows_programs misionari vlk-koza-kapusta)
# Each program's name: its window's title, its version resource's (in Slovak, Windows' language
# 041B) and its Start-menu shortcut's.
set(windows_name_misionari "Ľudožrúti a misionári")
set(windows_name_vlk-koza-kapusta "Vlk, koza a kapusta")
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
set(CPACK_NSIS_DISPLAY_NAME "Ľudožrúti a misionári")
set(CPACK_NSIS_PACKAGE_NAME "Ľudožrúti a misionári")
set(CPACK_NSIS_INSTALLED_ICON_NAME "bin\\misionari.exe")
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)

# A running game holds its exe open, so neither the installer nor the uninstaller touches
# anything while one runs: each game holds the mutex "Local\<exe name>.running" while it runs
# (vcl/win32), and both ask to close the games that hold theirs, or, when silent or refused,
# end with status 2 and no change. Each a function of its own, for the installer and
# (un.) the uninstaller.
set(games_closed "")
foreach(side "" "un.")
  string(APPEND games_closed "Function ${side}GamesClosed\n  retry:\n  StrCpy $1 \"\"\n")
  foreach(program IN LISTS windows_programs)
    string(APPEND games_closed
           "  System::Call 'kernel32::OpenMutexW(i 0x00100000, i 0, w \"Local\\${program}.running\") p .r0'\n"
           "  StrCmp $0 0 +3\n"
           "    System::Call 'kernel32::CloseHandle(p r0)'\n"
           "    StrCpy $1 \"$1$\\r$\\n    ${windows_name_${program}}\"\n")
  endforeach()
  string(APPEND games_closed
         "  StrCmp $1 \"\" closed\n"
         "  MessageBox MB_RETRYCANCEL|MB_ICONEXCLAMATION \"Close the games that run:$1$\\r$\\n$\\r$\\nZatvorte bežiace hry.\" /SD IDCANCEL IDRETRY retry\n"
         "  RMDir $INSTDIR\n"
         "  Abort \"The games still run; nothing was changed.\"\n"
         "  closed:\nFunctionEnd\n")
endforeach()
# A 64-bit Unicode installer (for the names). The vendor's own key holds only this program's,
# which the uninstaller removes; then the vendor's key goes too, when nothing else is in it.
# RMDir above takes back only the empty folder that the installer has just made.
set(CPACK_NSIS_DEFINES "Target amd64-unicode
${games_closed}
Function un.onUninstSuccess
  DeleteRegKey /ifempty SHCTX \"Software\\${CPACK_PACKAGE_VENDOR}\"
FunctionEnd")
set(CPACK_NSIS_EXTRA_PREINSTALL_COMMANDS "Call GamesClosed")
set(CPACK_NSIS_EXTRA_UNINSTALL_COMMANDS "Call un.GamesClosed")
# 64-bit programs in 64-bit Program Files.
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
include(CPack)
