# Writes a page of the site from its template: cmake -DTEMPLATE=... -DOUT=... [-DNAZOV=...]
# [-DSCRIPT_SRC=game.js -DPACKED_SRC=game.wasm-gzip | -DSCRIPT_FILE=game.js
# -DPACKED_FILE=game.wasm-gzip] [-DBACK_LINK=ON] -P page.cmake
# The program's module is loaded gzipped (module-loader.js): from beside the page, or from the
# page itself, which with SCRIPT_FILE holds the whole program and so opens from a file with no
# server.
cmake_minimum_required(VERSION 3.25)
file(READ "${TEMPLATE}" page)
file(READ "${CMAKE_CURRENT_LIST_DIR}/style.css" style)
file(READ "${CMAKE_CURRENT_LIST_DIR}/module-loader.js" loader)

# Nothing may be fetched but the page's own program; scripts in the page run, styles apply.
set(policy "default-src 'none'; style-src 'unsafe-inline'; img-src data:")
if(SCRIPT_SRC)
  string(REPLACE "@KOD@" "" loader "${loader}")
  string(REPLACE "@MODUL@" "${PACKED_SRC}" loader "${loader}")
  set(script "<script>\n${loader}</script>\n<script src=\"${SCRIPT_SRC}\"></script>")
  string(APPEND policy "; script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'; connect-src 'self'")
elseif(SCRIPT_FILE)
  file(READ "${SCRIPT_FILE}" code)
  execute_process(COMMAND base64 -w0 "${PACKED_FILE}" OUTPUT_VARIABLE packed
                  RESULT_VARIABLE failed)
  if(failed OR NOT packed)
    message(FATAL_ERROR "Cannot read ${PACKED_FILE}")
  endif()
  string(REPLACE "@KOD@" "${packed}" loader "${loader}")
  string(REPLACE "@MODUL@" "" loader "${loader}")
  # The code ends the script element nowhere but at its end.
  string(REPLACE "</script" "<\\/script" code "${code}")
  set(script "<script>\n${loader}</script>\n<script>\n${code}\n</script>")
  string(APPEND policy "; script-src 'unsafe-inline' 'wasm-unsafe-eval'")
else()
  set(script "")
endif()
set(navigation "")
if(BACK_LINK)
  set(navigation "<nav><a href=\"index.html\">← Obe hry</a></nav>\n")
endif()

string(REPLACE "@POLICY@" "${policy}" page "${page}")
string(REPLACE "@STYLE@" "${style}" page "${page}")
string(REPLACE "@NAZOV@" "${NAZOV}" page "${page}")
string(REPLACE "@NAVIGACIA@" "${navigation}" page "${page}")
string(REPLACE "@SKRIPT@" "${script}" page "${page}")
file(WRITE "${OUT}" "${page}")
