# keldra-gen: the program generator behind the differential tests and bench/run.
file(GLOB _gen_sources ${CMAKE_CURRENT_SOURCE_DIR}/gen/*.cpp)
list(REMOVE_ITEM _gen_sources ${CMAKE_CURRENT_SOURCE_DIR}/gen/main.cpp)
add_library(keldra_gen STATIC ${_gen_sources})
target_include_directories(keldra_gen PUBLIC ${PROJECT_SOURCE_DIR})

add_executable(keldra-gen ${CMAKE_CURRENT_SOURCE_DIR}/gen/main.cpp)
target_link_libraries(keldra-gen PRIVATE keldra_gen)

if(KIT_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  file(GLOB _gen_tests ${PROJECT_SOURCE_DIR}/tests/bench/gen/*.cpp)
  add_executable(keldra_gen_tests ${_gen_tests})
  target_link_libraries(keldra_gen_tests PRIVATE keldra_gen GTest::gtest_main)
  gtest_discover_tests(keldra_gen_tests)
endif()
