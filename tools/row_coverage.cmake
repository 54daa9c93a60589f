# The standing check that every boss phase at every level has a row in the
# firing tables: runs the table suites once with VELMORA_ROWLOG naming LOG
# (each bare boss they make is logged), then the RowCoverage check on it.
#   cmake -DTESTS=velmora_tests -DLOG=file -DSUITES=gtest-filter -P row_coverage.cmake
foreach(var TESTS LOG SUITES)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "row_coverage.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE "${LOG}")
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "VELMORA_ROWLOG=${LOG}" "${TESTS}" --gtest_brief=1
                        "--gtest_filter=${SUITES}"
                OUTPUT_QUIET RESULT_VARIABLE tables)
if(NOT tables EQUAL 0)
  # A failing row is the TableRows shards' to report; the rows it made still count.
  message(STATUS "Some table rows fail (see the TableRows tests); checking the coverage all the same")
endif()
execute_process(COMMAND "${CMAKE_COMMAND}" -E env "VELMORA_ROWLOG=${LOG}" "${TESTS}" --gtest_brief=1
                        "--gtest_filter=RowCoverage.*"
                RESULT_VARIABLE check)
if(NOT check EQUAL 0)
  message(FATAL_ERROR "Boss phases without table rows (listed above)")
endif()
