# The Windows edition as it is handed out: each game one exe (a window program, its runtime
# linked in), both in a zip, and an installer with Start-menu shortcuts and an uninstaller.
set(windows_programs misionari vlk-koza-kapusta)
set_target_properties(${windows_programs} PROPERTIES WIN32_EXECUTABLE ON)
# In bin, where the installer's Start-menu shortcuts look for them.
install(TARGETS ${windows_programs} RUNTIME DESTINATION bin)

set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_PACKAGE_NAME ludozruti-a-misionari)
set(CPACK_PACKAGE_VENDOR "River Crossing developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "river-crossing puzzles with a Slovak interface")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Ludozruti a misionari")
set(CPACK_STRIP_FILES ON)
set(CPACK_PACKAGE_FILE_NAME ${CPACK_PACKAGE_NAME}-${PROJECT_VERSION}-windows)
# The Start-menu shortcuts: each program under its window's title.
set(CPACK_PACKAGE_EXECUTABLES
    misionari "Ľudožrúti a misionári"
    vlk-koza-kapusta "Vlk, koza a kapusta")
set(CPACK_NSIS_DISPLAY_NAME "Ľudožrúti a misionári")
set(CPACK_NSIS_PACKAGE_NAME "Ľudožrúti a misionári")
set(CPACK_NSIS_INSTALLED_ICON_NAME bin\\\\misionari.exe)
set(CPACK_NSIS_MANIFEST_DPI_AWARE ON)
# A 64-bit installer for 64-bit programs, in 64-bit Program Files; a Unicode one, for the names.
set(CPACK_NSIS_DEFINES "Target amd64-unicode")
set(CPACK_NSIS_INSTALL_ROOT "$PROGRAMFILES64")
include(CPack)
