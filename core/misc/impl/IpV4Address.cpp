#include "core/misc/IpV4Address.h"

#include <QStringList>

#include "core/prime/Scalars.h"

IpV4Address::IpV4Address(unsigned int value) : m_isNull(false), m_value(value) {}

QString IpV4Address::toHexString() const { return QStringLiteral("%1").arg(m_value, 8, 16, QLatin1Char('0')); }

IpV4Address IpV4Address::fromDotSeparatedString(const QString& text) {
  const QStringList parts = text.trimmed().split(QLatin1Char('.'), Qt::KeepEmptyParts);
  if (parts.size() != 4) return IpV4Address();
  unsigned int value = 0;
  for (const QString& part : parts) {
    unsigned char byte = 0;
    if (!Scalars::fromString(part, &byte)) return IpV4Address();
    value = (value << 8) | byte;
  }
  return IpV4Address(value);
}

QString IpV4Address::toDotSeparatedString(unsigned int value) {
  return QStringLiteral("%1.%2.%3.%4")
      .arg((value >> 24) & 0xFF)
      .arg((value >> 16) & 0xFF)
      .arg((value >> 8) & 0xFF)
      .arg(value & 0xFF);
}
