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
add_custom_command(
  OUTPUT ${PHPPARSER_SCANNER_CPP}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_CURRENT_BINARY_DIR}/generated/parser
  COMMAND ${RE2C_EXECUTABLE} -W -b -I ${RE2C_STDLIB_DIR}
          -o ${PHPPARSER_SCANNER_CPP} ${PHPPARSER_SCANNER_RE}
  MAIN_DEPENDENCY ${PHPPARSER_SCANNER_RE}
  COMMENT "Generating the lexer's matchers with re2c"
  VERBATIM)
target_sources(phpparser PRIVATE ${PHPPARSER_SCANNER_CPP})
