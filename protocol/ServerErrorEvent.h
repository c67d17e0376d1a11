#pragma once

#include "protocol/NetworkMessage.h"

#include <QString>

// Sent by the server on its own when it met an error; the controller logs it.
class ServerErrorEvent : public NetworkMessage {
 public:
  // A predefined event; nothing in the client reads it.
  static const ServerErrorEvent PermissionDenied;

  ServerErrorEvent();
  explicit ServerErrorEvent(const QString& explanation);

  const QString& explanation() const { return m_explanation; }

  ArgList toArgs() const override;
  static ServerErrorEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QString m_explanation;
};
