# Helpers shared by every module's CMakeLists.txt.
#
#   playden_module(NAME host_log SOURCES a.cpp b.cpp DEPS host_json LIBS SQLite::SQLite3)
#   playden_test(NAME host_log_tests SOURCES tests/x.cpp DEPS host_log)
#   playden_benchmark(NAME bench_reversi SOURCES reversi.cpp DEPS reversi_rules)
#
# Module library names follow their folder: platform/network -> platform_network,
# games/reversi/rules -> reversi_rules. DEPS are our own modules and are checked
# against the layering rules; LIBS are outside libraries and are not.

# Relative relocations packed (DT_RELR, which this glibc reads): the application's relocation
# tables, which the loader reads at every launch before the program's first line, shrink from
# 740 KB to 127 KB. The Debug tree packs them with its own link options (CMakeLists.txt).
if(NOT CMAKE_BUILD_TYPE STREQUAL "Debug" AND NOT PLAYDEN_FUZZ)
  add_link_options(-Wl,-z,pack-relative-relocs)
endif()

# Recursively adds every folder under each root that has a CMakeLists.txt.
# A folder with its own CMakeLists.txt owns its subfolders.
function(playden_add_modules)
  foreach(root IN LISTS ARGN)
    if(EXISTS ${CMAKE_SOURCE_DIR}/${root})
      _playden_add_tree(${CMAKE_SOURCE_DIR}/${root})
    endif()
  endforeach()
endfunction()

# Adds every folder below the calling folder's CMakeLists.txt that has one of its own (bench
# areas, runner parts), found the way playden_add_modules finds the modules.
function(playden_add_subfolders)
  _playden_add_children(${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

function(_playden_add_tree dir)
  if(EXISTS ${dir}/CMakeLists.txt AND NOT dir STREQUAL CMAKE_SOURCE_DIR)
    add_subdirectory(${dir})
    return()
  endif()
  _playden_add_children(${dir})
endfunction()

function(_playden_add_children dir)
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
# silently vanished from the build would otherwise pass unnoticed. A source a build step writes
# (GENERATED) counts as there.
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
    get_source_file_property(generated ${path} GENERATED)
    if(EXISTS ${path} OR generated)
      list(APPEND found ${src})
    else()
      message(FATAL_ERROR "${CMAKE_CURRENT_SOURCE_DIR}: listed source ${src} does not exist")
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# Rules libraries (a game's rules and the engines and card model they build on) stay pure:
# none may link, even through another module, the scene, rendering, audio, 2D interface or input
# modules, nor network transports or analytics (which bring libcurl), nor anything that reaches
# outside the process or runs on its own: the async runtime, SQL, storage, images and crypto.
# Their own sources may not reach those modules' headers either, directly or through any header
# they include (a shared folder such as platform/contract holds pure and impure headers alike, so
# every include is followed, as the compiler does), nor the standard library's files, console
# streams and threads. Checked once every module is known (playden_check_rules_libraries, at the
# end of the top-level CMakeLists.txt).
set(PLAYDEN_PRESENTATION_AND_NETWORK_MODULES
  host_scene host_render host_ui host_graphics host_audio host_events host_session host_http
  host_gameservice platform_network platform_analytics platform_animation platform_assets
  platform_entities platform_input platform_widgets3d platform_ingame platform_contract_scene
  runner uicomponents core3dassets)
set(PLAYDEN_IO_MODULES host_async host_sql host_storage host_image host_crypto)
set(PLAYDEN_RULES_FORBIDDEN_MODULES ${PLAYDEN_PRESENTATION_AND_NETWORK_MODULES} ${PLAYDEN_IO_MODULES})
# Files, console streams and threads (string streams are only formatting and stay allowed).
set(PLAYDEN_RULES_FORBIDDEN_SYSTEM_HEADERS
  fstream filesystem cstdio stdio.h iostream syncstream unistd.h fcntl.h
  thread future stop_token condition_variable semaphore latch barrier mutex shared_mutex)
# The one exemption, as rules-library:module: hearts deals each next round from the SHA-256
# digest of the stock, a pure function every device must compute alike.
set(PLAYDEN_RULES_EXEMPTIONS hearts_rules:host_crypto)
# Headers the include walk does not enter: the platform log is how rules report, and where its
# records go (and how its sinks are kept safe) is the log's own business.
set(PLAYDEN_RULES_OPAQUE_FOLDERS host/log)

function(_playden_rules_library name out)
  if(name MATCHES "_rules$" OR name STREQUAL "cards" OR name STREQUAL "chesswright" OR name STREQUAL "wordgamecore")
    set(${out} TRUE PARENT_SCOPE)
  else()
    set(${out} FALSE PARENT_SCOPE)
  endif()
endfunction()

# What a target links directly (an interface library only passes links on).
function(_playden_direct_links target out)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "INTERFACE_LIBRARY")
    get_target_property(links ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(links ${target} LINK_LIBRARIES)
  endif()
  set(${out} ${links} PARENT_SCOPE)
endfunction()

function(_playden_linked_modules target out)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current})
      continue()
    endif()
    _playden_direct_links(${current} links)
    foreach(link IN LISTS links)
      if(link AND TARGET ${link} AND NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} ${seen} PARENT_SCOPE)
