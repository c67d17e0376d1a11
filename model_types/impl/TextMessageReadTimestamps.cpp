#include "model_types/TextMessageReadTimestamps.h"

#include <QStringList>

#include "core/serialization/ByteArrayReader.h"
#include "core/serialization/ByteArrayWriter.h"

QByteArray TextMessageReadTimestamps::toByteArray() const {
  ByteArrayWriter writer;
  writer.reserve(m_readUtcMillisByUserId.size() * 16);
  for (auto it = m_readUtcMillisByUserId.cbegin(); it != m_readUtcMillisByUserId.cend(); ++it) {
    writer.writeInt64(it.key());
    writer.writeInt64(it.value());
  }
  return writer;
}

TextMessageReadTimestamps TextMessageReadTimestamps::fromByteArray(const QByteArray& bytes) {
  TextMessageReadTimestamps result;
  ByteArrayReader reader(&bytes);
  long long userId = 0;
  long long readUtcMillis = 0;
  while (reader.readInt64(&userId) && reader.readInt64(&readUtcMillis))
    result.insert(userId, readUtcMillis);
  return result;
}

QString TextMessageReadTimestamps::toString() const {
  QStringList entries;
  entries.reserve(m_readUtcMillisByUserId.size());
  for (auto it = m_readUtcMillisByUserId.cbegin(); it != m_readUtcMillisByUserId.cend(); ++it)
    entries.append(QString::number(it.key()) + QLatin1Char(':') + QString::number(it.value()));
  return QLatin1String("TextMessageReadTimestamps[") + entries.join(QLatin1String(", ")) + QLatin1Char(']');
}
