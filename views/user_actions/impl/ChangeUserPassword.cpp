#include "views/user_actions/impl/ChangeUserPassword.h"

#include <QTimer>

#include "config/Profile.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/UserEngine.h"
#include "engine/permission_watchers/AdminActionPermissionWatcher.h"
#include "engine/permission_watchers/SetUserPasswordPermissionWatcher.h"
#include "look/Glyphs.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "protocol/SetUserPasswordRequest.h"
#include "view_util/ChangeUserPasswordForm.h"
#include "view_util/LoginConfig.h"
#include "view_util/ToolWidgetPopup.h"
#include "view_util/ViewContext.h"
#include "views/user_actions/impl/Msg.h"
#include "views/user_actions/impl/RequestResultBox.h"
#include "widgets/tool_widget/ToolWidgetKey.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace user_actions_impl {

namespace {

// The profile logs in with the password that just changed: out, store, in again. Bound to the
// network, not to the dialog, so that closing the dialog early leaves no stale stored password.
void followOwnPasswordChange(ViewContext* viewContext, qint64 userId, const QString& newPassword,
                             RequestWatcher* watcher) {
  Network* network = viewContext->network();
  Profile* profile = viewContext->profile();
  Model* model = viewContext->model();
  QObject::connect(watcher, &RequestWatcher::response, network,
                   [network, profile, model, userId, newPassword](const Response& response) {
                     if (response.error().hasError() || userId != model->myUserId()) return;
                     network->logout();
                     LoginConfig login = LoginConfig::getFrom(profile);
                     login.setPassword(newPassword);
                     login.saveTo(profile);
                     QTimer::singleShot(0, network, [network] { network->login(); });
                   });
}

QString boldDisplayName(const User& user) {
  // A display name is the user's own text: escaped, never markup.
  return QStringLiteral("<b>") + user.displayName().toHtmlEscaped() + QStringLiteral("</b>");
}

}  // namespace

ChangeUserPasswordAction::ChangeUserPasswordAction(qint64 userId, ViewContext* viewContext, QObject* parent)
    : InteractiveAction(viewContext, parent), m_userId(userId) {
  setSvgIcon(Glyphs::password());
  Model* model = viewContext->model();
  setText(userId == model->myUserId() ? Msg::changeMyUserPassword() : Msg::changeUserPassword());
  setPermissionWatcher(new SetUserPasswordPermissionWatcher(userId, model->myUserId(), model->engine(), this));
}

void ChangeUserPasswordAction::onTriggered() {
  ChangeUserPasswordDialog::popup(m_userId, viewContext(), WidgetUtil::findWindow(this));
}

ChangeUserPasswordDialog::ChangeUserPasswordDialog(qint64 userId, ViewContext* viewContext, QWidget* parent)
    : ToolWidget(nullptr, parent, ToolWidgetKey()), m_userId(userId), m_viewContext(viewContext) {
  setForm();
}

ChangeUserPasswordDialog::~ChangeUserPasswordDialog() = default;

ChangeUserPasswordDialog* ChangeUserPasswordDialog::popup(qint64 userId, ViewContext* viewContext, QWidget* parent) {
  auto* dialog = new ChangeUserPasswordDialog(userId, viewContext, parent);
  ToolWidgetPopup(viewContext, QStringLiteral("ChangeUserPasswordDialog")).withSubKey(userId).popUp(dialog);
  return dialog;
}

void ChangeUserPasswordDialog::setForm() {
  Model* model = m_viewContext->model();
  const User user = model->engine()->userEngine()->findUserByUserId(m_userId);
  if (user.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(m_userId);
    return;
  }
  auto* form = new ChangeUserPasswordForm(this);
  form->setCurrentPasswordRequired(!model->myUser().isAdmin());
  form->setWindowTitle(user.displayName() + QStringLiteral(" - ") + Msg::changeUserPassword());
  setCentralWidget(form);
  auto* adminWatcher = new AdminActionPermissionWatcher(model->myUserId(), model->engine(), form);
  connect(adminWatcher, &PermissionWatcher::changed, form, [form, adminWatcher] {
    form->setCurrentPasswordRequired(!(adminWatcher->permission() == Permission::granted()));
  });
  connect(form, &ChangeUserPasswordForm::done, this, [this] { onFormDone(); });
}

void ChangeUserPasswordDialog::onFormDone() {
  auto* form = qobject_cast<ChangeUserPasswordForm*>(centralWidget());
  if (!form) return;
  RequestWatcher* watcher = m_viewContext->network()->sendUserTriggeredRequest(
      SetUserPasswordRequest(Request::nextRequestId(), m_userId, form->currentPassword(), form->newPassword()), this);
  watcher->setShowResponseErrorToUser(false);
  followOwnPasswordChange(m_viewContext, m_userId, form->newPassword(), watcher);
  connect(watcher, &RequestWatcher::response, this, [this](const Response& response) { onResponse(response); });
}

void ChangeUserPasswordDialog::onResponse(const Response& response) {
  if (!qobject_cast<ChangeUserPasswordForm*>(centralWidget())) return;
  const User user = m_viewContext->model()->engine()->userEngine()->findUserByUserId(m_userId);
  if (user.isNull()) {
    qCritical().noquote() << EngineError::msgUserNotFoundByUserId(m_userId);
    return;
  }
  if (response.error().hasError()) {
    auto* box = new RequestResultBox(
        Msg::cannotChangePasswordTitle(),
        Msg::cannotChangePasswordText().arg(boldDisplayName(user), response.error().errorText().toHtmlEscaped()), this);
    setCentralWidget(box);
    connect(box, &RequestResultBox::done, this, [this] { setForm(); });
  } else {
    auto* box =
        new RequestResultBox(Msg::passwordChangedTitle(), Msg::passwordChangedText().arg(boldDisplayName(user)), this);
    setCentralWidget(box);
    connect(box, &RequestResultBox::done, this, &QObject::deleteLater);
  }
}

}  // namespace user_actions_impl

#include "views/user_actions/impl/moc_ChangeUserPassword.cpp"
