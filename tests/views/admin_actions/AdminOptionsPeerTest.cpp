// The directory server options window against the protocol peer over TLS: it shows the defaults,
// then the server's record; Apply stores on the server and the server's announcement reloads
// the form; another administrator's change replaces unsaved edits; a refusal keeps the edits and
// reaches the request overlay's watcher; only an active administrator sees the action.
#include <gtest/gtest.h>

#include <QHash>
#include <QApplication>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTextEdit>
#include <QPointer>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <memory>

#include "model_types/DirectoryServerOptions.h"
#include "model_types/PushNotificationOptions.h"
#include "model_types/ServerSslOptions.h"
#include "network/Network.h"
#include "network/RequestWatcher.h"
#include "protocol/DirectoryServerOptionsRequest.h"
#include "protocol/DirectoryServerOptionsResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/Response.h"
#include "protocol/SetDirectoryServerOptionsRequest.h"
#include "protocol/SetDirectoryServerOptionsResponse.h"
#include "protocol/PushNotificationOptionsRequest.h"
#include "protocol/ServerSslOptionsRequest.h"
#include "protocol/SetServerSslOptionsRequest.h"
#include "protocol/SmtpServerOptionsRequest.h"
#include "protocol/SendTestEmailRequest.h"
#include "protocol/SetSmtpServerOptionsRequest.h"
#include "protocol/TestPushNotificationRequest.h"
#include "protocol/ServerCrashReportsResponse.h"
#include "support/DisplayLanguage.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/admin_actions/AdminActions.h"
#include "views/admin_actions/impl/DirectoryServerOptionsForm.h"
#include "views/admin_actions/impl/DirectoryServerOptionsWidget.h"
#include "views/admin_actions/impl/OptionsButtonBar.h"
#include "views/admin_actions/impl/PushNotificationOptionsWidget.h"
#include "views/admin_actions/impl/ServerSslOptionsForm.h"
#include "views/admin_actions/impl/ServerCrashReportsWidget.h"
#include "views/admin_actions/impl/ServerHealthWidget.h"
#include "view_util/InteractiveConfirmationBox.h"
#include "protocol/DeleteServerCrashReportsRequest.h"
#include "protocol/SimulateServerCrashRequest.h"
#include <QClipboard>
#include <QTextBrowser>
#include "views/admin_actions/impl/ServerSslOptionsWidget.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "model_types/QueldaServerHealth.h"
#include "protocol/ServerHealthResponse.h"
#include "protocol/UserSelfRegistrationOptionsRequest.h"
#include "views/admin_actions/impl/UserSelfRegistrationOptionsWidget.h"
#include "views/admin_actions/impl/smtp_server_options/SmtpServerOptionsWidget.h"
#include "views/admin_actions/impl/smtp_server_options/TestSmtpServerForm.h"
#include "view_util/PasswordField.h"
#include "view_util/EmailAddressField.h"
#include "look/MPalette.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mmenu/MMenu.h"
#include "view_util/InteractiveAction.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "widgets/mspin_box/MSpinBox.h"
#include "widgets/mtext_field/MTextField.h"

namespace admin_options_peer_test {

using admin_actions_impl::OptionsButtonBar;
using admin_actions_impl::DirectoryServerOptionsAction;
using admin_actions_impl::DirectoryServerOptionsPage;
using admin_actions_impl::DirectoryServerOptionsWidget;
using admin_actions_impl::PushNotificationOptionsWidget;
using admin_actions_impl::ServerCrashReportsWidget;
using admin_actions_impl::ServerHealthWidget;
using admin_actions_impl::SimulateServerCrashAction;
using admin_actions_impl::ServerSslOptionsAction;
using admin_actions_impl::TestPushNotificationsForm;
using admin_actions_impl::SmtpServerOptionsWidget;
using admin_actions_impl::TestSmtpServerForm;
using admin_actions_impl::UserSelfRegistrationOptionsAction;
using admin_actions_impl::UserSelfRegistrationOptionsWidget;
using admin_actions_impl::ServerSslOptionsForm;
using admin_actions_impl::ServerSslOptionsPage;
using admin_actions_impl::ServerSslOptionsWidget;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

constexpr qint64 kAdmin = 401;
constexpr qint64 kMember = 402;
constexpr qint64 kMinute = 60000;
const QString kStoredPassword = QStringLiteral("Stored-Directory-Secret-7");
const QString kTypedPassword = QStringLiteral("Typed-Directory-Secret-9");
const QString kCertificate = QStringLiteral("-----BEGIN CERTIFICATE-----\nMIIBcertificate\n-----END CERTIFICATE-----");
const QString kPrivateKey = QStringLiteral("-----BEGIN PRIVATE KEY-----\nStoredKeyMaterial42\n-----END PRIVATE KEY-----");
const QString kKeyPassword = QStringLiteral("Stored-Key-Password-5");
const QString kSmtpPassword = QStringLiteral("Smtp-Mail-Secret-3");

SmtpServerOptions smtpRecord(const QString& host) {
  return SmtpServerOptions(host, 465, QStringLiteral("mailer"), kSmtpPassword, QStringLiteral("bot@corp.com"),
                           QStringLiteral("Corp Bot"), true, true);
}

DirectoryServerOptions serverRecord(const QString& host, qint64 intervalMillis, const QString& password) {
  DirectoryFieldMapping mapping = DirectoryFieldMapping::defaultValue();
  mapping.insert(DirectoryFieldMapping::userPropertyKeys().first(), QStringLiteral("givenName"));
  return DirectoryServerOptions(true, HostPort(host, 389), false, QStringLiteral("cn=svc,dc=corp"), password,
                                QStringLiteral("ou=people,dc=corp"), QStringLiteral("uid"), true, intervalMillis,
                                mapping);
}

class AdminOptionsPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->store().addUser(kAdmin, QStringLiteral("admin"), true);
    peer->store().addUser(kMember, QStringLiteral("member"), false);
    peer->addAccount(QStringLiteral("admin"), kPassword, kAdmin);
    peer->addAccount(QStringLiteral("member"), kPassword, kMember);
    ASSERT_TRUE(peer->start());
    peer->setDirectoryServerOptions(serverRecord(QStringLiteral("ldap.corp"), 150 * kMinute, kStoredPassword));
    adminStack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("admin"), nullptr, nullptr,
                                                    QStringLiteral("admin"));
    ASSERT_TRUE(adminStack->loginAndSync());
    QObject::connect(adminStack->network(), &Network::networkMessage, adminStack->network(),
                     [this](const NetworkMessage& message) { ++adminReceived[message.type().value()]; });
  }

  void TearDown() override {
    delete sslWindow.data();
    delete window.data();
    memberStack.reset();
    adminStack.reset();
    peer.reset();
  }

  // Opens the window without a tool widget and waits for the server's record.
  void openAndLoad() {
    const int answers = adminReceived.value(NetworkMessageType::DirectoryServerOptionsResponse);
    window = new DirectoryServerOptionsWidget(adminStack->viewContext, nullptr);
    window->resize(560, 640);
    window->show();
    ASSERT_TRUE(
        waitUntil([&] { return adminReceived.value(NetworkMessageType::DirectoryServerOptionsResponse) > answers; }));
    ASSERT_EQ(window->currentOptions(), peer->directoryServerOptions());
  }

  // Waits for the answer to the window's own request, so that it cannot arrive during a test step.
  void openSslAndLoad() {
    const int answers = adminReceived.value(NetworkMessageType::ServerSslOptionsResponse);
    sslWindow = new ServerSslOptionsWidget(adminStack->viewContext, nullptr);
    sslWindow->resize(560, 640);
    sslWindow->show();
    ASSERT_TRUE(waitUntil([&] { return adminReceived.value(NetworkMessageType::ServerSslOptionsResponse) > answers; }));
    ASSERT_EQ(sslWindow->currentOptions(), peer->serverSslOptions());
  }

  ServerSslOptionsPage* sslPage() const { return sslWindow->form()->page(); }
  bool sslBarEnabled() const { return sslWindow->buttonBar()->isEnabled(); }

  DirectoryServerOptionsPage* page() const { return window->form()->connectionPage(); }
  bool barEnabled() const { return window->buttonBar()->isEnabled(); }
  void apply() { window->buttonBar()->applyButton()->click(); }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> adminStack;
  std::unique_ptr<ViewContextStack> memberStack;
  QPointer<DirectoryServerOptionsWidget> window;
  QPointer<ServerSslOptionsWidget> sslWindow;
  QHash<int, int> adminReceived;
};

