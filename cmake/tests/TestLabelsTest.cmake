# Configures a small fixture project with the module helpers and expects each test program's
# shards to carry the labels "pure" and "optimised" exactly when the modules it links allow, also
# where a module it links lies in a folder configured after its own; the targets `pure_tests`
# and `optimised_tests` must build the same programs.
#   cmake -DPLAYDEN_ROOT=<repository> -DWORK=<scratch folder> -P TestLabelsTest.cmake

cmake_minimum_required(VERSION 3.25)

if(NOT PLAYDEN_ROOT OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DPLAYDEN_ROOT=<repository> -DWORK=<scratch folder> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

set(project ${WORK}/labels)
file(REMOVE_RECURSE ${project})
file(WRITE ${project}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(labels_fixture LANGUAGES CXX)
include(${PLAYDEN_ROOT}/cmake/Playden.cmake)
set(PLAYDEN_TESTS ON)
enable_testing()
find_package(GTest REQUIRED)
playden_add_modules(host games)
cmake_language(DEFER CALL playden_add_test_targets)
")

# Writes one folder: its CMakeLists.txt and one source.
function(fixture_folder folder text)
  file(WRITE ${project}/${folder}/CMakeLists.txt "${text}\n")
  file(WRITE ${project}/${folder}/Source.cpp "int unused() { return 0; }\n")
endfunction()

fixture_folder(host/scene "playden_module(NAME host_scene SOURCES Source.cpp)")
fixture_folder(host/sql "playden_module(NAME host_sql SOURCES Source.cpp)")
fixture_folder(games/fake/rules "playden_module(NAME fake_rules SOURCES Source.cpp)
playden_test(NAME fake_rules_tests SOURCES Source.cpp DEPS fake_rules)")
# "records" is configured before "session", whose module it links.
fixture_folder(games/fake/records "playden_test(NAME fake_records_tests SOURCES Source.cpp DEPS fake_session)")
fixture_folder(games/fake/session "playden_module(NAME fake_session SOURCES Source.cpp DEPS fake_rules host_sql)")
fixture_folder(games/fake/visuals "playden_module(NAME fake_visuals SOURCES Source.cpp DEPS fake_session host_scene)
playden_test(NAME fake_visuals_tests SOURCES Source.cpp DEPS fake_visuals)")

execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build -G Ninja
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "the fixture project did not configure:\n${output}")
endif()
file(READ ${project}/build/build.ninja ninja)

set(failures 0)
# program | labelled pure | labelled optimised
set(cases
  "fake_rules_tests|pure|optimised"
  "fake_records_tests||optimised"
  "fake_visuals_tests||")
foreach(case IN LISTS cases)
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 program)
  foreach(label pure optimised)
    execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --test-dir ${project}/build -N -L "^${label}$"
                    OUTPUT_VARIABLE listed)
    string(FIND "${listed}" " ${program}.shard" at_shard)
    string(REGEX MATCH "build ${label}_tests: phony[^\n]*" target_line "${ninja}")
    string(FIND "${target_line}" "/${program}" at_target)
    if(case MATCHES "\\|${label}(\\||$)")
      set(expected TRUE)
    else()
      set(expected FALSE)
    endif()
    if(NOT at_shard EQUAL -1)
      set(labelled TRUE)
    else()
      set(labelled FALSE)
    endif()
    if(NOT at_target EQUAL -1)
      set(built TRUE)
    else()
      set(built FALSE)
    endif()
    if(NOT labelled STREQUAL expected OR NOT built STREQUAL expected)
      message(SEND_ERROR "${program}: label ${label} expected ${expected}, labelled ${labelled}, "
                         "built by ${label}_tests ${built}")
      math(EXPR failures "${failures} + 1")
    endif()
  endforeach()
endforeach()
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} labelling cases failed")
endif()
message(STATUS "every program carries the labels its links allow")
