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

# A program's picture manifest, pictures.txt beside its sources, names a picture a line: its
# resource name, then the name of its file in resources/ where that is another. Lines that start
# with # are comments. Each of the functions below takes manifests by their paths in the
# project, and configures the build again when one of them changes.

# The resource names of a manifest's pictures into <names_var>, their files' names into
# <files_var>, in the manifest's order.
function(read_picture_manifest manifest names_var files_var)
  cmake_path(ABSOLUTE_PATH manifest BASE_DIRECTORY "${PROJECT_SOURCE_DIR}" NORMALIZE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${manifest}")
  file(STRINGS "${manifest}" lines REGEX "^[ \t]*[^# \t]" ENCODING UTF-8)
  set(names)
  set(files)
  foreach(line IN LISTS lines)
    string(REGEX MATCHALL "[^ \t]+" words "${line}")
    list(LENGTH words count)
    if(count GREATER 2)
      message(FATAL_ERROR "${manifest}: \"${line}\" is more than a name and a file")
    endif()
    list(GET words 0 name)
    list(GET words -1 file)
    list(APPEND names ${name})
    list(APPEND files ${file})
  endforeach()
  set(${names_var} ${names} PARENT_SCOPE)
  set(${files_var} ${files} PARENT_SCOPE)
endfunction()

# picture_resources(<out_var> <manifest>...): the manifests' pictures as add_resources takes
# them, NAME=resources/FILE.bmp; where two manifests give a name, the first one's picture.
function(picture_resources out_var)
  set(result)
  set(taken)
  foreach(manifest IN LISTS ARGN)
    read_picture_manifest("${manifest}" names files)
    foreach(name file IN ZIP_LISTS names files)
      if(NOT name IN_LIST taken)
        list(APPEND taken ${name})
        list(APPEND result "${name}=resources/${file}.bmp")
      endif()
    endforeach()
  endforeach()
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()

# manifest_pictures(<out_var> <manifest>...): the names of the manifests' picture files, each once.
function(manifest_pictures out_var)
  set(result)
  foreach(manifest IN LISTS ARGN)
    read_picture_manifest("${manifest}" names files)
    list(APPEND result ${files})
  endforeach()
  list(REMOVE_DUPLICATES result)
  set(${out_var} ${result} PARENT_SCOPE)
endfunction()
