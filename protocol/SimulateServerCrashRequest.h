#pragma once

#include "protocol/Request.h"

// Makes the server crash, for testing its recovery and crash reports.
class SimulateServerCrashRequest : public Request {
 public:
  // Travels as an Int8; a reader keeps any number as it arrives.
  enum CrashThreadType : signed char {
    MainThread = 0,
    WorkerThread = 1,
  };

  SimulateServerCrashRequest();
  SimulateServerCrashRequest(int requestId, CrashThreadType crashThreadType);

  CrashThreadType crashThreadType() const { return m_crashThreadType; }

  ArgList toArgs() const override;
  // Never fails and never logs: what cannot be read, the request id or the thread type, reads as
  // 0, and the result is a request that is not null.
  static SimulateServerCrashRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  CrashThreadType m_crashThreadType = MainThread;
};
