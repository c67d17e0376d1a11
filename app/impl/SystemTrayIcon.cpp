/*
 * Puts the client's icon into the system tray and answers clicks on it. The picture comes from the
 * SystemTrayIconDrawer, which announces each later redraw by a signal. A plain click toggles the
 * main window; a context click opens a menu built afresh from the shared global actions.
 */
#include "app/SystemTrayIcon.h"

#include "app/MainWindow.h"
#include "app/SystemTrayIconDrawer.h"
#include "view_util/AppContext.h"
#include "view_util/GlobalActions.h"
#include "widgets/context_menu_base/ContextMenuBase.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace app_impl {

class SystemTrayIconContextMenu : public ContextMenuBase {
 public:
  explicit SystemTrayIconContextMenu(SystemTrayIcon* trayIcon) : ContextMenuBase(nullptr) {
    GlobalActions* actions = trayIcon->appContext()->globalActions();
    addAction(actions->showHideMainWindowAction());
    addSeparator();
    addAction(actions->quitAction());
  }
};

}  // namespace app_impl

SystemTrayIcon::SystemTrayIcon(AppContext* appContext, MainWindow* mainWindow)
    : QSystemTrayIcon(mainWindow),
      m_appContext(appContext),
      m_mainWindow(mainWindow),
      m_drawer(new SystemTrayIconDrawer(mainWindow, this)) {
  // The drawer made its first icon in its own constructor and sends no signal for it, so it is
  // fetched here, before setVisible shows the tray icon.
  setIcon(m_drawer->icon());
  connect(m_drawer, &SystemTrayIconDrawer::iconUpdated, this, &SystemTrayIcon::onIconUpdated);
  connect(this, &QSystemTrayIcon::activated, this, &SystemTrayIcon::onActivated);
  setVisible(true);
}

void SystemTrayIcon::onIconUpdated() { setIcon(m_drawer->icon()); }

// Double and middle clicks match neither branch and do nothing.
void SystemTrayIcon::onActivated(QSystemTrayIcon::ActivationReason reason) {
  if (reason == QSystemTrayIcon::Trigger) {
    WidgetUtil::toggleShowHide(m_mainWindow);
  } else if (reason == QSystemTrayIcon::Context) {
    (new app_impl::SystemTrayIconContextMenu(this))->popup();
  }
}

#include "app/moc_SystemTrayIcon.cpp"
