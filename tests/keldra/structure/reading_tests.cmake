# The reading side of the structure: the LAYOUT section's first reading,
# declarations, VARS pools, the top level.
keldra_unit_test(keldra_reading_test keldra_structure
  ${CMAKE_CURRENT_LIST_DIR}/../support/reading_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decl_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toplevel_test.cpp)
