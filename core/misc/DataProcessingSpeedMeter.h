#pragma once
// Averages the speed of a transfer over its last ten seconds from the progress reports it is fed.
#include <QList>
#include <QObject>

#include "core/misc/DataProcessingProgressInfo.h"

class QTimer;

class DataProcessingSpeedMeter : public QObject {
  Q_OBJECT

 public:
  static constexpr int kShiftIntervalMillis = 1000;
  static constexpr int kMaxIncrements = 10;

  explicit DataProcessingSpeedMeter(QObject* parent = nullptr);

  void onProgress(qint64 bytesDone, qint64 bytesTotal);

  qint64 bytesDone() const { return m_bytesDone; }
  qint64 bytesTotal() const { return m_bytesTotal; }
  qint64 bytesPerSecond() const;
  DataProcessingProgressInfo info() const;
  double progress() const;
  QString toString() const;

  // Forgets the speed and keeps the byte counts.
  void suspend();
  // Forgets everything.
  void reset();

 signals:
  void updated();

 private slots:
  void shiftSummarizedIncrementsLeft();

 private:
  void dropShiftTimer();

  QList<qint64> m_increments{0};  // bytes per tick, oldest first; the last is the tick in progress
  qint64 m_bytesDone = 0;
  qint64 m_bytesTotal = 0;
  QTimer* m_shiftTimer = nullptr;
};
