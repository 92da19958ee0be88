# first_frame: starts a program and times its window's first picture. The measurements' own,
# and the build machine's in the Windows edition's (tests/windows/host).
find_package(X11 REQUIRED)
add_executable(first_frame ${CMAKE_CURRENT_LIST_DIR}/first_frame.cpp)
target_link_libraries(first_frame PRIVATE X11::X11 river_crossing_options)
