# What an installation holds: for each program, the program itself, its desktop entry, its
# AppStream metainfo, its manual pages in English and Slovak and its icon at every size the
# generator draws. The Debian package (debian/) installs the same with the programs in games/.
include(GNUInstallDirs)

river_crossing_games(installed_programs)
install(TARGETS ${installed_programs} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(program IN LISTS installed_programs)
  install(FILES packaging/${program}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  river_crossing_game_get(metainfo_id ${program} METAINFO)
  install(FILES packaging/${metainfo_id}.metainfo.xml
          DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
  install(FILES man/man6/${program}.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
  install(FILES man/sk/man6/${program}.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/sk/man6)
  # The generator names each icon PROGRAM-SIZE.png; the theme wants SIZExSIZE/apps/PROGRAM.png.
  file(GLOB icons CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR}/resources/icons
       ${PROJECT_SOURCE_DIR}/resources/icons/${program}-*.png)
  foreach(icon IN LISTS icons)
    string(REGEX REPLACE "^${program}-([0-9]+)\\.png$" "\\1" size "${icon}")
    install(FILES resources/icons/${icon}
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME ${program}.png)
  endforeach()
endforeach()
