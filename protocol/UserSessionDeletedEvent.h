#pragma once

#include <QByteArray>

#include "protocol/NetworkMessage.h"

// A session of the own user has ended, named by the hash of its id.
class UserSessionDeletedEvent : public NetworkMessage {
 public:
  UserSessionDeletedEvent();
  explicit UserSessionDeletedEvent(const QByteArray& userSessionIdHash);

  const QByteArray& userSessionIdHash() const { return m_userSessionIdHash; }

  ArgList toArgs() const override;
  static UserSessionDeletedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QByteArray m_userSessionIdHash;
};
