/*
 * Builds the two menu bars, the main context menu and the administration menus, and implements
 * OverallMenuMaker, whose popup methods pass the stored view context on to the matching menu or
 * pane class. The menus of the bars are put together from lists of actions in which a null entry
 * stands for a separator. The administration menu of the bar and the one of the context menu share
 * their server entries, and an AdministrationMenuActionHandler keeps the visibility of each in
 * step with the user's permission.
 */
#include "app/overall_menu_maker/impl/Menus.h"

#include <QMainWindow>

#include "app/overall_menu_maker/OverallMenuMaker.h"
#include "app/overall_menu_maker/impl/EntityMenus.h"
#include "app/overall_menu_maker/impl/Msg.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "view_util/AppContext.h"
#include "view_util/CoreActions.h"
#include "view_util/GlobalActions.h"
#include "view_util/ViewContext.h"
#include "view_util/InteractiveAction.h"
#include "views/admin_actions/AdminActions.h"
#include "views/permissions_dialog/ShowPermissionsAction.h"
#include "views/private_chat_actions/PrivateChatActions.h"
#include "views/room_actions/RoomActions.h"
#include "model_types/User.h"
#include "views/user_actions/UserActions.h"
#include "widgets/maction/MAction.h"

#include <QActionGroup>

namespace overall_menu_maker_impl {

namespace {

// Separators only where an action follows: absent entries leave no empty section.
QMenu* addMenuOf(QMenuBar* bar, const QString& title, QWidget* parent, const QList<QAction*>& entries) {
  // QMenuBar::addMenu() takes no ownership, so the menu needs parent as its owner and lives as
  // long as that widget, not as long as the bar.
  auto* menu = new QMenu(title, parent);
  for (QAction* entry : entries) {
    // Because null means a separator, an optional action that is absent must be left out of the
    // list and not be passed as nullptr.
    if (entry) {
      menu->addAction(entry);
    } else {
      menu->addSeparator();
    }
  }
  bar->addMenu(menu);
  return menu;
}

// The overload is chosen at compile time by the type of the menu. An AdministrationMenu arrives
// here through its base class QMenu, so the template below serves both kinds of menu without a
// test.
void addAdministrationSeparator(QMenu* menu) { menu->addSeparator(); }
// The kit's menu draws no separators.
void addAdministrationSeparator(MMenu*) {}

// The server's health and crash reports, then the server's options, each group after a separator.
template <typename Menu>
void addServerAdministrationActions(Menu* menu, ViewContext* viewContext) {
  AdminActions* admin = AdminActions::instance(viewContext);
  addAdministrationSeparator(menu);
  for (QAction* action :
       {admin->showServerHealthAction(), admin->showServerCrashReportsAction(), admin->simulateServerCrashAction()}) {
    menu->addAction(action);
  }
  addAdministrationSeparator(menu);
  for (QAction* action : {admin->directoryServerOptionsAction(), admin->serverSslOptionsAction(),
                          admin->pushNotificationOptionsAction(), admin->smtpServerOptionsAction(),
                          admin->userSelfRegistrationOptionsAction()}) {
    menu->addAction(action);
  }
}

GlobalActions* globalActionsOf(const ViewContext* viewContext) {
  return viewContext->appContext() ? viewContext->appContext()->globalActions() : nullptr;
}

UserActions* ownUserActions(ViewContext* viewContext) {
  return UserActions::instance(viewContext->model()->myUserId(), viewContext);
}

// Known once the own user's record is stored: the bar is built again then.
QAction* ownUserProfileActionIfKnown(ViewContext* viewContext) {
  // Null means that the own user is not known yet. The caller has to test for it before it fills a
  // list for addMenuOf().
  return viewContext->model()->myUser().isNull() ? nullptr : ownUserActions(viewContext)->openUserProfileAction();
}

}  // namespace

MainWidgetMenuBar::MainWidgetMenuBar(ViewContext* viewContext, QWidget* parent) : QMenuBar(parent) {
  GlobalActions* global = globalActionsOf(viewContext);
  CoreActions* core = viewContext->coreActions();
  // Gives the null entries in the lists below a readable name.
  QAction* const separator = nullptr;
  QList<QAction*> fileEntries{PrivateChatActions::instance(viewContext)->createPrivateRoomAction(),
                              RoomActions::createPublicRoomAction(viewContext), separator};
  // Appended only if present, since a null entry would be drawn as a second separator next to the
  // one before it.
  if (QAction* ownProfile = ownUserProfileActionIfKnown(viewContext)) fileEntries.append(ownProfile);
  fileEntries.append({global->showApplicationProfilesAction(), separator, core->showMyUserSessionsAction(), separator,
                      core->userLoginLogoutAction(), global->quitAction()});
  addMenuOf(this, Msg::file(), parent, fileEntries);
  QList<QAction*> viewEntries{core->toggleDarkModeAction(), separator, global->toggleStatusBarVisibilityAction(),
                              separator};
  // The entries come from the action group itself, so the menu follows the set of view modes
  // without naming them here.
  viewEntries.append(global->switchViewModeActionGroup()->actions());
  viewEntries.append({separator, global->setDisplayLanguageAction()});
  addMenuOf(this, Msg::view(), parent, viewEntries);
  QList<QAction*> toolsEntries{core->showMeetingsAction(), core->showTaskBoardAction(), separator,
                               core->synchronizeAction(), global->clearLocalStorageAction(),
                               global->clearCacheInRamAction(), separator};
  toolsEntries.append(ownUserActions(viewContext)->userAccountSettingsActions());
  toolsEntries.append({separator, core->optionsAction()});
  addMenuOf(this, Msg::tools(), parent, toolsEntries);
  auto* administration = new AdministrationMenu(viewContext, parent);
  // The menu is built first and then asked whether it has entries, so that the bar gets no title
  // with nothing under it.
  if (!administration->actions().isEmpty()) {
    addMenu(administration);
  } else {
    // The menu is already a child of parent and would stay there unused if it were only left out
    // of the bar.
    delete administration;
  }
  addMenuOf(this, Msg::help(), parent,
            {global->openUserManual(), separator, global->showLogAction(), global->simulateClientCrashAction(),
             core->showTestSuitePanelAction(), separator, global->checkForUpdatesAction(),
             global->openSendFeedbackURL(), core->showAboutDialogAction()});
}

// Needs nothing but the global actions, so it can be built without a view context, model or
// engine.
WelcomeWidgetMenuBar::WelcomeWidgetMenuBar(GlobalActions* actions, QWidget* parent) : QMenuBar(parent) {
  QAction* const separator = nullptr;
  addMenuOf(this, Msg::file(), parent, {actions->showApplicationProfilesAction(), separator, actions->quitAction()});
  addMenuOf(this, Msg::view(), parent, {actions->toggleStatusBarVisibilityAction()});
  addMenuOf(this, Msg::tools(), parent, {actions->clearLocalStorageAction()});
  addMenuOf(this, Msg::help(), parent,
            {actions->openUserManual(), separator, actions->showLogAction(), actions->simulateClientCrashAction()});
}

// The handler is a child of the action it controls. It therefore goes with the menu, m_action
// stays valid for as long as the handler lives, and those who create one need not keep the
// pointer.
AdministrationMenuActionHandler::AdministrationMenuActionHandler(ViewContext* viewContext, QAction* action)
    : QObject(action), m_viewContext(viewContext), m_action(action) {
  action->setText(Msg::administration());
  Model* model = viewContext->model();
  connect(model, &Model::modelEvent, this, [this](const ModelEvent& event) { onModelEvent(event); });
  // Made without a parent, so the destructor has to delete it.
  m_watcher = new AdminActionPermissionWatcher(model->myUserId(), model->engine(), nullptr);
  connect(m_watcher, &PermissionWatcher::changed, this, [this] { refresh(); });
  // The signal tells only of later changes, so the visibility at the start is set by this call. It
  // must come after m_watcher is assigned, because refresh() reads the permission from it.
  refresh();
}

AdministrationMenuActionHandler::~AdministrationMenuActionHandler() { delete m_watcher; }

void AdministrationMenuActionHandler::onModelEvent(const ModelEvent& event) {
  // The watcher was made for the user id of that time and has to be pointed to the new one, or it
  // would go on answering for the former user. The visibility is not touched here; it follows when
  // the watcher emits changed.
  if (event.type() == ModelEventType::MyUserIdChanged) m_watcher->setRequesterUserId(m_viewContext->model()->myUserId());
}

// The action is the menu's own entry in its bar or parent menu, so hiding it hides the whole
// submenu and leaves its actions as they are.
void AdministrationMenuActionHandler::refresh() { m_action->setVisible(m_watcher->permission().isGranted()); }

AdministrationMenu::AdministrationMenu(ViewContext* viewContext, QWidget* parent) : QMenu(parent) {
  // The handler sets the text of the menu action, which is the title of the menu, so the
  // constructor passes none to QMenu.
  new AdministrationMenuActionHandler(viewContext, menuAction());
  addAction(UserActions::createUserAction(viewContext));
  addAction(UserActions::manageUsersAction(viewContext));
  // This action is made for this menu and belongs to it, whereas the two above are obtained
  // without a parent.
  addAction(ShowPermissionsAction::createForCommonToAllInGlobalScope(viewContext, this));
  addServerAdministrationActions(this, viewContext);
}

MainContextMenu::MainContextMenu(ViewContext* viewContext, QWidget* parent) : MMenu(parent) {
  GlobalActions* global = globalActionsOf(viewContext);
  CoreActions* core = viewContext->coreActions();
  addAction(PrivateChatActions::instance(viewContext)->createPrivateRoomAction());
  addAction(RoomActions::createPublicRoomAction(viewContext));
  addAction(ownUserActions(viewContext)->openUserProfileAction());
  addAction(global->showApplicationProfilesAction());
  addAction(core->showMyUserSessionsAction());
  addAction(core->optionsAction());
  // Decided once, as the menu opens: a user who becomes an administrator meanwhile finds the
  // submenu in the next one.
  if (viewContext->model()->myUser().isAdmin()) addAdministrationSubMenu(viewContext);

  // The submenu is a child of the context menu and goes with it; the actions put into it are the
  // shared ones that the menu bar uses too.
  auto* help = new MMenu(Msg::help(), this);
  help->menuAction()->setSvgIcon(Glyphs::questionCircle());
  help->addTitle(Msg::help());
  help->addAction(global->openUserManual());
  help->addAction(global->showLogAction());
  help->addAction(global->simulateClientCrashAction());
  help->addAction(core->showAboutDialogAction());
  addMenu(help);
  addAction(global->setDisplayLanguageAction());
}

// Two conditions meet here: being an administrator decides whether the submenu is made at all, and
// the handler then shows or hides it by the permission for as long as the menu exists.
void MainContextMenu::addAdministrationSubMenu(ViewContext* viewContext) {
  auto* administration = new MMenu(Msg::administration(), this);
  new AdministrationMenuActionHandler(viewContext, administration->menuAction());
  administration->menuAction()->setSvgIcon(Glyphs::admin());
  administration->addTitle(Msg::administration());
  administration->addAction(UserActions::manageUsersAction(viewContext));
  // The submenu is passed as parent, so the action ends with it.
  administration->addAction(ShowPermissionsAction::createForCommonToAllInGlobalScope(viewContext, administration));
  addServerAdministrationActions(administration, viewContext);
  addMenu(administration);
}

MainContextMenu* MainContextMenu::popup(ViewContext* viewContext) {
  // Owner and place differ here: the main window is the parent, while the menu pops up in the host
  // widget of the view context. Without an app context the menu has no parent.
  QWidget* parent = viewContext->appContext() ? viewContext->appContext()->mainWindow() : nullptr;
  auto* menu = new MainContextMenu(viewContext, parent);
  menu->popupIn(viewContext->hostWidgetForPopupIn());
  return menu;
}

}  // namespace overall_menu_maker_impl

