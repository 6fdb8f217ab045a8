# Speed of the 6502 emulator: emulated cycles per second on a mix of loads, stores and branches.
if(benchmark_FOUND)
  add_executable(mos6502_bench ${CMAKE_CURRENT_LIST_DIR}/mos6502_bench.cpp)
  target_link_libraries(mos6502_bench PRIVATE c64_cpu benchmark::benchmark_main)
endif()
