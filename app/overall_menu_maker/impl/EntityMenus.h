#pragma once
// The context menus and the menu panes of a room, a user and a user in a room. Each context menu
// and its pane offer the same actions, chosen by one function per kind; actions made for one menu
// belong to it (or to the pane's tool bar) and go with it, shared ones stay with their owners.
#include <QList>
#include <QWidget>

#include "widgets/mmenu/MMenu.h"

class QAction;
class ViewContext;

namespace overall_menu_maker_impl {

class RoomContextMenu : public MMenu {
  Q_OBJECT

 public:
  RoomContextMenu(qint64 roomId, ViewContext* viewContext, QWidget* parent);

  static RoomContextMenu* popup(qint64 roomId, ViewContext* viewContext);
  // Sections of rows; none when the room or my membership of it is not known.
  static QList<QList<QAction*>> determineActions(qint64 roomId, ViewContext* viewContext, QObject* parent);
  // The actions on the other member of a private room; none for a group room or without a peer.
  static QList<QAction*> determinePrivateRoomActions(qint64 roomId, ViewContext* viewContext, QObject* parent);
};

class UserContextMenu : public MMenu {
  Q_OBJECT

 public:
  UserContextMenu(qint64 userId, ViewContext* viewContext, QWidget* parent);

  static UserContextMenu* popup(qint64 userId, ViewContext* viewContext);
  static QList<QAction*> determineActions(qint64 userId, ViewContext* viewContext, QObject* parent);
};

class UserInRoomContextMenu : public MMenu {
  Q_OBJECT

 public:
  UserInRoomContextMenu(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent);

  static UserInRoomContextMenu* popup(qint64 userId, qint64 roomId, ViewContext* viewContext);
  // None when the membership, the user or the room is not known.
  static QList<QAction*> determineActions(qint64 userId, qint64 roomId, ViewContext* viewContext, QObject* parent);
};

// The grid of icon buttons of a pane, five to a row. Its buttons are its direct MButton children
// in creation order; a hidden action's button leaves no gap.
class MenuPaneToolBar : public QWidget {
  Q_OBJECT

 public:
  explicit MenuPaneToolBar(QWidget* parent);

  void addAction(QAction* action);
  void addActions(const QList<QAction*>& actions);

 public slots:
  void relayout();
};

// A pane's first child is its picture, kept square and as wide as the widest child, at least
// 140 dip.
class AbstractMenuPane : public QWidget {
  Q_OBJECT

 public:
  explicit AbstractMenuPane(QWidget* parent = nullptr);

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;
};

class RoomMenuPane : public AbstractMenuPane {
  Q_OBJECT

 public:
  RoomMenuPane(qint64 roomId, ViewContext* viewContext);

  static MMenu* popup(qint64 roomId, ViewContext* viewContext);
  MenuPaneToolBar* toolBar() const { return m_toolBar; }

 private:
  MenuPaneToolBar* m_toolBar = nullptr;
};

// Closes itself when the user is deleted or its deletion begins.
class UserMenuPane : public AbstractMenuPane {
  Q_OBJECT

 public:
  UserMenuPane(qint64 userId, ViewContext* viewContext);

  static MMenu* popup(qint64 userId, ViewContext* viewContext);
  MenuPaneToolBar* toolBar() const { return m_toolBar; }

 private:
  void onUserUpdated();

  qint64 m_userId;
  ViewContext* m_viewContext;
  MenuPaneToolBar* m_toolBar = nullptr;
};

// Closes itself when the membership ends.
class UserInRoomMenuPane : public AbstractMenuPane {
  Q_OBJECT

 public:
  UserInRoomMenuPane(qint64 userId, qint64 roomId, ViewContext* viewContext);

  static MMenu* popup(qint64 userId, qint64 roomId, ViewContext* viewContext);
  MenuPaneToolBar* toolBar() const { return m_toolBar; }

 private:
  MenuPaneToolBar* m_toolBar = nullptr;
};

}  // namespace overall_menu_maker_impl
