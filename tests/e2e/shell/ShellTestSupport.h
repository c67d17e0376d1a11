#pragma once
// The real main window over a fresh settings store, an in-memory keyring and an empty cache root,
// with helpers to find the login dialog's pages and the certificate question it leads to, and to log
// in through them as a user does.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QMessageBox>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTest>

#include <functional>
#include <memory>

#include "app/CentralTabWidget.h"
#include "app/ClientPalette.h"
#include "app/MainWindow.h"
#include "app/main_widget/MainWidget.h"
#include "app/main_widget/WelcomeWidget.h"
#include "app/user_login_dialog/impl/Msg.h"
#include "app/user_login_dialog/impl/UserLoginPages.h"
#include "config/Profile.h"
#include "core/misc/HostPort.h"
#include "model/Model.h"
#include "model_types/User.h"
#include "network/Network.h"
#include "platform/secret_store/VirtualSecretStoreBackend.h"
#include "tests/network/NetworkTestSupport.h"
#include "view_util/Config.h"
#include "view_util/LoginConfig.h"
#include "view_util/PasswordField.h"
#include "view_util/ViewContext.h"
#include "view_util/login_fields/QueldaServerHostField.h"
#include "view_util/login_fields/QueldaServerPortField.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "tests/support/Screenshot.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mtext_field/MTextField.h"

namespace shell_test {

using user_login_dialog_impl::UserLoginForm;
using user_login_dialog_impl::UserLoginProgressWidget;

// Posted calls and deferred deletions, a few rounds.
inline void nextTurns(int rounds = 4) {
  for (int round = 0; round < rounds; ++round) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

template <typename T>
T* findInApp() {
  for (QWidget* window : QApplication::topLevelWidgets()) {
    if (auto* found = dynamic_cast<T*>(window)) return found;
    for (QWidget* child : window->findChildren<QWidget*>()) {
      if (auto* found = dynamic_cast<T*>(child)) return found;
    }
  }
  return nullptr;
}

inline QPushButton* buttonOf(QWidget* box, const QString& text) {
  for (QPushButton* button : box->findChildren<QPushButton*>()) {
    if (button->text() == text) return button;
  }
  return nullptr;
}

// Over whatever the field held, key by key.
inline void typeInto(MTextField* field, const QString& text) {
  field->setText(QString());
  QTest::keyClicks(field->editor(), text);
}

// Types the server's address and the account into the form, clicks its login button and trusts the
// server's self-signed certificate, which a first login asks about.
inline void logInThroughTheForm(UserLoginForm* form, const HostPort& server, const QString& userName,
                                const QString& password, int timeoutMillis = kBaseWaitMillis) {
  ASSERT_NE(form, nullptr);
  typeInto(form->hostField(), server.host());
  typeInto(form->portField(), QString::number(server.port()));
  typeInto(form->userNameField(), userName);
  typeInto(form->passwordField(), password);
  QTest::mouseClick(form->loginButton(), Qt::LeftButton);
  QMessageBox* question = nullptr;
  ASSERT_TRUE(waitUntil([&] { return (question = findInApp<QMessageBox>()) && question->isVisible(); }, timeoutMillis));
  QTest::mouseClick(buttonOf(question, user_login_dialog_impl::Msg::trustCertificate()), Qt::LeftButton);
}

// The login's progress once it offers to trust a changed certificate, or null if it does not.
inline UserLoginProgressWidget* progressOfferingTheChangedCertificate(int timeoutMillis = 20'000) {
  UserLoginProgressWidget* progress = nullptr;
  const bool offered = waitUntil(
      [&] {
        return (progress = findInApp<UserLoginProgressWidget>()) && progress->trustChangedCertificateButton()->isVisible();
      },
      timeoutMillis);
  return offered ? progress : nullptr;
}

class ShellFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
    QDir(MainWidget::cacheFolderPath()).removeRecursively();
    config = std::make_unique<Config>(nullptr, std::make_unique<VirtualSecretStoreBackend>(keyring));
    // A first start makes a profile named "default"; the tests name their own.
    for (Profile* profile : config->profiles()) config->deleteProfile(profile->profileName());
    // What the client's application object owns from its start.
    applicationPaletteBefore = QApplication::palette();
    clientPalette = std::make_unique<ClientPalette>();
    nextTurns();
  }

  void TearDown() override {
    delete window.data();
    nextTurns();
    clientPalette.reset();
    config.reset();
    nextTurns();
    QSettings().clear();
    QDir(MainWidget::cacheFolderPath()).removeRecursively();
  }

  MainWindow* openMainWindow() {
    window = new MainWindow;
    window->resize(900, 600);
    window->show();
    QApplication::setActiveWindow(window);
    nextTurns();
    return window;
  }

  // A profile whose login form comes filled in for the server. Unless it logs in by itself, it waits
  // for the click on its welcome tab and at every start.
  enum class LogsInByItself { No, Yes };
  Profile* saveLogin(const HostPort& server, const QString& profileName, const QString& userName,
                     const QString& password, LogsInByItself logsInByItself = LogsInByItself::No) {
    Profile* profile = config->getOrCreateProfile(profileName);
    LoginConfig login = LoginConfig::getFrom(profile);
    login.setQueldaServerHost(server.host());
    login.setQueldaServerPort(server.port());
    login.setUserName(userName);
    login.setPassword(password);
    login.setAutoLoginEnabled(logsInByItself == LogsInByItself::Yes);
    login.saveTo(profile);
    return profile;
  }

  // Clicks the login button of the welcome tab's form, which the saved login fills; false when no
  // form shows.
  static bool clickLoginOnTheForm() {
    UserLoginForm* form = findInApp<UserLoginForm>();
    if (!form) return false;
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    return true;
  }

  static bool knowsItsOwnUser(MainWidget* mainWidget) {
    return !mainWidget->viewContext()->model()->myUser().isNull();
  }

  // The first tab's main widget once it is logged in and ready as `isReady` says; null when that
  // takes longer than a login may.
  MainWidget* mainWidgetOnceLoggedIn(const std::function<bool(MainWidget*)>& isReady = knowsItsOwnUser) const {
    MainWidget* mainWidget = nullptr;
    const bool ready = waitUntil(
        [&] {
          mainWidget = qobject_cast<MainWidget*>(tab(0));
          return mainWidget && mainWidget->viewContext()->network()->isLoggedIn() && isReady(mainWidget);
        },
        20'000);
    return ready ? mainWidget : nullptr;
  }

  // Tab i's widget, or null.
  QWidget* tab(int i) const { return window->centralTabWidget()->widget(i); }
  QStringList tabTexts() const {
    QStringList texts;
    for (int i = 0; i < window->centralTabWidget()->count(); ++i) texts.append(window->centralTabWidget()->tabText(i));
    return texts;
  }

  std::shared_ptr<VirtualKeyring> keyring = std::make_shared<VirtualKeyring>();
  std::unique_ptr<Config> config;
  QPalette applicationPaletteBefore;
  std::unique_ptr<ClientPalette> clientPalette;
  QPointer<MainWindow> window;
};

}  // namespace shell_test
