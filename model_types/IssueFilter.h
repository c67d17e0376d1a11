#pragma once
// Selects issues (text messages of type Issue) by reporter, room, assignees, type, status and
// priority. An empty set does not restrict; the default filter lets every issue through. The
// storage keeps one IssueChart per filter, with the filter as the key.
#include <QString>
#include <QtGlobal>

#include <cstddef>

#include "core/prime/FlatSet.h"
#include "model_types/IssueStatus.h"
#include "model_types/IssueType.h"
#include "model_types/TextMessagePriority.h"

class TextMessage;
class TextMessageProperties;

class IssueFilter {
 public:
  IssueFilter() = default;
  IssueFilter(const FlatSet<qint64>& userIds, const FlatSet<qint64>& roomIds, const FlatSet<qint64>& assigneesUserIds,
              const FlatSet<IssueType>& issueTypes, const FlatSet<IssueStatus>& issueStatuses,
              const FlatSet<TextMessagePriority>& priorities, bool isUnassignedIssuesIncluded);

  // Reporters (the authors of the issue messages).
  const FlatSet<qint64>& userIds() const { return m_userIds; }
  const FlatSet<qint64>& roomIds() const { return m_roomIds; }
  const FlatSet<qint64>& assigneesUserIds() const { return m_assigneesUserIds; }
  const FlatSet<IssueType>& issueTypes() const { return m_issueTypes; }
  const FlatSet<IssueStatus>& issueStatuses() const { return m_issueStatuses; }
  const FlatSet<TextMessagePriority>& priorities() const { return m_priorities; }
  // Issues without assignees pass the assignee test too.
  bool isUnassignedIssuesIncluded() const { return m_isUnassignedIssuesIncluded; }

  // False for any message that is not an issue.
  bool matches(const TextMessage& textMessage) const;
  // For an issue's author, room and properties, without the whole message.
  bool matches(qint64 userId, qint64 roomId, const TextMessageProperties& properties) const;
  // With the unassigned flag and no assignee chosen only unassigned issues pass; with the flag and
  // some assignees chosen, their issues and the unassigned ones.
  bool matchesAssignees(const FlatSet<qint64>& assignees) const;

  // For use in this process only; never stored.
  size_t hashCode(size_t seed) const;

  QString toString() const;

  bool operator==(const IssueFilter& other) const;
  bool operator!=(const IssueFilter& other) const { return !(*this == other); }

 private:
  FlatSet<qint64> m_userIds;
  FlatSet<qint64> m_roomIds;
  FlatSet<qint64> m_assigneesUserIds;
  FlatSet<IssueType> m_issueTypes;
  FlatSet<IssueStatus> m_issueStatuses;
  FlatSet<TextMessagePriority> m_priorities;
  bool m_isUnassignedIssuesIncluded = false;
};

size_t qHash(const IssueFilter& filter, size_t seed = 0);
