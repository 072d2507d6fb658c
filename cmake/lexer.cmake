# The lexer's matchers: re2c generates scanner.cpp from parser/scanner.re at
# build time (Unicode letters and digits from re2c's
# unicode_categories.re).
find_program(RE2C_EXECUTABLE re2c REQUIRED)
get_filename_component(_re2c_bin_dir ${RE2C_EXECUTABLE} DIRECTORY)
find_path(RE2C_STDLIB_DIR unicode_categories.re
  HINTS ${_re2c_bin_dir}/../share/re2c/stdlib
  PATHS /usr/share/re2c/stdlib /usr/local/share/re2c/stdlib
  REQUIRED)

set(PHPPARSER_SCANNER_RE ${CMAKE_CURRENT_SOURCE_DIR}/parser/scanner.re)
set(PHPPARSER_SCANNER_CPP ${CMAKE_CURRENT_BINARY_DIR}/generated/parser/scanner.cpp)
# The scanner has no date, and its #line directives name the .re and the
# scanner itself by their paths from where the library is compiled: it is
# the same file from any checkout path, while the real build folder (links
# resolved) stands at the same place relative to the real checkout. re2c
# writes its output through a temporary file of mode 0600; cmake/re2c.cmake
# rewrites it as a new file, with the mode of the other generated sources.
phpparser_path_from_compile_dir(_scanner_re_from_build ${PHPPARSER_SCANNER_RE})
phpparser_path_from_compile_dir(_scanner_cpp_from_build ${PHPPARSER_SCANNER_CPP})
add_custom_command(
  OUTPUT ${PHPPARSER_SCANNER_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated/parser
  COMMAND ${CMAKE_COMMAND} -DRE2C=${RE2C_EXECUTABLE} -DRE2C_STDLIB_DIR=${RE2C_STDLIB_DIR}
          -DINPUT=${_scanner_re_from_build} -DOUTPUT=${_scanner_cpp_from_build}
          -P ${CMAKE_CURRENT_SOURCE_DIR}/cmake/re2c.cmake
  WORKING_DIRECTORY ${PHPPARSER_COMPILE_DIR}
  MAIN_DEPENDENCY ${PHPPARSER_SCANNER_RE}
  DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/cmake/re2c.cmake
  COMMENT "Generating the lexer's matchers with re2c"
  VERBATIM)
target_sources(phpparser PRIVATE ${PHPPARSER_SCANNER_CPP})
