#pragma once

#include "protocol/Request.h"

#include "model_types/TextMessagePriority.h"

// Sets the priority of a text message. A priority number outside TextMessagePriority is read as Normal.
class SetTextMessagePriorityRequest : public Request {
 public:
  SetTextMessagePriorityRequest();
  SetTextMessagePriorityRequest(int requestId, long long textMessageId, TextMessagePriority textMessagePriority);

  long long textMessageId() const { return m_textMessageId; }
  TextMessagePriority textMessagePriority() const { return m_textMessagePriority; }

  ArgList toArgs() const override;
  static SetTextMessagePriorityRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_textMessageId = -1;
  TextMessagePriority m_textMessagePriority = TextMessagePriority::Normal;
};
