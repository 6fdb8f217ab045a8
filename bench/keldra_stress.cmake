# KELDRA stress sources (about 60 KB of code each, in several shapes), timed
# end to end by bench/run.
add_executable(keldra_stress_gen ${CMAKE_CURRENT_LIST_DIR}/keldra_stress_gen.cpp)
