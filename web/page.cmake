# Writes a page of the site from its template: cmake -DTEMPLATE=... -DOUT=... [-DNAZOV=...]
# [-DSCRIPT_SRC=game.js | -DSCRIPT_FILE=game.js] [-DBACK_LINK=ON] -P page.cmake
# A page with SCRIPT_FILE holds the program itself, that script and the module beside it, and so
# opens from a file with no server.
cmake_minimum_required(VERSION 3.25)
file(READ "${TEMPLATE}" page)
file(READ "${CMAKE_CURRENT_LIST_DIR}/style.css" style)

# Nothing may be fetched but the page's own program; scripts in the page run, styles apply.
set(policy "default-src 'none'; style-src 'unsafe-inline'; img-src data:")
if(SCRIPT_SRC)
  set(script "<script src=\"${SCRIPT_SRC}\"></script>")
  string(APPEND policy "; script-src 'self' 'unsafe-inline' 'wasm-unsafe-eval'; connect-src 'self'")
elseif(SCRIPT_FILE)
  # The glue as it is; its module gzipped and in base64 inside the script that unpacks it.
  file(READ "${SCRIPT_FILE}" code)
  string(REGEX REPLACE "\\.js$" ".wasm" module "${SCRIPT_FILE}")
  execute_process(COMMAND gzip -9 -n -c "${module}" COMMAND base64 -w0
                  OUTPUT_VARIABLE packed RESULT_VARIABLE failed)
  if(failed OR NOT packed)
    message(FATAL_ERROR "Cannot pack ${module}")
  endif()
  file(READ "${CMAKE_CURRENT_LIST_DIR}/packed-module.js" loader)
  string(REPLACE "@KOD@" "${packed}" loader "${loader}")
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
