#pragma once

#include "protocol/NetworkMessage.h"

// Confirms one SvcVideoFrameEvent with this client's UTC clock (milliseconds since the epoch)
// when it arrived.
class SvcVideoFrameEventConfirmationCommand : public NetworkMessage {
 public:
  SvcVideoFrameEventConfirmationCommand();
  SvcVideoFrameEventConfirmationCommand(long long svcVideoFrameEventId, long long clientUtcTimestampInMillis);

  long long svcVideoFrameEventId() const { return m_svcVideoFrameEventId; }
  long long clientUtcTimestampInMillis() const { return m_clientUtcTimestampInMillis; }

  ArgList toArgs() const override;
  static SvcVideoFrameEventConfirmationCommand fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_svcVideoFrameEventId = 0;
  long long m_clientUtcTimestampInMillis = 0;
};
