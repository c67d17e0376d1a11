#pragma once
// Conversions between Qt strings and the SSCE engine's zero-terminated 16-bit strings, and the
// names of its error codes.
#include <QString>
#include <QStringList>

#include <memory>

namespace spell_checker_impl {

class SsceUtil {
 public:
  SsceUtil() = delete;

  // The string's UTF-16 units and a closing zero.
  static std::unique_ptr<unsigned short[]> to_SSCE_CHAR_Buffer(const QString& text);
  // The units before the first zero.
  static QString from_SSCE_CHAR_Buffer(const unsigned short* buffer);
  // The zero-terminated words one after the other, up to the first empty word; never reads past
  // bufferSize units, and a word cut off by the end of the buffer is dropped.
  static QStringList parseSuggestionBuffer(const unsigned short* buffer, int bufferSize);
  // "(code) NAME", or "(code) Unknown SSCE Error".
  static QString ssceErrorCodeToString(short code);
};

}  // namespace spell_checker_impl
