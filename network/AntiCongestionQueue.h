#pragma once
// Paces a chunked transfer over the one connection that also carries everything else: records
// the chunk requests in flight and decides how many may be outstanding, between 1 and 15. The
// window opens while responses come back quickly and closes when they are slow; requests whose
// responses never come expire after 15 s and close it to 1. GUI thread only.
#include <QList>
#include <QObject>

#include "network/RequestInfo.h"

class GreenTimer;

class AntiCongestionQueue : public QObject {
  Q_OBJECT

 public:
  static constexpr double MinOptimalLimit = 1.0;
  static constexpr double MaxOptimalLimit = 15.0;
  static constexpr double CapacityStep = 0.2;
  static constexpr qint64 FastSpanMillis = 500;
  static constexpr qint64 SlowSpanMillis = 1000;
  static constexpr qint64 ExpiryAgeMillis = 15'000;
  static constexpr int ServicePeriodMillis = 5000;

  explicit AntiCongestionQueue(QObject* parent = nullptr);

  // The owner's direct child named "AntiCongestionQueue", made when there is none.
  static AntiCongestionQueue* instance(QObject* owner);

  bool isFull() const;
  void append(const RequestInfo& requestInfo);
  bool containsByRequestId(int requestId) const;
  // The null value when no request with this id is outstanding.
  RequestInfo takeByRequestId(int requestId);
  // By how much the transfer should scale its next chunks.
  double dataChunkLengthCorrectionFactor() const;

  double capacity() const { return m_capacity; }
  qsizetype size() const { return m_requests.size(); }

 private slots:
  void service();

 private:
  QList<RequestInfo> m_requests;
  double m_capacity = MinOptimalLimit;
  GreenTimer* m_serviceTimer;
};
