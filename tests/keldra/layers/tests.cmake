# The layer rule: each library sees its own folder and the layers below it,
# nothing else. A probe compiled as part of one library includes a header of
# the layer that may not be seen from there; the build must fail on exactly
# that include. The last probe is the control: the top library sees every
# layer, so its probe must build.
set(_probe_dir ${CMAKE_CURRENT_BINARY_DIR}/layer_probes)
# library | header it must not see ("" for the control, which includes one of each layer)
set(_probes
  "keldra_base|keldra/lex/reader.h"
  "keldra_lex|keldra/symbols/symbol_tree.h"
  "keldra_symbols|keldra/lex/token.h"
  "keldra_opcodes|keldra/symbols/symbol_tree.h"
  "keldra_assemble|keldra/link/placement.h"
  "keldra_link|keldra/output/listing.h"
  "keldra_output|keldra/driver/entry.h"
  "keldra_driver|")
foreach(_probe ${_probes})
  string(REPLACE "|" ";" _probe ${_probe})
  list(GET _probe 0 _library)
  list(LENGTH _probe _fields)
  set(_header "")
  if(_fields GREATER 1)
    list(GET _probe 1 _header)
  endif()
  set(_target ${_library}_layer_probe)
  if(_header)
    set(_text "#include \"${_header}\"\n")
  else()
    set(_text "")
    foreach(_seen base/context.h lex/reader.h symbols/symbol_tree.h opcodes/opcode_table.h assemble/block.h
                  link/placement.h output/listing.h driver/entry.h)
      string(APPEND _text "#include \"keldra/${_seen}\"\n")
    endforeach()
  endif()
  file(WRITE ${_probe_dir}/${_target}.cpp "${_text}")
  add_library(${_target} OBJECT EXCLUDE_FROM_ALL ${_probe_dir}/${_target}.cpp)
  target_link_libraries(${_target} PRIVATE ${_library})
  add_test(NAME KeldraLayers.${_library}
           COMMAND ${CMAKE_COMMAND} --build ${CMAKE_BINARY_DIR} --target ${_target})
  # Builds in one tree one at a time; the probes are quick.
  set_tests_properties(KeldraLayers.${_library} PROPERTIES RUN_SERIAL TRUE LABELS nosan TIMEOUT 30)
  if(_header)
    set_tests_properties(KeldraLayers.${_library} PROPERTIES PASS_REGULAR_EXPRESSION "${_header}: No such file")
  endif()
endforeach()
