#pragma once
// The concrete filters of the tool bar: by status, type and priority (one column of check boxes
// each), by room (the room selection dialog), by assignee and by reporter (the users who occur in the issues, in columns).
#include "core/prime/FlatSet.h"
#include "model_types/IssueStatus.h"
#include "model_types/IssueType.h"
#include "model_types/TextMessagePriority.h"
#include "views/task_board_view/impl/FilterFramework.h"

namespace task_board_view_impl {

class ByIssueStatusFilterOptionsWidget : public FilterOptionsWidget {
 public:
  ByIssueStatusFilterOptionsWidget(ViewContext* viewContext, QWidget* parent);
  QString title() const override;
  void save() override;
  FlatSet<IssueStatus> selectedIssueStatuses() const;

 private:
  void createOptions();
};

class ByIssueTypeFilterOptionsWidget : public FilterOptionsWidget {
 public:
  ByIssueTypeFilterOptionsWidget(ViewContext* viewContext, QWidget* parent);
  QString title() const override;
  void save() override;
  FlatSet<IssueType> selectedIssueTypes() const;

 private:
  void createOptions();
};

class ByPriorityFilterOptionsWidget : public FilterOptionsWidget {
 public:
  ByPriorityFilterOptionsWidget(ViewContext* viewContext, QWidget* parent);
  QString title() const override;
  void save() override;
  FlatSet<TextMessagePriority> selectedPriorities() const;

 private:
  void createOptions();
};

class ByIssueAssigneeFilterOptionsWidget : public FilterOptionsWidget {
 public:
  static constexpr qint64 UnassignedOptionId = -2;

  ByIssueAssigneeFilterOptionsWidget(ViewContext* viewContext, QWidget* parent);
  QString title() const override;
  QSize unfilteredSizeHint() const override;
  int unfilteredHeightForWidth(int width) const override;
  void layoutOptions() override;
  void save() override;
  FlatSet<qint64> selectedUserIds() const;
  bool isUnassignedIssuesSelected() const;

 private:
  void createOptions();
};

class ByIssueReporterFilterOptionsWidget : public FilterOptionsWidget {
 public:
  ByIssueReporterFilterOptionsWidget(ViewContext* viewContext, QWidget* parent);
  QString title() const override;
  void save() override;
  FlatSet<qint64> selectedUserIds() const;

 private:
  void createOptions();
};

class ShowByIssueStatusFilterButton : public FilterButtonBase {
 public:
  ShowByIssueStatusFilterButton(ViewContext* viewContext, QWidget* parent);
  void adjust() override;
  QWidget* createFilterWidget() override;
};

class ShowByIssueTypeFilterButton : public FilterButtonBase {
 public:
  ShowByIssueTypeFilterButton(ViewContext* viewContext, QWidget* parent);
  void adjust() override;
  QWidget* createFilterWidget() override;
};

class ShowByPriorityFilterButton : public FilterButtonBase {
 public:
  ShowByPriorityFilterButton(ViewContext* viewContext, QWidget* parent);
  void adjust() override;
  QWidget* createFilterWidget() override;
};

// Its pop-up is the room selection dialog, whose choices take effect at once.
class ShowByRoomFilterButton : public FilterButtonBase {
  Q_OBJECT
 public:
  ShowByRoomFilterButton(ViewContext* viewContext, QWidget* parent);
  void adjust() override;
  void onClicked() override;

 private slots:
  // Stores the selection of the room selection widget that sent it; any other caller changes nothing.
  void onSelectedRoomIdsChanged();
};

class ShowByIssueAssigneeFilterButton : public FilterButtonBase {
 public:
  ShowByIssueAssigneeFilterButton(ViewContext* viewContext, QWidget* parent);
  void adjust() override;
  QWidget* createFilterWidget() override;
};

class ShowByIssueReporterFilterButton : public FilterButtonBase {
 public:
  ShowByIssueReporterFilterButton(ViewContext* viewContext, QWidget* parent);
  void adjust() override;
  QWidget* createFilterWidget() override;
};

}  // namespace task_board_view_impl
