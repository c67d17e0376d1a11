/*
 * Carries a new status for the issue identified by a text message id. The status is reduced to a
 * one-byte number for transfer and turned back into an IssueStatus by fromArgs, while toString
 * shows its name.
 */
#include "protocol/SetIssueStatusRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetIssueStatusRequest::SetIssueStatusRequest() : Request(NetworkMessageType::SetIssueStatusRequest) {}

SetIssueStatusRequest::SetIssueStatusRequest(int requestId, long long textMessageId, IssueStatus issueStatus)
    : Request(NetworkMessageType::SetIssueStatusRequest, requestId),
      m_textMessageId(textMessageId),
      m_issueStatus(issueStatus) {}

ArgList SetIssueStatusRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_textMessageId);
  // The cast narrows to one signed byte, so status values have to stay within -128 to 127. A value
  // of 200 would arrive as -56 and be looked up as a different number.
  args.appendInt8(static_cast<signed char>(m_issueStatus.value()));
  return args;
}

SetIssueStatusRequest SetIssueStatusRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long textMessageId = reader.nextInt64();
  const signed char issueStatus = reader.nextInt8();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetIssueStatusRequest();
  }
  return SetIssueStatusRequest(requestId, textMessageId, IssueStatus::fromInt(issueStatus));
}

QString SetIssueStatusRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetIssueStatusRequest"));
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  helper.append(QStringLiteral("m_issueStatus.name()"), m_issueStatus.name());
  return helper.toString();
}
