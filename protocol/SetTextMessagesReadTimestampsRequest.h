#pragma once

#include "protocol/Request.h"

#include <QList>

// Tells the server when the user read a batch of text messages: the two lists pair by position and keep their
// order and repeats. The read times may be missing; when present, there is one per id.
class SetTextMessagesReadTimestampsRequest : public Request {
 public:
  SetTextMessagesReadTimestampsRequest();
  SetTextMessagesReadTimestampsRequest(int requestId, const QList<long long>& textMessageIds,
                                       const QList<long long>& readTimestamps);

  const QList<long long>& textMessageIds() const { return m_textMessageIds; }
  const QList<long long>& readTimestamps() const { return m_readTimestamps; }

  ArgList toArgs() const override;
  static SetTextMessagesReadTimestampsRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  QList<long long> m_textMessageIds;
  QList<long long> m_readTimestamps;
};