TEST_F(AdminOptionsPeerTest, ShowsTheDefaultsThenTheServersRecord) {
  window = new DirectoryServerOptionsWidget(adminStack->viewContext, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Directory Server Options"));
  // Before the answer: directory off (tabs disabled), TLS on port 636, hourly synchronisation.
  EXPECT_FALSE(window->form()->enabledCheckBox()->isChecked());
  EXPECT_FALSE(window->form()->tabWidget()->isEnabled());
  EXPECT_EQ(page()->portField()->text(), QStringLiteral("636"));
  EXPECT_TRUE(page()->sslCheckBox()->isChecked());
  EXPECT_TRUE(page()->syncCheckBox()->isChecked());
  EXPECT_EQ(page()->intervalSpinBox()->value(), 60);
  EXPECT_FALSE(page()->passwordField()->isEnabled());
  EXPECT_FALSE(barEnabled());

  ASSERT_TRUE(waitUntil([&] { return window->currentOptions() == peer->directoryServerOptions(); }));
  EXPECT_TRUE(window->form()->tabWidget()->isEnabled());
  EXPECT_EQ(page()->hostField()->text(), QStringLiteral("ldap.corp"));
  EXPECT_EQ(page()->portField()->text(), QStringLiteral("389"));
  // Intervals beyond 99 minutes show as they are.
  EXPECT_EQ(page()->intervalSpinBox()->value(), 150);
  // The server's stored password loads masked, with "Change service account password" ticked.
  ASSERT_EQ(peer->directoryServerOptions().adminPassword(), kStoredPassword);
  EXPECT_TRUE(page()->changePasswordCheckBox()->isChecked());
  EXPECT_TRUE(page()->passwordField()->isEnabled());
  EXPECT_EQ(page()->passwordField()->echoMode(), QLineEdit::Password);
  EXPECT_EQ(page()->passwordField()->text(), kStoredPassword);
  EXPECT_EQ(window->form()->mappingPage()->fields().first()->text(), QStringLiteral("givenName"));
  EXPECT_FALSE(barEnabled());

  window->resize(560, 640);
  window->show();
  nextTurns();
  writeScreenshot(window.data(), QStringLiteral("admin_directory_options_connection"));
  window->form()->tabWidget()->setCurrentIndex(1);
  nextTurns();
  writeScreenshot(window.data(), QStringLiteral("admin_directory_options_mapping"));
}

TEST_F(AdminOptionsPeerTest, ApplyStoresWhatTheFormHoldsAndTheAnnouncementReloadsIt) {
  struct ApplyCase {
    const char* name;
    QString portText;
    bool changePassword;
    QString typedPassword;
    unsigned short storedPort;
    QString storedPassword;
  };
  const QList<ApplyCase> cases{
      {"new password, blanks trimmed", QStringLiteral(" 10389 "), true, QStringLiteral("  ") + kTypedPassword + " ",
       10389, kTypedPassword},
      {"port out of range, password kept", QStringLiteral("70000"), false, QString(), 0, kStoredPassword},
      {"port with letters, empty password asked for", QStringLiteral("38x9"), true, QString(), 0, QString()},
  };
  for (const ApplyCase& c : cases) {
    SCOPED_TRACE(c.name);
    peer->setDirectoryServerOptions(serverRecord(QStringLiteral("ldap.corp"), 150 * kMinute, kStoredPassword));
    delete window.data();
    openAndLoad();
    page()->portField()->setText(c.portText);
    page()->changePasswordCheckBox()->setChecked(c.changePassword);
    EXPECT_EQ(page()->passwordField()->isEnabled(), c.changePassword);
    if (c.changePassword) page()->passwordField()->setText(c.typedPassword);
    page()->hostField()->setText(QStringLiteral("  dir.corp  "));
    EXPECT_TRUE(barEnabled());
    const int sets = peer->receivedCount(NetworkMessageType::SetDirectoryServerOptionsRequest);
    apply();
    ASSERT_TRUE(waitUntil([&] { return window->currentOptions().hostPort().host() == QStringLiteral("dir.corp"); }));
    EXPECT_EQ(peer->receivedCount(NetworkMessageType::SetDirectoryServerOptionsRequest), sets + 1);
    const auto sent = peer->lastReceivedAs<SetDirectoryServerOptionsRequest>(
        NetworkMessageType::SetDirectoryServerOptionsRequest);
    ASSERT_TRUE(sent);
    EXPECT_EQ(sent->changeAdminPassword(), c.changePassword);
    const DirectoryServerOptions& stored = peer->directoryServerOptions();
    EXPECT_EQ(stored.hostPort(), HostPort(QStringLiteral("dir.corp"), c.storedPort));
    EXPECT_EQ(stored.adminPassword(), c.storedPassword);
    // Applying never cuts the stored interval.
    EXPECT_EQ(stored.userSyncIntervalInMillis(), 150 * kMinute);
    EXPECT_EQ(stored.fieldMapping(), serverRecord(QString(), 0, QString()).fieldMapping());
    EXPECT_TRUE(waitUntil([&] { return !barEnabled(); }));
    EXPECT_EQ(page()->hostField()->text(), QStringLiteral("dir.corp"));
  }
}

// The loaded password goes back with the flag set, so the server stores the same password again.
TEST_F(AdminOptionsPeerTest, AnApplyOfOnlyThePortSendsTheLoadedPasswordBack) {
  openAndLoad();
  const DirectoryServerOptions loaded = window->currentOptions();
  ASSERT_EQ(loaded.adminPassword(), kStoredPassword);
  page()->portField()->setText(QStringLiteral("10636"));
  ASSERT_TRUE(barEnabled());
  apply();
  ASSERT_TRUE(waitUntil([&] { return peer->directoryServerOptions().hostPort().port() == 10636; }));
  const auto sent =
      peer->lastReceivedAs<SetDirectoryServerOptionsRequest>(NetworkMessageType::SetDirectoryServerOptionsRequest);
  ASSERT_TRUE(sent);
  EXPECT_TRUE(sent->changeAdminPassword());
  EXPECT_EQ(sent->directoryServerOptions(),
            DirectoryServerOptions(loaded.isDirectoryServerEnabled(), HostPort(loaded.hostPort().host(), 10636),
                                   loaded.isSslEnabled(), loaded.adminDn(), kStoredPassword, loaded.baseDnForUserAuth(),
                                   loaded.attrNameForUserAuth(), loaded.isUserSyncEnabled(),
                                   loaded.userSyncIntervalInMillis(), loaded.fieldMapping()));
  EXPECT_EQ(peer->directoryServerOptions().adminPassword(), kStoredPassword);
  // The successful Apply empties the field; the announcement of the change loads the password again.
  ASSERT_TRUE(waitUntil([&] { return window->currentOptions().hostPort().port() == 10636 && !barEnabled(); }));
  EXPECT_TRUE(page()->changePasswordCheckBox()->isChecked());
  EXPECT_EQ(page()->passwordField()->text(), kStoredPassword);
}

TEST_F(AdminOptionsPeerTest, UncheckingTheDirectoryKeepsAndSendsTheTabs) {
  openAndLoad();
  window->form()->enabledCheckBox()->setChecked(false);
  EXPECT_FALSE(window->form()->tabWidget()->isEnabled());
  page()->intervalSpinBox()->setValue(0);
  window->form()->mappingPage()->fields().first()->clear();
  apply();
  ASSERT_TRUE(waitUntil([&] { return !peer->directoryServerOptions().isDirectoryServerEnabled(); }));
  const DirectoryServerOptions& stored = peer->directoryServerOptions();
  EXPECT_EQ(stored.baseDnForUserAuth(), QStringLiteral("ou=people,dc=corp"));
  EXPECT_EQ(stored.userSyncIntervalInMillis(), 0);
  // Every key goes out, the emptied one too.
  EXPECT_EQ(stored.fieldMapping().attributeNames().size(), DirectoryFieldMapping::userPropertyKeys().size());
  EXPECT_EQ(stored.fieldMapping().value(DirectoryFieldMapping::userPropertyKeys().first()), QString());
}

TEST_F(AdminOptionsPeerTest, AnotherAdministratorsChangeReplacesUnsavedEdits) {
  openAndLoad();
  page()->adminDnField()->setText(QStringLiteral("cn=mine"));
  ASSERT_TRUE(barEnabled());
  peer->setDirectoryServerOptions(serverRecord(QStringLiteral("other.corp"), 30 * kMinute, kTypedPassword));
  ASSERT_TRUE(waitUntil([&] { return page()->hostField()->text() == QStringLiteral("other.corp"); }));
  EXPECT_EQ(page()->adminDnField()->text(), QStringLiteral("cn=svc,dc=corp"));
  EXPECT_EQ(page()->intervalSpinBox()->value(), 30);
  // So is the other administrator's new password, masked.
  EXPECT_TRUE(page()->changePasswordCheckBox()->isChecked());
  EXPECT_EQ(page()->passwordField()->text(), kTypedPassword);
  EXPECT_FALSE(barEnabled());
}

TEST_F(AdminOptionsPeerTest, ARefusalKeepsTheEditsAndShowsTheServersText) {
  openAndLoad();
  QString errorText;
  bool showsError = false;
  QObject::connect(adminStack->network(), &Network::requestWatcherCreated, window, [&](RequestWatcher* watcher) {
    showsError = watcher->isShowResponseErrorToUser();
    QObject::connect(watcher, &RequestWatcher::response, window,
                     [&](const Response& response) { errorText = response.error().errorText(); });
  });
  page()->passwordField()->setText(kTypedPassword);
  page()->adminDnField()->setText(QStringLiteral("cn=mine"));
  // The user loses the administrator's rights while the window is open: the server refuses.
  ASSERT_TRUE(peer->setUserAdmin(kAdmin, false));
  apply();
  ASSERT_TRUE(waitUntil([&] { return !errorText.isEmpty(); }));
  EXPECT_EQ(errorText, QStringLiteral("Admin rights required"));
  EXPECT_TRUE(showsError);
  nextTurns();
  EXPECT_TRUE(barEnabled());
  EXPECT_EQ(page()->passwordField()->text(), kTypedPassword);
  EXPECT_EQ(page()->adminDnField()->text(), QStringLiteral("cn=mine"));
  EXPECT_EQ(peer->directoryServerOptions().adminDn(), QStringLiteral("cn=svc,dc=corp"));

  // A refused reload shows its error but leaves the form and the bar: loading its empty record
  // would blank the form for the next Apply.
  errorText.clear();
  window->buttonBar()->revertButton()->click();
  ASSERT_TRUE(waitUntil([&] { return !errorText.isEmpty(); }));
  nextTurns();
  EXPECT_EQ(page()->adminDnField()->text(), QStringLiteral("cn=mine"));
  EXPECT_EQ(page()->hostField()->text(), QStringLiteral("ldap.corp"));
  EXPECT_TRUE(barEnabled());
  EXPECT_EQ(window->currentOptions(), peer->directoryServerOptions());

  // Back as an administrator, the server's next announcement shows its record.
  ASSERT_TRUE(peer->setUserAdmin(kAdmin, true));
  peer->setDirectoryServerOptions(serverRecord(QStringLiteral("ldap.corp"), 150 * kMinute, kStoredPassword));
  ASSERT_TRUE(waitUntil([&] { return page()->adminDnField()->text() == QStringLiteral("cn=svc,dc=corp"); }));
  EXPECT_FALSE(barEnabled());
}

TEST_F(AdminOptionsPeerTest, OnlyAnActiveAdministratorSeesTheActionAndIsServed) {
  memberStack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("member"), nullptr, nullptr,
                                                   QStringLiteral("member"));
  ASSERT_TRUE(memberStack->loginAndSync());
  auto memberAction = std::make_unique<DirectoryServerOptionsAction>(memberStack->viewContext, nullptr);
  auto adminAction = std::make_unique<DirectoryServerOptionsAction>(adminStack->viewContext, nullptr);
  nextTurns();
  EXPECT_EQ(adminAction->text(), QStringLiteral("Directory Server"));
  EXPECT_TRUE(adminAction->isVisible() && adminAction->isEnabled());
  EXPECT_FALSE(memberAction->isVisible());
  EXPECT_FALSE(memberAction->isEnabled());

  // The peer serves a member nothing.
  ResponseError refusal;
  RequestWatcher* watcher = memberStack->network()->sendUserTriggeredRequest(
      SetDirectoryServerOptionsRequest(Request::nextRequestId(), serverRecord(QStringLiteral("x"), 0, QString()), true),
      memberAction.get());
  ASSERT_NE(watcher, nullptr);
  bool answered = false;
  QObject::connect(watcher, &RequestWatcher::response, memberAction.get(), [&](const Response& response) {
    refusal = response.error();
    answered = true;
  });
  ASSERT_TRUE(waitUntil([&] { return answered; }));
  EXPECT_TRUE(refusal.hasError());
  EXPECT_EQ(refusal.errorText(), QStringLiteral("Admin rights required"));
  EXPECT_EQ(peer->directoryServerOptions().hostPort().host(), QStringLiteral("ldap.corp"));

  ASSERT_TRUE(peer->setUserAdmin(kMember, true));
  EXPECT_TRUE(waitUntil([&] { return memberAction->isVisible() && memberAction->isEnabled(); }));
}

