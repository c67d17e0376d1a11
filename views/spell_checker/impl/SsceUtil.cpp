#include "views/spell_checker/impl/SsceUtil.h"

#include <algorithm>

namespace spell_checker_impl {

namespace {

struct SsceErrorName {
  short code;
  const char* name;
};

const SsceErrorName kSsceErrorNames[] = {
    {-2, "SSCE_BAD_SESSION_ID_ERR"},    {-3, "SSCE_WORD_NOT_FOUND_ERR"},
    {-4, "SSCE_FILE_NOT_FOUND_ERR"},    {-6, "SSCE_UNKNOWN_ACTION_ERR"},
    {-7, "SSCE_BAD_LEXICON_ID_ERR"},    {-8, "SSCE_BUFFER_TOO_SMALL_ERR"},
    {-9, "SSCE_READ_ONLY_LEXICON_ERR"}, {-12, "SSCE_OUT_OF_MEMORY_ERR"},
    {-13, "SSCE_UNSUPPORTED_ACTION_ERR"}, {-14, "SSCE_LEXICON_EXISTS_ERR"},
    {-16, "SSCE_BAD_BLOCK_ID_ERR"},     {-17, "SSCE_CANCEL_ERR"},
    {-19, "SSCE_INVALID_WORD_ERR"},     {-20, "SSCE_WORD_OUT_OF_SEQUENCE_ERR"},
    {-22, "SSCE_FILE_READ_ERR"},        {-23, "SSCE_FILE_WRITE_ERR"},
    {-24, "SSCE_FILE_OPEN_ERR"},        {-25, "SSCE_BUSY_ERR"},
    {-26, "SSCE_UNKNOWN_LEX_FORMAT_ERR"},
};

}  // namespace

std::unique_ptr<unsigned short[]> SsceUtil::to_SSCE_CHAR_Buffer(const QString& text) {
  auto buffer = std::make_unique<unsigned short[]>(size_t(text.size()) + 1);
  std::copy_n(reinterpret_cast<const unsigned short*>(text.utf16()), text.size(), buffer.get());
  buffer[size_t(text.size())] = 0;
  return buffer;
}

QString SsceUtil::from_SSCE_CHAR_Buffer(const unsigned short* buffer) {
  qsizetype length = 0;
  while (buffer[length] != 0) ++length;
  return QString(reinterpret_cast<const QChar*>(buffer), length);
}

QStringList SsceUtil::parseSuggestionBuffer(const unsigned short* buffer, int bufferSize) {
  QStringList words;
  int start = 0;
  while (start < bufferSize && buffer[start] != 0) {
    int end = start;
    while (end < bufferSize && buffer[end] != 0) ++end;
    if (end == bufferSize) break;  // no closing zero inside the buffer
    words.append(QString(reinterpret_cast<const QChar*>(buffer + start), end - start));
    start = end + 1;
  }
  return words;
}

QString SsceUtil::ssceErrorCodeToString(short code) {
  const auto* found = std::find_if(std::begin(kSsceErrorNames), std::end(kSsceErrorNames),
                                   [code](const SsceErrorName& entry) { return entry.code == code; });
  const QString name = found != std::end(kSsceErrorNames) ? QLatin1String(found->name)
                                                          : QStringLiteral("Unknown SSCE Error");
  return QStringLiteral("(%1) %2").arg(code).arg(name);
}

}  // namespace spell_checker_impl
