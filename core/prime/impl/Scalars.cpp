/*
 * Parses integers in the widest type of the same signedness, checks the value against the limits
 * of the target type and only then narrows it. The integer overloads differ just in the type they
 * pass to one of two templates, while float and double rely on Qt's own conversion.
 */
#include "core/prime/Scalars.h"

#include <QString>

#include <limits>

namespace {

// Tested before Qt sees the base, so that 1 or 37 gives false.
bool isValidBase(int base) {
  return base == 0 || (base >= 2 && base <= 36);
}

// QString's integer parsing is the C locale one: blanks at both ends are ignored, group
// separators rejected.
template <typename T>
bool readSigned(const QString& text, T* out, int base) {
  if (!isValidBase(base))
    return false;
  bool ok = false;
  const qlonglong value = text.toLongLong(&ok, base);
  // Narrowing first would hide an overflow: for signed char, "200" parses as 200, exceeds 127 and
  // is refused. Text too large even for 64 bits is caught by ok.
  if (!ok || value < std::numeric_limits<T>::min() || value > std::numeric_limits<T>::max())
    return false;
  *out = static_cast<T>(value);
  return true;
}

template <typename T>
bool readUnsigned(const QString& text, T* out, int base) {
  if (!isValidBase(base))
    return false;
  // A minus sign is refused outright, "-0" included.
  if (text.trimmed().startsWith(QLatin1Char('-')))
    return false;
  bool ok = false;
  const qulonglong value = text.toULongLong(&ok, base);
  // No lower limit is needed, since a minus sign has already been refused. For unsigned char "255"
  // passes and "256" does not.
  if (!ok || value > std::numeric_limits<T>::max())
    return false;
  *out = static_cast<T>(value);
  return true;
}

}  // namespace

bool Scalars::fromString(const QString& text, signed char* out, int base) { return readSigned(text, out, base); }
bool Scalars::fromString(const QString& text, unsigned char* out, int base) { return readUnsigned(text, out, base); }
bool Scalars::fromString(const QString& text, short* out, int base) { return readSigned(text, out, base); }
bool Scalars::fromString(const QString& text, unsigned short* out, int base) { return readUnsigned(text, out, base); }
bool Scalars::fromString(const QString& text, int* out, int base) { return readSigned(text, out, base); }
bool Scalars::fromString(const QString& text, unsigned int* out, int base) { return readUnsigned(text, out, base); }
bool Scalars::fromString(const QString& text, long long* out, int base) { return readSigned(text, out, base); }
bool Scalars::fromString(const QString& text, unsigned long long* out, int base) { return readUnsigned(text, out, base); }

// long is a type of its own even where it is as wide as int or long long, so it needs its own
// overloads. Its range follows the platform: "3000000000" fits on LP64 but not on Windows.
bool Scalars::fromString(const QString& text, long* out, int base) { return readSigned(text, out, base); }
bool Scalars::fromString(const QString& text, unsigned long* out, int base) { return readUnsigned(text, out, base); }

bool Scalars::fromString(const QString& text, float* out) {
  bool ok = false;
  // Overflow of float itself clears ok, so "1e39" fails here although the double overload reads
  // it.
  const float value = text.toFloat(&ok);
  if (!ok)
    return false;
  *out = value;
  return true;
}

bool Scalars::fromString(const QString& text, double* out) {
  bool ok = false;
  const double value = text.toDouble(&ok);
  if (!ok)
    return false;
  *out = value;
  return true;
}
