/*
 * Carries a text message id and the set of user ids to be assigned to that issue. The ids are a
 * FlatSet in memory but an int64 list in the ArgList, so fromArgs converts the list back to a set.
 * The whole set is sent, not a difference from an earlier one.
 */
#include "protocol/SetIssueAssigneesRequest.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SetIssueAssigneesRequest::SetIssueAssigneesRequest() : Request(NetworkMessageType::SetIssueAssigneesRequest) {}

SetIssueAssigneesRequest::SetIssueAssigneesRequest(int requestId, long long textMessageId,
                                                   const FlatSet<long long>& issueAssigneesUserIds)
    : Request(NetworkMessageType::SetIssueAssigneesRequest, requestId),
      m_textMessageId(textMessageId),
      m_issueAssigneesUserIds(issueAssigneesUserIds) {}

ArgList SetIssueAssigneesRequest::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendInt64(m_textMessageId);
  args.appendInt64List(m_issueAssigneesUserIds);
  return args;
}

SetIssueAssigneesRequest SetIssueAssigneesRequest::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const long long textMessageId = reader.nextInt64();
  const QList<long long> issueAssigneesUserIds = reader.nextInt64List();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SetIssueAssigneesRequest();
  }
  // Building the set removes repeats a sender may have put in the list: 7, 7, 9 becomes the two
  // ids 7 and 9. This method has no check of its own for an empty list or for unknown users.
  return SetIssueAssigneesRequest(requestId, textMessageId, FlatSet<long long>(issueAssigneesUserIds));
}

QString SetIssueAssigneesRequest::toString() const {
  ToStringHelper helper(QStringLiteral("SetIssueAssigneesRequest"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("requestId()"), requestId());
  helper.append(QStringLiteral("m_textMessageId"), m_textMessageId);
  helper.append(QStringLiteral("m_issueAssigneesUserIds"), m_issueAssigneesUserIds);
  return helper.toString();
}
