# Whole runs: writes that fail, and the source named by an absolute path.
keldra_unit_test(keldra_driver_test keldra_driver
  ${CMAKE_CURRENT_LIST_DIR}/write_failure_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_path_test.cpp)
target_compile_definitions(keldra_driver_test PRIVATE KELDRA_BINARY="$<TARGET_FILE:keldra>")
add_dependencies(keldra_driver_test keldra)
