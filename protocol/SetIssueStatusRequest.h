#pragma once

#include "protocol/Request.h"

#include "model_types/IssueStatus.h"

// Sets the status of an issue. A status number outside IssueStatus is read as Backlog.
class SetIssueStatusRequest : public Request {
 public:
  SetIssueStatusRequest();
  SetIssueStatusRequest(int requestId, long long textMessageId, IssueStatus issueStatus);

  long long textMessageId() const { return m_textMessageId; }
  IssueStatus issueStatus() const { return m_issueStatus; }

  ArgList toArgs() const override;
  static SetIssueStatusRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_textMessageId = -1;
  IssueStatus m_issueStatus = IssueStatus::Backlog;
};
