# The layer table (cmake/layers.txt) read into variables, the source folders
# added in its order, and a check of what every target links.
#
# Why a table in a text file and not CMake lists: the include check
# (tests/check_includes.py) reads the very same file, so the rule exists once.
# This file also runs in script mode (cmake -P cmake/check_layer_table.cmake),
# where it only reads and checks the table.

# delve_read_layers(<table> <root>): reads and checks the table, setting in
# the caller's scope
#   DELVE_LAYERS                        the layers, bottom up
#   DELVE_LAYER_<layer>_FOLDERS         its folders (under src/, or tests/...)
#   DELVE_LAYER_<layer>_USES            the layers it names
#   DELVE_LAYER_<layer>_ALLOWED         every layer it may use (the names, and theirs)
#   DELVE_LAYER_<layer>_TEST_USES       what its tests may also use
#   DELVE_FOLDER_<folder>_LAYER         the layer a folder belongs to
# A listed folder that does not exist is a fatal error, and so is a
# CMakeLists.txt under src/ that lies outside every listed folder.
function(delve_read_layers table root)
  if(NOT EXISTS "${table}")
    message(FATAL_ERROR "layers: there is no layer table at ${table}")
  endif()
  file(STRINGS "${table}" lines)

  # Rows, with continuation lines (starting with "|") joined to their row.
  set(rows "")
  set(row "")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "#.*$" "" line "${line}")
    string(STRIP "${line}" line)
    if(line STREQUAL "")
      continue()
    endif()
    if(line MATCHES "^\\|")
      if(row STREQUAL "")
        message(FATAL_ERROR "layers: ${table}: a continuation line comes before any row: ${line}")
      endif()
      string(APPEND row " ${line}")
    else()
      if(NOT row STREQUAL "")
        list(APPEND rows "${row}")
      endif()
      set(row "${line}")
    endif()
  endforeach()
  if(NOT row STREQUAL "")
    list(APPEND rows "${row}")
  endif()

  set(layers "")
  set(all_folders "")
  foreach(row IN LISTS rows)
    if(NOT row MATCHES "^([^|]+)\\|([^|]*)\\|([^|]*)(\\|([^|]*))?$")
      message(FATAL_ERROR "layers: ${table}: a row is 'layer | folders | may use | tests may also use': ${row}")
    endif()
    string(STRIP "${CMAKE_MATCH_1}" name)
    separate_arguments(folders UNIX_COMMAND "${CMAKE_MATCH_2}")
    separate_arguments(uses UNIX_COMMAND "${CMAKE_MATCH_3}")
    separate_arguments(test_uses UNIX_COMMAND "${CMAKE_MATCH_5}")
    if(name IN_LIST layers)
      message(FATAL_ERROR "layers: ${table}: the layer ${name} is listed twice")
    endif()
    if(NOT folders)
      message(FATAL_ERROR "layers: ${table}: the layer ${name} has no folders")
    endif()

    # Only layers listed before this one: the arrows cannot turn back.
    set(allowed "")
    foreach(used IN LISTS uses)
      if(NOT used IN_LIST layers)
        message(FATAL_ERROR "layers: ${table}: ${name} uses ${used}, which is not a layer listed before it")
      endif()
      list(APPEND allowed ${used} ${DELVE_LAYER_${used}_ALLOWED})
    endforeach()
    list(REMOVE_DUPLICATES allowed)

    foreach(folder IN LISTS folders)
      if(folder IN_LIST all_folders)
        message(FATAL_ERROR "layers: ${table}: the folder ${folder} is listed twice")
      endif()
      list(APPEND all_folders ${folder})
      if(folder MATCHES "^tests/")
        set(path "${root}/${folder}")
      else()
        set(path "${root}/src/${folder}")
      endif()
      if(NOT IS_DIRECTORY "${path}")
        file(RELATIVE_PATH shown "${root}" "${path}")
        message(FATAL_ERROR
          "layers: ${shown} is listed in the layer table (${name}) but does not exist; "
          "create it or take it out of ${table}")
      endif()
      set(DELVE_FOLDER_${folder}_LAYER ${name} PARENT_SCOPE)
      set(DELVE_FOLDER_${folder}_LAYER ${name})
    endforeach()

    list(APPEND layers ${name})
    set(DELVE_LAYER_${name}_FOLDERS ${folders} PARENT_SCOPE)
    set(DELVE_LAYER_${name}_USES ${uses} PARENT_SCOPE)
    set(DELVE_LAYER_${name}_TEST_USES ${test_uses} PARENT_SCOPE)
    set(DELVE_LAYER_${name}_ALLOWED ${allowed} PARENT_SCOPE)
    set(DELVE_LAYER_${name}_ALLOWED ${allowed})
  endforeach()

  # The test-only columns may name any layer, also one further down the table.
  foreach(name IN LISTS layers)
    foreach(used IN LISTS DELVE_LAYER_${name}_TEST_USES)
      if(NOT used IN_LIST layers)
        message(FATAL_ERROR "layers: ${table}: the tests of ${name} use ${used}, which is not a layer")
      endif()
    endforeach()
  endforeach()

  # Every source folder with a build of its own must be in the table.
  file(GLOB_RECURSE lists RELATIVE "${root}/src" "${root}/src/*/CMakeLists.txt")
  foreach(list_file IN LISTS lists)
    get_filename_component(dir "${list_file}" DIRECTORY)
    set(covered FALSE)
    foreach(folder IN LISTS all_folders)
      if(dir STREQUAL folder OR dir MATCHES "^${folder}/")
        set(covered TRUE)
      endif()
    endforeach()
    if(NOT covered)
      message(FATAL_ERROR "layers: src/${dir} has a CMakeLists.txt but is in no layer; add it to ${table}")
    endif()
  endforeach()

  set(DELVE_LAYERS ${layers} PARENT_SCOPE)
