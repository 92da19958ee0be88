# Building for the browser with emscripten: the games become pages (see web/), every other
# program a module that node runs, with the build machine's files, as ctest's emulator.
add_compile_options(-fexceptions)
add_link_options(-fexceptions -sALLOW_MEMORY_GROWTH=1)
# A program marked WEB_PAGE lives in a page; every other one is a command that node runs, which
# reads and writes the build machine's files and ends with its exit status.
add_link_options("$<$<NOT:$<BOOL:$<TARGET_PROPERTY:WEB_PAGE>>>:-sNODERAWFS=1;-sEXIT_RUNTIME=1>")

# Debian's emscripten finds the JavaScript tools its linker runs only through NODE_PATH.
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
# Node's own fetch cannot load a module's code from a file path, so the glue must not see it.
find_program(WEB_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${WEB_NODE} --no-experimental-fetch)
