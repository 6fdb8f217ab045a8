keldra_unit_test(keldra_lex_test keldra_lex
  ${CMAKE_CURRENT_LIST_DIR}/reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/token_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/literals_test.cpp)
