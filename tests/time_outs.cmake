# Every test has a time-out of its own, of at most LIMIT seconds, so that a test that hangs
# fails soon and by its name instead of holding the run for ctest's default: the tests as
# ctest lists them with their properties (--show-only=json-v1), read back.
#   cmake -DCTEST=ctest -DBUILD=BUILD_DIR -DLIMIT=SECONDS -P time_outs.cmake
foreach(_v CTEST BUILD LIMIT)
  if(NOT DEFINED ${_v})
    message(FATAL_ERROR "time_outs.cmake needs -D${_v}=...")
  endif()
endforeach()

execute_process(COMMAND ${CTEST} --show-only=json-v1 WORKING_DIRECTORY ${BUILD}
                OUTPUT_VARIABLE json ERROR_VARIABLE errors RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "ctest --show-only=json-v1 failed (${status}): ${errors}")
endif()

# One test a line: its name, then TIMEOUT=SECONDS when it has one. The JSON is walked once,
# test by test, since every string(JSON) call reads the whole text again.
string(JSON tests GET "${json}" tests)
string(JSON count LENGTH "${tests}")
set(faults "")
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON test GET "${tests}" ${i})
  string(JSON name GET "${test}" name)
  set(timeout "")
  string(JSON properties ERROR_VARIABLE none GET "${test}" properties)
  if(NOT none)
    string(JSON n LENGTH "${properties}")
    math(EXPR lastProperty "${n} - 1")
    foreach(j RANGE ${lastProperty})
      string(JSON property GET "${properties}" ${j} name)
      if(property STREQUAL "TIMEOUT")
        string(JSON timeout GET "${properties}" ${j} value)
      endif()
    endforeach()
  endif()
  if(timeout STREQUAL "")
    list(APPEND faults "${name}: no time-out")
  elseif(timeout GREATER LIMIT)
    list(APPEND faults "${name}: a time-out of ${timeout} s, more than ${LIMIT} s")
  endif()
endforeach()
if(faults)
  list(JOIN faults "\n  " text)
  message(FATAL_ERROR "tests without a time-out of their own:\n  ${text}")
endif()
message(STATUS "${count} tests, each with a time-out of at most ${LIMIT} s")
