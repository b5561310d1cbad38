# Reads and checks a layer table the way the configure step does, without
# configuring anything:
#   cmake -DTABLE=cmake/layers.txt -DROOT=. -P cmake/check_layer_table.cmake
# The tests run it on tables with a mistake in them (tests/check_includes.py).
cmake_minimum_required(VERSION 3.20)
include(${CMAKE_CURRENT_LIST_DIR}/DelveLayers.cmake)
if(NOT DEFINED TABLE OR NOT DEFINED ROOT)
  message(FATAL_ERROR "usage: cmake -DTABLE=<layer table> -DROOT=<source root> -P check_layer_table.cmake")
endif()
get_filename_component(ROOT "${ROOT}" ABSOLUTE)
get_filename_component(TABLE "${TABLE}" ABSOLUTE)
delve_read_layers("${TABLE}" "${ROOT}")
message(STATUS "layers: ${DELVE_LAYERS}")
