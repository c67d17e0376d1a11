#include "model_types/TextMessageReadTimestamps.h"

#include <QStringList>
#include <QtEndian>

#include <map>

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

TextMessageReadTimestamps TextMessageReadTimestamps::fromByteArray(QByteArrayView bytes) {
  constexpr qsizetype kRecordSize = 2 * sizeof(qint64);
  TextMessageReadTimestamps result;
  const qsizetype recordCount = bytes.size() / kRecordSize;
  if (recordCount == 0)
    return result;
  // The records come ascending, as they are written: each one goes in at the end without a search
  // (a hint that does not fit costs only the search). insert_or_assign lets a later record win.
  std::map<qint64, qint64> entries;
  for (qsizetype i = 0; i < recordCount; ++i) {
    const char* record = bytes.data() + i * kRecordSize;
    entries.insert_or_assign(entries.end(), qFromLittleEndian<qint64>(record),
                             qFromLittleEndian<qint64>(record + sizeof(qint64)));
  }
  result.m_readUtcMillisByUserId = QMap<qint64, qint64>(std::move(entries));
  return result;
}

QString TextMessageReadTimestamps::toString() const {
  QStringList entries;
  entries.reserve(m_readUtcMillisByUserId.size());
  for (auto it = m_readUtcMillisByUserId.cbegin(); it != m_readUtcMillisByUserId.cend(); ++it)
    entries.append(QString::number(it.key()) + QLatin1Char(':') + QString::number(it.value()));
  return QLatin1String("TextMessageReadTimestamps[") + entries.join(QLatin1String(", ")) + QLatin1Char(']');
}
