/*
 * Answers word checks and suggestions through a Hunspell engine, converting between QString and
 * the 8-bit encoding the dictionary declares. The constructor loads the engine first and then
 * picks the codec, since the encoding is known only from the loaded files. Both queries need
 * engine and codec; if either is missing, words are reported invalid and no suggestions are made.
 */
#include "views/spell_checker/impl/HunspellDictionary.h"

#include <QDebug>
#include <QTextCodec>

#include <hunspell/hunspell.hxx>

namespace spell_checker_impl {

namespace {

struct EncodingName {
  const char* declared;
  const char* codec;
};

// Left is the name a dictionary declares, right the name Qt's codec lookup is given. The declared
// name is upper-cased before an exact comparison, so entries on the left must be in upper case.
const EncodingName kCodecNames[] = {
    {"ISO8859-1", "ISO 8859-1"},   {"UTF-8", "UTF-8"},           {"KOI8-R", "KOI8-R"},
    {"ISO8859-15", "ISO 8859-15"}, {"ISO8859-14", "ISO 8859-14"}, {"ISO8859-13", "ISO 8859-13"},
    {"ISO8859-2", "ISO 8859-2"},   {"ISO8859-7", "ISO 8859-7"},   {"MICROSOFT-CP1251", "Windows-1251"},
    {"TIS620-2533", "TIS-620"},
};

const QString kRomanianDictionaryName = QStringLiteral("Romanian");

// Romanian is written with comma-below letters; the cedilla forms typed by older keyboards are
// looked up as those.
QString withRomanianCommaBelowLetters(QString word) {
  word.replace(QChar(0x0163), QChar(0x021b));
  word.replace(QChar(0x015f), QChar(0x0219));
  return word;
}

}  // namespace

HunspellDictionary::HunspellDictionary(const DictionaryKey& key)
    : Dictionary(key), m_bCaseSensitive(key.m_bCaseSensitive) {
  try {
    // Hunspell takes the affix file first and the word list second, the reverse of the key's main
    // and additional order.
    m_hunspell = std::make_unique<Hunspell>(m_key.m_additionalFilePathName.toLocal8Bit().constData(),
                                            m_key.m_dictFilePathName.toLocal8Bit().constData());
  } catch (...) {
    qCritical() << "Can't create Hunspell instance";
    m_hunspell.reset();
  }
  if (m_hunspell) {
    const QString codecName = getCodecName();
    // Qt owns the codec, so it is not deleted here; an unknown name gives null.
    if (!codecName.isEmpty()) m_codec = QTextCodec::codecForName(codecName.toLatin1());
  }
}

HunspellDictionary::~HunspellDictionary() = default;

QString HunspellDictionary::getCodecName() const {
  if (!m_hunspell) return QString();
  const QString declared = QString::fromUtf8(m_hunspell->get_dic_encoding()).toUpper();
  for (const EncodingName& name : kCodecNames) {
    if (declared == QLatin1String(name.declared)) return QLatin1String(name.codec);
  }
  qCritical().noquote() << QStringLiteral("Unsupported dictionary encoding: encoding - ") + declared;
  return QString();
}

bool HunspellDictionary::isWordValid(const QString& word) const {
  if (!m_hunspell || !m_codec) return false;
  // Hunspell normally accepts an all-capitals spelling of a capitalised entry, so upper-casing
  // makes the check ignore case: "paris" becomes "PARIS" and passes on the entry "Paris". With
  // case sensitivity on, "paris" is looked up as typed.
  QString lookedUp = m_bCaseSensitive ? word : word.toUpper();
  if (m_key.m_name == kRomanianDictionaryName) lookedUp = withRomanianCommaBelowLetters(lookedUp);
  return m_hunspell->spell(m_codec->fromUnicode(lookedUp).toStdString());
}

QStringList HunspellDictionary::createSuggestionList(const QString& word) const {
  if (!m_hunspell || !m_codec) return {};
  // The word goes in as typed, not upper-cased as in isWordValid, since its case influences the
  // case of the suggestions.
  const std::vector<std::string> suggestions = m_hunspell->suggest(m_codec->fromUnicode(word).toStdString());
  QStringList result;
  result.reserve(qsizetype(suggestions.size()));
  for (const std::string& suggestion : suggestions) result.append(m_codec->toUnicode(suggestion.c_str()));
  return result;
}

}  // namespace spell_checker_impl
