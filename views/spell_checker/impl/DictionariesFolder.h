#pragma once
// The dictionaries that ship with the application: the folder "lex" in the resources folder, one
// subfolder per dictionary named after its language, holding ".dic" and ".aff" files (Hunspell) or
// ".clx" and ".tlx" files (SSCE).
#include <QList>
#include <QString>

#include "views/spell_checker/impl/DictionaryInfo.h"

namespace spell_checker_impl {

class DictionariesFolder {
 public:
  DictionariesFolder() = delete;

  // Absolute path, or empty when there is no dictionaries folder.
  static QString dictionariesFolderPathName();
  // One record per subfolder, in name order ignoring case; read from the disk on every call.
  static QList<DictionaryInfo> availableDictionaries();
  // Work to be done on the dictionaries before first use: none is needed.
  static void prepareDictionaries();

  // Tests and benchmarks use a folder of their own in place of the resources folder's; an empty
  // path returns to the usual search.
  static void setFolderPathNameOverride(const QString& path);
};

}  // namespace spell_checker_impl
