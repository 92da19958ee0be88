# Building for the browser with emscripten: the games become pages (see web/), every other
# program a module that node runs, with the build machine's files, as ctest's emulator.
# Exceptions are the engine's own: no JavaScript wrapper around each call that may throw, a
# smaller module and glue; every object of a program must be compiled so. Copies are the
# engine's too (bulk memory): emscripten's memcpy calls out to JavaScript for every block of
# 512 bytes or more, which is each row of a picture. The engine's vector instructions (SIMD,
# in every browser since 2023) take the loops over pixels a click runs several pixels a step
# (vcl/Pixels.cpp).
target_compile_options(river_crossing_abi INTERFACE -fwasm-exceptions -mbulk-memory -msimd128)
target_link_options(river_crossing_abi INTERFACE -fwasm-exceptions -mbulk-memory -msimd128)
target_link_options(river_crossing_options INTERFACE -sALLOW_MEMORY_GROWTH=1)
# Optimised for size, but not at -Oz, which makes decoding the pictures nearly twice as slow for
# a few hundred bytes. At -Os emcc forbids the compiler to inline any function not declared
# inline, even a one-line accessor defined in its class; allowed again, that costs 0.5 KB and
# takes a tenth from a click's answer.
string(REGEX REPLACE "-O[0-9sz]" "-Os -finline-functions" CMAKE_CXX_FLAGS_RELEASE
       "${CMAKE_CXX_FLAGS_RELEASE}")
# A program marked WEB_PAGE lives in a page; every other one is a command that node runs, which
# reads and writes the build machine's files and ends with its exit status. A page has no files
# (what it writes to stderr still reaches the console), the smaller allocator, and glue for the
# browser alone that evaluates no strings, as the pages' content security policy demands. The
# glue reads of Module only what the page's scripts (web/start.js, web/module-loader.js) set,
# and decodes strings with the browser's TextDecoder alone. Binaryen runs its passes until they
# change nothing more: a smaller module for a slower link.
set(web_page_options -sFILESYSTEM=0 -sMALLOC=emmalloc -sENVIRONMENT=web -sDYNAMIC_EXECUTION=0
    "-sINCOMING_MODULE_JS_API=[onAbort$<COMMA>instantiateWasm]" -sTEXTDECODER=2
    -sBINARYEN_EXTRA_PASSES=--converge)
target_link_options(river_crossing_options INTERFACE
  "$<IF:$<BOOL:$<TARGET_PROPERTY:WEB_PAGE>>,${web_page_options},-sNODERAWFS=1;-sEXIT_RUNTIME=1>")

# Debian's emscripten finds the JavaScript tools its linker runs only through NODE_PATH: the
# folder of the system's Node.js modules, when the machine has one.
find_path(WEB_NODE_MODULES NAMES acorn/package.json PATHS /usr/share/nodejs /usr/lib/nodejs
          NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH
          DOC "The Node.js modules that emscripten's linker uses")
if(WEB_NODE_MODULES)
  set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=${WEB_NODE_MODULES})
endif()
# Node's own fetch cannot load a module's code from a file path, so the glue must not see it.
find_program(WEB_NODE NAMES node nodejs REQUIRED)
set(CMAKE_CROSSCOMPILING_EMULATOR ${WEB_NODE} --no-experimental-fetch)
