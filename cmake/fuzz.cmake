# The fuzz target over Parse and the checks of what it builds (Clang's
# libFuzzer, with AddressSanitizer and UndefinedBehaviorSanitizer):
# configure with CC=clang CXX=clang++ -DPHPPARSER_FUZZ=ON.
add_executable(parse_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/parse_fuzz.cpp)
target_compile_options(parse_fuzz PRIVATE -fsanitize=fuzzer)
target_link_options(parse_fuzz PRIVATE -fsanitize=fuzzer)
target_link_libraries(parse_fuzz PRIVATE phpparser_testsupport)
# The comparer that the checks use is not under test here: left without
# coverage, it neither slows the runs nor steers the fuzzer.
target_compile_options(phpparser_testsupport PRIVATE -fno-sanitize=fuzzer-no-link)