TEST_F(AdminOptionsPeerTest, SslWindowLoadsTheServersKeyAndPasswordAndSendsThemBack) {
  peer->setServerSslOptions(ServerSslOptions(true, kCertificate, kPrivateKey, kKeyPassword));
  const int answers = adminReceived.value(NetworkMessageType::ServerSslOptionsResponse);
  sslWindow = new ServerSslOptionsWidget(adminStack->viewContext, nullptr);
  EXPECT_EQ(sslWindow->windowTitle(), QStringLiteral("Server SSL Options"));
  // The defaults until the answer: the self-signed certificate, the page disabled.
  EXPECT_TRUE(sslWindow->form()->selfSignedOption()->isChecked());
  EXPECT_FALSE(sslPage()->isEnabled());
  sslWindow->resize(560, 640);
  sslWindow->show();
  ASSERT_TRUE(waitUntil([&] { return adminReceived.value(NetworkMessageType::ServerSslOptionsResponse) > answers; }));
  EXPECT_TRUE(sslWindow->form()->trustedCaOption()->isChecked());
  EXPECT_TRUE(sslPage()->isEnabled());
  EXPECT_EQ(sslPage()->certificateEditor()->toPlainText(), kCertificate);
  EXPECT_EQ(sslPage()->privateKeyEditor()->toPlainText(), kPrivateKey);
  // A record with a key password loads with the box ticked and the password masked in the field.
  EXPECT_TRUE(sslPage()->changePasswordCheckBox()->isChecked());
  EXPECT_TRUE(sslPage()->passwordField()->isEnabled());
  EXPECT_EQ(sslPage()->passwordField()->echoMode(), QLineEdit::Password);
  EXPECT_EQ(sslPage()->passwordField()->text(), kKeyPassword);
  EXPECT_FALSE(sslBarEnabled());
  nextTurns();
  writeScreenshot(sslWindow.data(), QStringLiteral("admin_ssl_options"));

  // A certificate pasted with blank lines around it goes out trimmed, with the loaded key and password.
  sslPage()->certificateEditor()->setPlainText(QStringLiteral("\n\n  ") + kCertificate + QStringLiteral(" \n"));
  EXPECT_TRUE(sslBarEnabled());
  sslWindow->buttonBar()->applyButton()->click();
  ASSERT_TRUE(waitUntil([&] { return !sslBarEnabled(); }));
  const auto sent =
      peer->lastReceivedAs<SetServerSslOptionsRequest>(NetworkMessageType::SetServerSslOptionsRequest);
  ASSERT_TRUE(sent);
  EXPECT_TRUE(sent->changePrivateKeyPassword());
  EXPECT_EQ(sent->serverSslOptions(), ServerSslOptions(true, kCertificate, kPrivateKey, kKeyPassword));
  EXPECT_EQ(peer->serverSslOptions().privateKeyPassword(), kKeyPassword);
  // The successful Apply empties the password; the announcement loads it again.
  EXPECT_TRUE(waitUntil([&] { return sslPage()->passwordField()->text() == kKeyPassword && !sslBarEnabled(); }));
  EXPECT_TRUE(sslPage()->changePasswordCheckBox()->isChecked());

  // A key pasted over the loaded one replaces it; without the box the stored key password stays.
  const QString pasted = QStringLiteral("-----BEGIN EC PRIVATE KEY-----\nPastedKey\n-----END EC PRIVATE KEY-----");
  sslPage()->privateKeyEditor()->setPlainText(pasted);
  sslPage()->changePasswordCheckBox()->setChecked(false);
  EXPECT_FALSE(sslPage()->passwordField()->isEnabled());
  sslWindow->buttonBar()->applyButton()->click();
  ASSERT_TRUE(waitUntil([&] { return peer->serverSslOptions().caCertificatePrivateKey() == pasted; }));
  const auto second =
      peer->lastReceivedAs<SetServerSslOptionsRequest>(NetworkMessageType::SetServerSslOptionsRequest);
  ASSERT_TRUE(second);
  EXPECT_FALSE(second->changePrivateKeyPassword());
  EXPECT_EQ(second->serverSslOptions().privateKeyPassword(), QString());
  EXPECT_EQ(peer->serverSslOptions().privateKeyPassword(), kKeyPassword);
}

TEST_F(AdminOptionsPeerTest, SslWindowSwitchesCertificatesAndFollowsOtherAdministrators) {
  openSslAndLoad();
  EXPECT_TRUE(sslWindow->form()->selfSignedOption()->isChecked());
  EXPECT_FALSE(sslPage()->isEnabled());
  QTest::mouseClick(sslWindow->form()->trustedCaOption(), Qt::LeftButton);
  EXPECT_TRUE(sslWindow->form()->trustedCaOption()->isChecked());
  EXPECT_FALSE(sslWindow->form()->selfSignedOption()->isChecked());
  EXPECT_TRUE(sslPage()->isEnabled());
  EXPECT_TRUE(sslBarEnabled());
  // Another administrator's change replaces the edits and brings the self-signed choice back.
  peer->setServerSslOptions(ServerSslOptions(false, kCertificate, QString(), QString()));
  ASSERT_TRUE(waitUntil([&] { return sslPage()->certificateEditor()->toPlainText() == kCertificate; }));
  EXPECT_TRUE(sslWindow->form()->selfSignedOption()->isChecked());
  EXPECT_FALSE(sslPage()->isEnabled());
  EXPECT_EQ(sslPage()->privateKeyEditor()->toPlainText(), QString());
  EXPECT_FALSE(sslPage()->changePasswordCheckBox()->isChecked());
  EXPECT_FALSE(sslBarEnabled());
}

// Both password forms show a record's password masked with its box ticked, and a record without one
// with the box unticked and the field empty, whatever they showed before.
TEST(AdminPasswordFormsTest, LoadAStoredPasswordMaskedAndNoneAsEmpty) {
  admin_actions_impl::DirectoryServerOptionsForm directory(nullptr);
  admin_actions_impl::ServerSslOptionsForm ssl(nullptr);
  struct Case {
    const char* form;
    std::function<void(const QString& password)> load;
    QLineEdit* field;
    MCheckBox* box;
  };
  const Case cases[] = {
      {"directory",
       [&](const QString& password) { directory.loadFrom(serverRecord(QStringLiteral("ldap"), kMinute, password)); },
       directory.connectionPage()->passwordField(), directory.connectionPage()->changePasswordCheckBox()},
      {"ssl",
       [&](const QString& password) { ssl.loadFrom(ServerSslOptions(true, kCertificate, kPrivateKey, password)); },
       ssl.page()->passwordField(), ssl.page()->changePasswordCheckBox()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.form);
    for (const QString& password : {kStoredPassword, QString(), kTypedPassword}) {
      c.load(password);
      EXPECT_EQ(c.box->isChecked(), !password.isEmpty());
      EXPECT_EQ(c.field->isEnabled(), !password.isEmpty());
      EXPECT_EQ(c.field->text(), password);
      EXPECT_EQ(c.field->echoMode(), QLineEdit::Password);
    }
  }
  EXPECT_EQ(ssl.page()->privateKeyEditor()->toPlainText(), kPrivateKey);
}

