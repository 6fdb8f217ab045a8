# The maze example's work per view in 6502 cycles over every state of a map, and its answer
# to a key in displayed frames over the benchmark walks (MAZE.PRG from examples/maze/build.sh).
# They run the game through tests/maze/harness, which a build without the tests adds here.
if(NOT TARGET maze_harness)
  add_subdirectory(${PROJECT_SOURCE_DIR}/tests/maze/harness ${CMAKE_BINARY_DIR}/tests/maze/harness)
endif()
add_executable(maze_frame_cycles ${CMAKE_CURRENT_LIST_DIR}/maze_frame_cycles.cpp ${CMAKE_CURRENT_LIST_DIR}/maze_game.cpp)
target_link_libraries(maze_frame_cycles PRIVATE maze_harness c64_system voskar_maps)
target_include_directories(maze_frame_cycles PRIVATE ${PROJECT_SOURCE_DIR})
add_executable(maze_key_to_view ${CMAKE_CURRENT_LIST_DIR}/maze_key_to_view.cpp ${CMAKE_CURRENT_LIST_DIR}/maze_game.cpp)
target_link_libraries(maze_key_to_view PRIVATE maze_harness c64_system)
target_include_directories(maze_key_to_view PRIVATE ${PROJECT_SOURCE_DIR})
