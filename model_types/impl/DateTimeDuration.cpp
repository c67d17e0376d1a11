#include "model_types/DateTimeDuration.h"

#include <QDateTime>
#include <QDebug>
#include <QLocale>
#include <QTime>

#include "core/serialization/ByteArrayReader.h"
#include "core/serialization/ByteArrayWriter.h"

namespace {
constexpr qsizetype kSerializedLength = 16;
constexpr qint64 kMillisPerDay = 86'400'000;
}  // namespace

DateTimeDuration::DateTimeDuration(qint64 dateTimeUtcMillis, qint64 durationMillis)
    : m_isNull(false), m_dateTimeUtcMillis(dateTimeUtcMillis), m_durationMillis(durationMillis) {}

QDateTime DateTimeDuration::dateTime() const {
  return QDateTime::fromMSecsSinceEpoch(m_dateTimeUtcMillis, Qt::LocalTime);
}

QTime DateTimeDuration::duration() const {
  const qint32 millisOfDay = static_cast<qint32>(static_cast<quint32>(m_durationMillis & 0xFFFFFFFF));
  if (millisOfDay < 0 || millisOfDay >= kMillisPerDay)
    return QTime();
  return QTime::fromMSecsSinceStartOfDay(millisOfDay);
}

QByteArray DateTimeDuration::toByteArray() const {
  if (m_isNull)
    return QByteArray();
  ByteArrayWriter writer;
  writer.writeInt64(m_dateTimeUtcMillis);
  writer.writeInt64(m_durationMillis);
  return writer;
}

DateTimeDuration DateTimeDuration::fromByteArray(const QByteArray& bytes) {
  if (bytes.isEmpty())
    return DateTimeDuration();
  if (bytes.size() != kSerializedLength) {
    qCritical() << "Wrong serializedForm.length()" << bytes.size();
    return DateTimeDuration();
  }
  ByteArrayReader reader(&bytes);
  const qint64 dateTimeUtcMillis = reader.readInt64();
  const qint64 durationMillis = reader.readInt64();
  return DateTimeDuration(dateTimeUtcMillis, durationMillis);
}

QString DateTimeDuration::toFormattedString() const {
  const QLocale english = QLocale::c();
  QString text = english.toString(dateTime(), QStringLiteral("MMM dd, yyyy HH:mm AP"));
  text += QLatin1String(", ");
  const QTime time = duration();
  if (time.isValid())
    text += time.toString(QStringLiteral("hh:mm"));
  return text;
}

QString DateTimeDuration::toDebugString() const {
  if (m_isNull)
    return QStringLiteral("DateTimeDuration[Null]");
  return QLatin1String("DateTimeDuration[m_dateTimeUtcMillis=") + QString::number(m_dateTimeUtcMillis) +
         QLatin1String(" (") + dateTime().toString() + QLatin1String("), m_durationMillis=") +
         QString::number(m_durationMillis) + QLatin1Char(']');
}

bool DateTimeDuration::operator==(const DateTimeDuration& other) const {
  return m_isNull == other.m_isNull && m_dateTimeUtcMillis == other.m_dateTimeUtcMillis &&
         m_durationMillis == other.m_durationMillis;
}