TEST_F(AdminOptionsPeerTest, TheSslActionStaysHiddenInCloudMode) {
  peer->setCloudModeEnabled(true);
  ASSERT_TRUE(peer->setUserAdmin(kMember, true));
  memberStack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("member"), nullptr, nullptr,
                                                   QStringLiteral("member"));
  ASSERT_TRUE(memberStack->loginAndSync());
  auto ssl = std::make_unique<ServerSslOptionsAction>(memberStack->viewContext, nullptr);
  auto directory = std::make_unique<DirectoryServerOptionsAction>(memberStack->viewContext, nullptr);
  EXPECT_TRUE(waitUntil([&] { return directory->isVisible(); }));
  nextTurns();
  EXPECT_TRUE(memberStack->network()->isCloudModeEnabled());
  EXPECT_FALSE(ssl->isVisible());
  EXPECT_FALSE(ssl->isEnabled());
  // Without cloud mode the same administrator sees it.
  auto adminSsl = std::make_unique<ServerSslOptionsAction>(adminStack->viewContext, nullptr);
  nextTurns();
  EXPECT_EQ(adminSsl->text(), QStringLiteral("Server-side SSL Options"));
  EXPECT_TRUE(adminSsl->isVisible() && adminSsl->isEnabled());
}

TEST_F(AdminOptionsPeerTest, PushWindowEditsAppliesAndTests) {
  peer->setPushNotificationOptions(PushNotificationOptions(false));
  const int answers = adminReceived.value(NetworkMessageType::PushNotificationOptionsResponse);
  QPointer<PushNotificationOptionsWidget> push = new PushNotificationOptionsWidget(adminStack->viewContext, nullptr);
  const auto inStep = [&] { return !push->buttonBar()->isEnabled() && push->testLink()->isEnabled(); };
  // Before the answer: the default, push notifications on.
  EXPECT_EQ(push->windowTitle(), QStringLiteral("Push Notification Options"));
  EXPECT_TRUE(push->form()->checkBox()->isChecked());
  EXPECT_TRUE(inStep());
  ASSERT_TRUE(
      waitUntil([&] { return adminReceived.value(NetworkMessageType::PushNotificationOptionsResponse) > answers; }));
  EXPECT_FALSE(push->form()->checkBox()->isChecked());
  EXPECT_TRUE(inStep());

  // Toggled twice, back to the loaded value, the form still counts as edited.
  push->form()->checkBox()->setChecked(true);
  push->form()->checkBox()->setChecked(false);
  EXPECT_TRUE(push->buttonBar()->isEnabled());
  EXPECT_FALSE(push->testLink()->isEnabled());
  // Another administrator's change replaces the edits.
  push->form()->checkBox()->setChecked(true);
  peer->setPushNotificationOptions(PushNotificationOptions(false));
  ASSERT_TRUE(waitUntil([&] { return !push->form()->checkBox()->isChecked(); }));
  EXPECT_TRUE(inStep());

  push->form()->checkBox()->setChecked(true);
  push->buttonBar()->applyButton()->click();
  ASSERT_TRUE(waitUntil([&] { return peer->pushNotificationOptions() == PushNotificationOptions(true); }));
  EXPECT_TRUE(waitUntil(inStep));

  // A refused Apply keeps the edited look.
  ASSERT_TRUE(peer->setUserAdmin(kAdmin, false));
  push->form()->checkBox()->setChecked(false);
  const int sets = peer->receivedCount(NetworkMessageType::SetPushNotificationOptionsRequest);
  push->buttonBar()->applyButton()->click();
  ASSERT_TRUE(waitUntil([&] {
    return peer->receivedCount(NetworkMessageType::SetPushNotificationOptionsRequest) == sets + 1;
  }));
  nextTurns();
  ASSERT_TRUE(waitUntil([&] { return adminReceived.value(NetworkMessageType::SetPushNotificationOptionsResponse) > 1; }));
  EXPECT_TRUE(push->buttonBar()->isEnabled());
  EXPECT_FALSE(push->testLink()->isEnabled());
  EXPECT_TRUE(peer->pushNotificationOptions().isPushNotificationsEnabled());
  ASSERT_TRUE(peer->setUserAdmin(kAdmin, true));
  delete push.data();

  // The test form: an equal request within 5 s goes out once; another target goes out.
  TestPushNotificationsForm form(adminStack->viewContext, nullptr);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("Push notifications test"));
  form.myselfButton()->click();
  form.myselfButton()->click();
  form.allUsersButton()->click();
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::TestPushNotificationRequest) == 2; }));
  const auto targets = peer->receivedMessages(NetworkMessageType::TestPushNotificationRequest);
  EXPECT_EQ(targets[0].dynamicCast<const TestPushNotificationRequest>()->target(),
            TestPushNotificationRequest::SenderOnly);
  EXPECT_EQ(targets[1].dynamicCast<const TestPushNotificationRequest>()->target(),
            TestPushNotificationRequest::AllUsers);
}

TEST_F(AdminOptionsPeerTest, TestEmailFormShowsTheServersVerdict) {
  TestSmtpServerForm form(adminStack->viewContext, nullptr);
  EXPECT_EQ(form.windowTitle(), QStringLiteral("SMTP server test form"));
  MLabel* result = form.resultLabel();
  const auto sentRecipient = [&] {
    return peer->lastReceivedAs<SendTestEmailRequest>(NetworkMessageType::SendTestEmailRequest)
        ->recipientEmailAddress();
  };
  // Send is enabled at first, so an empty recipient can go out.
  ASSERT_TRUE(form.sendButton()->isEnabled());
  form.sendButton()->click();
  ASSERT_TRUE(waitUntil([&] { return result->text() == QStringLiteral("Success"); }));
  EXPECT_EQ(sentRecipient(), QString());
  EXPECT_EQ(result->textColor(), MPalette::instance(&form)->green());

  struct RecipientCase {
    QString text;
    bool sendable;
  };
  for (const RecipientCase& c : {RecipientCase{QStringLiteral("admin@corp.com"), true},
                                 RecipientCase{QStringLiteral("a@corp.com b@corp.com"), false},
                                 RecipientCase{QStringLiteral("a@corp.com,b@corp.com"), false},
                                 RecipientCase{QStringLiteral(" a@corp.com"), false}}) {
    form.recipientField()->setText(c.text);
    EXPECT_EQ(form.sendButton()->isEnabled(), c.sendable) << c.text.toStdString();
  }

  // The mail server's refusal shows as the server wrote it, in red; markup stays text.
  form.recipientField()->setText(QStringLiteral("admin@corp.com"));
  peer->setTestEmailErrorText(QStringLiteral("550 <relay> denied"));
  form.sendButton()->click();
  EXPECT_TRUE(result->text().isEmpty());
  ASSERT_TRUE(waitUntil([&] { return !result->text().isEmpty(); }));
  EXPECT_EQ(result->text(), QStringLiteral("550 <relay> denied"));
  EXPECT_EQ(result->textColor(), MPalette::instance(&form)->red());
  EXPECT_EQ(sentRecipient(), QStringLiteral("admin@corp.com"));
  // The same request again within 5 s is dropped: the cleared label stays empty.
  const int sent = peer->receivedCount(NetworkMessageType::SendTestEmailRequest);
  form.sendButton()->click();
  nextTurns();
  EXPECT_TRUE(result->text().isEmpty());
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::SendTestEmailRequest), sent);
}

