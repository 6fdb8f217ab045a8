# Differential tests against 64tass, ACME and ca65 (bench/diff-peers.sh says which ran).
# keldra_matches_peers waits for KELDRA to assemble: turn KIT_DIFF_KELDRA on then.
option(KIT_DIFF_KELDRA "Also require KELDRA's output to equal the peer assemblers'" OFF)
if(KIT_TESTS)
  set(_diff ${CMAKE_CURRENT_SOURCE_DIR}/diff-peers.sh)
  add_test(NAME peers_agree
           COMMAND bash ${_diff} peers $<TARGET_FILE:keldra-gen> $<TARGET_FILE:keldra>
                   ${CMAKE_CURRENT_BINARY_DIR}/peers_agree)
  set_tests_properties(peers_agree PROPERTIES SKIP_RETURN_CODE 77 LABELS peers)
  if(KIT_DIFF_KELDRA)
    add_test(NAME keldra_matches_peers
             COMMAND bash ${_diff} keldra $<TARGET_FILE:keldra-gen> $<TARGET_FILE:keldra>
                     ${CMAKE_CURRENT_BINARY_DIR}/keldra_matches_peers)
    set_tests_properties(keldra_matches_peers PROPERTIES SKIP_RETURN_CODE 77 LABELS peers)
  endif()
endif()
