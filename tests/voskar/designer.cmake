# Tests of VOSKAR's designer: the emulated screen, the preview, the keys and settings files,
# the initial view against its golden cell dump, the command line and the real window.
add_executable(voskar_designer_tests
  ${CMAKE_CURRENT_LIST_DIR}/designer/designer_fixture.cpp
  ${CMAKE_CURRENT_LIST_DIR}/designer/v64_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/designer/mainloop_test.cpp
  ${CMAKE_CURRENT_LIST_DIR}/designer/view_golden_test.cpp
)
target_link_libraries(voskar_designer_tests PRIVATE voskar_designer GTest::gtest_main)
target_compile_definitions(voskar_designer_tests PRIVATE KIT_TEST_DATA="${KIT_TEST_DATA}"
                           VOSKAR_BIN="$<TARGET_FILE:voskar>")
add_dependencies(voskar_designer_tests voskar)
gtest_discover_tests(voskar_designer_tests)

# The real window under Xvfb, typed at with xdotool; skipped (77) without xvfb-run or xdotool.
if(VOSKAR_HAVE_SDL)
  add_test(NAME voskar_designer_window
    COMMAND ${CMAKE_CURRENT_LIST_DIR}/designer/designer_window.sh $<TARGET_FILE:voskar>
            ${CMAKE_CURRENT_LIST_DIR}/golden/table.dat ${CMAKE_CURRENT_BINARY_DIR}/designer_window)
  set_tests_properties(voskar_designer_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 240)
else()
  kit_skipped_test(voskar_designer_window "${KIT_NO_SDL_REASON}")
endif()
