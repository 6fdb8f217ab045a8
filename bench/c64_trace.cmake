# Speed of a C64 run with the trace ring every run keeps, and with --trace's wide one.
if(benchmark_FOUND)
  add_executable(c64_trace_bench ${CMAKE_CURRENT_LIST_DIR}/c64_trace_bench.cpp)
  target_link_libraries(c64_trace_bench PRIVATE c64_system benchmark::benchmark_main)
endif()
