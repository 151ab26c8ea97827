# Configures small fixture projects with the module helpers and expects the layering checks
# to refuse each fault with a message that names it, and to accept a sound project.
#   cmake -DPLAYDEN_ROOT=<repository> -DWORK=<scratch folder> -P LayeringCheckTest.cmake

if(NOT PLAYDEN_ROOT OR NOT WORK)
  message(FATAL_ERROR "usage: cmake -DPLAYDEN_ROOT=<repository> -DWORK=<scratch folder> -P ${CMAKE_CURRENT_LIST_FILE}")
endif()

set(failures 0)

# Writes one module: its CMakeLists.txt and its files, given as pairs of name and text.
function(fixture_module project folder call)
  file(WRITE ${project}/${folder}/CMakeLists.txt "${call}\n")
  set(rest ${ARGN})
  while(rest)
    list(POP_FRONT rest name text)
    file(WRITE ${project}/${folder}/${name} "${text}\n")
  endwhile()
endfunction()

# A project of host modules (json, log, sql, async, storage, session), a helper on SQL, a
# platform folder holding a pure header beside one over SQL (as platform/contract does), and one
# game with rules, session and visuals; each case adds its own fault.
function(fixture_project project)
  file(REMOVE_RECURSE ${project})
  file(WRITE ${project}/CMakeLists.txt "cmake_minimum_required(VERSION 3.25)
project(layering_fixture LANGUAGES NONE)
include(${PLAYDEN_ROOT}/cmake/Playden.cmake)
playden_add_modules(host platform games)
playden_check_rules_libraries()
playden_check_cycles()
")
  fixture_module(${project} host/json "playden_module(NAME host_json)" Json.hpp "#pragma once")
  fixture_module(${project} host/log "playden_module(NAME host_log)" Log.hpp "#pragma once\n#include <mutex>")
  fixture_module(${project} host/sql "playden_module(NAME host_sql)" Database.hpp "#pragma once")
  fixture_module(${project} host/async "playden_module(NAME host_async)" Task.hpp "#pragma once")
  fixture_module(${project} host/storage "playden_module(NAME host_storage)" Defaults.hpp "#pragma once")
  fixture_module(${project} host/session "playden_module(NAME host_session)" GroupSession.hpp "#pragma once")
  fixture_module(${project} platform/contract "playden_module(NAME platform_contract_values DEPS host_json)"
                 Seat.hpp "#pragma once\n#include \"host/json/Json.hpp\""
                 AppDatabase.hpp "#pragma once\n#include \"platform/contract/Seat.hpp\"\n#include \"host/sql/Database.hpp\"")
  fixture_module(${project} host/records "playden_module(NAME host_records DEPS host_sql)" Records.hpp "#pragma once")
  fixture_module(${project} games/fake/rules "playden_module(NAME fake_rules DEPS host_json host_log)"
                 Board.hpp "#pragma once\n#include \"host/json/Json.hpp\"\n#include \"host/log/Log.hpp\"\n#include \"platform/contract/Seat.hpp\"\n#include <sstream>"
                 tests/BoardTests.cpp "#include \"host/async/Task.hpp\"")
  fixture_module(${project} games/fake/session "playden_module(NAME fake_session DEPS fake_rules host_async)"
                 Match.hpp "#pragma once\n#include \"games/fake/rules/Board.hpp\"\n#include \"host/async/Task.hpp\"")
  fixture_module(${project} games/fake/visuals "playden_module(NAME fake_visuals DEPS fake_session)"
                 Table.hpp "#pragma once\n#include \"games/fake/session/Match.hpp\"")
endfunction()

# Configures the project; `expected` is empty for a project that must configure, otherwise a
# text the refusal must contain.
function(expect name project expected)
  execute_process(COMMAND ${CMAKE_COMMAND} -S ${project} -B ${project}/build
                  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
  string(REGEX REPLACE "[ \t\r\n]+" " " flat "${output}")
  if(expected STREQUAL "")
    if(NOT result EQUAL 0)
      message(SEND_ERROR "${name}: the sound project was refused:\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  else()
    string(FIND "${flat}" "${expected}" at)
    if(result EQUAL 0)
      message(SEND_ERROR "${name}: configured, but should have been refused with \"${expected}\"")
      math(EXPR failures "${failures} + 1")
    elseif(at EQUAL -1)
      message(SEND_ERROR "${name}: refused without \"${expected}\":\n${output}")
      math(EXPR failures "${failures} + 1")
    endif()
  endif()
  set(failures ${failures} PARENT_SCOPE)
endfunction()

# A sound project configures; its rules' tests may use the async runtime, its rules string streams,
# the log (whatever the log itself includes) and the pure headers of a shared folder.
fixture_project(${WORK}/sound)
expect("sound project" ${WORK}/sound "")

fixture_project(${WORK}/links-async)
fixture_module(${WORK}/links-async games/fake/rules "playden_module(NAME fake_rules DEPS host_json host_async)"
               Board.hpp "#pragma once")
expect("rules linking the async runtime" ${WORK}/links-async
       "rules library fake_rules links host_async: rules may not use the async runtime")

fixture_project(${WORK}/links-sql-through-helper)
fixture_module(${WORK}/links-sql-through-helper games/fake/rules "playden_module(NAME fake_rules DEPS host_records)"
               Board.hpp "#pragma once")
expect("rules linking SQL through another module" ${WORK}/links-sql-through-helper
       "rules library fake_rules links host_sql")

fixture_project(${WORK}/includes-sql)
file(WRITE ${WORK}/includes-sql/games/fake/rules/Moves.cpp "#include \"host/sql/Database.hpp\"\n")
expect("rules including SQL without linking it" ${WORK}/includes-sql/
       "rules library fake_rules: games/fake/rules/Moves.cpp reaches \"host/sql/Database.hpp\"")

fixture_project(${WORK}/includes-async)
file(WRITE ${WORK}/includes-async/games/fake/rules/Bot.hpp "#pragma once\n  #  include \"host/async/Task.hpp\"\n")
expect("rules including the async runtime" ${WORK}/includes-async
       "games/fake/rules/Bot.hpp reaches \"host/async/Task.hpp\"")

# What rules reach through another header counts as what they include: each kind refused.
# A case is a name, the text of a rules header, and the refusal it must give.
function(expect_refused_rules name text expected)
  string(MAKE_C_IDENTIFIER "${name}" folder)
  fixture_project(${WORK}/${folder})
  file(WRITE ${WORK}/${folder}/games/fake/rules/Helper.hpp "#pragma once\n${text}\n")
  file(WRITE ${WORK}/${folder}/games/fake/rules/Moves.cpp "#include \"games/fake/rules/Helper.hpp\"\n")
  expect("${name}" ${WORK}/${folder} "${expected}")
  set(failures ${failures} PARENT_SCOPE)
endfunction()

expect_refused_rules("SQL through a shared platform folder" "#include \"platform/contract/AppDatabase.hpp\""
  "games/fake/rules/Helper.hpp reaches \"host/sql/Database.hpp\" through platform/contract/AppDatabase.hpp")
expect_refused_rules("storage" "#include \"host/storage/Defaults.hpp\"" "reaches \"host/storage/Defaults.hpp\"")
expect_refused_rules("async through a game's session" "#include \"games/fake/session/Match.hpp\""
  "reaches \"host/async/Task.hpp\" through games/fake/session/Match.hpp")
expect_refused_rules("networking" "#include \"host/session/GroupSession.hpp\"" "reaches \"host/session/GroupSession.hpp\"")
expect_refused_rules("files" "#include <fstream>"
  "rules library fake_rules: games/fake/rules/Helper.hpp reaches <fstream>: rules may not use files, console streams or threads")
expect_refused_rules("the file system" "#include <filesystem>" "reaches <filesystem>")
expect_refused_rules("C file streams" "#include <cstdio>" "reaches <cstdio>")
expect_refused_rules("console streams" "  #  include <iostream>" "reaches <iostream>")
expect_refused_rules("threads" "#include <thread>" "reaches <thread>")
expect_refused_rules("locks" "#include <mutex>" "reaches <mutex>")
expect_refused_rules("futures" "#include <future>" "reaches <future>")
# Reached from a rules source through the rules' own header: the source is named, with the way.
fixture_project(${WORK}/through-own-header)
file(WRITE ${WORK}/through-own-header/games/fake/rules/Clock.hpp "#pragma once\n#include <thread>\n")
file(WRITE ${WORK}/through-own-header/games/fake/rules/Bot.cpp "#include \"games/fake/rules/Clock.hpp\"\n")
expect("threads through the rules' own header" ${WORK}/through-own-header "reaches <thread>")

fixture_project(${WORK}/circle)
file(WRITE ${WORK}/circle/games/fake/session/Replay.cpp "#include \"games/fake/visuals/Table.hpp\"\n")
expect("two parts including each other" ${WORK}/circle
       "modules depend on each other in a circle (links and includes): games/fake/")

if(failures GREATER 0)
  message(FATAL_ERROR "${failures} layering case(s) failed")
endif()
message(STATUS "every layering case behaved")
