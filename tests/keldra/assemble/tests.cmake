# The reading side: the LAYOUT section's first reading, declarations, VARS
# pools, the top level, CODE statements, DATA items and labels. The fixture
# also runs the unused-alias report, so the output layer comes along.
keldra_unit_test(keldra_assemble_test keldra_output
  ${CMAKE_CURRENT_LIST_DIR}/../support/reading_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/layout_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/decl_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/toplevel_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/code_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/labels_test.cpp)
