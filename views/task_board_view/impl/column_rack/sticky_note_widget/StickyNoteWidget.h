#pragma once
// The card of one issue on the task board: number and room, a row with the author's picture,
// and as many whole lines of the message's plain text as fit. Reads the message from the engine
// whenever it paints or acts; builds its child widgets on first show. A double click opens the
// message in its room, a right click the note's menu, a drag (when the user may change the
// issue) asks the pile to move the note.
#include <QPoint>
#include <QRect>
#include <QWidget>

#include "model_types/User.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mmenu/MMenu.h"

class EngineEvent;
class EntityType;
class ViewContext;

namespace task_board_view_impl {

class StickyNoteWidget : public QWidget {
  Q_OBJECT
 public:
  StickyNoteWidget(long long textMessageId, ViewContext* viewContext, QWidget* parent);

  long long textMessageId() const { return m_textMessageId; }
  bool isInitialized() const;
  void ensureInitialized();
  QRect textRect() const;

 signals:
  void dragStarted(long long textMessageId, const QPoint& pos);

 protected:
  bool event(QEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private slots:
  void onDragStarted(const QPoint& pos);
  void onEngineEvent(const EngineEvent& event);
  void onEntityAccentChanged(const EntityType& type, long long id);

 private:
  long long m_textMessageId;
  ViewContext* m_viewContext;
};

class AbstractUserWidget : public QWidget {
 public:
  AbstractUserWidget(long long textMessageId, ViewContext* viewContext, QWidget* parent);
  virtual User user() const = 0;

 protected:
  void paintEvent(QPaintEvent* event) override;

  long long m_textMessageId;
  ViewContext* m_viewContext;
};

class CreatorUserWidget : public AbstractUserWidget {
 public:
  CreatorUserWidget(long long textMessageId, ViewContext* viewContext, QWidget* parent);
  User user() const override;
};

class ShowInRoomLabel : public MLabel {
 public:
  ShowInRoomLabel(long long textMessageId, ViewContext* viewContext, QWidget* parent);
  QString roomDisplayName() const;
  void onClicked();

 private:
  long long m_textMessageId;
  ViewContext* m_viewContext;
};

class StickyNoteContextMenu : public MMenu {
 public:
  static void popup(long long textMessageId, ViewContext* viewContext, QWidget* parent);

  StickyNoteContextMenu(long long textMessageId, ViewContext* viewContext, QWidget* parent);

  QAction* showInRoomAction() const { return m_showInRoomAction; }
  QAction* copyIssueTextAction() const { return m_copyIssueTextAction; }

  void onShowInRoomActionTriggered();
  void onCopyIssueMessageTextActionTriggered();
  void closeTaskBoardIfInOverlay();

 private:
  long long m_textMessageId;
  ViewContext* m_viewContext;
  QAction* m_showInRoomAction;
  QAction* m_copyIssueTextAction;
};

}  // namespace task_board_view_impl
