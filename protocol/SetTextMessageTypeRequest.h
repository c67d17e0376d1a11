#pragma once

#include "protocol/Request.h"

#include "model_types/TextMessageType.h"

// Turns a text message into a regular message, an issue or a meeting. A type number outside TextMessageType is
// read as Regular.
class SetTextMessageTypeRequest : public Request {
 public:
  SetTextMessageTypeRequest();
  SetTextMessageTypeRequest(int requestId, long long textMessageId, TextMessageType textMessageType);

  long long textMessageId() const { return m_textMessageId; }
  TextMessageType textMessageType() const { return m_textMessageType; }

  ArgList toArgs() const override;
  static SetTextMessageTypeRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_textMessageId = -1;
  TextMessageType m_textMessageType = TextMessageType::Regular;
};