endfunction()

# The header folder of a module named after its folder: host_async -> host/async.
function(_playden_module_folder module out)
  string(REGEX REPLACE "^([a-z0-9]+)_" "\\1/" folder ${module})
  set(${out} ${folder} PARENT_SCOPE)
endfunction()

# The sources and headers of a module's own folder, without its tests (programs of their own)
# and without subfolders that are modules of their own.
function(_playden_module_files module out)
  get_target_property(dir ${module} SOURCE_DIR)
  file(GLOB_RECURSE files ${dir}/*.hpp ${dir}/*.cpp ${dir}/*.h)
  list(FILTER files EXCLUDE REGEX "/tests/")
  file(GLOB_RECURSE nested ${dir}/*/CMakeLists.txt)
  foreach(cmakelists IN LISTS nested)
    get_filename_component(subfolder ${cmakelists} DIRECTORY)
    string(REGEX REPLACE "([][+.*()^$?|\\\\])" "\\\\\\1" escaped "${subfolder}/")
    list(FILTER files EXCLUDE REGEX "^${escaped}")
  endforeach()
  set(${out} ${files} PARENT_SCOPE)
endfunction()

# What a file reaches that rules may not: "" when nothing, otherwise "<what>|<file> <file>...",
# the forbidden header (a repository header of a forbidden module, or a system header) and the
# files through which it is included, this one first. Follows every quoted include that names a
# repository file (from the root, or beside the includer), each file once per exemption set;
# `forbidden` is the regex of the forbidden folders, `exempt` that of the folders the rules library
# may use after all.
function(_playden_reach file forbidden exempt out)
  string(MAKE_C_IDENTIFIER "${file}|${exempt}" key)
  get_property(walked GLOBAL PROPERTY _playden_reach_${key} SET)
  if(walked)
    get_property(result GLOBAL PROPERTY _playden_reach_${key})
    set(${out} "${result}" PARENT_SCOPE)
    return()
  endif()
  # Marked before the walk: an include circle counts as clean where it closes.
  set_property(GLOBAL PROPERTY _playden_reach_${key} "")
  file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${file})
  set(result "")
  if(exempt AND shown MATCHES "^(${exempt})/")
    set(result "")
  elseif(shown MATCHES "^(${forbidden})/")
    set(result "${shown}|${shown}")
  else()
    set(opaque FALSE)
    foreach(folder IN LISTS PLAYDEN_RULES_OPAQUE_FOLDERS)
      if(shown MATCHES "^${folder}/")
        set(opaque TRUE)
      endif()
    endforeach()
    if(NOT opaque)
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*[<\"]")
      get_filename_component(here ${file} DIRECTORY)
      foreach(line IN LISTS lines)
        if(line MATCHES "^[ \t]*#[ \t]*include[ \t]*<([^>]+)>")
          if(CMAKE_MATCH_1 IN_LIST PLAYDEN_RULES_FORBIDDEN_SYSTEM_HEADERS)
            set(result "<${CMAKE_MATCH_1}>|${shown}")
            break()
          endif()
        elseif(line MATCHES "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\"")
          set(included "")
          if(EXISTS ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1})
            set(included ${CMAKE_SOURCE_DIR}/${CMAKE_MATCH_1})
          elseif(EXISTS ${here}/${CMAKE_MATCH_1})
            get_filename_component(included ${here}/${CMAKE_MATCH_1} ABSOLUTE)
          endif()
          if(included AND NOT IS_DIRECTORY ${included})
            _playden_reach(${included} "${forbidden}" "${exempt}" reached)
            if(reached)
              string(REPLACE "|" "|${shown} " result "${reached}")
              break()
            endif()
          endif()
        endif()
      endforeach()
    endif()
  endif()
  set_property(GLOBAL PROPERTY _playden_reach_${key} "${result}")
  set(${out} "${result}" PARENT_SCOPE)
