# Helpers shared by every module's CMakeLists.txt.
#
#   playden_module(NAME host_log SOURCES a.cpp b.cpp DEPS host_json LIBS SQLite::SQLite3)
#   playden_test(NAME host_log_tests SOURCES tests/x.cpp DEPS host_log)
#   playden_benchmark(NAME bench_reversi SOURCES reversi.cpp DEPS reversi_rules)
#
# Module library names follow their folder: platform/network -> platform_network,
# games/reversi/rules -> reversi_rules. DEPS are our own modules and are checked
# against the layering rules; LIBS are outside libraries and are not.

# Recursively adds every folder under each root that has a CMakeLists.txt.
# A folder with its own CMakeLists.txt owns its subfolders.
function(playden_add_modules)
  foreach(root IN LISTS ARGN)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${root})
      _playden_add_tree(${CMAKE_SOURCE_DIR}/${root})
    endif()
  endforeach()
endfunction()

function(_playden_add_tree dir)
  if(EXISTS ${dir}/CMakeLists.txt AND NOT dir STREQUAL CMAKE_SOURCE_DIR)
    add_subdirectory(${dir})
    return()
  endif()
  file(GLOB children LIST_DIRECTORIES true ${dir}/*)
  list(SORT children)
  foreach(child IN LISTS children)
    if(IS_DIRECTORY ${child})
      _playden_add_tree(${child})
    endif()
  endforeach()
endfunction()

# Layer of a module name: 0 host, 1 platform, 2 shared kits and runner, 3 games, 4 app and tools.
function(_playden_layer name out)
  if(name MATCHES "^host_")
    set(${out} 0 PARENT_SCOPE)
  elseif(name MATCHES "^platform_")
    set(${out} 1 PARENT_SCOPE)
  elseif(name MATCHES "^(localizations|uicomponents|core3dassets|runner)")
    set(${out} 2 PARENT_SCOPE)
  elseif(name MATCHES "^(app|tools)")
    set(${out} 4 PARENT_SCOPE)
  else()
    set(${out} 3 PARENT_SCOPE)
  endif()
endfunction()

function(_playden_check_deps name)
  _playden_layer(${name} mine)
  foreach(dep IN LISTS ARGN)
    _playden_layer(${dep} theirs)
    if(theirs GREATER mine)
      message(FATAL_ERROR "${name} may not depend on ${dep}: it lies in a higher layer")
    endif()
    if(mine EQUAL 3 AND theirs EQUAL 3)
      string(REGEX MATCH "^[a-z0-9]+" my_game ${name})
      string(REGEX MATCH "^[a-z0-9]+" their_game ${dep})
      # Chess is built on the chesswright engine and klondike/hearts on the card model.
      if(NOT my_game STREQUAL their_game
         AND NOT their_game STREQUAL "chesswright"
         AND NOT their_game STREQUAL "cards"
         AND NOT their_game STREQUAL "wordgamecore")
        message(FATAL_ERROR "${name} may not depend on another game's module ${dep}")
      endif()
    endif()
  endforeach()
endfunction()

# A listed source or test file that does not exist stops the configuration: a test that
# silently vanished from the build would otherwise pass unnoticed.
function(_playden_source_path src out)
  if(IS_ABSOLUTE ${src})
    set(${out} ${src} PARENT_SCOPE)
  else()
    set(${out} ${CMAKE_CURRENT_SOURCE_DIR}/${src} PARENT_SCOPE)
  endif()
endfunction()

function(_playden_existing out)
  set(found)
  foreach(src IN LISTS ARGN)
    _playden_source_path(${src} path)
    if(EXISTS ${path})
      list(APPEND found ${src})
    else()
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: listed source ${src} does not exist")
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Rules libraries (a game's rules and the engines and card model they build on) stay pure:
# none may link, even through another module, the scene, rendering, audio, 2D interface or input
# modules, nor network transports or analytics (which bring libcurl). Checked once every module
# is known (playden_check_rules_libraries, at the end of the top-level CMakeLists.txt).
set(PLAYDEN_PRESENTATION_AND_NETWORK_MODULES
  host_scene host_render host_ui host_graphics host_audio host_events host_session host_http
  host_gameservice platform_network platform_analytics platform_animation platform_assets
  platform_entities platform_input platform_widgets3d platform_ingame platform_contract_scene
  runner uicomponents core3dassets)

function(_playden_rules_library name out)
  if(name MATCHES "_rules$" OR name STREQUAL "cards" OR name STREQUAL "chesswright" OR name STREQUAL "wordgamecore")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

function(_playden_linked_modules target out)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current})
      continue()
    endif()
    get_target_property(kind ${current} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY")
      get_target_property(links ${current} INTERFACE_LINK_LIBRARIES)
    else()
      get_target_property(links ${current} LINK_LIBRARIES)
    endif()
    foreach(link IN LISTS links)
      if(link AND TARGET ${link} AND NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

function(playden_check_rules_libraries)
  get_property(modules GLOBAL PROPERTY PLAYDEN_MODULES)
  foreach(module IN LISTS modules)
    _playden_rules_library(${module} is_rules)
    if(NOT is_rules)
      continue()
    endif()
    _playden_linked_modules(${module} linked)
    foreach(link IN LISTS linked)
      if(link IN_LIST PLAYDEN_PRESENTATION_AND_NETWORK_MODULES)
        message(FATAL_ERROR "rules library ${module} links ${link}, a presentation or network module")
      endif()
    endforeach()
  endforeach()
endfunction()

function(playden_module)
  cmake_parse_arguments(M "" "NAME" "SOURCES;DEPS;LIBS" ${ARGN})
  _playden_existing(M_SOURCES ${M_SOURCES})
  _playden_check_deps(${M_NAME} ${M_DEPS})
  set_property(GLOBAL APPEND PROPERTY PLAYDEN_MODULES ${M_NAME})
  if(M_SOURCES)
    if(PLAYDEN_SHARED_MODULES)
      add_library(${M_NAME} SHARED ${M_SOURCES})
    else()
      add_library(${M_NAME} STATIC ${M_SOURCES})
    endif()
    target_include_directories(${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} ${M_LIBS})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS} ${M_LIBS})
  endif()
endfunction()

# A test program runs as a few CTest tests, each one GoogleTest shard of its cases: starting
# a sanitized program costs about a second, which one process per case would pay thousands
# of times. The shard count follows the number of cases its sources declare (about sixteen
# cases a shard), so that CTest still spreads a large program over every core.
set(PLAYDEN_TESTS_PER_SHARD 16)

function(_playden_count_test_cases out)
  set(count 0)
  foreach(src IN LISTS ARGN)
    _playden_source_path(${src} path)
    file(STRINGS ${path} cases REGEX "^[ \t]*(TEST|TEST_F|TEST_P|TYPED_TEST)[ \t]*\\(")
    list(LENGTH cases found)
    math(EXPR count "${count} + ${found}")
  endforeach()
  set(${out} ${count} PARENT_SCOPE)
endfunction()

function(_playden_register_test_shards target)
  _playden_count_test_cases(cases ${ARGN})
  math(EXPR shards "(${cases} + ${PLAYDEN_TESTS_PER_SHARD} - 1) / ${PLAYDEN_TESTS_PER_SHARD}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(name ${target}.shard${number}of${shards})
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/test-shard $<TARGET_FILE:${target}> --gtest_brief=1)
    # Tests find the repository's resources and never touch the user's own data. A shard
    # that hangs fails after fifteen minutes instead of eating the CI run.
    set_tests_properties(${name} PROPERTIES
      TIMEOUT 900
      LABELS ${target}
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};PLAYDEN_RESOURCES=${CMAKE_SOURCE_DIR}/resources;PLAYDEN_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
  endforeach()
endfunction()

function(playden_test)
  if(NOT PLAYDEN_TESTS)
    return()
  endif()
  cmake_parse_arguments(T "" "NAME" "SOURCES;DEPS;LIBS" ${ARGN})
  _playden_existing(T_SOURCES ${T_SOURCES})
  if(NOT T_SOURCES)
    return()
  endif()
  add_executable(${T_NAME} ${T_SOURCES})
  target_include_directories(${T_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${T_NAME} PRIVATE ${T_DEPS} ${T_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  _playden_register_test_shards(${T_NAME} ${T_SOURCES})
  set_property(GLOBAL APPEND PROPERTY PLAYDEN_TEST_PROGRAMS ${T_NAME})
endfunction()

function(playden_benchmark)
  if(NOT PLAYDEN_BENCHMARKS)
    return()
  endif()
  cmake_parse_arguments(B "" "NAME" "SOURCES;DEPS;LIBS" ${ARGN})
  _playden_existing(B_SOURCES ${B_SOURCES})
  if(NOT B_SOURCES)
    return()
  endif()
  add_executable(${B_NAME} ${B_SOURCES})
  target_include_directories(${B_NAME} PRIVATE ${CMAKE_SOURCE_DIR})
  target_link_libraries(${B_NAME} PRIVATE ${B_DEPS} ${B_LIBS} benchmark::benchmark benchmark::benchmark_main)
endfunction()
