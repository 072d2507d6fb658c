# The string-literal test executable: its own entry point, which hands its
# tests to the runner and exits with the runner's status.
add_executable(node_scalar_string_test
  ${CMAKE_CURRENT_SOURCE_DIR}/test/node/scalar/node_scalar_string_test.cpp)
target_link_libraries(node_scalar_string_test PRIVATE phpparser_testsupport GTest::gtest)
gtest_discover_tests(node_scalar_string_test DISCOVERY_MODE PRE_TEST)