// The view context is only borrowed. It is used again at each popup, so it must outlive this
// object.
OverallMenuMaker::OverallMenuMaker(ViewContext* viewContext, QObject* parent)
    : MenuMaker(parent), m_viewContext(viewContext) {}

OverallMenuMaker::~OverallMenuMaker() = default;

// The popup methods drop the returned menu: nothing here refers to it later, and each call builds
// a new one.
void OverallMenuMaker::popupMainContextMenu() { overall_menu_maker_impl::MainContextMenu::popup(m_viewContext); }

void OverallMenuMaker::popupUserContextMenu(qint64 userId) {
  overall_menu_maker_impl::UserContextMenu::popup(userId, m_viewContext);
}

void OverallMenuMaker::popupUserMenuPane(qint64 userId) {
  overall_menu_maker_impl::UserMenuPane::popup(userId, m_viewContext);
}

void OverallMenuMaker::popupRoomContextMenu(qint64 roomId) {
  overall_menu_maker_impl::RoomContextMenu::popup(roomId, m_viewContext);
}

void OverallMenuMaker::popupRoomMenuPane(qint64 roomId) {
  overall_menu_maker_impl::RoomMenuPane::popup(roomId, m_viewContext);
}

void OverallMenuMaker::popupUserInRoomContextMenu(qint64 userId, qint64 roomId) {
  overall_menu_maker_impl::UserInRoomContextMenu::popup(userId, roomId, m_viewContext);
}

void OverallMenuMaker::popupUserInRoomMenuPane(qint64 userId, qint64 roomId) {
  overall_menu_maker_impl::UserInRoomMenuPane::popup(userId, roomId, m_viewContext);
}

QMenuBar* OverallMenuMaker::createMainWidgetMenuBar(ViewContext* viewContext, QWidget* parent) {
  return new overall_menu_maker_impl::MainWidgetMenuBar(viewContext, parent);
}

// Static because the welcome widget has global actions but no view context, and an
// OverallMenuMaker cannot be made without passing one.
QMenuBar* OverallMenuMaker::createWelcomeWidgetMenuBar(GlobalActions* actions, QWidget* parent) {
  return new overall_menu_maker_impl::WelcomeWidgetMenuBar(actions, parent);
}

#include "app/overall_menu_maker/impl/moc_Menus.cpp"
