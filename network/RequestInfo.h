#pragma once
// A request that was sent, with the moment it left: what a paced transfer keeps of its requests
// in flight.
#include <QtGlobal>

class RequestInfo {
 public:
  // The null value: id 0, time 0.
  RequestInfo() = default;
  // Takes the current time of the monotonic clock.
  explicit RequestInfo(int requestId);

  bool isNull() const { return m_isNull; }
  int requestId() const { return m_requestId; }
  // Monotonic milliseconds at construction: what the window measures with it are the spacing and
  // the age of its requests, which a change of the wall clock must not alter.
  qint64 time() const { return m_time; }

 private:
  bool m_isNull = true;
  int m_requestId = 0;
  qint64 m_time = 0;
};