endfunction()

function(playden_check_rules_libraries)
  get_property(modules GLOBAL PROPERTY PLAYDEN_MODULES)
  set(forbidden_folders)
  foreach(module IN LISTS PLAYDEN_RULES_FORBIDDEN_MODULES)
    _playden_module_folder(${module} folder)
    list(APPEND forbidden_folders ${folder})
  endforeach()
  list(JOIN forbidden_folders "|" forbidden_pattern)
  foreach(module IN LISTS modules)
    _playden_rules_library(${module} is_rules)
    if(NOT is_rules)
      continue()
    endif()
    _playden_linked_modules(${module} linked)
    foreach(link IN LISTS linked)
      if("${module}:${link}" IN_LIST PLAYDEN_RULES_EXEMPTIONS)
        continue()
      endif()
      if(link IN_LIST PLAYDEN_IO_MODULES)
        message(FATAL_ERROR "rules library ${module} links ${link}: rules may not use the async runtime, SQL, storage, images or crypto")
      endif()
      if(link IN_LIST PLAYDEN_PRESENTATION_AND_NETWORK_MODULES)
        message(FATAL_ERROR "rules library ${module} links ${link}, a presentation or network module")
      endif()
    endforeach()
    set(exempt_folders)
    foreach(exemption IN LISTS PLAYDEN_RULES_EXEMPTIONS)
      if(exemption MATCHES "^${module}:(.*)$")
        _playden_module_folder(${CMAKE_MATCH_1} folder)
        list(APPEND exempt_folders ${folder})
      endif()
    endforeach()
    list(JOIN exempt_folders "|" exempt_pattern)
    _playden_module_files(${module} files)
    foreach(file IN LISTS files)
      _playden_reach(${file} "${forbidden_pattern}" "${exempt_pattern}" reached)
      if(NOT reached)
        continue()
      endif()
      string(REGEX MATCH "^[^|]*" what "${reached}")
      string(REGEX REPLACE "^[^|]*\\|" "" chain "${reached}")
      separate_arguments(chain)
      list(POP_FRONT chain shown)
      list(REMOVE_ITEM chain ${what})
      set(through "")
      if(chain)
        list(JOIN chain " > " joined)
        set(through " through ${joined}")
      endif()
      if(what MATCHES "^<")
        message(FATAL_ERROR "rules library ${module}: ${shown} reaches ${what}${through}: rules may not use files, console streams or threads")
      endif()
      message(FATAL_ERROR "rules library ${module}: ${shown} reaches \"${what}\"${through}: rules may not use the async runtime, SQL, storage, images, crypto, presentation or network")
    endforeach()
  endforeach()
endfunction()

# Modules may not depend on each other in a circle, through a link or an include: a circle
# means none of them can be understood, built or tested without the others. Each module folder
# is a unit of its own, except that the shared kits and the runner (localizations,
# uicomponents, core3dassets, runner) are each one unit with their subfolders, as the layers
# name them. Tests are left out: they are programs on top of what they test.
set(PLAYDEN_WHOLE_UNITS localizations uicomponents core3dassets runner)
# Edges (from>to) that close a circle today, kept only until they are broken. None is left; no
# edge may join this list.
set(PLAYDEN_KNOWN_CIRCLE_EDGES)

