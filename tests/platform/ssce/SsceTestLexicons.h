#pragma once
// Lexicons for the engine's tests, written into a test's temporary folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QString>
#include <QStringList>

#include "platform/ssce/Ssce.h"
#include "platform/ssce/SsceLexiconFile.h"

namespace ssce_test {

// Debian's American English word list (wamerican), which scripts/install-deps.sh installs.
inline QStringList americanWords() {
  static const QStringList words = [] {
    QFile file(QStringLiteral(QUELDA_WORD_LIST));
    if (!file.open(QIODevice::ReadOnly)) return QStringList();
    return SsceLexiconFile::parseWordList(file.readAll());
  }();
  return words;
}

inline std::vector<SSCE_CHAR> engineString(const QString& text) {
  std::vector<SSCE_CHAR> units(text.utf16(), text.utf16() + text.size());
  units.push_back(0);
  return units;
}

// A session with the lexicons loaded (each a .clx file or a .tlx file), closed at the end.
class ScopedSsceSession {
 public:
  explicit ScopedSsceSession(const QStringList& lexiconPaths) : m_id(SSCE_OpenSession()) {
    for (const QString& path : lexiconPaths) {
      const SSCE_S16 lexicon = SSCE_OpenLex(m_id, QFile::encodeName(path).constData(), 0);
      EXPECT_GE(lexicon, 0) << path.toStdString();
    }
  }
  ~ScopedSsceSession() { SSCE_CloseSession(m_id); }
  ScopedSsceSession(const ScopedSsceSession&) = delete;
  ScopedSsceSession& operator=(const ScopedSsceSession&) = delete;

  SSCE_S16 id() const { return m_id; }
  void set(SSCE_U32 option, bool on) { SSCE_SetOption(m_id, option, on ? 1 : 0); }

  SSCE_S16 check(const QString& word) const {
    SSCE_CHAR replacement[81];
    return SSCE_CheckWord(m_id, engineString(word).data(), replacement, 81);
  }
  bool isRight(const QString& word) const { return check(word) == SSCE_OK_RSLT; }

  QStringList suggest(const QString& word, SSCE_S16 depth = 50, SSCE_S32 bufferSize = 1620,
                      SSCE_S16* result = nullptr) const {
    std::vector<SSCE_CHAR> buffer(size_t(bufferSize), 0xffff);
    SSCE_S16 scores[20] = {};
    const SSCE_S16 count = SSCE_Suggest(m_id, engineString(word).data(), depth, buffer.data(), bufferSize, scores, 20);
    if (result) *result = count;
    QStringList words;
    size_t start = 0;
    for (SSCE_S16 i = 0; i < count; ++i) {
      size_t end = start;
      while (buffer[end] != 0) ++end;
      words.append(QString(reinterpret_cast<const QChar*>(buffer.data() + start), qsizetype(end - start)));
      start = end + 1;
    }
    if (count >= 0) {
      EXPECT_EQ(buffer[start], 0) << "closing empty word";
    }
    return words;
  }

 private:
  SSCE_S16 m_id;
};

}  // namespace ssce_test
