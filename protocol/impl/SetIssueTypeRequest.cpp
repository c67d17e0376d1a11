/*
 * Carries a new type for the issue identified by a text message id. In the ArgList the type is a
 * single signed byte, and IssueType::fromInt maps it back on the reading side.
 */
#include "protocol/SetIssueTypeRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetIssueTypeRequest::SetIssueTypeRequest() : Request(NetworkMessageType::SetIssueTypeRequest) {}

SetIssueTypeRequest::SetIssueTypeRequest(int requestId, long long textMessageId, IssueType issueType)
    : Request(NetworkMessageType::SetIssueTypeRequest, requestId),
      m_textMessageId(textMessageId),
      m_issueType(issueType) {}

ArgList SetIssueTypeRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_textMessageId);
  args.appendInt8(static_cast<signed char>(m_issueType.value()));
  return args;
}

SetIssueTypeRequest SetIssueTypeRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long textMessageId = reader.nextInt64();
  const signed char issueType = reader.nextInt8();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetIssueTypeRequest();
  }
  // hasError has vouched only for the presence of a readable byte, not for its meaning. Which
  // IssueType a number outside the known ones becomes is decided in IssueType::fromInt, and the
  // request is built with that result.
  return SetIssueTypeRequest(requestId, textMessageId, IssueType::fromInt(issueType));
}

QString SetIssueTypeRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetIssueTypeRequest"));
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  helper.append(QStringLiteral("m_issueType.name()"), m_issueType.name());
  return helper.toString();
}