function(_playden_unit_of_folder folder out)
  string(REGEX MATCH "^[^/]+" top "${folder}")
  if(top IN_LIST PLAYDEN_WHOLE_UNITS)
    set(${out} ${top} PARENT_SCOPE)
  else()
    set(${out} ${folder} PARENT_SCOPE)
  endif()
endfunction()

function(playden_check_cycles)
  get_property(modules GLOBAL PROPERTY PLAYDEN_MODULES)
  # Which unit each module folder belongs to.
  set(units)
  foreach(module IN LISTS modules)
    get_target_property(dir ${module} SOURCE_DIR)
    file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${dir})
    _playden_unit_of_folder(${folder} unit)
    string(MAKE_C_IDENTIFIER "${folder}" key)
    set(_unit_of_${key} ${unit})
    set(_unit_of_module_${module} ${unit})
    list(APPEND units ${unit})
  endforeach()
  list(REMOVE_DUPLICATES units)
  foreach(unit IN LISTS units)
    string(MAKE_C_IDENTIFIER "${unit}" ukey)
    set(_edges_${ukey})
    set(_dirs_${ukey})
    set(_scanned_${ukey} FALSE)
  endforeach()
  foreach(module IN LISTS modules)
    set(unit ${_unit_of_module_${module}})
    string(MAKE_C_IDENTIFIER "${unit}" ukey)
    _playden_direct_links(${module} links)
    foreach(link IN LISTS links)
      if(link AND DEFINED _unit_of_module_${link})
        list(APPEND _edges_${ukey} ${_unit_of_module_${link}})
      endif()
    endforeach()
    # Folders sharing one source folder are scanned once.
    get_target_property(dir ${module} SOURCE_DIR)
    string(MAKE_C_IDENTIFIER "${dir}" dkey)
    if(_scanned_dir_${dkey})
      continue()
    endif()
    set(_scanned_dir_${dkey} TRUE)
    _playden_module_files(${module} files)
    foreach(file IN LISTS files)
      file(STRINGS ${file} lines REGEX "^[ \t]*#[ \t]*include[ \t]*\"[a-z0-9]+/")
      foreach(line IN LISTS lines)
        string(REGEX REPLACE "^[^\"]*\"([^\"]*)/[^/\"]*\".*$" "\\1" included "${line}")
        list(APPEND _dirs_${ukey} "${included}")
      endforeach()
    endforeach()
  endforeach()
  # Each included folder, walked up to the nearest module folder, names a unit.
  foreach(unit IN LISTS units)
    string(MAKE_C_IDENTIFIER "${unit}" ukey)
    list(REMOVE_DUPLICATES _dirs_${ukey})
    foreach(included IN LISTS _dirs_${ukey})
      set(folder "${included}")
      while(folder)
        string(MAKE_C_IDENTIFIER "${folder}" key)
        if(DEFINED _unit_of_${key})
          list(APPEND _edges_${ukey} ${_unit_of_${key}})
          break()
        endif()
        get_filename_component(folder "${folder}" DIRECTORY)
      endwhile()
    endforeach()
    if(_edges_${ukey})
      list(REMOVE_DUPLICATES _edges_${ukey})
      list(REMOVE_ITEM _edges_${ukey} ${unit})
      foreach(known IN LISTS PLAYDEN_KNOWN_CIRCLE_EDGES)
        if(known MATCHES "^${unit}>(.*)$")
          list(REMOVE_ITEM _edges_${ukey} ${CMAKE_MATCH_1})
        endif()
      endforeach()
    endif()
  endforeach()
  # Peel off the units that depend on nothing left: what stays lies on a circle or leads to one.
  set(left ${units})
  set(peeled TRUE)
  while(peeled)
    set(peeled FALSE)
    set(next)
    foreach(unit IN LISTS left)
      string(MAKE_C_IDENTIFIER "${unit}" ukey)
      set(open FALSE)
      foreach(target IN LISTS _edges_${ukey})
        if(target IN_LIST left)
          set(open TRUE)
          break()
        endif()
      endforeach()
      if(open)
        list(APPEND next ${unit})
      else()
        set(peeled TRUE)
      endif()
    endforeach()
    set(left ${next})
  endwhile()
  if(NOT left)
    return()
  endif()
  # Walk from one of them until a unit repeats: that stretch is a circle.
  list(GET left 0 unit)
  set(path)
  while(NOT unit IN_LIST path)
    list(APPEND path ${unit})
    string(MAKE_C_IDENTIFIER "${unit}" ukey)
    foreach(target IN LISTS _edges_${ukey})
      if(target IN_LIST left)
        set(unit ${target})
        break()
      endif()
    endforeach()
  endwhile()
  list(FIND path ${unit} first)
  list(SUBLIST path ${first} -1 circle)
  list(APPEND circle ${unit})
  list(JOIN circle " -> " shown)
  message(FATAL_ERROR "modules depend on each other in a circle (links and includes): ${shown}")
