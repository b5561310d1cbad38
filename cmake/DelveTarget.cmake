# Shared settings for every target of the project.
add_library(delve_warnings INTERFACE)
target_compile_options(delve_warnings INTERFACE -Wall -Wextra -Wpedantic)
if(DELVE_SANITIZE)
  target_compile_options(delve_warnings INTERFACE -fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(delve_warnings INTERFACE -fsanitize=address,undefined)
endif()
# The fuzzing build: libFuzzer's coverage in every library, so the fuzzers see
# the branches of the readers they drive, with the address and
# undefined-behaviour sanitizers stopping at the first fault. Only the fuzz
# programs link libFuzzer's main (fuzz/CMakeLists.txt).
if(DELVE_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "DELVE_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++ (scripts/fuzz.sh does)")
  endif()
  target_compile_options(delve_warnings INTERFACE -fsanitize=fuzzer-no-link,address,undefined
                         -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(delve_warnings INTERFACE -fsanitize=address,undefined)
endif()

# delve_library(name SOURCES ... DEPS ...): one library per source folder.
# Includes are rooted at src/, so code says #include "platform/engine/scene_object.h".
function(delve_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE delve_warnings ${ARG_PRIVATE_DEPS})
endfunction()

# The test programs' precompiled header. A test file spends about a fifth of
# its compile parsing GoogleTest and the standard library before it reaches a
# line of its own; precompiled, that part is paid once per build. One target
# compiles it and every test program reuses its .gch (REUSE_FROM), which asks
# for the same compile flags on both sides: both take them from delve_warnings,
# delve_test_flags and GoogleTest. Only outside headers go in: a test still has
# to include what it uses, and builds the same with DELVE_PCH=OFF.
#
# nlohmann/json is not precompiled: only a few files include it, and what they
# spend on it is mostly instantiating its templates, which a precompiled header
# does not save. Measured on a clean build, a header of its own for them cost as
# much as it saved.
option(DELVE_PCH "Precompile GoogleTest and common standard headers for the test programs" ON)
set(DELVE_TEST_PCH_HEADERS
  <gtest/gtest.h>
  <algorithm> <cmath> <cstdint> <filesystem> <fstream> <functional> <map> <memory>
  <set> <sstream> <string> <string_view> <vector>)

# Flags of the test programs' own code.
#  - GoogleTest runs on threads, so test code is compiled with -pthread, as GCC
#    asks. That also defines _REENTRANT, as SDL's flags do, so the test programs
#    with SDL and those without are compiled alike and share the one header.
#  - In an optimised build the test code itself is compiled with -Og: quick to
#    compile and still fine to step through. Most of a test file's compile goes
#    into optimising the code its checks expand to, which nobody needs fast;
#    the libraries under test keep the build type's optimisation, so what is
#    tested is what ships.
option(DELVE_TEST_CODE_OG "Compile the test programs' own code with -Og in optimised builds" ON)
add_library(delve_test_flags INTERFACE)
target_compile_options(delve_test_flags INTERFACE -pthread)
target_link_options(delve_test_flags INTERFACE -pthread)
if(DELVE_TEST_CODE_OG)
  target_compile_options(delve_test_flags INTERFACE $<$<CONFIG:Release,RelWithDebInfo,MinSizeRel>:-Og>)
endif()

function(delve_use_test_pch target)
  if(NOT DELVE_PCH)
    return()
  endif()
  if(NOT TARGET delve_test_pch)
    find_path(DELVE_GMOCK_INCLUDE_DIR gmock/gmock.h)
    set(headers ${DELVE_TEST_PCH_HEADERS})
    if(DELVE_GMOCK_INCLUDE_DIR)
      list(PREPEND headers <gmock/gmock.h>)  # so a test may use it at no cost
    endif()
    set(stub ${PROJECT_BINARY_DIR}/delve_test_pch.cpp)
    file(CONFIGURE OUTPUT ${stub} CONTENT "// Compiles the test programs' precompiled header; nothing else.\n")
    add_library(delve_test_pch OBJECT ${stub})
    target_link_libraries(delve_test_pch PRIVATE GTest::gtest delve_test_flags delve_warnings)
    target_precompile_headers(delve_test_pch PRIVATE ${headers})
  endif()
  target_precompile_headers(${target} REUSE_FROM delve_test_pch)
endfunction()

# delve_test(name SOURCES ... DEPS ...): a GoogleTest binary whose every case
# runs in a process of its own, so class-wide state starts fresh.
function(delve_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} delve_testing GTest::gtest GTest::gtest_main delve_test_flags delve_warnings)
  delve_use_test_pch(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES LABELS "${ARG_LABELS}")
endfunction()
