# keldra-gen: the program generator behind the differential tests and bench/run.
file(GLOB _gen_sources ${CMAKE_CURRENT_SOURCE_DIR}/gen/*.cpp)
add_executable(keldra-gen ${_gen_sources})
target_include_directories(keldra-gen PRIVATE ${PROJECT_SOURCE_DIR})
