#include "views/user_actions/impl/UserAccountActions.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>

#include "core/internationalization/TrCommon.h"
#include "engine/Engine.h"
#include "engine/UserEngine.h"
#include "engine/permission_watchers/SetUserAdminRolePermissionWatcher.h"
#include "engine/permission_watchers/SetUserStatusPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "model_types/EntityType.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "protocol/Request.h"
#include "protocol/SetUserAdminRoleRequest.h"
#include "protocol/SetUserStatusRequest.h"
#include "view_util/EntityAccents.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/EntityUrl.h"
#include "views/user_actions/impl/Msg.h"
#include "views/user_actions/impl/Resources.h"
#include "widgets/mconfirmation_box/MConfirmationBoxBodyWidget.h"

namespace user_actions_impl {

UserConfirmationAction::UserConfirmationAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(viewContext, parent), m_userId(userId) {}

void UserConfirmationAction::onTriggered() {
  const User user = viewContext()->model()->engine()->userEngine()->findUserByUserId(m_userId);
  auto* box = new InteractiveConfirmationBox(confirmationTitle(), confirmationText(user), permissionWatcher(),
                                             viewContext());
  box->body()->label()->setTextFormat(Qt::PlainText);
  prepare(box);
  viewContext()->popup(box);
}

UserStatusChangeAction::UserStatusChangeAction(qint64 userId, const UserStatusChange& change,
                                               ViewContext* viewContext, QObject* parent)
    : UserConfirmationAction(userId, viewContext, parent), m_change(change) {
  Model* model = viewContext->model();
  setPermissionWatcher(new SetUserStatusPermissionWatcher(userId, change.acceptedCurrentStatuses, change.newStatus,
                                                          model->myUserId(), model->engine(), this));
}

QString UserStatusChangeAction::confirmationTitle() const { return m_change.confirmationTitle(); }

QString UserStatusChangeAction::confirmationText(const User& user) const {
  return m_change.confirmationText().arg(user.displayName());
}

// The id is drawn now, so boxes opened one after the other carry ascending ids.
void UserStatusChangeAction::prepare(InteractiveConfirmationBox* box) const {
  box->setRequest(SetUserStatusRequest(Request::nextRequestId(), userId(), m_change.newStatus));
}

SuspendUserAccountAction::SuspendUserAccountAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : UserStatusChangeAction(userId,
                             {{UserStatus::Active}, UserStatus::Suspended, &Msg::suspendConfirmation,
                              &Msg::suspendConfirmationText},
                             viewContext, parent) {
  setText(Msg::suspendUserAccount());
  setSvgIcon(Glyphs::blockUser());
}

ResumeUserAccountAction::ResumeUserAccountAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : UserStatusChangeAction(userId,
                             {{UserStatus::Suspended}, UserStatus::Active, &Msg::resumeConfirmation,
                              &Msg::resumeConfirmationText},
                             viewContext, parent) {
  setText(Msg::resumeUserAccount());
  setSvgIcon(Glyphs::unblockUser());
}

DeleteUserAction::DeleteUserAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : UserStatusChangeAction(userId,
                             {{UserStatus::Active, UserStatus::Suspended}, UserStatus::DeletionInProgress,
                              &Msg::deleteUserConfirmation, &Msg::deleteUserConfirmationText},
                             viewContext, parent) {
  setText(Msg::deleteUser());
  setSvgIcon(Glyphs::trashCan());
}

QString DeleteUserAction::confirmationText(const User& user) const {
  return Msg::deleteUserConfirmationText().arg(user.displayName().toHtmlEscaped());
}

void DeleteUserAction::prepare(InteractiveConfirmationBox* box) const {
  UserStatusChangeAction::prepare(box);
  // The text's own markup; the name in it is escaped.
  box->body()->label()->setTextFormat(Qt::RichText);
  box->setDestructive(true);
  box->setPreConfirmationEnabled(true);
  EntityAccents::instance(viewContext())->registerEntityAccenter(EntityType::User, userId(), box);
}

CancelUserDeletionAction::CancelUserDeletionAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(viewContext, parent), m_userId(userId) {
  setText(Msg::cancelDeletion());
  Model* model = viewContext->model();
  setPermissionWatcher(new SetUserStatusPermissionWatcher(userId, {UserStatus::DeletionInProgress},
                                                          UserStatus::Suspended, model->myUserId(), model->engine(),
                                                          this));
}

void CancelUserDeletionAction::onTriggered() {
  viewContext()->network()->sendUserTriggeredRequest(
      SetUserStatusRequest(Request::nextRequestId(), m_userId, UserStatus::Suspended), this);
}

AdminRoleChangeAction::AdminRoleChangeAction(qint64 userId, bool isAdmin, ViewContext* viewContext, QObject* parent)
    : UserConfirmationAction(userId, viewContext, parent), m_isAdmin(isAdmin) {
  Model* model = viewContext->model();
  setPermissionWatcher(
      new SetUserAdminRolePermissionWatcher(userId, model->myUserId(), isAdmin, model->engine(), this));
}

QString AdminRoleChangeAction::confirmationTitle() const {
  return m_isAdmin ? Msg::enableAdminRoleConfirmation() : Msg::disableAdminRoleConfirmation();
}

QString AdminRoleChangeAction::confirmationText(const User& user) const {
  const QString& text = m_isAdmin ? Msg::enableAdminRoleConfirmationText() : Msg::disableAdminRoleConfirmationText();
  return text.arg(user.displayName()) + QStringLiteral("\r\n\r\n") + TrCommon::areYouSure();
}

void AdminRoleChangeAction::prepare(InteractiveConfirmationBox* box) const {
  box->setRequest(SetUserAdminRoleRequest(Request::nextRequestId(), userId(), m_isAdmin));
}

EnableUserAdminRoleAction::EnableUserAdminRoleAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : AdminRoleChangeAction(userId, true, viewContext, parent) {
  setSvgIcon(Resources::global()->enableAdminRoleIcon());
  setText(Msg::enableAdminRole());
}

DisableUserAdminRoleAction::DisableUserAdminRoleAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : AdminRoleChangeAction(userId, false, viewContext, parent) {
  setSvgIcon(Resources::global()->disableAdminRoleIcon());
  setText(Msg::disableAdminRole());
}

CopyUserLinkAction::CopyUserLinkAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(viewContext, parent), m_userId(userId) {
  setText(Msg::copyLinkToUser());
  setSvgIcon(Glyphs::copyHyperlink());
}

QString CopyUserLinkAction::userLink(qint64 userId) {
  return text_message_view_kit::EntityUrl(text_message_view_kit::EntityUrl::User, userId).toUrlString();
}

void CopyUserLinkAction::onTriggered() { QGuiApplication::clipboard()->setText(userLink(m_userId), QClipboard::Clipboard); }

}  // namespace user_actions_impl

#include "views/user_actions/impl/moc_UserAccountActions.cpp"
