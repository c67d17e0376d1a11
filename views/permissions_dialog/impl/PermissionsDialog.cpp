/*
 * Builds the tabbed permissions window and the action that opens it. An action carries a user id
 * and a room id, where -1 stands for no particular one; when triggered it hands both to popup(),
 * which builds a dialog inside a tool widget popup. The constructor passes the ids on to the
 * tables, which choose their columns by them. The ids are not changed on the way, so the factory
 * that made the action settles what the dialog shows.
 */
#include "views/permissions_dialog/impl/PermissionsDialog.h"

#include <QTabWidget>
#include <QVBoxLayout>

#include "config/Profile.h"
#include "core/internationalization/Tr.h"
#include "core/prime/StringUtil.h"
#include "look/Glyphs.h"
#include "model_types/RoomType.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/permissions_dialog/ShowPermissionsAction.h"
#include "views/permissions_dialog/impl/GlobalPermissionTable.h"
#include "views/permissions_dialog/impl/RoomPermissionTable.h"
#include "widgets/mscroll_area/MScrollArea.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/tool_widget/ToolWidgetKey.h"

namespace permissions_dialog_impl {

namespace {

// The three tabs have no Chinese text and show the English one there.
const QString& globalTabText() {
  // The Tr is static because the function returns a reference, and the text has to outlive the
  // call. It is built on the first call and reused by later dialogs.
  static const Tr tr = Tr::inSomeLanguages({.de = "Global",
                                            .en = "Global",
                                            .es = "Global",
                                            .fr = "Global",
                                            .hu = "Globális",
                                            .ro = "Global",
                                            .ru = "Глобальные",
                                            .tr = "Genel",
                                            .uk = "Глобальні"});
  return tr.text();
}

// Labels the tab of the RoomType::Private table, which is given neither user nor room.
const QString& privateChatsTabText() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Private Chats",
                                            .en = "Private Chats",
                                            .es = "Chats privados",
                                            .fr = "Conversations privées",
                                            .hu = "Privát csevegések",
                                            .ro = "Chaturi private",
                                            .ru = "Личные чаты",
                                            .tr = "Özel sohbetler",
                                            .uk = "Особисті чати"});
  return tr.text();
}

// Labels the tab of the RoomType::Public table, the one shown first when the dialog is opened for
// a room.
const QString& groupChatsTabText() {
  static const Tr tr = Tr::inSomeLanguages({.de = "Gruppenchats",
                                            .en = "Group Chats",
                                            .es = "Chats de grupo",
                                            .fr = "Conversations de groupe",
                                            .hu = "Csoportos csevegések",
                                            .ro = "Chaturi de grup",
                                            .ru = "Групповые чаты",
                                            .tr = "Grup sohbetleri",
                                            .uk = "Групові чати"});
  return tr.text();
}

}  // namespace

// Either id may be -1. With user 7 and room 42 the group chat table gets three level columns; with
// user 7 and room -1 it gets just the common one, since a personal room level needs both ids. The
// global table takes only the user.
PermissionsDialog::PermissionsDialog(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* parent)
    : QWidget(parent) {
  setWindowTitle(titleText());
  m_tabWidget = new QTabWidget(this);
  m_tabWidget->addTab(new MScrollArea(new GlobalPermissionTable(userId, viewContext, this), this), globalTabText());
  // Uses the constructor without ids, so this tab shows the level common to all private chats even
  // when the dialog was opened for a group chat.
  m_tabWidget->addTab(new MScrollArea(new RoomPermissionTable(RoomType::Private, viewContext, this), this),
                      privateChatsTabText());
  m_tabWidget->addTab(
      new MScrollArea(new RoomPermissionTable(RoomType::Public, userId, roomId, viewContext, this), this),
      groupChatsTabText());
  // Index 2 is the group chat tab, by the order of the addTab() calls above; moving a tab means
  // changing this number. Without a room the first tab stays current.
  if (roomId != -1) m_tabWidget->setCurrentIndex(2);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_tabWidget);
}

void PermissionsDialog::popup(qint64 userId, qint64 roomId, ViewContext* viewContext) {
  // The popup comes before the dialog because its host() is the dialog's parent. The key holds
  // both ids, user first: user 7 in room 42 ends in [7:42], the scope common to all in [-1:-1], so
  // different scopes get different keys.
  const ToolWidgetPopup popup(
      viewContext,
      QStringLiteral("static void permissions_dialog_impl::PermissionsDialog[%1:%2]").arg(userId).arg(roomId));
  popup.popUp(new PermissionsDialog(userId, roomId, viewContext, popup.host()));
}

// Static so that the action can take the same wording without a dialog at hand. Chinese has its
// own text here, unlike on the tabs.
QString PermissionsDialog::titleText() {
  static const Tr tr({.de = "Berechtigungen",
                      .en = "Permissions",
                      .es = "Permisos",
                      .fr = "Autorisations",
                      .hu = "Jogosultságok",
                      .ro = "Permisiuni",
                      .ru = "Разрешения",
                      .tr = "İzinler",
                      .uk = "Дозволи",
                      .zh = "权限"});
  return tr.text();
}

}  // namespace permissions_dialog_impl

// --- ShowPermissionsAction ---

ShowPermissionsAction::ShowPermissionsAction(qint64 userId, qint64 roomId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(Glyphs::permission(), permissions_dialog_impl::PermissionsDialog::titleText(), viewContext,
                        parent),
      m_userId(userId),
      m_roomId(roomId) {}

ShowPermissionsAction* ShowPermissionsAction::createForCommonToAllInGlobalScope(ViewContext* viewContext,
                                                                                QObject* parent) {
  // No user and no room: the dialog opens on its first tab, and the group chat table shows one
  // level.
  return new ShowPermissionsAction(-1, -1, viewContext, parent);
}

ShowPermissionsAction* ShowPermissionsAction::createForIndividualInGlobalScope(qint64 userId, ViewContext* viewContext,
                                                                               QObject* parent) {
  // The user matters to the global table only; with the room at -1 the group chat table looks the
  // same as in the scope common to all.
  return new ShowPermissionsAction(userId, -1, viewContext, parent);
}

ShowPermissionsAction* ShowPermissionsAction::createForCommonToAllInSpecificPublicRoom(qint64 roomId,
                                                                                       ViewContext* viewContext,
                                                                                       QObject* parent) {
  // Opens on the group chat tab with two levels: all group chats and this room.
  return new ShowPermissionsAction(-1, roomId, viewContext, parent);
}

ShowPermissionsAction* ShowPermissionsAction::createForIndividualInSpecificPublicRoom(qint64 userId, qint64 roomId,
                                                                                      ViewContext* viewContext,
                                                                                      QObject* parent) {
  // Both ids set is the one case in which the individual column appears.
  return new ShowPermissionsAction(userId, roomId, viewContext, parent);
}

void ShowPermissionsAction::onTriggered() {
  permissions_dialog_impl::PermissionsDialog::popup(m_userId, m_roomId, viewContext());
}
