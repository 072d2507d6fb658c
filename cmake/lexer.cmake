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
# The scanner is the same file in every build directory: no date, and its
# #line directives name the .re by its absolute path (the same for every build
# of this source tree) and the scanner itself by its path from the top of the
# build directory, where Ninja runs the compiler.
file(RELATIVE_PATH _scanner_cpp_from_build ${CMAKE_BINARY_DIR} ${PHPPARSER_SCANNER_CPP})
add_custom_command(
  OUTPUT ${PHPPARSER_SCANNER_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated/parser
  COMMAND ${RE2C_EXECUTABLE} -W -b --no-generation-date -I ${RE2C_STDLIB_DIR}
          -o ${_scanner_cpp_from_build} ${PHPPARSER_SCANNER_RE}
  WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
  MAIN_DEPENDENCY ${PHPPARSER_SCANNER_RE}
  COMMENT "Generating the lexer's matchers with re2c"
  VERBATIM)
target_sources(phpparser PRIVATE ${PHPPARSER_SCANNER_CPP})
