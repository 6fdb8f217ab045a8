# Tests of VOSKAR's designer: the emulated screen, the preview, the keys and settings files,
# the initial view against its golden cell dump, the command line and the real window.
add_executable(voskar_designer_tests
  ${CMAKE_CURRENT_LIST_DIR}/designer/designer_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/designer/v64_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/designer/mainloop_test.cpp
)
target_link_libraries(voskar_designer_tests PRIVATE voskar_designer GTest::gtest_main)
target_compile_definitions(voskar_designer_tests PRIVATE KIT_TEST_DATA="${KIT_TEST_DATA}")
gtest_discover_tests(voskar_designer_tests)
