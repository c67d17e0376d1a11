#pragma once
// The menus of one profile: the main context menu, the menus and panes of rooms and users and
// the two menu bars. Every menu is built when it is needed and reads the state of that moment.
#include "view_util/MenuMaker.h"

class GlobalActions;
class QMenuBar;
class QWidget;
class ViewContext;

class OverallMenuMaker : public MenuMaker {
 public:
  OverallMenuMaker(ViewContext* viewContext, QObject* parent);
  ~OverallMenuMaker() override;

  void popupMainContextMenu() override;
  // Context menus at the cursor, panes centred, over the profile's host widget for pop-ups.
  void popupUserContextMenu(qint64 userId) override;
  void popupUserMenuPane(qint64 userId) override;
  void popupRoomContextMenu(qint64 roomId) override;
  void popupRoomMenuPane(qint64 roomId) override;
  void popupUserInRoomContextMenu(qint64 userId, qint64 roomId) override;
  void popupUserInRoomMenuPane(qint64 userId, qint64 roomId) override;

  // The caller owns the bar; its menus are children of parent.
  static QMenuBar* createMainWidgetMenuBar(ViewContext* viewContext, QWidget* parent);
  static QMenuBar* createWelcomeWidgetMenuBar(GlobalActions* actions, QWidget* parent);

 private:
  ViewContext* m_viewContext;
};
