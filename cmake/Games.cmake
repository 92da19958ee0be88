# The games, each registered once by river_crossing_game; the site, the installation, the Windows
# package, the picture generator's icons and the tests' lists all iterate over what it records.
#
# river_crossing_game(<program> FOLDER <folder> NAME <name> TITLE <title> SHORT_NAME <short>
#                     DESCRIPTION <text> METAINFO <id> ICON <painter>)
# - <program>: the executable target, as it is installed, packaged and put on the site;
# - FOLDER: the game's folder (in the project, or anywhere else), whose CMakeLists.txt makes
#   <program> and which holds pictures.txt (its picture manifest) and intro.html (the paragraph
#   the site's landing page shows about it);
# - NAME: its name in Slovak as a person reads it (the Windows exe's, its shortcut's, the web
#   app's); TITLE: its window's title; SHORT_NAME: the web app's name under its icon;
#   DESCRIPTION: one paragraph for the web page and its manifest;
# - METAINFO: its AppStream id, which names packaging/<id>.metainfo.xml;
# - ICON: the painter that tools/picgen draws its icons with (picgen's usage names them).
# Beside those, a game has packaging/<program>.desktop, man/man6/<program>.6,
# man/sk/man6/<program>.6 and resources/icons/<program>-*.png and <program>.ico.
set(river_crossing_game_keys FOLDER NAME TITLE SHORT_NAME DESCRIPTION METAINFO ICON)

function(river_crossing_game program)
  cmake_parse_arguments(PARSE_ARGV 1 ARG "" "${river_crossing_game_keys}" "")
  if(ARG_UNPARSED_ARGUMENTS)
    message(FATAL_ERROR "Game ${program}: unknown arguments ${ARG_UNPARSED_ARGUMENTS}")
  endif()
  get_property(games GLOBAL PROPERTY RIVER_CROSSING_GAMES)
  if(program IN_LIST games)
    message(FATAL_ERROR "Game ${program} is registered twice")
  endif()
  foreach(key IN LISTS river_crossing_game_keys)
    if(NOT DEFINED ARG_${key} OR ARG_${key} STREQUAL "")
      message(FATAL_ERROR "Game ${program}: no ${key}")
    endif()
  endforeach()
  cmake_path(ABSOLUTE_PATH ARG_FOLDER BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" NORMALIZE)
  set_property(GLOBAL APPEND PROPERTY RIVER_CROSSING_GAMES ${program})
  foreach(key IN LISTS river_crossing_game_keys)
    set_property(GLOBAL PROPERTY RIVER_CROSSING_GAME_${key}_${program} "${ARG_${key}}")
  endforeach()
endfunction()

# river_crossing_games(<var>): the registered programs, in the order they were registered; the
# first is the one the landing page's and the Windows installer's icon is drawn from.
function(river_crossing_games var)
  get_property(games GLOBAL PROPERTY RIVER_CROSSING_GAMES)
  set(${var} ${games} PARENT_SCOPE)
endfunction()

# river_crossing_game_get(<var> <program> <key>): what the game's registration gave for <key>.
function(river_crossing_game_get var program key)
  get_property(value GLOBAL PROPERTY RIVER_CROSSING_GAME_${key}_${program})
  set(${var} "${value}" PARENT_SCOPE)
endfunction()

# river_crossing_game_manifests(<var>): the registered games' picture manifests, in order.
function(river_crossing_game_manifests var)
  river_crossing_games(games)
  set(manifests)
  foreach(game IN LISTS games)
    river_crossing_game_get(folder ${game} FOLDER)
    list(APPEND manifests ${folder}/pictures.txt)
  endforeach()
  set(${var} ${manifests} PARENT_SCOPE)
endfunction()

# river_crossing_game_icons(<var>): PROGRAM=PAINTER for each registered game, as tools/picgen
# takes the icons it draws.
function(river_crossing_game_icons var)
  river_crossing_games(games)
  set(icons)
  foreach(game IN LISTS games)
    river_crossing_game_get(painter ${game} ICON)
    list(APPEND icons ${game}=${painter})
  endforeach()
  set(${var} ${icons} PARENT_SCOPE)
endfunction()

# add_river_crossing_games(): the registered games' folders, in the build, and the target games
# that builds every program. A folder in the project builds where its place in the project
# says; one outside it under games/<program>.
function(add_river_crossing_games)
  river_crossing_games(games)
  add_custom_target(games)
  foreach(game IN LISTS games)
    river_crossing_game_get(folder ${game} FOLDER)
    cmake_path(IS_PREFIX PROJECT_SOURCE_DIR "${folder}" NORMALIZE inside)
    if(inside)
      add_subdirectory(${folder})
    else()
      add_subdirectory(${folder} ${PROJECT_BINARY_DIR}/games/${game})
    endif()
    add_dependencies(games ${game})
  endforeach()
endfunction()
