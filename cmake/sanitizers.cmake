# Instrumented builds, each in a build folder of its own:
#   YINJIAN_SANITIZE  AddressSanitizer + UndefinedBehaviorSanitizer on all our
#                     code (tests, program, benchmarks); any report aborts.
#   YINJIAN_FUZZ      the libFuzzer targets of tests/fuzz (needs clang); the
#                     logic library gets the fuzzer's coverage instrumentation.
# Qt itself stays uninstrumented.
option(YINJIAN_SANITIZE "Build with AddressSanitizer and UndefinedBehaviorSanitizer" OFF)
option(YINJIAN_FUZZ "Build the libFuzzer targets (clang only)" OFF)

if(YINJIAN_SANITIZE OR YINJIAN_FUZZ)
  add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
  add_link_options(-fsanitize=address,undefined)
endif()

if(YINJIAN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    message(FATAL_ERROR "YINJIAN_FUZZ needs clang: configure with -DCMAKE_CXX_COMPILER=clang++")
  endif()
  add_compile_options(-fsanitize=fuzzer-no-link)
endif()
