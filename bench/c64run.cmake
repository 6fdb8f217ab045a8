# Headless speed of the C64 machine with and without the displayed frames (C64-seconds per
# host second), on the maze game's walk to the exit of corridors.map.
add_executable(c64run_speed ${CMAKE_CURRENT_LIST_DIR}/c64run_speed.cpp)
target_link_libraries(c64run_speed PRIVATE c64_system c64_screen)
