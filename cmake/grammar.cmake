# The grammar's LALR(1) tables: the generator in tools/lalr is built first and
# run on parser/grammar/*.y, read in file-name order; the tables and the
# actions it writes are compiled into the library, and the header of the
# token codes it writes (parser/tokens.h) is included by the lexer, the
# driver and the tests.

set(LALR_SOURCES
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/lalr/grammar.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/lalr/automaton.cpp
  ${CMAKE_CURRENT_SOURCE_DIR}/tools/lalr/emit.cpp)
add_library(lalr_core STATIC ${LALR_SOURCES})
target_include_directories(lalr_core PUBLIC ${CMAKE_CURRENT_SOURCE_DIR}/tools/lalr)
add_executable(lalr ${CMAKE_CURRENT_SOURCE_DIR}/tools/lalr/main.cpp)
target_link_libraries(lalr PRIVATE lalr_core)

file(GLOB PHPPARSER_GRAMMAR_FILES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/parser/grammar/*.y)
list(SORT PHPPARSER_GRAMMAR_FILES)
set(PHPPARSER_GENERATED_DIR ${CMAKE_CURRENT_BINARY_DIR}/generated/parser)
set(PHPPARSER_AUTOMATON_DUMP ${CMAKE_CURRENT_BINARY_DIR}/generated/grammar_automaton.txt)

if(PHPPARSER_GRAMMAR_FILES)
  # The actions' #line directives name the .y files and the actions' source
  # by the paths the generator is given: from where the library is compiled.
  set(_grammar_files_from_build "")
  foreach(y IN LISTS PHPPARSER_GRAMMAR_FILES)
    file(RELATIVE_PATH _y ${PHPPARSER_COMPILE_DIR} ${y})
    list(APPEND _grammar_files_from_build ${_y})
  endforeach()
  file(RELATIVE_PATH _actions_from_build ${PHPPARSER_COMPILE_DIR} ${PHPPARSER_GENERATED_DIR}/grammar_actions.cpp)
  add_custom_command(
    OUTPUT ${PHPPARSER_GENERATED_DIR}/grammar_tables.h
           ${PHPPARSER_GENERATED_DIR}/grammar_tables.cpp
           ${PHPPARSER_GENERATED_DIR}/grammar_actions.cpp
           ${PHPPARSER_GENERATED_DIR}/tokens.h
           ${PHPPARSER_AUTOMATON_DUMP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PHPPARSER_GENERATED_DIR}
    COMMAND lalr
      --header ${PHPPARSER_GENERATED_DIR}/grammar_tables.h
      --tables ${PHPPARSER_GENERATED_DIR}/grammar_tables.cpp
      --actions ${_actions_from_build}
      --include parser/grammar_tables.h
      --tokens ${PHPPARSER_GENERATED_DIR}/tokens.h
      --dump ${PHPPARSER_AUTOMATON_DUMP}
      ${_grammar_files_from_build}
    WORKING_DIRECTORY ${PHPPARSER_COMPILE_DIR}
    DEPENDS lalr ${PHPPARSER_GRAMMAR_FILES}
    COMMENT "Generating the grammar's LALR(1) tables"
    VERBATIM)
  target_sources(phpparser PRIVATE
    ${PHPPARSER_GENERATED_DIR}/grammar_tables.h
    ${PHPPARSER_GENERATED_DIR}/grammar_tables.cpp
    ${PHPPARSER_GENERATED_DIR}/grammar_actions.cpp
    ${PHPPARSER_GENERATED_DIR}/tokens.h)
endif()

if(PHPPARSER_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
  add_executable(lalr_test ${CMAKE_CURRENT_SOURCE_DIR}/tools/lalr/lalr_test.cpp)
  target_link_libraries(lalr_test PRIVATE lalr_core GTest::gtest GTest::gtest_main)
  target_compile_definitions(lalr_test PRIVATE
    LALR_GRAMMAR_DIR="${CMAKE_CURRENT_SOURCE_DIR}/parser/grammar")
  gtest_discover_tests(lalr_test DISCOVERY_MODE PRE_TEST)

  # The independent check: bison builds the automaton of the same grammar,
  # which must match the generator's state by state.
  find_program(BISON_EXECUTABLE bison REQUIRED)
  add_executable(lalr_bison_check ${CMAKE_CURRENT_SOURCE_DIR}/tools/lalr/bison_check.cpp)
  if(PHPPARSER_GRAMMAR_FILES AND BISON_EXECUTABLE)
    add_custom_target(grammar_automaton_dump ALL DEPENDS ${PHPPARSER_AUTOMATON_DUMP})
    add_test(NAME lalr_matches_bison
      COMMAND lalr_bison_check ${BISON_EXECUTABLE} ${PHPPARSER_AUTOMATON_DUMP}
        ${CMAKE_CURRENT_BINARY_DIR}/bison_check ${PHPPARSER_GRAMMAR_FILES})
  endif()
endif()
