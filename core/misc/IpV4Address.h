#pragma once
// An IPv4 address as one 32-bit number, the first dotted part in the most significant byte.
#include <QString>

class IpV4Address {
 public:
  IpV4Address() = default;
  explicit IpV4Address(unsigned int value);

  bool isNull() const { return m_isNull; }
  unsigned int value() const { return m_value; }

  // Eight lower-case hexadecimal digits.
  QString toHexString() const;
  // Exactly four dot-separated numbers 0 to 255 (blanks at both ends allowed); null otherwise.
  static IpV4Address fromDotSeparatedString(const QString& text);
  static QString toDotSeparatedString(unsigned int value);

 private:
  bool m_isNull = true;
  unsigned int m_value = 0;
};
