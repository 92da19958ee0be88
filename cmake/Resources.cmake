# add_resources(<target> NAME=FILE ...): embeds the files into <target> as its resource table
# (HInstance), each found by its NAME without regard to case. A missing file stops the
# configuration, so no program is built without a resource it asks for.
function(add_resources target)
  set(pairs)
  set(files)
  foreach(entry IN LISTS ARGN)
    string(FIND "${entry}" "=" eq)
    string(SUBSTRING "${entry}" 0 ${eq} name)
    math(EXPR start "${eq} + 1")
    string(SUBSTRING "${entry}" ${start} -1 file)
    cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" NORMALIZE)
    if(NOT EXISTS "${file}")
      message(FATAL_ERROR "Resource ${name} of ${target}: ${file} does not exist")
    endif()
    list(APPEND pairs "${name}=${file}")
    list(APPEND files "${file}")
  endforeach()
  # The program's resources are held as the backend of its class library holds them (see
  # vcl_add_backend in vcl/CMakeLists.txt); the table's code includes the core's headers.
  target_link_libraries(${target} PRIVATE vcl_headers)
  get_target_property(backend vcl VCL_BACKEND_TARGET)
  get_target_property(native ${backend} VCL_NATIVE_RESOURCES)
  if(native)
    cmake_language(CALL ${native} ${target} ${pairs})
    return()
  endif()
  get_target_property(table ${backend} VCL_RESOURCE_TABLE)
  set(output "${CMAKE_CURRENT_BINARY_DIR}/${target}_resources.cpp")
  add_custom_command(
    OUTPUT "${output}"
    COMMAND embed "${output}" ${table} ${pairs}
    DEPENDS embed ${files}
    COMMENT "Embedding the resources of ${target}"
    VERBATIM)
  target_sources(${target} PRIVATE "${output}")
endfunction()

# The bitmaps, each in resources/ under its own name.
function(bitmap_resources out_var)
  set(result)
  foreach(name IN LISTS ARGN)
    list(APPEND result "${name}=resources/${name}.bmp")
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()
