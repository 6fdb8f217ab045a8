# Whole runs: writes that fail, the program file replaced whole (an interrupt in
# its middle sent by strace), and the source and libraries named by paths.
keldra_unit_test(keldra_driver_test keldra_driver
  ${CMAKE_CURRENT_LIST_DIR}/write_failure_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_path_test.cpp)
target_compile_definitions(keldra_driver_test PRIVATE KELDRA_BINARY="$<TARGET_FILE:keldra>")
add_dependencies(keldra_driver_test keldra)
