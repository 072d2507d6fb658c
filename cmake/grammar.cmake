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
    phpparser_path_from_compile_dir(_y ${y})
    list(APPEND _grammar_files_from_build ${_y})
  endforeach()
  phpparser_path_from_compile_dir(_actions_from_build ${PHPPARSER_GENERATED_DIR}/grammar_actions.cpp)
  set(PHPPARSER_GRAMMAR_OUTPUTS
    ${PHPPARSER_GENERATED_DIR}/grammar_tables.h
    ${PHPPARSER_GENERATED_DIR}/grammar_tables.cpp
    ${PHPPARSER_GENERATED_DIR}/grammar_actions.cpp
    ${PHPPARSER_GENERATED_DIR}/tokens.h)
  # One target, phpparser_grammar, owns the generator's rule, and whatever
  # needs its outputs depends on that target, so that no two builds of the
  # rule run at once. The generator leaves an output whose text is unchanged
  # as it was, time included, so that nothing compiled from it is compiled
  # again; the stamp records that it ran, so that the next build runs it only
  # after a .y file or the generator changes.
  set(PHPPARSER_GRAMMAR_STAMP ${CMAKE_CURRENT_BINARY_DIR}/grammar.stamp)
  add_custom_command(
    OUTPUT ${PHPPARSER_GRAMMAR_STAMP}
    BYPRODUCTS ${PHPPARSER_GRAMMAR_OUTPUTS} ${PHPPARSER_AUTOMATON_DUMP}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${PHPPARSER_GENERATED_DIR}
    COMMAND lalr
      --header ${PHPPARSER_GENERATED_DIR}/grammar_tables.h
      --tables ${PHPPARSER_GENERATED_DIR}/grammar_tables.cpp
      --actions ${_actions_from_build}
      --include parser/grammar_tables.h
      --tokens ${PHPPARSER_GENERATED_DIR}/tokens.h
      --dump ${PHPPARSER_AUTOMATON_DUMP}
      ${_grammar_files_from_build}
    COMMAND ${CMAKE_COMMAND} -E touch ${PHPPARSER_GRAMMAR_STAMP}
    WORKING_DIRECTORY ${PHPPARSER_COMPILE_DIR}
    DEPENDS lalr ${PHPPARSER_GRAMMAR_FILES}
    COMMENT "Generating the grammar's LALR(1) tables"
    VERBATIM)
  add_custom_target(phpparser_grammar DEPENDS ${PHPPARSER_GRAMMAR_STAMP})
  add_dependencies(phpparser phpparser_grammar)
  target_sources(phpparser PRIVATE ${PHPPARSER_GRAMMAR_OUTPUTS})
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
    # The automaton's dump that the check reads comes with the tables.
    add_dependencies(lalr_bison_check phpparser_grammar)
    add_test(NAME lalr_matches_bison
      COMMAND lalr_bison_check ${BISON_EXECUTABLE} ${PHPPARSER_AUTOMATON_DUMP}
        ${CMAKE_CURRENT_BINARY_DIR}/bison_check ${PHPPARSER_GRAMMAR_FILES})
  endif()
endif()
