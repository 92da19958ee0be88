# vcl_pictures: the pixel buffers and the codecs of the pictures, BMP and packed. A part of the
# class library that needs nothing else of it, so the build's embedder, built for the build
# machine too (tools/host), shares it. Exports the library's folder.
add_library(vcl_pictures STATIC
  ${CMAKE_CURRENT_LIST_DIR}/BitmapCodec.cpp
  ${CMAKE_CURRENT_LIST_DIR}/PackedPicture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/Pixels.cpp)
target_include_directories(vcl_pictures PUBLIC ${CMAKE_CURRENT_LIST_DIR})
target_compile_features(vcl_pictures PUBLIC cxx_std_20)
target_link_libraries(vcl_pictures PRIVATE river_crossing_options)
