#pragma once

#include "protocol/NetworkMessage.h"

// Sent by the server on its own when the client's local data is out of date; the controller then
// synchronises again. It carries no data.
class DataSyncRequiredEvent : public NetworkMessage {
 public:
  explicit DataSyncRequiredEvent(bool isNull = true);

  ArgList toArgs() const override;
  // Never fails: the event has no fields, whatever the list holds.
  static DataSyncRequiredEvent fromArgs(const ArgList& args);
  QString toString() const override;
};
