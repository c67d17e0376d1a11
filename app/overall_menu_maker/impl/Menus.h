#pragma once
// The menu bars, the Administration menu with the handler that shows it only to an active
// administrator, and the profile's main context menu.
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <QPointer>

#include "widgets/mmenu/MMenu.h"

class AdminActionPermissionWatcher;
class GlobalActions;
class ModelEvent;
class ViewContext;

namespace overall_menu_maker_impl {

class MainWidgetMenuBar : public QMenuBar {
  Q_OBJECT

 public:
  MainWidgetMenuBar(ViewContext* viewContext, QWidget* parent);
};

class WelcomeWidgetMenuBar : public QMenuBar {
 public:
  WelcomeWidgetMenuBar(GlobalActions* actions, QWidget* parent);
};

// Gives its action the text "Administration" and shows it exactly while the profile's own user
// is an active administrator. A child of the action.
class AdministrationMenuActionHandler : public QObject {
 public:
  AdministrationMenuActionHandler(ViewContext* viewContext, QAction* action);
  ~AdministrationMenuActionHandler() override;

  void refresh();

 private:
  void onModelEvent(const ModelEvent& event);

  ViewContext* m_viewContext;
  QAction* m_action;
  AdminActionPermissionWatcher* m_watcher;
};

// Empty while the administration actions are not part of the build; the bar then leaves it out.
class AdministrationMenu : public QMenu {
 public:
  AdministrationMenu(ViewContext* viewContext, QWidget* parent);
};

class MainContextMenu : public MMenu {
  Q_OBJECT

 public:
  MainContextMenu(ViewContext* viewContext, QWidget* parent);

  // Built now and popped up at the cursor in ViewContext::hostWidgetForPopupIn().
  static MainContextMenu* popup(ViewContext* viewContext);

 private:
  void addAdministrationSubMenu(ViewContext* viewContext);
};

}  // namespace overall_menu_maker_impl
