keldra_unit_test(keldra_placement_test keldra_structure
  ${CMAKE_CURRENT_LIST_DIR}/program_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placement_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resolution_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listing_test.cpp)
