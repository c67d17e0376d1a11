# Checking a 10,000-word text through SpellChecker (tokenizer, session, English and German
# Hunspell dictionaries), as a ratio to raw Hunspell::spell on the same words.
if(TARGET views_spell_checker)
  quelda_executable(spell_checker_bench
    SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SpellCheckerBench.cpp
    DEPS views_spell_checker config Qt6::Core PkgConfig::HUNSPELL benchmark::benchmark)
  add_dependencies(spell_checker_bench spell_checker_dictionaries)
endif()
