# The bundled example, assembled and run in the kit's 6502 runner.
if(TARGET c64run)
  add_test(NAME KeldraExample.RasterShowsItsGreeting
           COMMAND bash ${CMAKE_CURRENT_LIST_DIR}/run_example.sh $<TARGET_FILE:keldra> $<TARGET_FILE:c64run>
                   ${PROJECT_SOURCE_DIR}/examples/raster)
  set_tests_properties(KeldraExample.RasterShowsItsGreeting PROPERTIES TIMEOUT 10)
endif()

# The raster example's pictures in README.md and docs/c64run.md (docs/c64run-raster.*) are what c64run shows
# of it today; after a deliberate change, make them again: examples/raster/pictures.sh build/bin /tmp/raster
if(TARGET c64run)
  add_test(NAME KeldraExample.RasterPicturesAreCurrent
           COMMAND bash ${PROJECT_SOURCE_DIR}/examples/raster/pictures.sh $<TARGET_FILE_DIR:keldra>
                   ${CMAKE_CURRENT_BINARY_DIR}/raster-pictures --check)
  set_tests_properties(KeldraExample.RasterPicturesAreCurrent PROPERTIES TIMEOUT 10)
endif()
