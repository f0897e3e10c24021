# Warnings as errors on the project's own targets only; system headers come in through -isystem.
function(casino_target_options target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
  # GCC 12 reports -Wrestrict, -Wstringop-overflow and -Warray-bounds inside libstdc++'s string
  # and vector code at -O2 and above (known false positives of that release); they stay
  # warnings there so the release build does not depend on inlining luck.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict -Wno-error=stringop-overflow
                                             -Wno-error=array-bounds)
  endif()
  # CASINO_SOURCE_ROOT comes from a generated header, not a -D flag, so that only the few files
  # that name it depend on where the tree lies: every other object compiles from the same command
  # in any checkout, and the compiler cache serves it to all of them.
  target_include_directories(${target} PRIVATE ${CMAKE_BINARY_DIR}/generated)
endfunction()

# casino_library(name SOURCES ... [DEPS ...] [PUBLIC_DEPS ...])
# A static library whose headers are included as "platform/engine/x.h", "core/y.h" and so on.
function(casino_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PUBLIC_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CASINO_SOURCE_ROOT}/src)
  target_link_libraries(${name} PUBLIC ${ARG_PUBLIC_DEPS} PRIVATE ${ARG_DEPS})
  casino_target_options(${name})
endfunction()

# The CTest label of the tests defined in the current folder: "e2e" under tests/e2e (real
# processes over loopback), "unit" elsewhere; benchmarks are "bench". `ctest -L unit` runs in
# seconds.
function(casino_default_test_label out)
  if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/tests/e2e$")
    set(${out} e2e PARENT_SCOPE)
  else()
    set(${out} unit PARENT_SCOPE)
  endif()
endfunction()

# Gives every test added with add_test in the current folder that has no label yet the folder's
# default label. casino_test defers it to the end of its folder (set_tests_properties works only
# in the folder that added the test).
function(casino_label_folder_tests)
  casino_default_test_label(label)
  get_property(tests DIRECTORY PROPERTY TESTS)
  foreach(test IN LISTS tests)
    get_test_property(${test} LABELS labels)
    if(NOT labels)
      set_tests_properties(${test} PROPERTIES LABELS ${label})
    endif()
  endforeach()
endfunction()

# casino_test(name SOURCES ... [DEPS ...] [LABEL unit|e2e]): a GoogleTest executable registered
# with CTest under the label (default: the folder's, see casino_default_test_label).
function(casino_test name)
  cmake_parse_arguments(ARG "" "LABEL" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_LABEL)
    casino_default_test_label(ARG_LABEL)
  endif()
  get_property(deferred DIRECTORY PROPERTY CASINO_LABELS_DEFERRED)
  if(NOT deferred)
    set_property(DIRECTORY PROPERTY CASINO_LABELS_DEFERRED ON)
    cmake_language(DEFER CALL casino_label_folder_tests)
  endif()
  find_package(GTest REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CASINO_SOURCE_ROOT}/src ${CASINO_SOURCE_ROOT}/tests)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gmock GTest::gtest_main)
  casino_target_options(${name})
  include(GoogleTest)
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST WORKING_DIRECTORY ${CASINO_SOURCE_ROOT}
                       PROPERTIES TIMEOUT 300 LABELS ${ARG_LABEL})
endfunction()

# casino_bench(name SOURCES ... [DEPS ...]): a Google Benchmark executable, smoke-run by CTest.
function(casino_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  find_package(benchmark REQUIRED)
  add_executable(${name} ${ARG_SOURCES})
  target_include_directories(${name} PRIVATE ${CASINO_SOURCE_ROOT}/src)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark benchmark::benchmark_main)
  casino_target_options(${name})
  add_test(NAME bench.${name} COMMAND ${name} --benchmark_min_time=0.01
           WORKING_DIRECTORY ${CASINO_SOURCE_ROOT})
  set_tests_properties(bench.${name} PROPERTIES LABELS bench TIMEOUT 300)
endfunction()
