keldra_unit_test(keldra_opcodes_test keldra_opcodes
  ${CMAKE_CURRENT_LIST_DIR}/opcode_table_test.cpp)
