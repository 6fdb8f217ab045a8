# The maze example's frame in 6502 cycles (MAZE.PRG from examples/maze/build.sh).
add_executable(maze_frame_cycles ${CMAKE_CURRENT_LIST_DIR}/maze_frame_cycles.cpp)
target_link_libraries(maze_frame_cycles PRIVATE c64_system)
