#pragma once

#include "protocol/Request.h"

#include "model_types/IssueType.h"

// Sets the type of an issue. A type number outside IssueType is read as Task.
class SetIssueTypeRequest : public Request {
 public:
  SetIssueTypeRequest();
  SetIssueTypeRequest(int requestId, long long textMessageId, IssueType issueType);

  long long textMessageId() const { return m_textMessageId; }
  IssueType issueType() const { return m_issueType; }

  ArgList toArgs() const override;
  static SetIssueTypeRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_textMessageId = -1;
  IssueType m_issueType = IssueType::Task;
};
