// The engine's entry points: one process-wide table of sessions under one lock. A lexicon file
// is read with no lock held, so a large load on a worker thread never stalls checks elsewhere.
#include <QFile>
#include <QString>

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>

#include "platform/ssce/Ssce.h"
#include "platform/ssce/impl/SsceLexicon.h"
#include "platform/ssce/impl/SsceSession.h"

namespace {

using platform_ssce_impl::SsceLexicon;
using platform_ssce_impl::SsceSession;

constexpr int kMaxSessionCount = 32768;
constexpr int kDefaultSuggestionCount = 16;

class SessionTable {
 public:
  // Never destroyed: dictionaries that end with the process close their sessions during static
  // destruction, whose order is not ours to choose.
  static SessionTable& instance() {
    static SessionTable* const table = new SessionTable();
    return *table;
  }

  SSCE_S16 open() {
    std::lock_guard<std::mutex> lock(m_mutex);
    if (int(m_sessions.size()) >= kMaxSessionCount) return SSCE_OUT_OF_MEMORY_ERR;
    // Ids are handed out in turn, so that a closed session's id is not at once another session's.
    while (m_sessions.count(m_nextId)) m_nextId = SSCE_S16((m_nextId + 1) % kMaxSessionCount);
    const SSCE_S16 id = m_nextId;
    m_nextId = SSCE_S16((m_nextId + 1) % kMaxSessionCount);
    m_sessions.emplace(id, std::make_shared<SsceSession>());
    return id;
  }

  bool close(SSCE_S16 id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_sessions.erase(id) > 0;
  }

  // The session stays alive for the caller even when another thread closes it meanwhile.
  std::shared_ptr<SsceSession> find(SSCE_S16 id) {
    std::lock_guard<std::mutex> lock(m_mutex);
    const auto found = m_sessions.find(id);
    return found == m_sessions.end() ? nullptr : found->second;
  }

 private:
  std::mutex m_mutex;
  std::map<SSCE_S16, std::shared_ptr<SsceSession>> m_sessions;
  SSCE_S16 m_nextId = 0;
};

// The word, or a null string when it is longer than the engine checks.
QString wordFromEngineString(const SSCE_CHAR* word) {
  qsizetype length = 0;
  while (word[length] != 0) {
    if (length >= SSCE_MAX_WORD_LEN) return QString();
    ++length;
  }
  return QString(reinterpret_cast<const QChar*>(word), length);
}

}  // namespace

extern "C" {

SSCE_S16 SSCE_OpenSession() { return SessionTable::instance().open(); }

SSCE_S16 SSCE_CloseSession(SSCE_S16 sessionId) {
  return SessionTable::instance().close(sessionId) ? 0 : SSCE_BAD_SESSION_ID_ERR;
}

SSCE_S16 SSCE_OpenLex(SSCE_S16 sessionId, const char* fileName, SSCE_S32 /*memoryBudget*/) {
  if (!SessionTable::instance().find(sessionId)) return SSCE_BAD_SESSION_ID_ERR;
  if (!fileName) return SSCE_FILE_NOT_FOUND_ERR;
  std::shared_ptr<const SsceLexicon> lexicon;
  const SSCE_S16 result = SsceLexicon::load(QFile::decodeName(fileName), &lexicon);
  if (result < 0) return result;
  const std::shared_ptr<SsceSession> session = SessionTable::instance().find(sessionId);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  return session->addLexicon(std::move(lexicon));
}

SSCE_S32 SSCE_SetOption(SSCE_S16 sessionId, SSCE_U32 option, SSCE_U32 value) {
  const std::shared_ptr<SsceSession> session = SessionTable::instance().find(sessionId);
  return session ? session->setOption(option, value != 0) : SSCE_BAD_SESSION_ID_ERR;
}

SSCE_S32 SSCE_GetOption(SSCE_S16 sessionId, SSCE_U32 option) {
  const std::shared_ptr<SsceSession> session = SessionTable::instance().find(sessionId);
  return session ? session->option(option) : SSCE_BAD_SESSION_ID_ERR;
}

SSCE_S16 SSCE_CheckWord(SSCE_S16 sessionId, const SSCE_CHAR* word, SSCE_CHAR* replacement,
                        SSCE_S32 replacementSize) {
  if (replacement && replacementSize > 0) replacement[0] = 0;
  const std::shared_ptr<SsceSession> session = SessionTable::instance().find(sessionId);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  if (!word) return SSCE_INVALID_WORD_ERR;
  const QString text = wordFromEngineString(word);
  if (text.isNull()) return SSCE_INVALID_WORD_ERR;
  return session->checkWord(text) ? SSCE_OK_RSLT : SSCE_MISSPELLED_WORD_RSLT;
}

SSCE_S16 SSCE_Suggest(SSCE_S16 sessionId, const SSCE_CHAR* word, SSCE_S16 depth, SSCE_CHAR* suggestions,
                      SSCE_S32 suggestionsSize, SSCE_S16* scores, SSCE_S16 scoresSize) {
  const std::shared_ptr<SsceSession> session = SessionTable::instance().find(sessionId);
  if (!session) return SSCE_BAD_SESSION_ID_ERR;
  if (!word) return SSCE_INVALID_WORD_ERR;
  if (!suggestions || suggestionsSize < 1) return SSCE_BUFFER_TOO_SMALL_ERR;
  const QString text = wordFromEngineString(word);
  const int maxCount = scores && scoresSize > 0 ? scoresSize : kDefaultSuggestionCount;
  const auto found = text.isEmpty() ? QList<platform_ssce_impl::SsceSuggestion>()
                                    : session->suggest(text, depth, maxCount);
  SSCE_S32 position = 0;
  SSCE_S16 count = 0;
  for (const auto& suggestion : found) {
    const SSCE_S32 length = SSCE_S32(suggestion.word.size());
    // Room for the word, its zero and the closing empty word.
    if (position + length + 2 > suggestionsSize) return SSCE_BUFFER_TOO_SMALL_ERR;
    std::copy_n(reinterpret_cast<const SSCE_CHAR*>(suggestion.word.utf16()), length, suggestions + position);
    position += length;
    suggestions[position++] = 0;
    if (scores && count < scoresSize) scores[count] = SSCE_S16(suggestion.score);
    ++count;
  }
  suggestions[position] = 0;
  return count;
}

}  // extern "C"
