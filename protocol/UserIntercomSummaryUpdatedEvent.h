#pragma once

#include "protocol/NetworkMessage.h"

#include "model_types/UserIntercomSummary.h"

// One user's intercom routes changed.
class UserIntercomSummaryUpdatedEvent : public NetworkMessage {
 public:
  // Holds the null summary.
  UserIntercomSummaryUpdatedEvent();
  explicit UserIntercomSummaryUpdatedEvent(const UserIntercomSummary& userIntercomSummary);

  const UserIntercomSummary& userIntercomSummary() const { return m_userIntercomSummary; }

  ArgList toArgs() const override;
  static UserIntercomSummaryUpdatedEvent fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  UserIntercomSummary m_userIntercomSummary;
};
