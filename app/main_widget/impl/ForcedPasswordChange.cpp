#include "app/main_widget/impl/ForcedPasswordChange.h"

#include <QPointer>
#include <QTimer>

#include "config/Profile.h"
#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "core/internationalization/Tr.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "model_types/UserProperties.h"
#include "network/Network.h"
#include "network/NetworkState.h"
#include "network/RequestWatcher.h"
#include "protocol/Response.h"
#include "protocol/SetUserPasswordRequest.h"
#include "view_util/ChangeUserPasswordForm.h"
#include "view_util/LoginConfig.h"
#include "view_util/ViewContext.h"
#include "widgets/mscroll_area/MScrollArea.h"

namespace main_widget_impl {

namespace {

const QString& forceResetPasswordTitleSuffix() {
  static const Tr tr({.de = " - Passwortänderung erforderlich",
                      .en = " - Force Reset Password",
                      .es = " - Cambio de contraseña obligatorio",
                      .fr = " - Changement de mot de passe obligatoire",
                      .hu = " - Kötelező jelszócsere",
                      .ro = " - Schimbare obligatorie a parolei",
                      .ru = " - Обязательная смена пароля",
                      .tr = " - Zorunlu parola değişikliği",
                      .uk = " - Обов'язкова зміна пароля",
                      .zh = " - 强制重置密码"});
  return tr.text();
}

}  // namespace

MyUserForcedToChangeItsPasswordPropertyWatcher::MyUserForcedToChangeItsPasswordPropertyWatcher(ViewContext* viewContext,
                                                                                               QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {
  connect(viewContext->model()->engine(), &Engine::engineEvent, this,
          &MyUserForcedToChangeItsPasswordPropertyWatcher::onEngineEvent);
  connect(viewContext->controller(), &Controller::syncProgressInfoChanged, this,
          &MyUserForcedToChangeItsPasswordPropertyWatcher::onSyncProgressInfoChanged);
}

void MyUserForcedToChangeItsPasswordPropertyWatcher::onEngineEvent(const EngineEvent& event) {
  qint64 userId = -1;
  if (event.type() == EngineEventType::UserCreated) userId = static_cast<const UserCreatedEngineEvent&>(event).userId();
  else if (event.type() == EngineEventType::UserUpdated)
    userId = static_cast<const UserUpdatedEngineEvent&>(event).user().userId();
  else
    return;
  if (userId == m_viewContext->model()->myUserId()) service();
}

void MyUserForcedToChangeItsPasswordPropertyWatcher::onSyncProgressInfoChanged() {
  if (!m_viewContext->controller()->syncProgressInfo().isInProgress()) service();
}

void MyUserForcedToChangeItsPasswordPropertyWatcher::service() {
  if (m_viewContext->network()->networkState() != NetworkState::LoggedIn) return;
  if (!m_viewContext->model()->myUser().properties().isUserForcedToChangeItsPassword()) return;
  ViewContext* viewContext = m_viewContext;
  QTimer::singleShot(0, this, [viewContext] { ForceUserChangePasswordWidget::popup(viewContext); });
}

void ForceUserChangePasswordWidget::popup(ViewContext* viewContext) {
  auto* widget = new ForceUserChangePasswordWidget(viewContext->profile(), viewContext->network(), viewContext->mainWidget());
  QTimer::singleShot(0, widget, [widget] { widget->ToolWidget::popup(); });
}

ForceUserChangePasswordWidget::ForceUserChangePasswordWidget(Profile* profile, Network* network, QWidget* host)
    : ToolWidget(nullptr, host, createToolWidgetKey(profile)), m_profile(profile), m_network(network) {
  setUndockableIfOnDesktop(false);
  setClosableIfInOverlay(false);
  createResetUserPasswordForm();
  connect(network, &Network::networkStateChanged, this, &ForceUserChangePasswordWidget::onNetworkStateChanged);
}

ToolWidgetKey ForceUserChangePasswordWidget::createToolWidgetKey(Profile* profile) {
  return ToolWidgetKey(QStringLiteral("ForceUserChangePasswordWidget"), profile->profileName());
}

QSize ForceUserChangePasswordWidget::sizeHint() const {
  return QSize(DpiInfo(this).dipToLogicalX(360), ToolWidget::sizeHint().height());
}

void ForceUserChangePasswordWidget::createResetUserPasswordForm() {
  m_form = new ChangeUserPasswordForm;
  m_form->setWindowTitle(m_profile->profileName() + forceResetPasswordTitleSuffix());
  m_form->setCurrentPasswordRequired(false);
  connect(m_form, &ChangeUserPasswordForm::done, this, &ForceUserChangePasswordWidget::onResetUserPasswordFormDone);
  setCentralWidget(new MScrollArea(m_form));
}

void ForceUserChangePasswordWidget::onNetworkStateChanged() {
  if (m_network->networkState() != NetworkState::LoggedIn) deleteLater();
}

void ForceUserChangePasswordWidget::onResetUserPasswordFormDone() {
  const QString newPassword = m_form->newPassword();
  const SetUserPasswordRequest request(Request::nextRequestId(), m_network->myUserId(),
                                       LoginConfig::getFrom(m_profile).password(), newPassword);
  RequestWatcher* watcher = m_network->sendUserTriggeredRequest(request, this);
  QPointer<ForceUserChangePasswordWidget> self(this);
  connect(watcher, &RequestWatcher::response, this, [self, newPassword](const Response& response) {
    if (!self || response.error().hasError()) return;
    Network* network = self->m_network;
    network->logout();
    LoginConfig login = LoginConfig::getFrom(self->m_profile);
    login.setPassword(newPassword);
    login.saveTo(self->m_profile);
    QTimer::singleShot(0, network, [network] { network->login(); });
    self->deleteLater();
  });
}

}  // namespace main_widget_impl

#include "app/main_widget/impl/moc_ForcedPasswordChange.cpp"
