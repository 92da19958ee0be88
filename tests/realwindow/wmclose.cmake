# wmclose: closes a window as a window manager's close button does. The window tests' own, and
# the build machine's in the Windows edition's (tests/windows/host).
find_package(X11 REQUIRED)
add_executable(wmclose ${CMAKE_CURRENT_LIST_DIR}/wmclose.cpp)
target_link_libraries(wmclose PRIVATE X11::X11 river_crossing_options)
