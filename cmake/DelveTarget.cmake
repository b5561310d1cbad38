# Shared settings for every target of the project.
add_library(delve_warnings INTERFACE)
target_compile_options(delve_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(DELVE_SANITIZE)
  target_compile_options(delve_warnings INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(delve_warnings INTERFACE -fsanitize=address,undefined)
endif()

# delve_library(name SOURCES ... DEPS ...): one library per source folder.
# Includes are rooted at src/, so code says #include "platform/engine/game_object.h".
function(delve_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE delve_warnings ${ARG_PRIVATE_DEPS})
endfunction()

# delve_test(name SOURCES ... DEPS ...): a GoogleTest binary whose every case
# runs in a process of its own, so class-wide state starts fresh.
function(delve_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} delve_testing GTest::gtest GTest::gtest_main delve_warnings)
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
