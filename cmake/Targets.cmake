# The kinds of target in this project. Each takes
#   SOURCES  folders (with all that is below them) or file patterns, relative to the caller
#   EXCLUDE  folders or patterns to leave out again
#   DEPENDS  our own libraries, whose headers it may include
#   USES     outside libraries, which stay private to it

include(GoogleTest)

function(_vavar_find_sources result)
  set(found)
  foreach(place IN LISTS ARGN)
    if(place MATCHES "[*.]")
      file(GLOB files CONFIGURE_DEPENDS ${place})
    else()
      file(GLOB_RECURSE files CONFIGURE_DEPENDS ${place}/*)
    endif()
    list(APPEND found ${files})
  endforeach()
  list(FILTER found INCLUDE REGEX "\\.(h|cpp)$")
  set(${result} ${found} PARENT_SCOPE)
endfunction()

function(_vavar_fill_target name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "SOURCES;EXCLUDE;DEPENDS;USES")
  _vavar_find_sources(sources ${arg_SOURCES})
  _vavar_find_sources(excluded ${arg_EXCLUDE})
  list(REMOVE_ITEM sources ${excluded} "")
  target_sources(${name} PRIVATE ${sources})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${arg_DEPENDS} PRIVATE ${arg_USES})
  set_target_properties(${name} PROPERTIES LINKER_LANGUAGE CXX)
  set_property(GLOBAL APPEND_STRING PROPERTY VAVAR_LAYERS "${name}|${arg_DEPENDS}|${sources}\n")
endfunction()

# Parsing the standard headers is most of a small file's compile time, so it is done once.
function(_vavar_precompile name)
  file(CONFIGURE OUTPUT ${name}.cpp CONTENT "")
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE fmt::fmt)
  target_precompile_headers(${name} PRIVATE
    <algorithm> <array> <cmath> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <stdexcept> <string> <unordered_map> <variant> <vector> <fmt/core.h> ${ARGN})
endfunction()

_vavar_precompile(standard_headers)
_vavar_precompile(test_headers <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test_headers PRIVATE GTest::gmock)

function(vavar_library name)
  add_library(${name} STATIC)
  _vavar_fill_target(${name} ${ARGN})
  target_link_libraries(${name} PUBLIC fmt::fmt)
  target_precompile_headers(${name} REUSE_FROM standard_headers)
endfunction()

function(vavar_program name)
  add_executable(${name})
  _vavar_fill_target(${name} ${ARGN})
  target_include_directories(${name} PRIVATE ${CMAKE_SOURCE_DIR}/tools)
endfunction()

# A library of a development tool; its headers are included as "tool/File.h".
function(vavar_tool_library name)
  vavar_library(${name} ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/tools)
endfunction()

# A library of fixtures; its headers are included by their path below tests/.
function(vavar_test_library name)
  add_library(${name} STATIC)
  _vavar_fill_target(${name} ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/tests)
  target_link_libraries(${name} PUBLIC GTest::gmock)
  target_precompile_headers(${name} REUSE_FROM test_headers)
endfunction()

# Each test case runs in a process of its own.
function(vavar_tests name)
  add_executable(${name})
  _vavar_fill_target(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE test_support test_main)
  target_precompile_headers(${name} REUSE_FROM test_headers)
  gtest_discover_tests(${name} TEST_PREFIX ${name}. DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Benchmarks are built and run only by `./dev bench`.
add_custom_target(benchmarks)
function(vavar_benchmark name)
  vavar_program(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE benchmark::benchmark_main)
  set_target_properties(${name} PROPERTIES EXCLUDE_FROM_ALL ON)
  add_dependencies(benchmarks ${name})
endfunction()

# Fails the build if a file includes a header of a library that its own does not depend on.
function(vavar_check_layers)
  get_property(layers GLOBAL PROPERTY VAVAR_LAYERS)
  file(WRITE ${CMAKE_BINARY_DIR}/layers.txt "${layers}")
  add_custom_target(layers ALL
    COMMAND ${VAVAR_PYTHON} ${CMAKE_SOURCE_DIR}/tools/lint/check_layers.py ${CMAKE_BINARY_DIR}/layers.txt
    COMMENT "Checking the layers")
endfunction()

# Adds every folder below the caller's that has a CMakeLists.txt.
function(vavar_add_folders)
  file(GLOB_RECURSE lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  list(REMOVE_ITEM lists ${CMAKE_CURRENT_SOURCE_DIR}/CMakeLists.txt)
  foreach(file IN LISTS lists)
    cmake_path(GET file PARENT_PATH folder)
    add_subdirectory(${folder})
  endforeach()
endfunction()
