#include "core/misc/DataProcessingSpeedMeter.h"

#include <QDebug>
#include <QTimer>

DataProcessingSpeedMeter::DataProcessingSpeedMeter(QObject* parent) : QObject(parent) {}

void DataProcessingSpeedMeter::onProgress(qint64 bytesDone, qint64 bytesTotal) {
  // The first report (or one after a report of 0 bytes) only sets the base; going back adds nothing.
  const qint64 increment = (m_bytesDone > 0 && bytesDone > m_bytesDone) ? bytesDone - m_bytesDone : 0;
  m_bytesDone = bytesDone;
  m_bytesTotal = bytesTotal;
  m_increments.last() += increment;
  if (bytesDone < bytesTotal) {
    if (!m_shiftTimer) {
      m_shiftTimer = new QTimer(this);
      m_shiftTimer->setInterval(kShiftIntervalMillis);
      m_shiftTimer->setSingleShot(false);
      connect(m_shiftTimer, &QTimer::timeout, this, &DataProcessingSpeedMeter::shiftSummarizedIncrementsLeft);
      m_shiftTimer->start();
    }
  } else {
    dropShiftTimer();
  }
  emit updated();
}

qint64 DataProcessingSpeedMeter::bytesPerSecond() const {
  if (m_increments.isEmpty()) {
    qCritical() << "len=" << m_increments.size();
    return 0;
  }
  qint64 sum = 0;
  for (qint64 increment : m_increments) sum += increment;
  return sum / m_increments.size();
}

DataProcessingProgressInfo DataProcessingSpeedMeter::info() const {
  return DataProcessingProgressInfo(bytesDone(), bytesTotal(), bytesPerSecond());
}

double DataProcessingSpeedMeter::progress() const { return info().progress(); }

QString DataProcessingSpeedMeter::toString() const { return info().toFormattedString(); }

void DataProcessingSpeedMeter::suspend() {
  m_increments = {0};
  dropShiftTimer();
  emit updated();
}

void DataProcessingSpeedMeter::reset() {
  m_bytesDone = 0;
  m_bytesTotal = 0;
  suspend();
}

void DataProcessingSpeedMeter::shiftSummarizedIncrementsLeft() {
  emit updated();
  if (m_increments.size() >= kMaxIncrements) {
    m_increments.removeFirst();
  }
  m_increments.append(0);
}

void DataProcessingSpeedMeter::dropShiftTimer() {
  if (!m_shiftTimer) return;
  // Later, not now: a listener of updated() may get here from inside the timer's own tick.
  m_shiftTimer->stop();
  m_shiftTimer->deleteLater();
  m_shiftTimer = nullptr;
}

#include "core/misc/moc_DataProcessingSpeedMeter.cpp"