TEST_F(AdminOptionsPeerTest, SmtpWindowSendsTheWholeRecordAndKeepsThePassword) {
  peer->setSmtpServerOptions(smtpRecord(QStringLiteral("mail.corp.com")));
  const int answers = adminReceived.value(NetworkMessageType::SmtpServerOptionsResponse);
  QPointer<SmtpServerOptionsWidget> smtp = new SmtpServerOptionsWidget(adminStack->viewContext, nullptr);
  auto* form = smtp->form();
  const auto inStep = [&] { return !smtp->buttonBar()->isEnabled() && smtp->testLink()->isEnabled(); };
  EXPECT_EQ(smtp->windowTitle(), QStringLiteral("SMTP Server Settings"));
  // Before the answer: SMTP on port 587, unencrypted connections not allowed but allowable.
  EXPECT_TRUE(form->smtpOption()->isChecked());
  EXPECT_EQ(form->portField()->text(), QStringLiteral("587"));
  EXPECT_TRUE(form->unencryptedCheckBox()->isEnabled());
  EXPECT_FALSE(form->unencryptedCheckBox()->isChecked());
  EXPECT_TRUE(inStep());
  ASSERT_TRUE(
      waitUntil([&] { return adminReceived.value(NetworkMessageType::SmtpServerOptionsResponse) > answers; }));
  EXPECT_TRUE(form->smtpsOption()->isChecked());
  // SMTPS disables the check box but keeps its state.
  EXPECT_FALSE(form->unencryptedCheckBox()->isEnabled());
  EXPECT_TRUE(form->unencryptedCheckBox()->isChecked());
  EXPECT_EQ(form->passwordField()->text(), kSmtpPassword);
  EXPECT_EQ(form->passwordField()->echoMode(), QLineEdit::Password);
  EXPECT_TRUE(inStep());

  struct PortCase {
    QString text;
    unsigned short sent;
  };
  for (const PortCase& c : {PortCase{QStringLiteral(" 25 "), 25}, PortCase{QStringLiteral("70000"), 0},
                            PortCase{QStringLiteral("-1"), 0}, PortCase{QStringLiteral("2x5"), 0}}) {
    SCOPED_TRACE(c.text.toStdString());
    form->portField()->setText(c.text);
    form->senderDisplayNameField()->setText(QStringLiteral(" Bot ") + c.text);
    EXPECT_FALSE(smtp->testLink()->isEnabled());
    smtp->buttonBar()->applyButton()->click();
    ASSERT_TRUE(waitUntil([&] { return peer->smtpServerOptions().smtpServerPort() == c.sent &&
                                       peer->smtpServerOptions().senderDisplayName().endsWith(c.text.trimmed()); }));
    // The password that came from the server goes back unchanged; the whole record goes out.
    EXPECT_EQ(peer->smtpServerOptions().password(), kSmtpPassword);
    EXPECT_TRUE(peer->smtpServerOptions().isUnencryptedSmtpConnectionAllowed());
    EXPECT_TRUE(waitUntil(inStep));
  }

  // A password typed with blanks around it goes out trimmed; a refusal keeps what was typed.
  ASSERT_TRUE(peer->setUserAdmin(kAdmin, false));
  form->passwordField()->setText(QStringLiteral(" ") + kTypedPassword + QStringLiteral(" "));
  const int sets = adminReceived.value(NetworkMessageType::SetSmtpServerOptionsResponse);
  smtp->buttonBar()->applyButton()->click();
  ASSERT_TRUE(
      waitUntil([&] { return adminReceived.value(NetworkMessageType::SetSmtpServerOptionsResponse) > sets; }));
  nextTurns();
  EXPECT_EQ(peer->lastReceivedAs<SetSmtpServerOptionsRequest>(NetworkMessageType::SetSmtpServerOptionsRequest)
                ->smtpServerOptions()
                .password(),
            kTypedPassword);
  EXPECT_EQ(form->passwordField()->text(), QStringLiteral(" ") + kTypedPassword + QStringLiteral(" "));
  EXPECT_TRUE(smtp->buttonBar()->isEnabled());
  EXPECT_FALSE(smtp->testLink()->isEnabled());
  EXPECT_EQ(peer->smtpServerOptions().password(), kSmtpPassword);

  // Another administrator's change replaces the edits, the password field included.
  ASSERT_TRUE(peer->setUserAdmin(kAdmin, true));
  peer->setSmtpServerOptions(smtpRecord(QStringLiteral("relay.corp.com")));
  ASSERT_TRUE(waitUntil([&] { return form->hostField()->text() == QStringLiteral("relay.corp.com"); }));
  EXPECT_EQ(form->passwordField()->text(), kSmtpPassword);
  EXPECT_TRUE(inStep());
  delete smtp.data();
}

// The tool widget whose content (or the content of its scroll area) has the type, or null. The
// windows have no meta-object of their own, so the search goes by dynamic_cast.
template <typename Content>
ToolWidget* openToolWidgetWith() {
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* tool = qobject_cast<ToolWidget*>(widget);
    if (!tool || !tool->centralWidget()) continue;
    if (dynamic_cast<Content*>(tool->centralWidget())) return tool;
    for (QWidget* child : tool->centralWidget()->findChildren<QWidget*>()) {
      if (dynamic_cast<Content*>(child)) return tool;
    }
  }
  return nullptr;
}

TEST_F(AdminOptionsPeerTest, SelfRegistrationWindowFollowsItsSwitchAndLeadsToSmtp) {
  peer->setUserSelfRegistrationOptions(UserSelfRegistrationOptions(false, true));
  auto action = std::make_unique<UserSelfRegistrationOptionsAction>(adminStack->viewContext, nullptr);
  nextTurns();
  const int answers = adminReceived.value(NetworkMessageType::UserSelfRegistrationOptionsResponse);
  action->trigger();
  ToolWidget* tool = openToolWidgetWith<UserSelfRegistrationOptionsWidget>();
  ASSERT_NE(tool, nullptr);
  EXPECT_EQ(tool->windowTitle(), QStringLiteral("User Self-Registration"));
  auto* window = static_cast<UserSelfRegistrationOptionsWidget*>(tool->centralWidget());
  auto* form = window->form();
  ASSERT_TRUE(waitUntil(
      [&] { return adminReceived.value(NetworkMessageType::UserSelfRegistrationOptionsResponse) > answers; }));
  // Off: the e-mail box keeps its state but is disabled, the hint and its link greyed.
  EXPECT_FALSE(form->enabledCheckBox()->isChecked());
  EXPECT_TRUE(form->emailCheckBox()->isChecked());
  EXPECT_FALSE(form->emailCheckBox()->isEnabled());
  EXPECT_FALSE(form->smtpHint()->isEnabled());
  const QString greyLink = form->smtpHint()->palette().color(QPalette::Link).name();
  EXPECT_TRUE(form->smtpHint()->text().contains(greyLink));
  EXPECT_FALSE(window->buttonBar()->isEnabled());

  form->enabledCheckBox()->setChecked(true);
  EXPECT_TRUE(form->emailCheckBox()->isEnabled());
  EXPECT_TRUE(form->smtpHint()->isEnabled());
  const QString link = form->smtpHint()->palette().color(QPalette::Link).name();
  EXPECT_NE(link, greyLink);
  EXPECT_TRUE(form->smtpHint()->text().contains(link));
  EXPECT_TRUE(window->buttonBar()->isEnabled());

  // The states go out as shown, also that of the disabled e-mail box.
  form->enabledCheckBox()->setChecked(false);
  window->buttonBar()->applyButton()->click();
  ASSERT_TRUE(waitUntil([&] { return !window->buttonBar()->isEnabled(); }));
  EXPECT_EQ(peer->userSelfRegistrationOptions(), UserSelfRegistrationOptions(false, true));

  // Only the hint's own link opens the SMTP settings, and a second time raises the open window.
  form->openServerSmtpOptionsForm(QStringLiteral("quelda://elsewhere"));
  EXPECT_EQ(openToolWidgetWith<SmtpServerOptionsWidget>(), nullptr);
  emit form->smtpHint()->linkActivated(QStringLiteral("quelda://server-smtp-config-form"));
  ToolWidget* smtp = openToolWidgetWith<SmtpServerOptionsWidget>();
  ASSERT_NE(smtp, nullptr);
  emit form->smtpHint()->linkActivated(QStringLiteral("quelda://server-smtp-config-form"));
  nextTurns();
  int smtpWindows = 0;
  for (QWidget* widget : QApplication::allWidgets()) smtpWindows += dynamic_cast<SmtpServerOptionsWidget*>(widget) ? 1 : 0;
  EXPECT_EQ(smtpWindows, 1);
  delete smtp;
  delete tool;
  nextTurns();
}

ServerHealthResponse healthFigures(const QString& version, double cpu, qint64 totalRam, qint64 freeRam) {
  const QueldaServerHealth health(0, 0, 0, 1536, 1024, totalRam, freeRam, 2048, cpu, 0.0, 12.0, 0, 0, 0, 0);
  return ServerHealthResponse(0, health, version, 3, 7, 307000, 12, 5);
}

TEST_F(AdminOptionsPeerTest, HealthPageShowsTheFiguresAsSent) {
  const QString page = ServerHealthWidget::toHtml(healthFigures(QStringLiteral("4.2 <beta>"), 0.01, 4096, 1024));
  for (const char* piece : {"Chat Server Version: 4.2 &lt;beta&gt;<br/>", "Protocol Version (min/max): 3/7",
                            "Uptime: 5m:7s", "TCP Connections: 12<br/>User Sessions: 5<h4>CPU</h4>",
                            "CPU load: 1%", "Process CPU load: 0%", "Process CPU load(MT): 12%",
                            "Total RAM: 4.00 KB", "Used RAM: 3.00 KB", "Free RAM: 1.00 KB", "Process RAM: 2.00 KB",
                            "Used Disk: 2.50 KB", "Used Disk (Attachments): 1.00 KB", "Used Disk (Database): 1.50 KB"}) {
    EXPECT_TRUE(page.contains(QString::fromUtf8(piece))) << piece << "\n" << page.toStdString();
  }
  EXPECT_TRUE(page.startsWith(QStringLiteral("<html><body><h4>Chat Server</h4>")));
  EXPECT_TRUE(page.endsWith(QStringLiteral("</body></html>")));
  // More free than total RAM shows no negative size.
  EXPECT_TRUE(ServerHealthWidget::toHtml(healthFigures(QString(), 0, 1024, 4096)).contains(QStringLiteral("Used RAM: 0 B")));
}

// The health and crash report pages are not translated: the same English page in every language.
TEST_F(AdminOptionsPeerTest, ServerPagesAreEnglishInEveryLanguage) {
  const ServerHealthResponse figures = healthFigures(QStringLiteral("4.2"), 0.5, 4096, 1024);
  const QString health = ServerHealthWidget::toHtml(figures);
  const ServerCrashReportsResponse two(1, {QStringLiteral("a"), QStringLiteral("b")});
  const QString none = ServerCrashReportsWidget::toHtml(ServerCrashReportsResponse());
  const QString reports = ServerCrashReportsWidget::toHtml(two);
  EXPECT_TRUE(none.contains(QStringLiteral("<b>There are no failures on the server</b>"))) << none.toStdString();
  EXPECT_TRUE(reports.contains(QStringLiteral("<b>There are 2 server crash-reports on the server</b>")));
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    EXPECT_EQ(ServerHealthWidget::toHtml(figures), health) << int(language);
    EXPECT_EQ(ServerCrashReportsWidget::toHtml(ServerCrashReportsResponse()), none) << int(language);
    EXPECT_EQ(ServerCrashReportsWidget::toHtml(two), reports) << int(language);
  }
}

