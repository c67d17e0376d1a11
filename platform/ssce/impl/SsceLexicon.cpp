/*
 * Turns a word list file into a lexicon that does not change afterwards. Loading picks the parser
 * by the file's ending, and the constructor fills two vectors for walking by index and two hash
 * sets for lookups. Sound-alike keys wait until they are first asked for.
 */
#include "platform/ssce/impl/SsceLexicon.h"

#include <QFile>
#include <QFileInfo>

#include "platform/ssce/SsceLexiconFile.h"
#include "platform/ssce/impl/SsceSoundAlike.h"

namespace platform_ssce_impl {

// Sets *lexicon only on success, where it returns 0; on an error the caller's pointer is left as
// it was.
SSCE_S16 SsceLexicon::load(const QString& path, std::shared_ptr<const SsceLexicon>* lexicon) {
  if (path.isEmpty() || !QFileInfo(path).isFile()) {
    return SSCE_FILE_NOT_FOUND_ERR;
  }
  const QString lowerPath = path.toLower();
  const bool isCompressed = lowerPath.endsWith(QLatin1String(".clx"));
  if (!isCompressed && !lowerPath.endsWith(QLatin1String(".tlx"))) {
    return SSCE_UNKNOWN_LEX_FORMAT_ERR;
  }
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) {
    return SSCE_FILE_OPEN_ERR;
  }
  const QByteArray data = file.readAll();
  if (file.error() != QFileDevice::NoError) {
    return SSCE_FILE_READ_ERR;
  }
  QStringList words;
  if (isCompressed) {
    if (!SsceLexiconFile::decodeCompressed(data, &words)) {
      return SSCE_UNKNOWN_LEX_FORMAT_ERR;
    }
  } else {
    words = SsceLexiconFile::parseWordList(data);
  }
  *lexicon = std::make_shared<const SsceLexicon>(words);
  return 0;
}

SsceLexicon::SsceLexicon(const QStringList& words) {
  m_words.reserve(size_t(words.size()));
  m_foldedWords.reserve(size_t(words.size()));
  m_exact.reserve(words.size());
  m_folded.reserve(words.size());
  for (const QString& word : words) {
    // Skipped before either vector grows, so that an index means the same word in both, and in the
    // sound-alike keys.
    if (word.isEmpty()) continue;
    const QString folded = word.toLower();
    m_words.push_back(word);
    m_foldedWords.push_back(folded);
    m_exact.insert(word);
    m_folded.insert(folded);
  }
}

const std::vector<QString>& SsceLexicon::soundAlikeKeys() const {
  // Threads that arrive during the first build wait for it, then read the finished vector without
  // a lock.
  std::call_once(m_keysOnce, [this] {
    m_soundAlikeKeys.reserve(m_foldedWords.size());
    for (const QString& folded : m_foldedWords) m_soundAlikeKeys.push_back(soundAlikeKey(folded));
  });
  return m_soundAlikeKeys;
}

}  // namespace platform_ssce_impl
