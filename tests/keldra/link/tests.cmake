keldra_unit_test(keldra_link_test keldra_link
  ${CMAKE_CURRENT_LIST_DIR}/../support/program_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/placement_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/resolution_test.cpp)
