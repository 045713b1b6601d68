find_package(PkgConfig REQUIRED)
find_package(fmt REQUIRED)
find_package(GTest REQUIRED)

# Programs find their files beside their own folder, so no path is compiled in.
file(CREATE_LINK "${PROJECT_SOURCE_DIR}/assets" "${PROJECT_BINARY_DIR}/assets" SYMBOLIC)

# Most of a small file's compile time goes into the standard headers, so all targets share them precompiled.
function(quorin_precompile name)
    file(CONFIGURE OUTPUT "${PROJECT_BINARY_DIR}/${name}.cpp" CONTENT "")
    add_library(${name} OBJECT "${PROJECT_BINARY_DIR}/${name}.cpp")
    target_link_libraries(${name} PRIVATE fmt::fmt)
    target_precompile_headers(${name} PRIVATE
        <algorithm> <array> <chrono> <filesystem> <functional> <map> <memory> <optional> <span> <stdexcept> <string>
        <string_view> <unordered_map> <variant> <vector> <fmt/format.h> ${ARGN})
endfunction()
quorin_precompile(standard-headers)
quorin_precompile(test-headers <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(test-headers PRIVATE GTest::gmock)

# Gives a target every source under `folder`.
function(quorin_add_sources target folder headers)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${folder}/*.cpp")
    target_sources(${target} PRIVATE ${sources})
    target_precompile_headers(${target} REUSE_FROM ${headers})
    target_link_libraries(${target} PRIVATE fmt::fmt)
endfunction()

# quorin_layer(<name> [PUBLIC libraries...] [PRIVATE libraries...]): the library of the current folder of src/.
function(quorin_layer name)
    cmake_parse_arguments(ARG "" "" "PUBLIC;PRIVATE" ${ARGN})
    add_library(${name} STATIC)
    quorin_add_sources(${name} "${CMAKE_CURRENT_SOURCE_DIR}" standard-headers)
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/src")
    target_link_libraries(${name} PUBLIC ${ARG_PUBLIC} PRIVATE ${ARG_PRIVATE})
endfunction()

# quorin_test_support(<name> libraries...): fixtures in the current folder that several test programs share.
function(quorin_test_support name)
    add_library(${name} STATIC)
    quorin_add_sources(${name} "${CMAKE_CURRENT_SOURCE_DIR}" test-headers)
    target_include_directories(${name} PUBLIC "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${name} PUBLIC GTest::gmock ${ARGN})
endfunction()

# quorin_tests(<layer> libraries... [SHARDS count]): the program <layer>-tests, from the current folder of tests/.
# A slow program is split into shards, which ctest runs side by side.
function(quorin_tests layer)
    cmake_parse_arguments(ARG "" "SHARDS" "" ${ARGN})
    add_executable(${layer}-tests)
    quorin_add_sources(${layer}-tests "${CMAKE_CURRENT_SOURCE_DIR}" test-headers)
    target_include_directories(${layer}-tests PRIVATE "${PROJECT_SOURCE_DIR}/tests")
    target_link_libraries(${layer}-tests PRIVATE GTest::gmock_main ${ARG_UNPARSED_ARGUMENTS})
    if(NOT ARG_SHARDS)
        add_test(NAME ${layer} COMMAND ${layer}-tests --gtest_brief=1)
        return()
    endif()
    foreach(shard RANGE 1 ${ARG_SHARDS})
        math(EXPR index "${shard} - 1")
        add_test(NAME ${layer}-${shard} COMMAND ${layer}-tests --gtest_brief=1)
        set_tests_properties(${layer}-${shard} PROPERTIES
                             ENVIRONMENT "GTEST_TOTAL_SHARDS=${ARG_SHARDS};GTEST_SHARD_INDEX=${index}")
    endforeach()
endfunction()

# quorin_tool(<name> libraries...): the program quorin-<name>, from the current folder of tools/.
function(quorin_tool name)
    add_executable(quorin-${name})
    quorin_add_sources(quorin-${name} "${CMAKE_CURRENT_SOURCE_DIR}" standard-headers)
    target_include_directories(quorin-${name} PRIVATE "${PROJECT_SOURCE_DIR}/tools")
    target_link_libraries(quorin-${name} PRIVATE ${ARGN})
endfunction()

# Adds every folder below the current one that has a CMakeLists.txt.
function(quorin_add_folders)
    file(GLOB_RECURSE lists CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/*/CMakeLists.txt")
    foreach(list IN LISTS lists)
        cmake_path(GET list PARENT_PATH folder)
        add_subdirectory("${folder}")
    endforeach()
endfunction()