// The test e-mail's "Success" and the two kinds of certificate are plain English in every language.
TEST_F(AdminOptionsPeerTest, SuccessAndTheCertificateChoicesAreEnglishInEveryLanguage) {
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    const ServerSslOptionsForm ssl(nullptr);
    EXPECT_EQ(ssl.selfSignedOption()->text(), "Use Self Signed Certificate for SSL/TLS") << int(language);
    EXPECT_EQ(ssl.trustedCaOption()->text(), "Use Trusted CA Certificate for SSL/TLS") << int(language);
    TestSmtpServerForm form(adminStack->viewContext, nullptr);
    form.recipientField()->setText(QStringLiteral("admin%1@corp.com").arg(int(language)));
    form.sendButton()->click();
    EXPECT_TRUE(waitUntil([&] { return !form.resultLabel()->text().isEmpty(); }));
    EXPECT_EQ(form.resultLabel()->text(), "Success") << int(language);
  }
}

TEST_F(AdminOptionsPeerTest, HealthWindowPollsOnlyWhileLoggedIn) {
  ManualUtcClock clock(UtcClock::nowMillis());
  peer->setServerHealth(healthFigures(QStringLiteral("4.2 <beta>"), 0.01, 4096, 1024));
  const auto asked = [&] { return peer->receivedCount(NetworkMessageType::ServerHealthRequest); };
  const auto tick = [&](qint64 millis) {
    clock.advance(millis);
    GreenTimerContext::instanceForCurrentThread()->onService();
    nextTurns();
  };
  auto window = std::make_unique<ServerHealthWidget>(adminStack->viewContext, nullptr);
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Server Health - ") + QCoreApplication::applicationName());
  ASSERT_TRUE(waitUntil([&] { return !window->label()->text().isEmpty(); }));
  EXPECT_EQ(asked(), 1);
  EXPECT_TRUE(window->label()->text().contains(QStringLiteral("4.2 &lt;beta&gt;")));
  window->resize(window->sizeHint());
  window->show();
  nextTurns();
  writeScreenshot(window.get(), QStringLiteral("admin_server_health"));

  tick(4000);
  EXPECT_EQ(asked(), 1);
  // Another user request in between, so the poll is not taken for a repeat of the first.
  adminStack->network()->sendUserTriggeredRequest(UserSelfRegistrationOptionsRequest(Request::nextRequestId()),
                                                  window.get());
  tick(1100);
  EXPECT_TRUE(waitUntil([&] { return asked() == 2; }));

  // Logged out, the timer sends nothing.
  adminStack->network()->logout();
  ASSERT_TRUE(waitUntil([&] { return !adminStack->network()->isLoggedIn(); }));
  adminStack->network()->sendUserTriggeredRequest(UserSelfRegistrationOptionsRequest(Request::nextRequestId()),
                                                  nullptr);
  tick(5100);
  tick(5100);
  EXPECT_EQ(asked(), 2);
}

TEST_F(AdminOptionsPeerTest, EachViewContextHasOneActionSetThatFollowsTheRights) {
  memberStack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("member"), nullptr, nullptr,
                                                   QStringLiteral("member"));
  ASSERT_TRUE(memberStack->loginAndSync());
  AdminActions* admin = AdminActions::instance(adminStack->viewContext);
  AdminActions* member = AdminActions::instance(memberStack->viewContext);
  EXPECT_EQ(AdminActions::instance(adminStack->viewContext), admin);
  EXPECT_NE(member, admin);
  EXPECT_EQ(admin->parent(), adminStack->viewContext.data());
  nextTurns();
  const auto all = [](AdminActions* set) {
    return QList<InteractiveAction*>{set->showServerCrashReportsAction(), set->simulateServerCrashAction(),
                                     set->showServerHealthAction(),        set->directoryServerOptionsAction(),
                                     set->serverSslOptionsAction(),        set->pushNotificationOptionsAction(),
                                     set->smtpServerOptionsAction(),       set->userSelfRegistrationOptionsAction()};
  };
  for (InteractiveAction* action : all(admin)) EXPECT_TRUE(action->isVisible() && action->isEnabled()) << action->text().toStdString();
  for (InteractiveAction* action : all(member)) EXPECT_FALSE(action->isVisible() || action->isEnabled()) << action->text().toStdString();
  ASSERT_TRUE(peer->setUserAdmin(kMember, true));
  EXPECT_TRUE(waitUntil([&] {
    for (InteractiveAction* action : all(member)) {
      if (!action->isVisible() || !action->isEnabled()) return false;
    }
    return true;
  }));
  QPointer<AdminActions> gone = member;
  memberStack.reset();
  EXPECT_TRUE(gone.isNull());
}

// The one window of its kind that the action opened, in its tool widget; null when there is none.
template <typename Window>
Window* openedWindow() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QList<Window*> open;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* window = dynamic_cast<Window*>(widget)) open.append(window);
  }
  EXPECT_LE(open.size(), 1);
  return open.isEmpty() ? nullptr : open.first();
}

ToolWidget* toolWidgetOf(QWidget* window) {
  for (QWidget* parent = window ? window->parentWidget() : nullptr; parent; parent = parent->parentWidget()) {
    if (auto* tool = qobject_cast<ToolWidget*>(parent)) return tool;
  }
  return nullptr;
}

template <typename Box>
Box* openBox() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* box = dynamic_cast<Box*>(widget); box && box->isVisible()) return box;
  }
  return nullptr;
}

QAction* actionWithText(const QWidget* box, const QString& text) {
  for (QAction* action : box->actions()) {
    if (action->text() == text) return action;
  }
  return nullptr;
}

TEST_F(AdminOptionsPeerTest, CrashReportsShowAsSentAndClearAsksFirst) {
  QStringList reports{QStringLiteral("SIGSEGV in std::vector<int>::at & co\n  frame #1")};
  for (int i = 2; i <= 12; ++i) reports.append(QStringLiteral("report %1").arg(i));
  peer->setServerCrashReports(reports);
  // The administration menu's action opens the window in a tool widget; a second one raises it.
  InteractiveAction* show = AdminActions::instance(adminStack->viewContext)->showServerCrashReportsAction();
  nextTurns();
  ASSERT_TRUE(show->isVisible() && show->isEnabled());
  show->trigger();
  show->trigger();
  nextTurns();
  QPointer<ServerCrashReportsWidget> window = openedWindow<ServerCrashReportsWidget>();
  ASSERT_TRUE(window);
  ASSERT_TRUE(toolWidgetOf(window));
  EXPECT_EQ(window->windowTitle(), QStringLiteral("Server Crash Reports - ") + QCoreApplication::applicationName());
  ASSERT_TRUE(waitUntil([&] { return !window->browser()->toPlainText().isEmpty(); }));
  const QString shown = window->browser()->toPlainText();
  // At most ten, the markup of a stack trace kept as text, the line break inside a report too.
  EXPECT_TRUE(shown.startsWith(QStringLiteral("There are 10 server crash-reports on the server"))) << shown.toStdString();
  EXPECT_TRUE(shown.contains(QStringLiteral("SIGSEGV in std::vector<int>::at & co\n  frame #1")));
  EXPECT_TRUE(shown.contains(QStringLiteral("report 10")));
  EXPECT_FALSE(shown.contains(QStringLiteral("report 11")));
  window->copyButton()->click();
  EXPECT_EQ(QApplication::clipboard()->text(), shown);

  // Clear asks first; Yes deletes on the server and the window asks again.
  const int deletes = peer->receivedCount(NetworkMessageType::DeleteServerCrashReportsRequest);
  QTest::mouseClick(window->clearButton(), Qt::LeftButton);
  nextTurns();
  auto* box = openBox<InteractiveConfirmationBox>();
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::DeleteServerCrashReportsRequest), deletes);
  view_util_test::clickCell(view_util_test::cellOf(box, box->yesAction()));
  ASSERT_TRUE(waitUntil([&] {
    return window->browser()->toPlainText().startsWith(QStringLiteral("There are no failures on the server"));
  }));
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::DeleteServerCrashReportsRequest), deletes + 1);
  EXPECT_TRUE(peer->serverCrashReports().isEmpty());

  // Every login of the profile brings the reports again, a reconnection included.
  peer->setServerCrashReports({QStringLiteral("after the reconnection")});
  // Another user request in between, so the refresh is not taken for a repeat of the last one.
  adminStack->network()->sendUserTriggeredRequest(UserSelfRegistrationOptionsRequest(Request::nextRequestId()),
                                                  window.data());
  adminStack->network()->logout();
  ASSERT_TRUE(waitUntil([&] { return !adminStack->network()->isLoggedIn(); }));
  ASSERT_TRUE(adminStack->loginAndSync());
  EXPECT_TRUE(waitUntil([&] { return window->browser()->toPlainText().contains(QStringLiteral("after the reconnection")); }));
  delete toolWidgetOf(window);
}