endfunction()

# Folders (repository paths, regular expressions) whose tests spend their time in our own
# searches: each game's rules with its bot, the chess engine, the card model, the word puzzle core,
# the network evaluator and its trainer. A lean Debug tree compiled for size keeps them at
# PLAYDEN_SEARCH_OPTIMISATION (see CMakeLists.txt); they are a tenth of its objects.
set(PLAYDEN_SEARCH_FOLDERS "games/[a-z0-9]+/rules" games/chesswright games/cards games/wordgamecore
    host/ml tools/bgtrainer)

# Gives a module or test program of a search folder the search optimisation (the last -O wins).
function(_playden_optimise_searches target)
  if(NOT PLAYDEN_SEARCH_OPTIMISATION)
    return()
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  foreach(pattern IN LISTS PLAYDEN_SEARCH_FOLDERS)
    if(folder MATCHES "^(${pattern})(/|$)")
      target_compile_options(${target} PRIVATE ${PLAYDEN_SEARCH_OPTIMISATION})
      return()
    endif()
  endforeach()
endfunction()

# The soname of a shared library file: the name a program that opens the library while it runs
# (host/library) asks the loader for, "libcurl.so.4" for .../libcurl.so.
function(playden_soname out library)
  execute_process(COMMAND ${CMAKE_OBJDUMP} -p "${library}" OUTPUT_VARIABLE headers ERROR_QUIET)
  if(NOT headers MATCHES "SONAME +([^ \n]+)")
    message(FATAL_ERROR "${library} names no soname")
  endif()
  set(${out} ${CMAKE_MATCH_1} PARENT_SCOPE)
endfunction()

# A library the application opens when first used (host/library) is still linked, in a sanitized
# tree, into every other program that uses its module: test programs, tools and benchmarks keep
# the libraries they always had from the start. GCC 12's LeakSanitizer misreads the dynamic TLS
# of a program whose set of libraries changed so (its tracer crashed at the exit of sea battle's
# picture tests), and nothing there is about launching.
function(playden_link_in_sanitized_programs module library)
  if(CMAKE_BUILD_TYPE STREQUAL "Debug" AND (PLAYDEN_SANITIZE OR PLAYDEN_FUZZ))
    target_link_libraries(${module} INTERFACE
      "$<$<AND:$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>,$<NOT:$<STREQUAL:$<TARGET_PROPERTY:NAME>,playden>>>:${library}>")
  endif()
endfunction()

function(playden_module)
  cmake_parse_arguments(M "" "NAME" "SOURCES;DEPS;LIBS" ${ARGN})
  _playden_existing(M_SOURCES ${M_SOURCES})
  _playden_check_deps(${M_NAME} ${M_DEPS})
  set_property(GLOBAL APPEND PROPERTY PLAYDEN_MODULES ${M_NAME})
  set_property(GLOBAL APPEND PROPERTY PLAYDEN_DECLARED_DEPS ${M_DEPS})
  if(M_SOURCES)
    if(PLAYDEN_SHARED_MODULES)
      add_library(${M_NAME} SHARED ${M_SOURCES})
    else()
      add_library(${M_NAME} STATIC ${M_SOURCES})
    endif()
    target_include_directories(${M_NAME} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${M_NAME} PUBLIC ${M_DEPS} ${M_LIBS})
    _playden_optimise_searches(${M_NAME})
  else()
    add_library(${M_NAME} INTERFACE)
    target_include_directories(${M_NAME} INTERFACE ${CMAKE_SOURCE_DIR})
    target_link_libraries(${M_NAME} INTERFACE ${M_DEPS} ${M_LIBS})
  endif()
