#pragma once
// The record of one dictionary found in the dictionaries folder.
#include <QHashFunctions>
#include <QString>

namespace spell_checker_impl {

class DictionaryInfo {
 public:
  enum DictionaryType : qint32 {
    Ssce = 0,
    Hunspell = 1,
  };

  DictionaryInfo() = default;
  DictionaryInfo(const QString& name, const QString& dictFilePathName, const QString& additionalFilePathName,
                 DictionaryType type);

  static QString typeName(DictionaryType type);

  size_t hashCode(size_t seed) const;
  QString toString() const;

  bool operator==(const DictionaryInfo& other) const;
  bool operator!=(const DictionaryInfo& other) const { return !(*this == other); }

  bool m_isNull = true;
  // The folder's name, shown as the language and stored in the settings.
  QString m_name;
  // The ".dic" word list of a Hunspell dictionary, the ".clx" lexicon of an SSCE one.
  QString m_dictFilePathName;
  // The ".aff" affix file of a Hunspell dictionary, the ".tlx" lexicon of an SSCE one.
  QString m_additionalFilePathName;
  DictionaryType m_type = Ssce;
};

inline size_t qHash(const DictionaryInfo& info, size_t seed = 0) { return info.hashCode(seed); }

}  // namespace spell_checker_impl