// The simulation menu is its own confirmation: each of its two rows sends the crash of its thread.
TEST_F(AdminOptionsPeerTest, TheSimulationMenuSendsTheChosenThread) {
  InteractiveAction* simulate = AdminActions::instance(adminStack->viewContext)->simulateServerCrashAction();
  nextTurns();
  ASSERT_TRUE(simulate->isVisible() && simulate->isEnabled());
  const auto sentThreads = [&] {
    return peer->receivedCount(NetworkMessageType::SimulateServerCrashRequest);
  };
  const struct {
    const char* row;
    SimulateServerCrashRequest::CrashThreadType thread;
  } rows[] = {{"Simulate Crash in Worker Thread", SimulateServerCrashRequest::WorkerThread},
              {"Simulate Crash in Main Thread", SimulateServerCrashRequest::MainThread}};
  for (const auto& row : rows) {
    SCOPED_TRACE(row.row);
    const int before = sentThreads();
    simulate->trigger();
    nextTurns();
    auto* menu = openBox<MMenu>();
    ASSERT_NE(menu, nullptr);
    QAction* choice = actionWithText(menu, QString::fromUtf8(row.row));
    ASSERT_NE(choice, nullptr);
    // Nothing goes out before a row is chosen.
    EXPECT_EQ(sentThreads(), before);
    view_util_test::clickCell(view_util_test::cellOf(menu, choice));
    ASSERT_TRUE(waitUntil([&] { return sentThreads() == before + 1; }));
    EXPECT_EQ(peer->lastReceivedAs<SimulateServerCrashRequest>(NetworkMessageType::SimulateServerCrashRequest)
                  ->crashThreadType(),
              row.thread);
    nextTurns();
    EXPECT_EQ(openBox<MMenu>(), nullptr);
  }
}

TEST_F(AdminOptionsPeerTest, TheHealthActionOpensOneWindowPerProfile) {
  peer->setServerHealth(healthFigures(QStringLiteral("4.3"), 0, 4096, 1024));
  InteractiveAction* show = AdminActions::instance(adminStack->viewContext)->showServerHealthAction();
  nextTurns();
  ASSERT_TRUE(show->isVisible() && show->isEnabled());
  show->trigger();
  show->trigger();
  nextTurns();
  ServerHealthWidget* window = openedWindow<ServerHealthWidget>();
  ASSERT_TRUE(window);
  ASSERT_TRUE(toolWidgetOf(window));
  EXPECT_TRUE(waitUntil([&] { return window->label()->text().contains(QStringLiteral("Chat Server Version: 4.3")); }));
  delete toolWidgetOf(window);
}

TEST_F(AdminOptionsPeerTest, NoSecretReachesTheLog) {
  LogCapture log;
  peer->setServerSslOptions(ServerSslOptions(true, kCertificate, kPrivateKey, kKeyPassword));
  openAndLoad();
  page()->changePasswordCheckBox()->setChecked(true);
  page()->passwordField()->setText(kTypedPassword);
  apply();
  ASSERT_TRUE(waitUntil([&] { return peer->directoryServerOptions().adminPassword() == kTypedPassword; }));
  openSslAndLoad();
  sslPage()->changePasswordCheckBox()->setChecked(true);
  sslPage()->passwordField()->setText(kTypedPassword + QStringLiteral("-key"));
  sslWindow->buttonBar()->applyButton()->click();
  ASSERT_TRUE(waitUntil([&] { return peer->serverSslOptions().privateKeyPassword() == kTypedPassword + "-key"; }));
  peer->setSmtpServerOptions(smtpRecord(QStringLiteral("mail.corp.com")));
  auto smtp = std::make_unique<SmtpServerOptionsWidget>(adminStack->viewContext, nullptr);
  ASSERT_TRUE(waitUntil([&] { return smtp->form()->passwordField()->text() == kSmtpPassword; }));
  smtp->form()->senderDisplayNameField()->setText(QStringLiteral("Mailer"));
  smtp->buttonBar()->applyButton()->click();
  ASSERT_TRUE(waitUntil([&] { return peer->smtpServerOptions().senderDisplayName() == QStringLiteral("Mailer"); }));
  nextTurns();
  for (const QString& secret :
       {kStoredPassword, kTypedPassword, kKeyPassword, QStringLiteral("StoredKeyMaterial42"), kSmtpPassword}) {
    EXPECT_FALSE(log.contains(secret)) << secret.toStdString();
  }
}

// One options window as the table below drives it: records 0 and 1 are stored on the peer as
// another administrator would store them; the edit differs from record 0 in a field that the
// record check does not look at.
struct OptionsWindowCase {
  const char* name;
  NetworkMessageType::Value answerType;
  NetworkMessageType::Value setAnswerType;
  bool hasTestLink;
  bool showsOthersAnswers;
  std::function<QWidget*(ViewContext*)> open;
  std::function<OptionsButtonBar*(QWidget*)> bar;
  // Null when the window has none.
  std::function<MLabel*(QWidget*)> testLink;
  std::function<void(ViewContext*)> popup;
  std::function<bool(QWidget*)> isWindow;
  std::function<void(ProtocolPeer&, int record)> store;
  std::function<bool(QWidget*, int record)> shows;
  std::function<void(QWidget*)> edit;
  std::function<bool(QWidget*)> isEdited;
  std::function<bool(const ProtocolPeer&)> holdsEdit;
  std::function<void(Network*)> askAsAnotherView;
};

template <typename Window>
OptionsWindowCase optionsWindowCase(const char* name, NetworkMessageType::Value answerType,
                                    NetworkMessageType::Value setAnswerType) {
  OptionsWindowCase c;
  c.name = name;
  c.answerType = answerType;
  c.setAnswerType = setAnswerType;
  c.open = [](ViewContext* viewContext) { return new Window(viewContext, nullptr); };
  c.isWindow = [](QWidget* widget) { return dynamic_cast<Window*>(widget) != nullptr; };
  c.bar = [](QWidget* window) { return static_cast<Window*>(window)->buttonBar(); };
  c.testLink = [](QWidget* window) -> MLabel* {
    if constexpr (requires(Window* w) { w->testLink(); }) {
      return static_cast<Window*>(window)->testLink();
    } else {
      return nullptr;
    }
  };
  return c;
}

template <typename Window>
auto* formOf(QWidget* window) {
  return static_cast<Window*>(window)->form();
}

