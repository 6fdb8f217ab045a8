# The in-process harness behind the fuzz target, replayed over the golden
# sources and the regression inputs (regressions/) in every build; the
# libFuzzer target itself with KIT_FUZZ (clang).
add_library(keldra_fuzz_harness STATIC ${CMAKE_CURRENT_LIST_DIR}/harness.cpp)
target_link_libraries(keldra_fuzz_harness PUBLIC keldra_driver)
target_include_directories(keldra_fuzz_harness PUBLIC ${PROJECT_SOURCE_DIR})

keldra_unit_test(keldra_fuzz_replay_test keldra_fuzz_harness ${CMAKE_CURRENT_LIST_DIR}/replay_test.cpp)
target_compile_definitions(keldra_fuzz_replay_test PRIVATE
  GOLDEN_DIR="${CMAKE_CURRENT_LIST_DIR}/../golden"
  REGRESSIONS_DIR="${CMAKE_CURRENT_LIST_DIR}/regressions"
  KELDRA_BINARY="$<TARGET_FILE:keldra>")
add_dependencies(keldra_fuzz_replay_test keldra)

add_executable(keldra_fuzz_seeds ${CMAKE_CURRENT_LIST_DIR}/seed_corpus.cpp)
target_link_libraries(keldra_fuzz_seeds PRIVATE keldra_fuzz_harness)
target_compile_definitions(keldra_fuzz_seeds PRIVATE REGRESSIONS_DIR="${CMAKE_CURRENT_LIST_DIR}/regressions")

if(KIT_FUZZ)
  add_executable(keldra_fuzz ${CMAKE_CURRENT_LIST_DIR}/fuzz_target.cpp)
  target_link_libraries(keldra_fuzz PRIVATE keldra_fuzz_harness)
  target_link_options(keldra_fuzz PRIVATE -fsanitize=fuzzer)
endif()
