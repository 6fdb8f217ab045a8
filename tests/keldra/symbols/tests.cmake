keldra_unit_test(keldra_symbols_test keldra_symbols
  ${CMAKE_CURRENT_LIST_DIR}/symbol_tree_test.cpp)
