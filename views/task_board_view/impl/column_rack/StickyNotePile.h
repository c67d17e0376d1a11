#pragma once
// A status column's virtualised list of notes, ordered by the profile's sort criterion, and the
// drag routine through which its notes move to other columns.
#include <QObject>
#include <QPoint>

#include "core/prime/FlatSet.h"
#include "model_types/IssueStatus.h"
#include "views/task_board_view/impl/TaskBoardConfig.h"
#include "widgets/pile_widget/PileWidget.h"
#include "widgets/pile_widget/PileWidgetItem.h"

class Engine;
class QDrag;
class QMimeData;
class ViewContext;

namespace task_board_view_impl {

extern const QString StickyNoteDnDMimeType;

class DragAndDropRoutine;
class StickyNoteWidget;

class StickyNotePile : public PileWidget {
 public:
  StickyNotePile(const IssueStatus& issueStatus, ViewContext* viewContext, QWidget* parent);

  const IssueStatus& issueStatus() const { return m_issueStatus; }
  ViewContext* viewContext() const { return m_viewContext; }
  DragAndDropRoutine* dragAndDropRoutine() const { return m_dragAndDropRoutine; }

  void setStickyNotes(const FlatSet<long long>& textMessageIds);
  StickyNoteWidget* findStickyNoteWidgetByTextMessageId(long long textMessageId) const;
  // The message ids of the items, top to bottom.
  QList<long long> textMessageIds() const;

 private:
  IssueStatus m_issueStatus;
  ViewContext* m_viewContext;
  DragAndDropRoutine* m_dragAndDropRoutine;
};

class StickyNoteItem : public PileWidgetItem {
 public:
  StickyNoteItem(long long textMessageId, ViewContext* viewContext, StickyNotePile* pile);

  long long textMessageId() const { return m_textMessageId; }

  int heightForWidth(int width) const override;
  void onViewportEnter() override;

 private:
  long long m_textMessageId;
  ViewContext* m_viewContext;
};

class StickyNoteItemSortComparator {
 public:
  StickyNoteItemSortComparator(Engine* engine, IssueSortCriterion criterion, Qt::SortOrder order);
  bool operator()(const StickyNoteItem* a, const StickyNoteItem* b) const;
  bool operator()(long long a, long long b) const;

 private:
  Engine* m_engine;
  IssueSortCriterion m_criterion;
  Qt::SortOrder m_order;
};

class DragAndDropRoutine : public QObject {
 public:
  explicit DragAndDropRoutine(StickyNotePile* pile);

  bool eventFilter(QObject* watched, QEvent* event) override;
  void onDragStarted(long long textMessageId, const QPoint& hotSpot);
  void onDragFinished(QDrag* drag);

  // What runs after a drop: the request for the target pile's status, sent through the network
  // of this routine's pile. Null target or foreign data send nothing.
  void requestStatusChange(QObject* target, const QMimeData* mimeData);

 private:
  StickyNotePile* m_pile;
};

}  // namespace task_board_view_impl
