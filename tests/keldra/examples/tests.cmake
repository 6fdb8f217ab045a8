# The bundled example, assembled and run in the kit's 6502 runner.
if(TARGET c64run)
  add_test(NAME KeldraExample.RasterShowsItsGreeting
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_example.sh $<TARGET_FILE:keldra> $<TARGET_FILE:c64run>
                   ${PROJECT_SOURCE_DIR}/examples/raster)
  set_tests_properties(KeldraExample.RasterShowsItsGreeting PROPERTIES TIMEOUT 10)
endif()
