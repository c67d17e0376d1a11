#pragma once
// The user's own words, kept in one UTF-8 file per user account, shared by all profiles: one word a
// line, every line ended by CR LF.
#include <QSet>
#include <QString>
#include <QStringList>

namespace spell_checker_impl {

class UserDictionary {
 public:
  // Loads the file.
  UserDictionary();

  // "user_dictionaries/user-dict.dic" in the application's data folder; the folder is made, and
  // a file of an earlier version in the home folder is copied there, when missing.
  static QString dictFilePathName();

  // Appends the file's lines, empty ones included.
  void loadFromFile();
  // Writes the words into the file as it is now: its lines stay, ours that it lacks are appended.
  // Nothing is written when the file cannot be read, so that no word of it is lost.
  void saveToFile() const;

  bool containsWord(const QString& word) const;
  // Adds a word that is not yet known and saves.
  void addWord(const QString& word);

  const QStringList& words() const { return m_words; }

 private:
  QStringList m_words;
  // The same words, for the check of every word typed.
  QSet<QString> m_wordSet;
};

}  // namespace spell_checker_impl