endfunction()

# delve_configured_layers(<out> <names> <with_tests>): the layers to
# configure for DELVE_ONLY: each named layer (or the layer of each named
# folder) and every layer it may use, bottom up; with tests, also what its
# tests and the harness use. Empty names: all of them.
function(delve_configured_layers out names with_tests)
  if(NOT names)
    set(${out} ${DELVE_LAYERS} PARENT_SCOPE)
    return()
  endif()
  set(wanted "")
  foreach(name IN LISTS names)
    if(name IN_LIST DELVE_LAYERS)
      set(layer ${name})
    elseif(DEFINED DELVE_FOLDER_${name}_LAYER)
      set(layer ${DELVE_FOLDER_${name}_LAYER})
    else()
      message(FATAL_ERROR "layers: DELVE_ONLY names ${name}, which is neither a layer nor a folder of cmake/layers.txt")
    endif()
    list(APPEND wanted ${layer} ${DELVE_LAYER_${layer}_ALLOWED})
    if(with_tests AND DEFINED DELVE_FOLDER_tests/testing_LAYER)
      # Every test program links the harness.
      set(harness ${DELVE_FOLDER_tests/testing_LAYER})
      list(APPEND wanted ${harness} ${DELVE_LAYER_${harness}_ALLOWED})
    endif()
    if(with_tests)
      foreach(used IN LISTS DELVE_LAYER_${layer}_TEST_USES)
        list(APPEND wanted ${used} ${DELVE_LAYER_${used}_ALLOWED})
      endforeach()
    endif()
  endforeach()
  set(result "")
  foreach(layer IN LISTS DELVE_LAYERS)
    if(layer IN_LIST wanted)
      list(APPEND result ${layer})
    endif()
  endforeach()
  set(${out} ${result} PARENT_SCOPE)
endfunction()

# delve_add_layers(<layers>): adds the source folders of the layers, bottom
# up, so every target a folder may link exists before it. A layer of several
# folders gets its one library first (named after the layer), which its
# folders fill through delve_layer_sources().
function(delve_add_layers)
  foreach(layer IN LISTS ARGN)
    set(src_folders "")
    foreach(folder IN LISTS DELVE_LAYER_${layer}_FOLDERS)
      if(NOT folder MATCHES "^tests/")
        list(APPEND src_folders ${folder})
      endif()
    endforeach()
    list(LENGTH src_folders count)
    if(count GREATER 1)
      string(MAKE_C_IDENTIFIER "${layer}" target)
      add_library(${target} STATIC)
      target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src)
      target_link_libraries(${target} PRIVATE delve_warnings)
      set_property(GLOBAL APPEND PROPERTY DELVE_LAYER_TARGETS_${layer} ${target})
    endif()
    foreach(folder IN LISTS src_folders)
      if(NOT EXISTS ${PROJECT_SOURCE_DIR}/src/${folder}/CMakeLists.txt)
        message(FATAL_ERROR "layers: src/${folder} has no CMakeLists.txt")
      endif()
      add_subdirectory(src/${folder})
      delve_collect_targets(${layer} ${PROJECT_SOURCE_DIR}/src/${folder})
    endforeach()
  endforeach()
endfunction()

# Remembers every target made in `dir` (and the folders below it) as one of `layer`'s.
function(delve_collect_targets layer dir)
  get_property(targets DIRECTORY ${dir} PROPERTY BUILDSYSTEM_TARGETS)
  set_property(GLOBAL APPEND PROPERTY DELVE_LAYER_TARGETS_${layer} ${targets})
  get_property(subdirs DIRECTORY ${dir} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    delve_collect_targets(${layer} ${sub})
  endforeach()
endfunction()

# delve_layer_sources(SOURCES ... DEPS ... PRIVATE_DEPS ...): a folder of a
# layer of several folders adds its sources, and what they use, to the
# layer's library.
function(delve_layer_sources)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  file(RELATIVE_PATH folder ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
  set(layer ${DELVE_FOLDER_${folder}_LAYER})
  string(MAKE_C_IDENTIFIER "${layer}" target)
  if(NOT TARGET ${target})
    message(FATAL_ERROR "layers: src/${folder} adds sources to ${target}, which its layer does not build")
  endif()
  target_sources(${target} PRIVATE ${ARG_SOURCES})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
endfunction()

# delve_check_layer_links(<layers>): every target of a configured layer links
# only targets of its own layer and of the layers it may use.
function(delve_check_layer_links)
  foreach(layer IN LISTS ARGN)
    get_property(targets GLOBAL PROPERTY DELVE_LAYER_TARGETS_${layer})
    foreach(target IN LISTS targets)
      set(DELVE_OWNER_${target} ${layer})
    endforeach()
  endforeach()
  set(problems "")
  foreach(layer IN LISTS ARGN)
    get_property(targets GLOBAL PROPERTY DELVE_LAYER_TARGETS_${layer})
    foreach(target IN LISTS targets)
      get_target_property(links ${target} LINK_LIBRARIES)
      if(NOT links)
        continue()
      endif()
      foreach(link IN LISTS links)
        if(NOT DEFINED DELVE_OWNER_${link})
          continue()  # an outside library, or delve_warnings
        endif()
        set(other ${DELVE_OWNER_${link}})
        if(NOT other STREQUAL layer AND NOT other IN_LIST DELVE_LAYER_${layer}_ALLOWED)
          list(APPEND problems "${target} (${layer}) links ${link} (${other})")
        endif()
      endforeach()
    endforeach()
  endforeach()
  if(problems)
    list(JOIN problems "\n  " text)
    message(FATAL_ERROR "layers: links the table (cmake/layers.txt) does not allow:\n  ${text}")
  endif()
endfunction()
