#include "app/url_command_processor/impl/UrlCommandExecutors.h"

#include <QDebug>
#include <QMainWindow>
#include <QPushButton>
#include <QTimer>

#include "app/url_command_processor/UrlCommandUtils.h"
#include "config/Profile.h"
#include "core/internationalization/Tr.h"
#include "core/internationalization/TrCommon.h"
#include "core/time/GreenTimer.h"
#include "engine/Engine.h"
#include "engine/EngineEvents.h"
#include "engine/RoomEngine.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/RoomPool.h"
#include "model_types/Room.h"
#include "view_util/AppContext.h"
#include "view_util/ViewContext.h"
#include "widgets/widget_util/WidgetUtil.h"

namespace url_command_processor_impl {

namespace {

constexpr qint64 kLoginUrlCommandTimeoutMs = 120000;

const QString& loginQuestion() {
  static const Tr tr({.de = "Ein Link möchte ein Profil bei einem Server anmelden:",
                      .en = "A link asks to log a profile in to a server:",
                      .es = "Un enlace pide iniciar sesión de un perfil en un servidor:",
                      .fr = "Un lien demande de connecter un profil à un serveur :",
                      .hu = "Egy hivatkozás egy profil bejelentkeztetését kéri egy kiszolgálóra:",
                      .ro = "Un link cere autentificarea unui profil pe un server:",
                      .ru = "Ссылка просит выполнить вход профиля на сервер:",
                      .tr = "Bir bağlantı bir profilin sunucuya oturum açmasını istiyor:",
                      .uk = "Посилання просить виконати вхід профілю на сервер:",
                      .zh = "一个链接请求将配置文件登录到服务器："});
  return tr.text();
}

const QString& selfRegistrationQuestion() {
  static const Tr tr({.de = "Ein Link möchte ein neues Konto auf einem Server registrieren:",
                      .en = "A link asks to register a new account on a server:",
                      .es = "Un enlace pide registrar una cuenta nueva en un servidor:",
                      .fr = "Un lien demande d'enregistrer un nouveau compte sur un serveur :",
                      .hu = "Egy hivatkozás új fiók regisztrálását kéri egy kiszolgálón:",
                      .ro = "Un link cere înregistrarea unui cont nou pe un server:",
                      .ru = "Ссылка просит зарегистрировать новую учётную запись на сервере:",
                      .tr = "Bir bağlantı bir sunucuda yeni bir hesap kaydetmek istiyor:",
                      .uk = "Посилання просить зареєструвати новий обліковий запис на сервері:",
                      .zh = "一个链接请求在服务器上注册新帐户："});
  return tr.text();
}

QString proxyLine(const ProxySettings& proxy) {
  if (proxy.isNull()) return QStringLiteral("Proxy: none (the profile's proxy setting is kept)");
  QString line = QStringLiteral("Proxy: %1:%2").arg(proxy.host()).arg(proxy.port());
  if (!proxy.userName().isEmpty()) line += QStringLiteral(" as %1").arg(proxy.userName());
  return line;
}

QStringList accountLines(const UserLoginSettings& login, const QString& profileName, const ProxySettings& proxy) {
  return {QStringLiteral("Server: %1:%2").arg(login.queldaServerHost()).arg(login.queldaServerPort()),
          QStringLiteral("User: %1").arg(login.userName()),
          QStringLiteral("Profile: %1").arg(UrlCommandUtils::profileNameFor(login, profileName)), proxyLine(proxy)};
}

QString intercomLine(const IntercomSettings& intercom) {
  QStringList switches;
  if (intercom.listen()) switches.append(QStringLiteral("listen"));
  if (intercom.talk()) switches.append(QStringLiteral("talk"));
  if (intercom.watchVideo()) switches.append(QStringLiteral("watch video"));
  if (intercom.streamVideo()) switches.append(QStringLiteral("stream video"));
  return QStringLiteral("Intercom switched on: %1")
      .arg(switches.isEmpty() ? QStringLiteral("none") : switches.join(QStringLiteral(", ")));
}

}  // namespace

QString UrlCommandConfirmation::loginText(const LoginUrlCommand& command) {
  QStringList lines{loginQuestion(), QString()};
  lines += accountLines(command.userLoginSettings(), command.profileName(), command.proxySettings());
  if (command.roomIdToOpen() != -1) {
    lines.append(QStringLiteral("Room: %1").arg(command.roomIdToOpen()));
    lines.append(intercomLine(command.intercomSettings()));
  }
  lines += {QString(), TrCommon::areYouSure()};
  return lines.join(QLatin1Char('\n'));
}

QString UrlCommandConfirmation::selfRegistrationText(const SelfRegistrationUrlCommand& command) {
  QStringList lines{selfRegistrationQuestion(), QString()};
  lines += accountLines(command.userLoginSettings(), command.profileName(), command.proxySettings());
  lines += {QString(), TrCommon::areYouSure()};
  return lines.join(QLatin1Char('\n'));
}

QMessageBox* UrlCommandConfirmation::ask(AppContext* appContext, const QString& text, QObject* context,
                                         std::function<void(bool)> onAnswer) {
  auto* box = new QMessageBox(appContext->mainWindow());
  box->setObjectName(QStringLiteral("UrlCommandConfirmation"));
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->setIcon(QMessageBox::Question);
  box->setWindowTitle(QStringLiteral("Quelda"));
  box->setTextFormat(Qt::PlainText);
  box->setText(text);
  QPushButton* yes = box->addButton(TrCommon::yes(), QMessageBox::YesRole);
  QPushButton* cancel = box->addButton(TrCommon::cancel(), QMessageBox::RejectRole);
  box->setDefaultButton(cancel);
  box->setEscapeButton(cancel);
  QObject::connect(box, &QMessageBox::finished, context,
                   [box, yes, onAnswer] { onAnswer(box->clickedButton() == yes); });
  WidgetUtil::showRaiseActivate(appContext->mainWindow());
  box->open();
  return box;
}

ActivateUrlCommandExecutor::ActivateUrlCommandExecutor(AppContext* appContext, const ActivateUrlCommand& command)
    : m_appContext(appContext), m_command(command) {}

void ActivateUrlCommandExecutor::execute() {
  if (m_command.isNull()) {
    qWarning() << "Can't execute NULL command";
  } else {
    WidgetUtil::showRaiseActivate(m_appContext->mainWindow());
  }
  deleteLater();
}

SelfRegistrationUrlCommandExecutor::SelfRegistrationUrlCommandExecutor(AppContext* appContext,
                                                                       const SelfRegistrationUrlCommand& command)
    : m_appContext(appContext), m_command(command) {}

void SelfRegistrationUrlCommandExecutor::execute() {
  UrlCommandConfirmation::ask(m_appContext, UrlCommandConfirmation::selfRegistrationText(m_command), this,
                              [this](bool isConfirmed) {
                                if (isConfirmed) executeConfirmed();
                                deleteLater();
                              });
}

void SelfRegistrationUrlCommandExecutor::executeConfirmed() {
  Profile* profile = UrlCommandUtils::activateProfile(m_appContext, m_command.userLoginSettings(),
                                                      m_command.profileName(), m_command.proxySettings());
  AppContext* appContext = m_appContext;
  const QString profileName = profile->profileName();
  QTimer::singleShot(0, appContext, [appContext, profileName] { appContext->selfRegistration(profileName); });
}

LoginUrlCommandExecutor::LoginUrlCommandExecutor(AppContext* appContext, const LoginUrlCommand& command)
    : m_appContext(appContext), m_command(command), m_timeoutTimer(new GreenTimer(this)) {
  m_timeoutTimer->setSingleShot(true);
  m_timeoutTimer->setInterval(kLoginUrlCommandTimeoutMs);
  connect(m_timeoutTimer, &GreenTimer::timeout, this, [this] {
    qWarning() << "LoginUrlCommandExecutor timeout";
    setState(State::Finished);
  });
}

void LoginUrlCommandExecutor::execute() {
  if (m_state != State::Idle || m_isAsking) return;
  m_isAsking = true;
  UrlCommandConfirmation::ask(m_appContext, UrlCommandConfirmation::loginText(m_command), this,
                              [this](bool isConfirmed) {
                                m_isAsking = false;
                                setState(isConfirmed ? State::ActivatingProfile : State::Finished);
                              });
}

void LoginUrlCommandExecutor::setState(State state) {
  if (state == m_state) return;
  m_state = state;
  switch (state) {
    case State::Idle:
      return;
    case State::ActivatingProfile: {
      m_profile = UrlCommandUtils::activateProfile(m_appContext, m_command.userLoginSettings(), m_command.profileName(),
                                                   m_command.proxySettings());
      AppContext* appContext = m_appContext;
      const QString profileName = m_profile->profileName();
      QTimer::singleShot(0, appContext, [appContext, profileName] { appContext->login(profileName); });
      setState(m_command.roomIdToOpen() != -1 ? State::WaitingForMainWidget : State::Finished);
      return;
    }
    case State::WaitingForMainWidget:
      m_timeoutTimer->start();
      connect(m_appContext, &AppContext::mainWidgetCreated, this, &LoginUrlCommandExecutor::onMainWidgetCreated);
      return;
    case State::WaitingForRoom:
      m_timeoutTimer->start();
      connect(m_viewContext->model()->engine(), &Engine::engineEvent, this, &LoginUrlCommandExecutor::onEngineEvent);
      handleOpenRoomId();
      return;
    case State::Finished:
      m_timeoutTimer->stop();
      deleteLater();
      return;
  }
}

void LoginUrlCommandExecutor::onMainWidgetCreated(ViewContext* viewContext) {
  if (!m_profile) {
    setState(State::Finished);
    return;
  }
  if (viewContext->profile() != m_profile) return;
  disconnect(m_appContext, &AppContext::mainWidgetCreated, this, &LoginUrlCommandExecutor::onMainWidgetCreated);
  m_viewContext = viewContext;
  setState(State::WaitingForRoom);
}

void LoginUrlCommandExecutor::handleOpenRoomId() {
  if (!m_viewContext) {
    setState(State::Finished);
    return;
  }
  const qint64 roomId = m_command.roomIdToOpen();
  Engine* engine = m_viewContext->model()->engine();
  if (engine->roomEngine()->findRoomByRoomId(roomId).isNull()) return;
  disconnect(engine, &Engine::engineEvent, this, &LoginUrlCommandExecutor::onEngineEvent);
  m_viewContext->showRoom(roomId);
  IntercomState* intercom = m_viewContext->model()->roomPool()->getOrCreateCRoom(roomId)->intercomState();
  const IntercomSettings& wanted = m_command.intercomSettings();
  if (wanted.listen()) intercom->setListenEnabled(true);
  if (wanted.talk()) intercom->setTalkEnabled(true);
  if (wanted.watchVideo()) intercom->setWatchVideoEnabled(true);
  if (wanted.streamVideo()) intercom->setVideoStreamEnabled(true);
  setState(State::Finished);
}

void LoginUrlCommandExecutor::onEngineEvent(const EngineEvent& event) {
  if (m_state != State::WaitingForRoom || event.type() != EngineEventType::RoomCreated) return;
  if (static_cast<const RoomCreatedEngineEvent&>(event).roomId() == m_command.roomIdToOpen()) handleOpenRoomId();
}

}  // namespace url_command_processor_impl

#include "app/url_command_processor/impl/moc_UrlCommandExecutors.cpp"
