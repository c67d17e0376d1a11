#pragma once
// The failure form shared by the fuzz checks of text parsers: a check returns an empty text when
// every property held, or what failed first, with its line.
#include <QString>

#define FUZZ_CHECK(condition, what)                                                  \
  do {                                                                               \
    if (!(condition)) {                                                              \
      return QStringLiteral("%1 (line %2)").arg(QLatin1String(what)).arg(__LINE__); \
    }                                                                                \
  } while (false)

// Returns the error of a nested check, if any.
#define FUZZ_CHECK_NESTED(expression)        \
  do {                                       \
    const QString nestedError = (expression); \
    if (!nestedError.isEmpty()) {            \
      return nestedError;                    \
    }                                        \
  } while (false)

namespace fuzz_text {

// The text an input stands for: UTF-8, or, after a first byte 0xFF, UTF-16 in little-endian order,
// which also reaches lone surrogates and other units that no valid UTF-8 gives.
inline QString textOf(const QByteArray& input) {
  if (input.startsWith('\xFF')) {
    const QByteArray units = input.mid(1);
    return QString(reinterpret_cast<const QChar*>(units.constData()), units.size() / 2);
  }
  return QString::fromUtf8(input);
}

}  // namespace fuzz_text
