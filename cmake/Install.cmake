# What an installation holds: the programs (installed by their own directories), a desktop entry
# for each program and the icon the entries name. CPack turns the same into a Debian package.
include(GNUInstallDirs)

set(installed_programs misionari)
if(TARGET vlk-koza-kapusta)
  list(APPEND installed_programs vlk-koza-kapusta)
endif()
foreach(program IN LISTS installed_programs)
  install(FILES packaging/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
endforeach()
# Both entries show the window's own icon, drawn as a PNG because icon themes take no BMP.
install(FILES resources/MAINICON.png
        DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/32x32/apps
        RENAME misionari.png)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME ludozruti-a-misionari)
set(CPACK_PACKAGE_VENDOR "River Crossing developers")
set(CPACK_PACKAGE_CONTACT "River Crossing developers <developers@rivercrossing.example>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "river-crossing puzzles with a Slovak interface")
set(CPACK_PACKAGE_DESCRIPTION
    "Two desktop puzzles played by mouse on a painted river. In Ľudožrúti a misionári,\n\
three missionaries and three cannibals cross in a boat for two, and the\n\
cannibals must never outnumber the missionaries standing on the same bank.\n\
In Vlk, koza a kapusta, a wolf, a goat and a cabbage cross one at a time,\n\
and nothing may be left alone with what eats it.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the programs link. The text renderer and the font finder
# are loaded by name at run time and the font is found through fontconfig, so those are named.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libsdl2-ttf-2.0-0, libfontconfig1, fonts-dejavu-core")
include(CPack)
