#include "core/misc/DataProcessingProgressInfo.h"

#include <QDebug>
#include <algorithm>

#include "core/misc/DataSizeFormatter.h"

DataProcessingProgressInfo::DataProcessingProgressInfo(qint64 bytesDone, qint64 bytesTotal, qint64 bytesPerSecond)
    : m_isNull(false), m_bytesDone(bytesDone), m_bytesTotal(bytesTotal), m_bytesPerSecond(bytesPerSecond) {}

double DataProcessingProgressInfo::progress() const {
  if (m_bytesTotal == 0) return 0.0;
  return std::clamp(double(m_bytesDone) / double(m_bytesTotal), 0.0, 1.0);
}

qint64 DataProcessingProgressInfo::timeLeftInSeconds() const {
  if (m_isNull) return -1;
  if (m_bytesPerSecond < 0) {
    qCritical() << "m_bytesPerSecond=" << m_bytesPerSecond;
    return -1;
  }
  if (m_bytesPerSecond == 0) return -1;
  const qint64 bytesLeft = m_bytesTotal - m_bytesDone;
  if (bytesLeft < 0) {
    qCritical() << "bytesLeft=" << bytesLeft;
    return -1;
  }
  return bytesLeft / m_bytesPerSecond;
}

QString DataProcessingProgressInfo::timeLeftFormatted() const {
  const qint64 seconds = timeLeftInSeconds();
  if (seconds < 0) return QString();
  struct Unit {
    qint64 seconds;
    const char* name;
  };
  static const Unit kUnits[] = {{86400, " day"}, {3600, " hour"}, {60, " minute"}, {1, " second"}};
  for (const Unit& unit : kUnits) {
    if (seconds >= unit.seconds || unit.seconds == 1) {
      const qint64 count = seconds / unit.seconds;
      return QString::number(count) + QLatin1String(unit.name) + (count == 1 ? QString() : QStringLiteral("s"));
    }
  }
  return QString();
}

QString DataProcessingProgressInfo::toFormattedString() const {
  if (m_isNull) return QStringLiteral("");
  QString text;
  if (m_bytesPerSecond > 0) text += DataSizeFormatter::format(m_bytesPerSecond) + QStringLiteral("/s - ");
  text += DataSizeFormatter::format(m_bytesDone) + QStringLiteral(" of ") + DataSizeFormatter::format(m_bytesTotal);
  if (m_bytesPerSecond > 0) text += QStringLiteral(", ") + timeLeftFormatted() + QStringLiteral(" left");
  return text;
}

QString DataProcessingProgressInfo::toString() const {
  if (m_isNull) return QStringLiteral("DataProcessingProgressInfo[Null]");
  return QStringLiteral("DataProcessingProgressInfo[m_bytesDone=%1, m_bytesTotal=%2, m_bytesPerSecond=%3]")
      .arg(m_bytesDone)
      .arg(m_bytesTotal)
      .arg(m_bytesPerSecond);
}
