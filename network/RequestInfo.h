#pragma once
// A request that was sent, with the moment it left: what a paced transfer keeps of its requests
// in flight.
#include <QtGlobal>

class RequestInfo {
 public:
  // The null value: id 0, time 0.
  RequestInfo() = default;
  // Takes the current time of the clock seam.
  explicit RequestInfo(int requestId);

  bool isNull() const { return m_isNull; }
  int requestId() const { return m_requestId; }
  // UTC milliseconds since the epoch at construction.
  qint64 time() const { return m_time; }

 private:
  bool m_isNull = true;
  int m_requestId = 0;
  qint64 m_time = 0;
};
