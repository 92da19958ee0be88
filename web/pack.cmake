# Writes a file gzipped as tightly as the format allows (zopfli, which any gzip reader unpacks):
# cmake -DZOPFLI=... -DIN=... -DOUT=... -P pack.cmake
cmake_minimum_required(VERSION 3.25)
execute_process(COMMAND "${ZOPFLI}" --gzip -c "${IN}" OUTPUT_FILE "${OUT}" RESULT_VARIABLE failed)
if(failed)
  file(REMOVE "${OUT}")
  message(FATAL_ERROR "Cannot gzip ${IN}")
endif()
