# Differential tests against 64tass, ACME and ca65 (bench/diff-peers.sh says which ran):
# peers_agree, the peers give the generator's image; keldra_matches_peers, KELDRA gives the
# generator's image (compared even with no peer installed) and the peers' bytes on the same programs.
if(KIT_TESTS)
  set(_diff ${CMAKE_CURRENT_SOURCE_DIR}/diff-peers.sh)
  add_test(NAME peers_agree
           COMMAND bash ${_diff} peers $<TARGET_FILE:keldra-gen> $<TARGET_FILE:keldra>
                   ${CMAKE_CURRENT_BINARY_DIR}/peers_agree)
  add_test(NAME keldra_matches_peers
           COMMAND bash ${_diff} keldra $<TARGET_FILE:keldra-gen> $<TARGET_FILE:keldra>
                   ${CMAKE_CURRENT_BINARY_DIR}/keldra_matches_peers)
  set_tests_properties(peers_agree keldra_matches_peers PROPERTIES SKIP_RETURN_CODE 77 LABELS peers TIMEOUT 15)
endif()
