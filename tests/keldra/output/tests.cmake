# The listing in process; the program file through the assembler itself.
keldra_unit_test(keldra_output_test keldra_output
  ${CMAKE_CURRENT_LIST_DIR}/../support/program_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/listing_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_file_test.cpp)
target_compile_definitions(keldra_output_test PRIVATE KELDRA_BINARY="$<TARGET_FILE:keldra>")
add_dependencies(keldra_output_test keldra)
