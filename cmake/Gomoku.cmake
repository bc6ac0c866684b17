# Shared helpers for the area CMakeLists files.
include_guard(GLOBAL)

# GCC 12 reports false -Wrestrict, -Warray-bounds and -Wstringop-* hits inside std::string
# and std::copy at -O3 (inlined library code, not ours).
set(GOMOKU_WARNINGS -Wall -Wextra -Werror $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-array-bounds -Wno-stringop-overread -Wno-stringop-overflow>)

# gomoku_library(<target> SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# One static library per area; DEPS name the areas (or packages) it stands on.
function(gomoku_library target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${target} STATIC ${ARG_SOURCES})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${GOMOKU_WARNINGS})
  target_link_libraries(${target} PUBLIC ${ARG_PUBLIC_DEPS} ${ARG_DEPS})
endfunction()

# Test data kept outside the repository (the JSON conformance suite); tests
# that need it skip, naming the folder, when it is absent.
set(GOMOKU_SHARED_DIR "${CMAKE_SOURCE_DIR}/../shared" CACHE PATH "Folder of the shared test data")

# gomoku_test(<target> SOURCES ... DEPS ...)
# A GoogleTest executable registered with CTest. Tests find the shared
# folder and the built-in resources through these definitions.
function(gomoku_test target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(GTest REQUIRED)
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${GOMOKU_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    GOMOKU_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    GOMOKU_RES_DIR="${CMAKE_SOURCE_DIR}/res"
    GOMOKU_SHARED_DIR="${GOMOKU_SHARED_DIR}")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gmock GTest::gtest_main)
  include(GoogleTest)
  gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60
    PROPERTIES ENVIRONMENT "GOMOKU_TEST=1")
endfunction()

# gomoku_bench(<target> SOURCES ... DEPS ...)
function(gomoku_bench target)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${target} ${ARG_SOURCES})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR})
  target_compile_options(${target} PRIVATE ${GOMOKU_WARNINGS})
  target_compile_definitions(${target} PRIVATE
    GOMOKU_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    GOMOKU_RES_DIR="${CMAKE_SOURCE_DIR}/res")
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  set_property(GLOBAL APPEND PROPERTY GOMOKU_BENCHES ${target})
endfunction()