endfunction()

# An asset catalogue: its C++ (<module>.hpp and .cpp) is written at build time from its asset list
# tools/assetforge/catalogues/<module>.json by the forge's light half (tools/assetforge), into
# <tree>/generated/<the list's "sources" folder>, and compiled as the list's "library". Code
# includes the header by that folder, as if it lay in the source tree:
#   playden_asset_catalogue(Reversi3DAssetsSmall)
#   #include "games/reversi/assets/catalogue/Reversi3DAssetsSmall.hpp"
function(playden_asset_catalogue module)
  set(list ${CMAKE_SOURCE_DIR}/tools/assetforge/catalogues/${module}.json)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${list})
  file(READ ${list} json)
  string(JSON folder GET "${json}" sources)
  string(JSON library GET "${json}" library)
  set(deps core3dassets_support)
  string(JSON count ERROR_VARIABLE no_dependencies LENGTH "${json}" dependencies)
  if(NOT no_dependencies AND count GREATER 0)
    math(EXPR last "${count} - 1")
    foreach(i RANGE ${last})
      string(JSON dep GET "${json}" dependencies ${i})
      list(APPEND deps ${dep})
    endforeach()
  endif()
  set(out ${CMAKE_BINARY_DIR}/generated/${folder})
  add_custom_command(
    OUTPUT ${out}/${module}.hpp ${out}/${module}.cpp
    COMMAND assetcatalogue ${list} ${out}
    # The writer's library too: a shared one changes without the program being linked again.
    DEPENDS assetcatalogue tools_assetforge_lists ${list}
    COMMENT "Writing the catalogue ${module} from its asset list"
    VERBATIM)
  playden_module(NAME ${library} SOURCES ${out}/${module}.cpp DEPS ${deps})
  target_sources(${library} PRIVATE ${out}/${module}.hpp)
  target_include_directories(${library} PUBLIC ${CMAKE_BINARY_DIR}/generated)
endfunction()

# A test program runs as a few CTest tests, each one GoogleTest shard of its cases: starting
# a sanitized program costs about a second, which one process per case would pay thousands
# of times. The shard count follows the number of cases its sources declare (about thirty-two
# cases a shard), so that CTest still spreads a large program over the cores while the programs'
# start and exit (a second or two each for a game's program) stay a small part of the run.
set(PLAYDEN_TESTS_PER_SHARD 32)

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

# Whether a program links none of the given modules, even through another module. A module of
# a folder added later is not known yet: a rules library passes (playden_check_rules_libraries
# keeps it pure), any other counts as one of the given ones.
function(_playden_links_none_of target forbidden out)
  get_property(declared GLOBAL PROPERTY PLAYDEN_DECLARED_DEPS)
  set(seen)
  set(queue ${target})
  while(queue)
    list(POP_FRONT queue current)
    if(NOT TARGET ${current})
      _playden_rules_library(${current} is_rules)
      if(current IN_LIST declared AND NOT is_rules)
        set(${out} FALSE PARENT_SCOPE)
        return()
      endif()
      continue()
    endif()
    if(current IN_LIST forbidden)
      set(${out} FALSE PARENT_SCOPE)
      return()
    endif()
    _playden_direct_links(${current} links)
    foreach(link IN LISTS links)
      if(link AND NOT link IN_LIST seen)
        list(APPEND seen ${link})
        list(APPEND queue ${link})
      endif()
    endforeach()
  endwhile()
  set(${out} TRUE PARENT_SCOPE)
endfunction()

