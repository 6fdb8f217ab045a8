# Messages and channels, the bounded strings, the case-blind file lookup, and
# Ctrl-C in a running assembler.
keldra_unit_test(keldra_base_test keldra_base
  ${CMAKE_CURRENT_LIST_DIR}/allocation_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/diagnostics_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/strings_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/file_lookup_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/interrupt_test.cpp)
target_compile_definitions(keldra_base_test PRIVATE KELDRA_BINARY="$<TARGET_FILE:keldra>")
add_dependencies(keldra_base_test keldra)
