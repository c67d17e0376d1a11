#pragma once
// The user-visible texts of the spell checker's options, in the current display language.
class QString;

namespace spell_checker_impl {

class Msg {
 public:
  Msg() = delete;

  static const QString& spelling();
  static const QString& disable_instant_spelling_check();
  static const QString& languages();
  static const QString& choose_languages();
  static const QString& general_options();
  static const QString& case_sensitive();
  static const QString& split_hyphenated_words();
  static const QString& strip_possessives();
  static const QString& check_repeated_words();
  static const QString& ignore_upper_case_words();
  static const QString& ignore_capitalized_words();
  static const QString& ignore_mixed_case();
  static const QString& ignore_mixed_digits();
  static const QString& suggest_options();
  static const QString& suggest_split_words();
  static const QString& max_words_in_suggestion_list_colon();
  static const QString& language_dependent_options();
  static const QString& split_contracted_words();
  static const QString& split_words();
  static const QString& suggest_phonetic();
};

}  // namespace spell_checker_impl