QList<OptionsWindowCase> optionsWindowCases() {
  const QString editedCertificate = kCertificate + QStringLiteral("\nEdited");
  QList<OptionsWindowCase> cases;

  auto directory = optionsWindowCase<DirectoryServerOptionsWidget>(
      "directory", NetworkMessageType::DirectoryServerOptionsResponse,
      NetworkMessageType::SetDirectoryServerOptionsResponse);
  directory.popup = [](ViewContext* viewContext) { DirectoryServerOptionsWidget::popup(viewContext); };
  directory.store = [](ProtocolPeer& peer, int record) {
    peer.setDirectoryServerOptions(serverRecord(record ? QStringLiteral("other.corp") : QStringLiteral("ldap.corp"),
                                                   150 * kMinute, kStoredPassword));
  };
  directory.shows = [](QWidget* window, int record) {
    return formOf<DirectoryServerOptionsWidget>(window)->connectionPage()->hostField()->text() ==
           (record ? QStringLiteral("other.corp") : QStringLiteral("ldap.corp"));
  };
  directory.edit = [](QWidget* window) {
    formOf<DirectoryServerOptionsWidget>(window)->connectionPage()->adminDnField()->setText(QStringLiteral("cn=mine"));
  };
  directory.isEdited = [](QWidget* window) {
    return formOf<DirectoryServerOptionsWidget>(window)->connectionPage()->adminDnField()->text() ==
           QStringLiteral("cn=mine");
  };
  directory.holdsEdit = [](const ProtocolPeer& peer) {
    return peer.directoryServerOptions().adminDn() == QStringLiteral("cn=mine");
  };
  directory.askAsAnotherView = [](Network* network) {
    network->sendUserTriggeredRequest(DirectoryServerOptionsRequest(Request::nextRequestId()), nullptr);
  };
  directory.hasTestLink = false;
  directory.showsOthersAnswers = true;
  cases.append(directory);

  auto ssl = optionsWindowCase<ServerSslOptionsWidget>("ssl", NetworkMessageType::ServerSslOptionsResponse,
                                                       NetworkMessageType::SetServerSslOptionsResponse);
  ssl.popup = [](ViewContext* viewContext) { ServerSslOptionsWidget::popup(viewContext); };
  ssl.store = [](ProtocolPeer& peer, int record) {
    peer.setServerSslOptions(record ? ServerSslOptions(false, QString(), QString(), QString())
                                    : ServerSslOptions(true, kCertificate, kPrivateKey, kKeyPassword));
  };
  ssl.shows = [](QWidget* window, int record) {
    return formOf<ServerSslOptionsWidget>(window)->selfSignedOption()->isChecked() == (record == 1);
  };
  ssl.edit = [editedCertificate](QWidget* window) {
    formOf<ServerSslOptionsWidget>(window)->page()->certificateEditor()->setPlainText(editedCertificate);
  };
  ssl.isEdited = [editedCertificate](QWidget* window) {
    return formOf<ServerSslOptionsWidget>(window)->page()->certificateEditor()->toPlainText() == editedCertificate;
  };
  ssl.holdsEdit = [editedCertificate](const ProtocolPeer& peer) {
    return peer.serverSslOptions().caCertificateInPem() == editedCertificate;
  };
  ssl.askAsAnotherView = [](Network* network) {
    network->sendUserTriggeredRequest(ServerSslOptionsRequest(Request::nextRequestId()), nullptr);
  };
  ssl.hasTestLink = false;
  ssl.showsOthersAnswers = true;
  cases.append(ssl);

  auto push = optionsWindowCase<PushNotificationOptionsWidget>(
      "push", NetworkMessageType::PushNotificationOptionsResponse,
      NetworkMessageType::SetPushNotificationOptionsResponse);
  push.popup = [](ViewContext* viewContext) { PushNotificationOptionsWidget::popup(viewContext); };
  // Record 1 would look like the edit: it is told apart by the bar.
  push.store = [](ProtocolPeer& peer, int record) { peer.setPushNotificationOptions(PushNotificationOptions(record)); };
  push.shows = [](QWidget* window, int record) {
    return formOf<PushNotificationOptionsWidget>(window)->checkBox()->isChecked() == (record == 1);
  };
  push.edit = [](QWidget* window) {
    formOf<PushNotificationOptionsWidget>(window)->checkBox()->setChecked(true);
  };
  push.isEdited = [](QWidget* window) {
    return formOf<PushNotificationOptionsWidget>(window)->checkBox()->isChecked();
  };
  push.holdsEdit = [](const ProtocolPeer& peer) { return peer.pushNotificationOptions().isPushNotificationsEnabled(); };
  push.askAsAnotherView = [](Network* network) {
    network->sendUserTriggeredRequest(PushNotificationOptionsRequest(Request::nextRequestId()), nullptr);
  };
  push.hasTestLink = true;
  push.showsOthersAnswers = true;
  cases.append(push);

  auto smtp = optionsWindowCase<SmtpServerOptionsWidget>("smtp", NetworkMessageType::SmtpServerOptionsResponse,
                                                         NetworkMessageType::SetSmtpServerOptionsResponse);
  smtp.popup = [](ViewContext* viewContext) { SmtpServerOptionsWidget::popup(viewContext); };
  smtp.store = [](ProtocolPeer& peer, int record) {
    peer.setSmtpServerOptions(smtpRecord(record ? QStringLiteral("relay.corp.com") : QStringLiteral("mail.corp.com")));
  };
  smtp.shows = [](QWidget* window, int record) {
    return formOf<SmtpServerOptionsWidget>(window)->hostField()->text() ==
           (record ? QStringLiteral("relay.corp.com") : QStringLiteral("mail.corp.com"));
  };
  smtp.edit = [](QWidget* window) {
    formOf<SmtpServerOptionsWidget>(window)->senderDisplayNameField()->setText(QStringLiteral("Edited Bot"));
  };
  smtp.isEdited = [](QWidget* window) {
    return formOf<SmtpServerOptionsWidget>(window)->senderDisplayNameField()->text() == QStringLiteral("Edited Bot");
  };
  smtp.holdsEdit = [](const ProtocolPeer& peer) {
    return peer.smtpServerOptions().senderDisplayName() == QStringLiteral("Edited Bot");
  };
  smtp.askAsAnotherView = [](Network* network) {
    network->sendUserTriggeredRequest(SmtpServerOptionsRequest(Request::nextRequestId()), nullptr);
  };
  smtp.hasTestLink = true;
  smtp.showsOthersAnswers = false;
  cases.append(smtp);

  auto selfRegistration = optionsWindowCase<UserSelfRegistrationOptionsWidget>(
      "self-registration", NetworkMessageType::UserSelfRegistrationOptionsResponse,
      NetworkMessageType::SetUserSelfRegistrationOptionsResponse);
  selfRegistration.popup = [](ViewContext* viewContext) {
    UserSelfRegistrationOptionsWidget::popup(QStringLiteral("User Self-Registration"), viewContext);
  };
  selfRegistration.store = [](ProtocolPeer& peer, int record) {
    peer.setUserSelfRegistrationOptions(UserSelfRegistrationOptions(record == 1, true));
  };
  selfRegistration.shows = [](QWidget* window, int record) {
    return formOf<UserSelfRegistrationOptionsWidget>(window)->enabledCheckBox()->isChecked() == (record == 1);
  };
  selfRegistration.edit = [](QWidget* window) {
    formOf<UserSelfRegistrationOptionsWidget>(window)->emailCheckBox()->setChecked(false);
  };
  selfRegistration.isEdited = [](QWidget* window) {
    return !formOf<UserSelfRegistrationOptionsWidget>(window)->emailCheckBox()->isChecked();
  };
  selfRegistration.holdsEdit = [](const ProtocolPeer& peer) {
    return !peer.userSelfRegistrationOptions().isEmailVerificationRequired();
  };
  selfRegistration.askAsAnotherView = [](Network* network) {
    network->sendUserTriggeredRequest(UserSelfRegistrationOptionsRequest(Request::nextRequestId()), nullptr);
  };
  selfRegistration.hasTestLink = false;
  selfRegistration.showsOthersAnswers = true;
  cases.append(selfRegistration);
  return cases;
}

TEST_F(AdminOptionsPeerTest, EveryOptionsWindowFollowsTheServerThroughRefusalsAnnouncementsAndSaves) {
  for (const OptionsWindowCase& c : optionsWindowCases()) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(peer->setUserAdmin(kAdmin, true));
    c.store(*peer, 0);
    nextTurns();
    const auto received = [&](NetworkMessageType::Value type) { return adminReceived.value(type); };
    int answers = received(c.answerType);
    QPointer<QWidget> optionsWindow = c.open(adminStack->viewContext);
    // In step: the form shows what the server stores, the bar is off and the test link works.
    const auto inStep = [&] {
      return !c.bar(optionsWindow)->isEnabled() && (!c.hasTestLink || c.testLink(optionsWindow)->isEnabled());
    };
    const auto edited = [&] {
      return c.bar(optionsWindow)->isEnabled() && (!c.hasTestLink || !c.testLink(optionsWindow)->isEnabled()) &&
             c.isEdited(optionsWindow);
    };
    EXPECT_EQ(c.testLink(optionsWindow) != nullptr, c.hasTestLink);
    EXPECT_TRUE(inStep());
    ASSERT_TRUE(waitUntil([&] { return received(c.answerType) > answers && c.shows(optionsWindow, 0); }));
    EXPECT_TRUE(inStep());
    c.edit(optionsWindow);
    EXPECT_TRUE(edited());

    // A refused Apply keeps the edits. (That the request overlay gets the refusal is the
    // directory window's test above.)
    QString refusal;
    const auto connection = QObject::connect(
        adminStack->network(), &Network::networkMessage, optionsWindow, [&](const NetworkMessage& message) {
          if (message.type() == c.answerType || message.type() == c.setAnswerType) {
            refusal = static_cast<const Response&>(message).error().errorText();
          }
        });
    ASSERT_TRUE(peer->setUserAdmin(kAdmin, false));
    const int setAnswers = received(c.setAnswerType);
    c.bar(optionsWindow)->applyButton()->click();
    ASSERT_TRUE(waitUntil([&] { return received(c.setAnswerType) > setAnswers; }));
    nextTurns();
    EXPECT_EQ(refusal, QStringLiteral("Admin rights required"));
    EXPECT_TRUE(edited());
    EXPECT_FALSE(c.holdsEdit(*peer));

    // A refused reload leaves the form as it was: its empty record would blank it.
    refusal.clear();
    answers = received(c.answerType);
    c.bar(optionsWindow)->revertButton()->click();
    ASSERT_TRUE(waitUntil([&] { return received(c.answerType) > answers; }));
    nextTurns();
    EXPECT_EQ(refusal, QStringLiteral("Admin rights required"));
    EXPECT_TRUE(edited());
    QObject::disconnect(connection);

    // The answer to another view's request replaces the edits only in the windows that take any
    // answer of their type.
    ASSERT_TRUE(peer->setUserAdmin(kAdmin, true));
    answers = received(c.answerType);
    c.askAsAnotherView(adminStack->network());
    ASSERT_TRUE(waitUntil([&] { return received(c.answerType) > answers; }));
    nextTurns();
    EXPECT_EQ(edited(), !c.showsOthersAnswers);
    EXPECT_EQ(inStep(), c.showsOthersAnswers);

    // Another administrator's change replaces the edits.
    if (!edited()) c.edit(optionsWindow);
    ASSERT_TRUE(edited());
    c.store(*peer, 1);
    ASSERT_TRUE(waitUntil([&] { return c.shows(optionsWindow, 1) && !c.bar(optionsWindow)->isEnabled(); }));
    EXPECT_TRUE(inStep());

    // Apply stores the edit; the announcement that follows shows it.
    c.store(*peer, 0);
    ASSERT_TRUE(waitUntil([&] { return c.shows(optionsWindow, 0); }));
    c.edit(optionsWindow);
    c.bar(optionsWindow)->applyButton()->click();
    ASSERT_TRUE(waitUntil([&] { return c.holdsEdit(*peer); }));
    EXPECT_TRUE(waitUntil([&] { return inStep() && c.isEdited(optionsWindow); }));
    delete optionsWindow.data();

    // The tool widget set-up: a second popup raises the open optionsWindow instead of making another.
    c.popup(adminStack->viewContext);
    c.popup(adminStack->viewContext);
    nextTurns();
    QList<QWidget*> open;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (c.isWindow(widget)) open.append(widget);
    }
    ASSERT_EQ(open.size(), 1);
    ToolWidget* tool = nullptr;
    for (QWidget* parent = open.first()->parentWidget(); parent && !tool; parent = parent->parentWidget()) {
      tool = qobject_cast<ToolWidget*>(parent);
    }
    ASSERT_NE(tool, nullptr);
    delete tool;
    nextTurns();
  }
}

}  // namespace admin_options_peer_test
