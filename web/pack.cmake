# Writes a file gzipped: cmake -DIN=... -DOUT=... -P pack.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND gzip -9 -n -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE failed)
if(failed)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "Cannot gzip ${IN}")
endif()
