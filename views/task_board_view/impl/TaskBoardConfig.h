#pragma once
// Every choice made on the task board of a profile: the filters and the order of the notes.
// Per-profile section "TaskBoard"; its readers follow Profile::profileUpdated.
#include <QDebug>
#include <QList>

#include "config/ConfigSectionBase.h"
#include "core/prime/FlatSet.h"
#include "model_types/IssueStatus.h"
#include "model_types/IssueType.h"
#include "model_types/TextMessagePriority.h"

class IssueFilter;

namespace task_board_view_impl {

class IssueSortCriterion {
 public:
  enum Value : qint32 { ByCreationTime = 0, ByCreator = 1, ByAssignee = 2, ByPriority = 3, ByIssueType = 4 };

  IssueSortCriterion(Value value = ByCreationTime) : m_value(value) {}
  Value value() const { return m_value; }

  QString toString() const;
  QString displayString() const;
  // Any other number is logged and gives ByCreationTime.
  static IssueSortCriterion fromInt(int value);
  static QList<IssueSortCriterion> allCriteria();

  bool operator==(const IssueSortCriterion& other) const { return m_value == other.m_value; }
  bool operator!=(const IssueSortCriterion& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};

QDebug operator<<(QDebug debug, IssueSortCriterion criterion);

class TaskBoardConfig : public ConfigSectionBase<TaskBoardConfig> {
 public:
  static const QString ClassName;

  TaskBoardConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const TaskBoardConfig& other) const;
  bool operator!=(const TaskBoardConfig& other) const { return !(*this == other); }

  // The filter of the columns and of the export, built the same way for both.
  IssueFilter issueFilter() const;

  FlatSet<qint64> m_selectedRoomIds;
  FlatSet<IssueStatus> m_selectedIssueStatuses;
  FlatSet<IssueType> m_selectedIssueTypes;
  FlatSet<TextMessagePriority> m_selectedPriorities;
  FlatSet<qint64> m_selectedReportersUserIds;
  FlatSet<qint64> m_selectedAssigneesUserIds;
  // Kept as stored; readers pass it through IssueSortCriterion::fromInt.
  int m_sortCriterion = 0;
  Qt::SortOrder m_sortOrder = Qt::AscendingOrder;
  bool m_isUnassignedIssuesSelected = false;
};

}  // namespace task_board_view_impl
