# Runs `voskar --dump` twice in a scratch directory: both runs must give the
# checked-in table.dat and console text byte for byte. With -DUPDATE=1 the
# golden files are rewritten from the first run instead (review the diff).
foreach(_v VOSKAR GOLDEN WORK)
  if(NOT DEFINED ${_v})
    message(FATAL_ERROR "dump_golden.cmake needs -D${_v}=...")
  endif()
endforeach()

function(run_dump dir)
  file(REMOVE_RECURSE ${dir})
  file(MAKE_DIRECTORY ${dir})
  execute_process(COMMAND ${VOSKAR} --dump WORKING_DIRECTORY ${dir}
                  OUTPUT_FILE ${dir}/stdout.txt RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "voskar --dump exited with ${rc}")
  endif()
endfunction()

function(expect_same actual expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -E compare_files ${actual} ${expected}
                  RESULT_VARIABLE differ)
  if(differ)
    execute_process(COMMAND diff -u ${expected} ${actual})
    message(FATAL_ERROR "${actual} differs from ${expected}")
  endif()
endfunction()

run_dump(${WORK}/first)
if(UPDATE)
  file(COPY ${WORK}/first/table.dat DESTINATION ${GOLDEN})
  file(COPY_FILE ${WORK}/first/stdout.txt ${GOLDEN}/dump_stdout.txt)
  message(STATUS "golden dump rewritten in ${GOLDEN}")
  return()
endif()
run_dump(${WORK}/second)
expect_same(${WORK}/first/table.dat ${GOLDEN}/table.dat)
expect_same(${WORK}/first/stdout.txt ${GOLDEN}/dump_stdout.txt)
expect_same(${WORK}/second/table.dat ${WORK}/first/table.dat)
expect_same(${WORK}/second/stdout.txt ${WORK}/first/stdout.txt)
