# Whole runs: writes that fail, the program file replaced whole (an interrupt in
# its middle sent by strace), the source and libraries named by paths, the
# command line, and keldra-labels (with make running the manual's recipe).
keldra_unit_test(keldra_driver_test keldra_driver
  ${CMAKE_CURRENT_LIST_DIR}/write_failure_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/program_file_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/source_path_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/labels_test.cpp)
target_compile_definitions(keldra_driver_test PRIVATE
  KELDRA_BINARY="$<TARGET_FILE:keldra>"
  KELDRA_LABELS_BINARY="$<TARGET_FILE:keldra-labels>"
  BIN_DIR="$<TARGET_FILE_DIR:keldra>"
  DOCS_DIR="${PROJECT_SOURCE_DIR}/docs"
  EXAMPLES_DIR="${PROJECT_SOURCE_DIR}/examples")
add_dependencies(keldra_driver_test keldra keldra-labels)
if(TARGET voskar)
  add_dependencies(keldra_driver_test voskar)  # the maze example's tables
endif()
