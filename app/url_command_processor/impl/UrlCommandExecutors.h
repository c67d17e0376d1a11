#pragma once
#include <QMessageBox>
#include <functional>
#include <QObject>
#include <QPointer>

#include "url_commands/UrlCommand.h"

class AppContext;
class EngineEvent;
class GreenTimer;
class Profile;
class ViewContext;

namespace url_command_processor_impl {

// The question a Login or SelfRegistration link asks before it touches anything: it names the
// server, the user, the profile it will write, the proxy, and for a login the room and each
// intercom switch. Never the password. Plain text: every value comes from the link.
class UrlCommandConfirmation {
 public:
  static QString loginText(const LoginUrlCommand& command);
  static QString selfRegistrationText(const SelfRegistrationUrlCommand& command);
  // A window-modal box over the main window that deletes itself once answered; onAnswer gets true
  // only for "Yes" (closing the box is "Cancel").
  static QMessageBox* ask(AppContext* appContext, const QString& text, QObject* context, std::function<void(bool)> onAnswer);

  // Why a link was not carried out: a window-modal box over the main window that deletes itself
  // once closed.
  static QMessageBox* tell(AppContext* appContext, const QString& text);
  static QString refusedProfileNameText(const QString& profileName);
  // Why a link is not used whose server host, user name or password is longer than the login form
  // accepts, so that no value a user could not type there reaches the settings or the name of a
  // profile. Null when each fits.
  static QString overlongLoginValueText(const UserLoginSettings& login);
  // Why a link is not used whose action is none of the client's (the action is shown cut).
  static QString unknownActionText(const QString& action);
};

class ActivateUrlCommandExecutor : public QObject {
  Q_OBJECT

 public:
  ActivateUrlCommandExecutor(AppContext* appContext, const ActivateUrlCommand& command);
  void execute();

 private:
  AppContext* m_appContext;
  ActivateUrlCommand m_command;
};

class SelfRegistrationUrlCommandExecutor : public QObject {
  Q_OBJECT

 public:
  SelfRegistrationUrlCommandExecutor(AppContext* appContext, const SelfRegistrationUrlCommand& command);
  // The box it opens: the question, or why the link is not used. The next link asks once it is gone.
  QMessageBox* execute();

 private:
  void executeConfirmed();

  AppContext* m_appContext;
  SelfRegistrationUrlCommand m_command;
};

class LoginUrlCommandExecutor : public QObject {
  Q_OBJECT

 public:
  enum class State { Idle = 0, ActivatingProfile = 1, WaitingForMainWidget = 2, WaitingForRoom = 3, Finished = 4 };

  LoginUrlCommandExecutor(AppContext* appContext, const LoginUrlCommand& command);
  // As the self-registration's; null when called again.
  QMessageBox* execute();
  State state() const { return m_state; }

 private slots:
  void onMainWidgetCreated(ViewContext* viewContext);
  void onEngineEvent(const EngineEvent& event);

 private:
  void setState(State state);
  void handleOpenRoomId();
  QMessageBox* finishWithMessage(const QString& text);

  AppContext* m_appContext;
  LoginUrlCommand m_command;
  State m_state = State::Idle;
  QPointer<Profile> m_profile;
  QPointer<ViewContext> m_viewContext;
  GreenTimer* m_timeoutTimer;
  bool m_isAsking = false;
};

}  // namespace url_command_processor_impl
