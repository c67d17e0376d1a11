#include "views/spell_checker/impl/SsceDictionary.h"

#include <QDebug>

#include <memory>

#include "platform/ssce/Ssce.h"
#include "views/spell_checker/impl/SsceUtil.h"

namespace spell_checker_impl {

namespace {

constexpr SSCE_S32 kReplacementBufferSize = 81;
constexpr SSCE_S32 kSuggestionBufferSize = 1620;
constexpr SSCE_S16 kScoreCount = 20;
constexpr SSCE_S16 kSuggestionDepth = 50;

struct SsceOption {
  SSCE_U32 bit;
  bool (*value)(const DictionaryKey&);
};

// In the order they are set.
const SsceOption kSsceOptions[] = {
    {SSCE_CASE_SENSITIVE_OPT, [](const DictionaryKey& key) { return key.m_bCaseSensitive; }},
    {SSCE_RESERVED_OPT_20000, [](const DictionaryKey&) { return false; }},
    {SSCE_RESERVED_OPT_40000, [](const DictionaryKey&) { return false; }},
    {SSCE_RESERVED_OPT_80000, [](const DictionaryKey&) { return true; }},
    {SSCE_SUGGEST_TYPOGRAPHICAL_OPT, [](const DictionaryKey& key) { return !key.m_bSuggestPhonetic; }},
    {SSCE_SUGGEST_PHONETIC_OPT, [](const DictionaryKey& key) { return key.m_bSuggestPhonetic; }},
    {SSCE_SUGGEST_SPLIT_WORDS_OPT, [](const DictionaryKey& key) { return key.m_bSuggestSplitWords; }},
    {SSCE_SPLIT_CONTRACTED_WORDS_OPT, [](const DictionaryKey& key) { return key.m_bSplitContractedWords; }},
    {SSCE_SPLIT_WORDS_OPT, [](const DictionaryKey& key) { return key.m_bSplitWords; }},
};

}  // namespace

SsceDictionary::SsceDictionary(const DictionaryKey& key) : Dictionary(key) {
  const SSCE_S16 session = SSCE_OpenSession();
  if (session < 0) {
    qCritical().noquote() << "SSCE_OpenSession() failed;" << SsceUtil::ssceErrorCodeToString(session);
    return;
  }
  const SSCE_S16 textLexicon = SSCE_OpenLex(session, m_key.m_additionalFilePathName.toLocal8Bit().constData(), 0);
  if (textLexicon < 0) {
    qWarning().noquote() << "Can't load text lexicon file:" << m_key.m_additionalFilePathName << "; error:"
                         << SsceUtil::ssceErrorCodeToString(textLexicon);
  }
  const SSCE_S16 compressedLexicon = SSCE_OpenLex(session, m_key.m_dictFilePathName.toLocal8Bit().constData(), 0);
  if (compressedLexicon < 0) {
    qCritical().noquote() << "Can't load dict file:" << m_key.m_dictFilePathName << "; error:"
                          << SsceUtil::ssceErrorCodeToString(compressedLexicon);
    SSCE_CloseSession(session);
    return;
  }
  m_sessionId = session;
  for (const SsceOption& option : kSsceOptions) SSCE_SetOption(m_sessionId, option.bit, option.value(m_key) ? 1 : 0);
}

SsceDictionary::~SsceDictionary() {
  if (m_sessionId >= 0) SSCE_CloseSession(m_sessionId);
}

bool SsceDictionary::isWordValid(const QString& word) const {
  return m_sessionId >= 0 && isWordValidNative(word);
}

QStringList SsceDictionary::createSuggestionList(const QString& word) const {
  if (m_sessionId < 0) return {};
  return createSuggestionListNative(word);
}

bool SsceDictionary::isWordValidNative(const QString& word) const {
  const std::unique_ptr<unsigned short[]> text = SsceUtil::to_SSCE_CHAR_Buffer(word);
  const auto replacement = std::make_unique<SSCE_CHAR[]>(size_t(kReplacementBufferSize));
  return SSCE_CheckWord(m_sessionId, text.get(), replacement.get(), kReplacementBufferSize) == SSCE_OK_RSLT;
}

QStringList SsceDictionary::createSuggestionListNative(const QString& word) const {
  const std::unique_ptr<unsigned short[]> text = SsceUtil::to_SSCE_CHAR_Buffer(word);
  const auto scores = std::make_unique<SSCE_S16[]>(size_t(kScoreCount));
  const auto suggestions = std::make_unique<SSCE_CHAR[]>(size_t(kSuggestionBufferSize));
  const SSCE_S16 result = SSCE_Suggest(m_sessionId, text.get(), kSuggestionDepth, suggestions.get(),
                                       kSuggestionBufferSize, scores.get(), kScoreCount);
  // On an error the buffer may lack its closing empty word: nothing in it is trusted.
  if (result < 0) return {};
  return SsceUtil::parseSuggestionBuffer(suggestions.get(), kSuggestionBufferSize);
}

}  // namespace spell_checker_impl