# A test program of pure code links none of the presentation, network or I/O modules that rules
# libraries may not use (what a rules library is exempted to use is pure enough): the rules, the
# engines and card model, value types, codecs. Its shards carry the label "pure" (ctest -L pure)
# and the target `pure_tests` builds them.
function(_playden_is_pure_test target out)
  set(forbidden ${PLAYDEN_RULES_FORBIDDEN_MODULES})
  foreach(exemption IN LISTS PLAYDEN_RULES_EXEMPTIONS)
    string(REGEX REPLACE "^.*:" "" module ${exemption})
    list(REMOVE_ITEM forbidden ${module})
  endforeach()
  _playden_links_none_of(${target} "${forbidden}" pure)
  set(${out} ${pure} PARENT_SCOPE)
endfunction()

# CI also runs a quick part of the suite in the optimised Release tree without sanitizers, where
# faults show that only the optimiser brings out (an address kept past its object's life,
# undefined behaviour turned into a wrong result). That part is every test program that links
# no presentation or network module: the rules and their bots, the engines, value types and
# codecs, and the stores over SQL and files. Such programs compile quickly even optimised and
# run in seconds; the pictures, windows, scenes and matches over a network stay in the Debug
# tree. Their shards carry the label "optimised" (ctest -L optimised) and the target
# `optimised_tests` builds them.
function(_playden_is_optimised_test target out)
  _playden_links_none_of(${target} "${PLAYDEN_PRESENTATION_AND_NETWORK_MODULES}" quick)
  set(${out} ${quick} PARENT_SCOPE)
endfunction()

# Registered once every module is known (see playden_test): whether a program is pure or
# optimised depends on modules of folders configured after its own.
function(_playden_register_test_shards target working_directory)
  set(labels ${target})
  _playden_is_pure_test(${target} pure)
  if(pure)
    list(APPEND labels pure)
    set_property(GLOBAL APPEND PROPERTY PLAYDEN_PURE_TEST_PROGRAMS ${target})
  endif()
  _playden_is_optimised_test(${target} optimised)
  if(optimised)
    list(APPEND labels optimised)
    set_property(GLOBAL APPEND PROPERTY PLAYDEN_OPTIMISED_TEST_PROGRAMS ${target})
  endif()
  _playden_count_test_cases(cases ${ARGN})
  math(EXPR shards "(${cases} + ${PLAYDEN_TESTS_PER_SHARD} - 1) / ${PLAYDEN_TESTS_PER_SHARD}")
  if(shards LESS 1)
    set(shards 1)
  endif()
  math(EXPR last "${shards} - 1")
  foreach(index RANGE ${last})
    math(EXPR number "${index} + 1")
    set(name ${target}.shard${number}of${shards})
    add_test(NAME ${name} COMMAND ${CMAKE_SOURCE_DIR}/scripts/test-shard $<TARGET_FILE:${target}> --gtest_brief=1
             WORKING_DIRECTORY ${working_directory})
    # Tests find the repository's resources and never touch the user's own data. A shard
    # that hangs fails after fifteen minutes instead of eating the CI run. Each shard keeps
    # what it cost under Testing/cost/ (scripts/test-cost).
    set_tests_properties(${name} PROPERTIES
      TIMEOUT 900
      LABELS "${labels}"
      ENVIRONMENT "GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${index};PLAYDEN_RESOURCES=${CMAKE_SOURCE_DIR}/resources;PLAYDEN_SOURCE_DIR=${CMAKE_SOURCE_DIR};PLAYDEN_TEST_RECORD=${CMAKE_BINARY_DIR}/Testing/cost/${name}")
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
  _playden_optimise_searches(${T_NAME})
  set_property(GLOBAL APPEND PROPERTY PLAYDEN_DECLARED_DEPS ${T_DEPS})
  set(sources)
  foreach(src IN LISTS T_SOURCES)
    _playden_source_path(${src} path)
    list(APPEND sources ${path})
  endforeach()
  # The shards are added at the end of the top-level configuration, when every module a
  # program links is known; they still run in this folder's build directory.
  cmake_language(EVAL CODE "cmake_language(DEFER DIRECTORY [[${CMAKE_SOURCE_DIR}]] CALL
    _playden_register_test_shards [[${T_NAME}]] [[${CMAKE_CURRENT_BINARY_DIR}]] [[${sources}]])")
  set_property(GLOBAL APPEND PROPERTY PLAYDEN_TEST_PROGRAMS ${T_NAME})
