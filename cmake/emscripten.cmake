# Building for the browser with the emscripten whose em++ is on the PATH (or in EMSCRIPTEN_ROOT):
# emscripten's own toolchain file, found beside its compiler, as Debian and the emsdk both lay
# it out.
find_program(EMSCRIPTEN_EMXX em++ HINTS ${EMSCRIPTEN_ROOT} ENV EMSCRIPTEN_ROOT REQUIRED)
if(NOT EMSCRIPTEN_ROOT)
  file(REAL_PATH "${EMSCRIPTEN_EMXX}" emxx)
  cmake_path(GET emxx PARENT_PATH root)
  set(EMSCRIPTEN_ROOT "${root}" CACHE PATH "The emscripten whose toolchain file builds the web edition")
endif()
include("${EMSCRIPTEN_ROOT}/cmake/Modules/Platform/Emscripten.cmake")
