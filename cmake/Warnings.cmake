# Warnings as errors on our own code only; library headers come in as system includes.
function(hs_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Werror -Wno-missing-field-initializers)
endfunction()

# A static library of ours: hs_library(NAME SOURCES... ) with the repository root on the include path.
function(hs_library name)
  add_library(${name} STATIC ${ARGN})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  hs_warnings(${name})
endfunction()

# A GoogleTest executable registered with ctest.
function(hs_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE GTest::gtest_main GTest::gmock)
  hs_warnings(${name})
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 PROPERTIES ENVIRONMENT "ALSOFT_DRIVERS=null")
endfunction()

# Adds tests/<dir> once, whichever of its own folder or tests/CMakeLists.txt asks first.
function(hs_test_dir dir)
  get_property(added GLOBAL PROPERTY HS_TEST_DIRS)
  if(NOT EXISTS ${CMAKE_SOURCE_DIR}/tests/${dir}/CMakeLists.txt OR "${dir}" IN_LIST added)
    return()
  endif()
  set_property(GLOBAL APPEND PROPERTY HS_TEST_DIRS ${dir})
  add_subdirectory(${CMAKE_SOURCE_DIR}/tests/${dir} ${CMAKE_BINARY_DIR}/tests/${dir})
endfunction()
