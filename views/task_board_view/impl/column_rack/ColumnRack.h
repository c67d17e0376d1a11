#pragma once
// The body of the task board: one column per status to show, each with a caption and a pile of
// notes. Refreshes (merged by a RefreshTimer) when issues enter or leave the filter or change
// status, and when the task board section changes.
#include <QList>
#include <QWidget>

#include "core/prime/FlatSet.h"
#include "model_types/IssueStatus.h"

class EngineEvent;
class MLabel;
class ProfileUpdatedEvent;
class RefreshTimer;
class TextMessageDeletedEngineEvent;
class TextMessagesCreatedEngineEvent;
class TextMessagesUpdatedEngineEvent;
class ViewContext;

namespace task_board_view_impl {

class StickyNotePile;

class ColumnWidget : public QWidget {
  Q_OBJECT
 public:
  ColumnWidget(const IssueStatus& issueStatus, ViewContext* viewContext, QWidget* parent);

  const IssueStatus& issueStatus() const { return m_issueStatus; }
  MLabel* captionLabel() const { return m_captionLabel; }
  StickyNotePile* pile() const { return m_pile; }

  void onBeforeLoad();
  void setStickyNotes(const FlatSet<long long>& textMessageIds);

 private:
  IssueStatus m_issueStatus;
  ViewContext* m_viewContext;
  MLabel* m_captionLabel;
  StickyNotePile* m_pile;
};

class ColumnRack : public QWidget {
 public:
  ColumnRack(ViewContext* viewContext, QWidget* parent);

  void onEngineEvent(const EngineEvent& event);
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void refresh();
  void setStickyNotesLater();

  FlatSet<IssueStatus> issueStatusesToShow() const;
  // Left to right.
  QList<ColumnWidget*> columnWidgets() const;
  ColumnWidget* getOrCreateColumnWidget(const IssueStatus& issueStatus);
  ColumnWidget* findColumnWidget(const IssueStatus& issueStatus) const;
  RefreshTimer* refreshTimer() const { return m_refreshTimer; }

 private:
  void handle(const TextMessagesCreatedEngineEvent& event);
  void handle(const TextMessagesUpdatedEngineEvent& event);
  void handle(const TextMessageDeletedEngineEvent& event);

  ViewContext* m_viewContext;
  RefreshTimer* m_refreshTimer;
};

}  // namespace task_board_view_impl
