#pragma once

#include "protocol/Request.h"

// Deletes a message; every client learns of it from the server's TextMessageDeletedEvent.
class DeleteTextMessageRequest : public Request {
 public:
  DeleteTextMessageRequest();
  DeleteTextMessageRequest(int requestId, long long textMessageId);

  long long textMessageId() const { return m_textMessageId; }

  ArgList toArgs() const override;
  static DeleteTextMessageRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_textMessageId = 0;
};
