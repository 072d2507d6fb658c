# The fuzz target over Parse (Clang's libFuzzer, with AddressSanitizer and
# UndefinedBehaviorSanitizer): configure with CC=clang CXX=clang++
# -DPHPPARSER_FUZZ=ON.
add_executable(parse_fuzz ${CMAKE_CURRENT_SOURCE_DIR}/fuzz/parse_fuzz.cpp)
target_compile_options(parse_fuzz PRIVATE -fsanitize=fuzzer)
target_link_options(parse_fuzz PRIVATE -fsanitize=fuzzer)
target_link_libraries(parse_fuzz PRIVATE phpparser)
