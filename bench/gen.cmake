# keldra-gen: the program generator behind the differential tests and bench/run.
add_library(keldra_gen STATIC
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/builder.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/code_statements.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/data_items.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/declarations.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/generate.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/model.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/opcodes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/operands.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/program.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/rng.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/shapes.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/shapes_names.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/spelling.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/stress.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/write_keldra.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/gen/write_peers.cpp)
target_include_directories(keldra_gen PUBLIC ${PROJECT_SOURCE_DIR})

add_executable(keldra-gen ${CMAKE_CURRENT_SOURCE_DIR}/gen/main.cpp)
target_link_libraries(keldra-gen PRIVATE keldra_gen)

if(KIT_TESTS AND TARGET GTest::gtest_main)
  include(GoogleTest)
  add_executable(keldra_gen_tests
    ${PROJECT_SOURCE_DIR}/tests/bench/gen/generator_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/bench/gen/spelling_test.cpp)
  target_link_libraries(keldra_gen_tests PRIVATE keldra_gen GTest::gtest_main)
  # A test program: with the others in tests/bin, not among the kit's programs.
  set_target_properties(keldra_gen_tests PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/bin)
  gtest_discover_tests(keldra_gen_tests PROPERTIES TIMEOUT 10)
endif()
