# What scripts/build prints after a build comes from the compile records of scripts/compile-cost:
# a ccache hit (hundredths of a second) is no compile and never replaces a real one, a line GNU
# time adds for a failed compile is skipped, the latest real compile of a source counts, a source
# since removed from the tree is left out, and a unit over 1 GiB or 60 s is named.
#   cmake -DPLAYDEN_ROOT=<repository> -DWORK=<scratch folder> -P TuCostRecordedTest.cmake
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(source a/Heavy.cpp a/Hit.cpp a/Light.cpp b/Big.cpp)
  file(WRITE ${WORK}/src/${source} "")
endforeach()
string(JOIN "\n" records
  "901120\t40.0\t2.5\t${WORK}/src/a/Heavy.cpp"
  "20480\t0.02\t0.01\t${WORK}/src/a/Hit.cpp"
  "524288\t10.0\t1.0\t${WORK}/src/a/Light.cpp"
  "Command exited with non-zero status 1"
  "614400\t70.0\t1.0\t${WORK}/src/a/Light.cpp"
  "1200000\t5.0\t0.5\t${WORK}/src/b/Big.cpp"
  "10240\t0.01\t0.01\t${WORK}/src/b/Big.cpp"
  "1600000\t90.0\t9.0\t${WORK}/src/c/Removed.cpp"
  "")
file(WRITE ${WORK}/compile-cost.tsv "${records}")
execute_process(COMMAND ${PLAYDEN_ROOT}/scripts/tu-cost --recorded --tree ${WORK}
                OUTPUT_VARIABLE output ERROR_VARIABLE output RESULT_VARIABLE status)
message("${output}")
if(NOT status EQUAL 0)
  message(FATAL_ERROR "tu-cost --recorded failed (${status})")
endif()
foreach(expected
    "heaviest of the 3 units"
    "1172 MiB +5.5 s cpu +[^\n]*/src/b/Big.cpp"
    "600 MiB +71.0 s cpu +[^\n]*/src/a/Light.cpp"
    "over 1024 MiB or 60 s[^\n]*/src/a/Light.cpp, [^\n]*/src/b/Big.cpp")
  if(NOT output MATCHES "${expected}")
    message(FATAL_ERROR "tu-cost --recorded did not print \"${expected}\"")
  endif()
endforeach()
foreach(unexpected "Hit.cpp" "Heavy.cpp, " "status 1" "Removed.cpp")
  if(output MATCHES "${unexpected}")
    message(FATAL_ERROR "tu-cost --recorded printed \"${unexpected}\"")
  endif()
endforeach()