endfunction()

# `tests` builds every program CTest runs and nothing else (no tools, benchmarks or application
# beyond what a test starts): what a test run needs from a tree. `pure_tests` builds the programs
# of pure code (label "pure"), `optimised_tests` those CI also runs in the Release tree (label
# "optimised"). Called deferred from the top level, after every program's shards are registered.
function(playden_add_test_targets)
  get_property(test_programs GLOBAL PROPERTY PLAYDEN_TEST_PROGRAMS)
  add_custom_target(tests DEPENDS ${test_programs})
  get_property(pure_test_programs GLOBAL PROPERTY PLAYDEN_PURE_TEST_PROGRAMS)
  add_custom_target(pure_tests DEPENDS ${pure_test_programs})
  get_property(optimised_test_programs GLOBAL PROPERTY PLAYDEN_OPTIMISED_TEST_PROGRAMS)
  add_custom_target(optimised_tests DEPENDS ${optimised_test_programs})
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

# In a unity build (PLAYDEN_UNITY_BUILD) a target's sources share one compiler run per batch, so
# two of them may not define the same name in an anonymous namespace or as a static function.
# cmake/UnitySolitary.cmake lists the sources (repository paths) that clash with a neighbour,
# and folders (ending in /) whose sources are each heavy enough alone; a source generated into
# the build tree counts by its path there. Those are compiled on their own. Called once every
# target exists; scripts/unity-clashes finds what to list.
function(_playden_targets_below dir out)
  get_property(found DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(subdir IN LISTS subdirs)
    _playden_targets_below(${subdir} below)
    list(APPEND found ${below})
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(playden_keep_solitary_sources)
  if(NOT CMAKE_UNITY_BUILD)
    return()
  endif()
  include(${CMAKE_SOURCE_DIR}/cmake/UnitySolitary.cmake)
  set(files)
  set(folders)
  foreach(entry IN LISTS PLAYDEN_UNITY_SOLITARY_SOURCES)
    if(NOT EXISTS ${CMAKE_SOURCE_DIR}/${entry})
      message(FATAL_ERROR "cmake/UnitySolitary.cmake lists ${entry}, which does not exist")
    endif()
    if(entry MATCHES "/$")
      list(APPEND folders ${entry})
    else()
      list(APPEND files ${entry})
    endif()
  endforeach()
  _playden_targets_below(${CMAKE_SOURCE_DIR} targets)
  foreach(target IN LISTS targets)
    get_target_property(kind ${target} TYPE)
    if(kind STREQUAL "INTERFACE_LIBRARY" OR kind STREQUAL "UTILITY")
      continue()
    endif()
    get_target_property(dir ${target} SOURCE_DIR)
    get_target_property(binary_dir ${target} BINARY_DIR)
    get_target_property(sources ${target} SOURCES)
    foreach(src IN LISTS sources)
      if(NOT src MATCHES "\\.(cpp|cc|cxx)$")
        continue()
      endif()
      if(IS_ABSOLUTE ${src})
        set(path ${src})
      elseif(EXISTS ${dir}/${src})
        set(path ${dir}/${src})
      else()
        set(path ${binary_dir}/${src})
      endif()
      string(FIND "${path}" "${CMAKE_BINARY_DIR}/" in_build)
      if(in_build EQUAL 0)
        file(RELATIVE_PATH shown ${CMAKE_BINARY_DIR} ${path})
      else()
        file(RELATIVE_PATH shown ${CMAKE_SOURCE_DIR} ${path})
      endif()
      set(solitary FALSE)
      if(shown IN_LIST files)
        set(solitary TRUE)
      endif()
      foreach(folder IN LISTS folders)
        string(FIND "${shown}" "${folder}" at)
        if(at EQUAL 0)
          set(solitary TRUE)
        endif()
      endforeach()
      if(solitary)
        set_source_files_properties(${path} DIRECTORY ${dir} PROPERTIES SKIP_UNITY_BUILD_INCLUSION ON)
      endif()
    endforeach()
  endforeach()
endfunction()
