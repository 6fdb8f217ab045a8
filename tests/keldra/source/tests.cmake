keldra_unit_test(keldra_source_test keldra_source
  ${CMAKE_CURRENT_LIST_DIR}/strings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/reader_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/token_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_lookup_test.cpp)
