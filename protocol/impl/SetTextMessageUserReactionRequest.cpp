#include "protocol/SetTextMessageUserReactionRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetTextMessageUserReactionRequest::SetTextMessageUserReactionRequest()
    : Request(NetworkMessageType::SetTextMessageUserReactionRequest) {}

SetTextMessageUserReactionRequest::SetTextMessageUserReactionRequest(int requestId, long long textMessageId,
                                                                     const QString& reactionUnicodeText)
    : Request(NetworkMessageType::SetTextMessageUserReactionRequest, requestId),
      m_textMessageId(textMessageId),
      m_reactionUnicodeText(reactionUnicodeText) {}

ArgList SetTextMessageUserReactionRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_textMessageId);
  args.appendString(m_reactionUnicodeText);
  return args;
}

SetTextMessageUserReactionRequest SetTextMessageUserReactionRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long textMessageId = reader.nextInt64();
  const QString reactionUnicodeText = reader.nextString();
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return SetTextMessageUserReactionRequest();
  }
  return SetTextMessageUserReactionRequest(requestId, textMessageId, reactionUnicodeText);
}

QString SetTextMessageUserReactionRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetTextMessageUserReactionRequest"));
  helper.append(QStringLiteral("m_requestId"), requestId());
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  helper.append(QStringLiteral("m_reactionUnicodeText"), m_reactionUnicodeText);
  return helper.toString();
}
