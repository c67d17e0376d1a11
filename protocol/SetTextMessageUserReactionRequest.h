#pragma once

#include "protocol/Request.h"

#include <QString>

// Sets the requesting user's one reaction on a text message, as the emoticon's own characters; the empty text
// removes it.
class SetTextMessageUserReactionRequest : public Request {
 public:
  SetTextMessageUserReactionRequest();
  SetTextMessageUserReactionRequest(int requestId, long long textMessageId, const QString& reactionUnicodeText);

  long long textMessageId() const { return m_textMessageId; }
  const QString& reactionUnicodeText() const { return m_reactionUnicodeText; }

  ArgList toArgs() const override;
  static SetTextMessageUserReactionRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_textMessageId = -1;
  QString m_reactionUnicodeText;
};
