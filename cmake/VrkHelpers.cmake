# Helpers shared by every folder's CMakeLists.txt.

# Warning flags of our own code.
function(vrk_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wshadow -Wnon-virtual-dtor
                                           -Wcast-qual -Wold-style-cast)
  # clang (the fuzz build) asks for braces that brace elision makes needless.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    target_compile_options(${target} PRIVATE -Wno-missing-braces)
  endif()
  # The sanitizers' instrumentation misleads g++'s flow analysis into false
  # warnings in the standard library's code; the ordinary build checks those.
  if(VRK_SANITIZE AND CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    target_compile_options(${target} PRIVATE -Wno-maybe-uninitialized -Wno-restrict -Wno-stringop-overflow
                                             -Wno-array-bounds -Wno-stringop-overread)
  endif()
  if(VRK_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

# vrk_library(<name> [DEPS lib...]): a static library of every .cpp in the
# calling folder (tests/ excluded), includes resolved from the project root.
function(vrk_library name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  vrk_warnings(${name})
endfunction()

# vrk_tests(<name> DEPS lib...): one GoogleTest program of every .cpp in the
# calling folder's tests/, registered with CTest. The fixtures folder is passed
# as VRK_FIXTURES, a scratch folder as VRK_TEST_TMP.
function(vrk_tests name)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/tests/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock Threads::Threads)
  target_compile_definitions(${name} PRIVATE VRK_FIXTURES="${CMAKE_CURRENT_SOURCE_DIR}/tests/fixtures"
                                             VRK_TEST_TMP="${CMAKE_BINARY_DIR}/test-tmp/${name}"
                                             VRK_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
  vrk_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60)
endfunction()
