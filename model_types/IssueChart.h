#pragma once
// The issues that one IssueFilter selected, grouped by status, with the rooms, reporters and
// assignees that occur among them.
#include <QHash>
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "model_types/IssueStatus.h"

class IssueChart {
 public:
  IssueChart() = default;
  IssueChart(const QHash<IssueStatus, FlatSet<qint64>>& textMessageIdsByIssueStatus, const FlatSet<qint64>& roomIds,
             const FlatSet<qint64>& userIds, const FlatSet<qint64>& assigneesUserIds)
      : m_textMessageIdsByIssueStatus(textMessageIdsByIssueStatus),
        m_roomIds(roomIds),
        m_userIds(userIds),
        m_assigneesUserIds(assigneesUserIds) {}

  // Only statuses with a selected issue have an entry.
  const QHash<IssueStatus, FlatSet<qint64>>& textMessageIdsByIssueStatus() const {
    return m_textMessageIdsByIssueStatus;
  }
  // Empty for a status without an entry.
  FlatSet<qint64> textMessageIdsByIssueStatus(const IssueStatus& issueStatus) const {
    return m_textMessageIdsByIssueStatus.value(issueStatus);
  }
  const FlatSet<qint64>& roomIds() const { return m_roomIds; }
  // The reporters.
  const FlatSet<qint64>& userIds() const { return m_userIds; }
  const FlatSet<qint64>& assigneesUserIds() const { return m_assigneesUserIds; }

 private:
  QHash<IssueStatus, FlatSet<qint64>> m_textMessageIdsByIssueStatus;
  FlatSet<qint64> m_roomIds;
  FlatSet<qint64> m_userIds;
  FlatSet<qint64> m_assigneesUserIds;
};
