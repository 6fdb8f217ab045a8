# Tests of VOSKAR's model: unit tables, the golden dump, KELDRA on table.dat.
add_executable(voskar_model_tests
  ${CMAKE_CURRENT_LIST_DIR}/model_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/structs_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/projection_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/facebuf_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diskdump_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/mainloop_test.cpp
)
target_link_libraries(voskar_model_tests PRIVATE voskar_model GTest::gtest_main)
gtest_discover_tests(voskar_model_tests)

# `voskar --dump` against the checked-in table and console text. To re-bless
# after a deliberate change: cmake -DUPDATE=1 -DVOSKAR=build/bin/voskar
#   -DGOLDEN=tests/voskar/golden -DWORK=/tmp/x -P tests/voskar/dump_golden.cmake
add_test(NAME voskar_dump_golden
  COMMAND ${CMAKE_COMMAND} -DVOSKAR=$<TARGET_FILE:voskar>
          -DGOLDEN=${CMAKE_CURRENT_LIST_DIR}/golden
          -DWORK=${CMAKE_CURRENT_BINARY_DIR}/dump_golden
          -P ${CMAKE_CURRENT_LIST_DIR}/dump_golden.cmake)

if(TARGET keldra)
  add_executable(voskar_keldra_table_test ${CMAKE_CURRENT_LIST_DIR}/keldra_table_test.cpp)
  target_link_libraries(voskar_keldra_table_test PRIVATE GTest::gtest_main)
  target_compile_definitions(voskar_keldra_table_test PRIVATE
    KELDRA_BIN="$<TARGET_FILE:keldra>" VOSKAR_BIN="$<TARGET_FILE:voskar>"
    SCRATCH_DIR="${CMAKE_CURRENT_BINARY_DIR}/keldra_table")
  add_dependencies(voskar_keldra_table_test keldra voskar)
  gtest_discover_tests(voskar_keldra_table_test)
endif()
