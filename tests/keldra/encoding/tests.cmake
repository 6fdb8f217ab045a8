keldra_unit_test(keldra_opcodes_test keldra_opcodes
  ${CMAKE_CURRENT_LIST_DIR}/opcode_table_test.cpp)
keldra_unit_test(keldra_encoding_test keldra_structure
  ${CMAKE_CURRENT_LIST_DIR}/../support/reading_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/code_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/data_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/labels_test.cpp)
