#pragma once

#include "protocol/Request.h"

#include "core/prime/FlatSet.h"

// Replaces the users assigned to an issue with the whole selection; the empty set leaves the issue without
// assignees. The changed issue reaches the clients in its text message updated event.
class SetIssueAssigneesRequest : public Request {
 public:
  SetIssueAssigneesRequest();
  SetIssueAssigneesRequest(int requestId, long long textMessageId, const FlatSet<long long>& issueAssigneesUserIds);

  long long textMessageId() const { return m_textMessageId; }
  const FlatSet<long long>& issueAssigneesUserIds() const { return m_issueAssigneesUserIds; }

  ArgList toArgs() const override;
  static SetIssueAssigneesRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_textMessageId = 0;
  FlatSet<long long> m_issueAssigneesUserIds;
};
