# Warnings on our own code only; library headers come in as system includes. CI turns them into
# errors (HS_WERROR=ON); a user's build is not stopped by a new compiler's false positive.
option(HS_WERROR "Treat warnings in the project's code as errors" OFF)
function(hs_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wno-missing-field-initializers)
  # GCC 12 reports overlapping copies inside std::string's own operator+ when optimising
  # ("literal" + std::string): a known false positive of that compiler, not of our code.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    target_compile_options(${target} PRIVATE -Wno-restrict)
  endif()
  if(HS_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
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

# AddressSanitizer and UndefinedBehaviorSanitizer over the whole build (tools/test.sh --sanitize
# builds it with clang). Any report ends the test that caused it.
option(HS_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
if(HS_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
  add_compile_definitions(HS_SANITIZED=1)
endif()

# libFuzzer programs of tests/fuzz (clang).
option(HS_FUZZ "Build the libFuzzer programs (clang)" OFF)
