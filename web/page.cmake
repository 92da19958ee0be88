# Writes a page of the site from its template: cmake -DTEMPLATE=... -DOUT=... [-DNAZOV=...]
# [-DPOPIS=...] [-DSCRIPT_SRC=game.js -DMANIFEST=game.webmanifest -DICON=game.png |
# -DSCRIPT_FILE=game.js -DPACKED_FILE=game.wasm-gzip | -DICON=icon.png] [-DBACK_LINK=ON]
# [-DGAMES=sections.html] -P page.cmake
# GAMES names the file of the landing page's sections about the games, which replace @HRY@.
# A page with SCRIPT_FILE holds the program itself, its module gzipped in base64 for the
# program's loader (module-loader.js) to unpack, and so opens from a file with no server.
cmake_minimum_required(VERSION 3.25)
file(READ "${TEMPLATE}" page)
file(READ "${CMAKE_CURRENT_LIST_DIR}/style.css" style)
# The style goes into every page, so without its comments and indentation.
string(REGEX REPLACE "/\\*([^*]|\\*+[^*/])*\\*+/\n?" "" style "${style}")
string(REGEX REPLACE "\n +" "\n" style "${style}")

# Nothing may be fetched but the page's own program, its manifest and icons and its service
# worker; no script in the page runs but the program's own; styles apply.
set(policy "default-src 'none'; style-src 'unsafe-inline'")
set(head "")
if(SCRIPT_SRC)
  set(script "<script src=\"${SCRIPT_SRC}\"></script>")
  string(APPEND policy "; img-src 'self' data:; script-src 'self' 'wasm-unsafe-eval'; "
         "connect-src 'self'; manifest-src 'self'; worker-src 'self'")
  string(CONCAT head "<link rel=\"manifest\" href=\"${MANIFEST}\">\n"
         "<link rel=\"icon\" href=\"${ICON}\">\n<meta name=\"theme-color\" content=\"#1d5a8a\">\n")
elseif(SCRIPT_FILE)
  file(READ "${SCRIPT_FILE}" code)
  execute_process(COMMAND base64 -w0 "${PACKED_FILE}" OUTPUT_VARIABLE packed
                  RESULT_VARIABLE failed)
  if(failed OR NOT packed)
    message(FATAL_ERROR "Cannot read ${PACKED_FILE}")
  endif()
  # The code ends the script element nowhere but at its end.
  string(REPLACE "</script" "<\\/script" code "${code}")
  # The module is data, not a script: the browser runs nothing of it.
  string(CONCAT script "<script id=\"modul\" type=\"application/octet-stream\">${packed}</script>\n"
         "<script>\n${code}\n</script>")
  string(APPEND policy "; img-src data:; script-src 'unsafe-inline' 'wasm-unsafe-eval'")
else()
  set(script "")
  # A page with no program still has its icon, which the browser would otherwise ask for as
  # /favicon.ico and the policy refuse.
  if(ICON)
    string(APPEND policy "; img-src 'self'")
    set(head "<link rel=\"icon\" href=\"${ICON}\">\n")
  endif()
endif()
set(navigation "")
if(BACK_LINK)
  set(navigation "<nav><a href=\"index.html\">← Obe hry</a></nav>\n")
endif()

set(games "")
if(GAMES)
  file(READ "${GAMES}" games)
endif()

string(REPLACE "@HRY@" "${games}" page "${page}")
string(REPLACE "@POLICY@" "${policy}" page "${page}")
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@NAZOV@" "${NAZOV}" page "${page}")
string(REPLACE "@POPIS@" "${POPIS}" page "${page}")
string(REPLACE "@HLAVICKA@" "${head}" page "${page}")
string(REPLACE "@NAVIGACIA@" "${navigation}" page "${page}")
string(REPLACE "@SKRIPT@" "${script}" page "${page}")
file(WRITE "${OUT}" "${page}")
