// The user creation wizard against the protocol peer over TLS: the administrator's form creates
// the account as the server reports it, the success page shows the login criteria and a link that
// holds the password as typed, and a refusal ends on the error page with the server's text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>
#include <QTextBrowser>
#include <QUrlQuery>

#include <memory>

#include "core/internationalization/Tr.h"
#include "protocol/NetworkMessageType.h"
#include "view_util/LoginConfig.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/PasswordField.h"
#include "views/select_rooms_widget/SelectRoomsWidget.h"
#include "views/user_creation_wizard/UserCreationWizard.h"
#include "views/user_creation_wizard/impl/LoginLinkWidgets.h"
#include "views/user_creation_wizard/impl/UserCreationWizardImpl.h"
#include "view_util/login_fields/QueldaUserNameField.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace user_creation_wizard_test {

using user_creation_wizard_impl::AddUserToExistingChatsErrorPage;
using user_creation_wizard_impl::AddUserToExistingChatsFormPage;
using user_creation_wizard_impl::AddUserToExistingChatsSuccessPage;
using user_creation_wizard_impl::CreateChatsWithUserErrorPage;
using user_creation_wizard_impl::CreateChatsWithUserFormPage;
using user_creation_wizard_impl::CreateChatsWithUserSuccessPage;
using user_creation_wizard_impl::CreateUserErrorPage;
using user_creation_wizard_impl::CreateUserFormPage;
using user_creation_wizard_impl::CreateUserSuccessPage;
using user_creation_wizard_impl::LoginInfoViewer;
using user_creation_wizard_impl::LoginLinkTweaker;
using user_creation_wizard_impl::UserCreationWizardImpl;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// Runs the whole wizard against a server peer with its own store, so a test can compare what the
// pages show with what the server holds. The fixture logs an administrator in and opens a wizard
// at its first page; helpers fill the form and wait for the page that the server's reply brings
// up. From there the steps lead through account, chats with the new user and existing group chats,
// each ending on a success or an error page. Pages are told apart by dynamic_cast on the wizard's
// current page, and the end of the wizard by its pointer turning null.
constexpr qint64 kAdmin = 401;
constexpr qint64 kTeamRoom = 610;
constexpr qint64 kBoardRoom = 611;
constexpr qint64 kAdminPrivateRoom = 612;
// The "&", "+", "#", "%" and "=" all have a meaning in a URL, so a link that held the password
// without escaping would read back differently.
const QString kNewPassword = QStringLiteral("Ab1&+#%=xyz");

class UserCreationWizardPeerTest : public ::testing::Test {
 protected:
  // The order matters: the store is filled before the peer starts, and the client is logged in and
  // synchronised before the wizard is built on its view context. The ids above are fixed so that
  // tests can name rooms directly.
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->store().addUser(kAdmin, QStringLiteral("admin"), true);
    peer->addAccount(QStringLiteral("admin"), kPassword, kAdmin);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAdmin});
    // The markup in the name shows later whether a label prints it as typed or renders it.
    peer->store().addRoom(kBoardRoom, QStringLiteral("Board <b>"), true, {kAdmin});
    peer->store().addRoom(kAdminPrivateRoom, QString(), false, {kAdmin});
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("admin"), nullptr, nullptr,
                                               QStringLiteral("wizard-admin"));
    ASSERT_TRUE(stack->loginAndSync());
    wizard = new UserCreationWizardImpl(stack->viewContext, nullptr);
    wizard->resize(560, 640);
    wizard->show();
  }
  void TearDown() override {
    // The wizard may already have closed and deleted itself; the QPointer is then null and the
    // delete does nothing. It goes before the stack whose view context it uses, and the client
    // goes before the server.
    delete wizard.data();
    stack.reset();
    peer.reset();
  }

  // Null as soon as the wizard shows another page, so it serves only while the first form is up.
  CreateUserFormPage* form() const { return dynamic_cast<CreateUserFormPage*>(wizard->currentPage()); }

  // The ASSERTs leave this helper only, not the test that called it. Callers therefore check for
  // the expected page afterwards.
  void fillAndCreate(const QString& userName, const QString& password) {
    CreateUserFormPage* page = form();
    ASSERT_TRUE(page);
    page->userNameField()->setText(userName);
    page->passwordField()->setText(password);
    page->forceChangeCheckBox()->setChecked(true);
    ASSERT_TRUE(page->createUserButton()->isEnabled());
    page->createUserButton()->click();
    // Checked right after the click, before any wait for the server: the form is locked at once,
    // so a second click cannot send the request again.
    EXPECT_FALSE(page->isEnabled());
  }

  // Creates "newuser" through the form and moves on to the chats step.
  CreateChatsWithUserFormPage* createUserAndOpenChatsStep() {
    fillAndCreate(QStringLiteral("NewUser"), kNewPassword);
    // An ASSERT cannot stand here, since it needs a function that returns void. Null tells the
    // caller to stop.
    if (!waitUntil([&] { return dynamic_cast<CreateUserSuccessPage*>(wizard->currentPage()) != nullptr; }))
      return nullptr;
    dynamic_cast<CreateUserSuccessPage*>(wizard->currentPage())->createChatsButton()->click();
    nextTurns();
    return dynamic_cast<CreateChatsWithUserFormPage*>(wizard->currentPage());
  }

  template <typename Page>
  Page* waitForPage() {
    // The result of the wait is dropped on purpose: after a timeout the cast below yields null,
    // which callers assert on. The cast is repeated because the turns in between may change the
    // page.
    waitUntil([&] { return dynamic_cast<Page*>(wizard->currentPage()) != nullptr; });
    nextTurns();
    return dynamic_cast<Page*>(wizard->currentPage());
  }

  // Declared first, so the trust in the test authority is in place before SetUp connects over TLS
  // and outlasts the client and the peer.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  // Turns null when the wizard is deleted, which is how the tests see that the last button closed
  // it.
  QPointer<UserCreationWizardImpl> wizard;
};

TEST_F(UserCreationWizardPeerTest, TheAdministratorCreatesAUserAndGetsItsLoginLink) {
  // Starts before anything is typed, so the check at the end covers each message of the run.
  LogCapture log;
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Create a new User"));
  // A name alone is not enough: with an empty password the button stays off.
  form()->userNameField()->setText(QStringLiteral("x"));
  form()->passwordField()->setText(QString());
  EXPECT_FALSE(form()->createUserButton()->isEnabled());

  // The name field refuses blanks (the user name rule: printable ASCII only); capitals are sent in
  // lower case.
  form()->userNameField()->setText(QStringLiteral("  NewUser "));
  // The password is now acceptable, which leaves the blanks in the name as the one reason for the
  // disabled button.
  form()->passwordField()->setText(kNewPassword);
  EXPECT_FALSE(form()->createUserButton()->isEnabled());
  fillAndCreate(QStringLiteral("NewUser"), kNewPassword);
  ASSERT_TRUE(waitUntil([&] { return dynamic_cast<CreateUserSuccessPage*>(wizard->currentPage()) != nullptr; }));
  nextTurns();
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("User \"newuser\" Created Successfully"));
  EXPECT_EQ(wizard->userName(), QStringLiteral("newuser"));
  ASSERT_GT(wizard->userId(), 0);
  // Read from the server's store rather than the client, so it proves that the lower-case name and
  // the forced password change really arrived.
  const User created = peer->store().user(wizard->userId());
  EXPECT_EQ(created.userName(), QStringLiteral("newuser"));
  EXPECT_TRUE(created.properties().isUserForcedToChangeItsPassword());

  QList<LoginInfoViewer*> viewers;
  LoginLinkTweaker* tweaker = nullptr;
  for (QWidget* child : wizard->currentPage()->findChildren<QWidget*>()) {
    if (auto* viewer = dynamic_cast<LoginInfoViewer*>(child)) viewers.append(viewer);
    if (auto* found = dynamic_cast<LoginLinkTweaker*>(child)) tweaker = found;
  }
  // One viewer holds the login criteria, the other is the link viewer inside the tweaker. The
  // criteria come first on the page, which the next line relies on.
  ASSERT_EQ(viewers.size(), 2);
  LoginInfoViewer* criteria = viewers.first();
  // Only the end is compared; the host and port lines before it depend on the address the peer got
  // for this run.
  EXPECT_TRUE(criteria->loginInfoText().endsWith(QStringLiteral("\r\nUsername: newuser\r\nPassword: ") + kNewPassword));
  EXPECT_FALSE(criteria->textBrowser()->toPlainText().contains(kNewPassword));
  ASSERT_TRUE(tweaker);
  const QUrlQuery query{QUrl(tweaker->linkViewer()->loginInfoText())};
  EXPECT_EQ(query.queryItemValue(QStringLiteral("un")), QStringLiteral("newuser"));
  EXPECT_EQ(query.queryItemValue(QStringLiteral("pw"), QUrl::FullyDecoded), kNewPassword);
  // The new account has no chat yet, so there is nothing to offer for after the login.
  EXPECT_FALSE(tweaker->afterLoginWidget()->isVisible());
  writeScreenshot(wizard, QStringLiteral("success-page"));
  for (const QString& message : log.messages()) EXPECT_FALSE(message.contains(kNewPassword)) << message.toStdString();
}

// The criteria are texts of the display language; what the administrator typed goes in as typed.
TEST_F(UserCreationWizardPeerTest, TheLoginCriteriaAreInTheDisplayLanguage) {
  const Tr::LanguageId language = Tr::displayLanguage();
  // A shared pointer with a null pointer still runs its deleter. That puts the language back on
  // every way out, including a failed ASSERT, so later tests do not run in German.
  const std::shared_ptr<void> languageBack(nullptr, [language](void*) { Tr::setDisplayLanguage(language); });
  Tr::setDisplayLanguage(Tr::German);
  // Holds "%4" and "%1", which QString::arg would take for place markers. If the password went
  // into the template before the host, its "%1" would turn into the host name.
  const QString password = QStringLiteral("Ab1%4&x%1yz");
  fillAndCreate(QStringLiteral("NewUser"), password);
  auto* page = waitForPage<CreateUserSuccessPage>();
  ASSERT_TRUE(page);
  // value(0) gives null for an empty list, where first() would not be allowed.
  LoginInfoViewer* criteria = page->findChildren<LoginInfoViewer*>().value(0);
  ASSERT_TRUE(criteria);
  const LoginConfig& login = LoginConfig::getFrom(stack->viewContext->profile());
  // The password is appended after both arg calls, so its percent signs are not touched.
  EXPECT_EQ(criteria->loginInfoText(), QStringLiteral("Server-Host: %1\r\nServer-Port: %2\r\nBenutzername: newuser\r\n"
                                                      "Passwort: ")
                                               .arg(login.queldaServerHost())
                                               .arg(login.queldaServerPort()) +
                                           password);
  // On screen the password is masked; the browser keeps the lines as paragraphs.
  EXPECT_EQ(criteria->textBrowser()->toPlainText(),
            QString(criteria->loginInfoText().chopped(password.size()) + QString(password.size(), QChar(0x2022)))
                .replace(QStringLiteral("\r\n"), QStringLiteral("\n")));
}

TEST_F(UserCreationWizardPeerTest, ARefusalEndsOnTheErrorPageWithTheServersText) {
  // A name the server has and this client does not know yet.
  peer->store().addUser(950, QStringLiteral("other"));
  // The form accepts the name because the user was put into the store after the synchronisation.
  // The refusal can therefore only come from the server.
  fillAndCreate(QStringLiteral("other"), kNewPassword);
  ASSERT_TRUE(waitUntil([&] { return dynamic_cast<CreateUserErrorPage*>(wizard->currentPage()) != nullptr; }));
  nextTurns();
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Cannot Create User Error"));
  QLabel* label = wizard->currentPage()->findChild<QLabel*>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(),
            QStringLiteral("Cannot create user because of the following error: The user name is already taken."));
  // Plain text keeps a server message from being rendered as markup.
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  wizard->currentPage()->findChild<MButton*>()->click();
  nextTurns();
  EXPECT_TRUE(wizard.isNull());
}

TEST_F(UserCreationWizardPeerTest, OneWizardPerProfile) {
  // The second popup must find the window of the first instead of opening another.
  UserCreationWizard::popup(stack->viewContext);
  nextTurns();
  UserCreationWizard::popup(stack->viewContext);
  nextTurns();
  int count = 0;
  for (QWidget* widget : QApplication::allWidgets()) {
    auto* tool = qobject_cast<ToolWidget*>(widget);
    // Counts wizards that sit in a tool window. The fixture's own wizard was made without a parent
    // and is not among them, so the expected count is 1.
    if (tool && dynamic_cast<UserCreationWizardImpl*>(tool->centralWidget())) {
      ++count;
      // Deferred, because the loop still walks a list of raw widget pointers that a direct delete
      // could leave dangling. The turns at the end carry the deletion out before TearDown takes
      // the stack away.
      tool->deleteLater();
    }
  }
  EXPECT_EQ(count, 1);
  nextTurns();
}

TEST_F(UserCreationWizardPeerTest, TheChatsStepStartsWithAPrivateChatAndFollowsItsBoxes) {
  CreateChatsWithUserFormPage* page = createUserAndOpenChatsStep();
  ASSERT_TRUE(page);
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Create chats with the user"));
  EXPECT_EQ(page->privateChatCheckBox()->text(), QStringLiteral("Create a private chat with the user \"newuser\""));
  EXPECT_TRUE(page->privateChatCheckBox()->isChecked());
  EXPECT_FALSE(page->groupChatCheckBox()->isChecked());
  EXPECT_FALSE(page->roomNameField()->isEnabled());
  // The suggested name is already there while the field is disabled, so ticking the group chat box
  // is enough to go on.
  EXPECT_EQ(page->roomNameField()->text(), QStringLiteral("Meeting with \"newuser\""));
  EXPECT_TRUE(page->createButton()->isEnabled());

  // Create is enabled when the private chat is ticked, or when the group chat is ticked and its
  // name is not empty. So an empty name blocks the third row but not the fifth, where the private
  // chat is ticked as well. The name field follows the group chat box alone.
  const struct {
    bool privateChat;
    bool groupChat;
    QString roomName;
    bool nameEnabled;
    bool createEnabled;
  } rows[] = {
      {false, false, QStringLiteral("Team"), false, false},
      {false, true, QStringLiteral("Team"), true, true},
      {false, true, QString(), true, false},
      {false, true, QStringLiteral("   "), true, true},
      {true, true, QString(), true, true},
  };
  for (const auto& row : rows) {
    SCOPED_TRACE(row.roomName.toStdString());
    // Each row sets both boxes and the name, so no row depends on what the one before left behind.
    page->privateChatCheckBox()->setChecked(row.privateChat);
    page->groupChatCheckBox()->setChecked(row.groupChat);
    page->roomNameField()->setText(row.roomName);
    EXPECT_EQ(page->roomNameField()->isEnabled(), row.nameEnabled);
    EXPECT_EQ(page->createButton()->isEnabled(), row.createEnabled);
  }
}

TEST_F(UserCreationWizardPeerTest, BothChatsAreMadeOneAfterAnotherAndTheLinkOpensThem) {
  CreateChatsWithUserFormPage* page = createUserAndOpenChatsStep();
  ASSERT_TRUE(page);
  const qint64 newUser = wizard->userId();
  // The private chat is ticked from the start, so this asks for both.
  page->groupChatCheckBox()->setChecked(true);
  // Blanks are a name like any other and go to the server unchanged.
  page->roomNameField()->setText(QStringLiteral("  Kick-off  "));
  page->createButton()->click();
  EXPECT_FALSE(page->isEnabled());
  auto* success = waitForPage<CreateChatsWithUserSuccessPage>();
  ASSERT_TRUE(success);
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Chat(s) with the \"newuser\" User Created Successfully"));
  // Three requests for two chats: the group chat is made first and the user added to it by a
  // request of its own. The private chat needs no such step, as the membership checks below show.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreatePrivateRoomRequest), 1);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreatePublicRoomRequest), 1);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::AddUserToPublicRoomRequest), 1);
  qint64 privateRoom = -1;
  qint64 publicRoom = -1;
  // Goes through the rooms of the new user, so finding both also proves the membership. The -1
  // stays if a kind is absent, and the ASSERTs catch it.
  for (const qint64 roomId : peer->store().roomIdsOfUser(newUser)) {
    const Room room = peer->store().room(roomId);
    if (room.roomType() == RoomType::Private) privateRoom = roomId;
    if (room.roomType() == RoomType::Public) publicRoom = roomId;
  }
  ASSERT_NE(privateRoom, -1);
  ASSERT_NE(publicRoom, -1);
  EXPECT_TRUE(peer->store().isMember(kAdmin, privateRoom));
  EXPECT_EQ(peer->store().room(publicRoom).roomName(), QStringLiteral("  Kick-off  "));

  LoginLinkTweaker* tweaker = nullptr;
  for (QWidget* child : success->findChildren<QWidget*>()) {
    if (auto* found = dynamic_cast<LoginLinkTweaker*>(child)) tweaker = found;
  }
  ASSERT_TRUE(tweaker);
  // isHidden asks whether the widget itself was hidden, whatever the state of its parents. With
  // chats made, the choice of what to open is offered.
  EXPECT_FALSE(tweaker->afterLoginWidget()->isHidden());
  const QString link = tweaker->linkViewer()->loginInfoText();
  EXPECT_TRUE(link.contains(QStringLiteral("un=newuser"))) << link.toStdString();
  writeScreenshot(wizard, QStringLiteral("chats-created"));
}

TEST_F(UserCreationWizardPeerTest, AGroupChatOnlyAsksForTheRoomAndTheMembership) {
  CreateChatsWithUserFormPage* page = createUserAndOpenChatsStep();
  ASSERT_TRUE(page);
  page->privateChatCheckBox()->setChecked(false);
  page->groupChatCheckBox()->setChecked(true);
  // The name is left at its suggestion, which is enough for the button to be enabled.
  page->createButton()->click();
  ASSERT_TRUE(waitForPage<CreateChatsWithUserSuccessPage>());
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreatePrivateRoomRequest), 0);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::AddUserToPublicRoomRequest), 1);
  // The single room is the group chat, since no private one was asked for.
  EXPECT_EQ(peer->store().roomIdsOfUser(wizard->userId()).size(), 1u);
}

TEST_F(UserCreationWizardPeerTest, ARefusedGroupChatKeepsThePrivateChatAndEndsOnTheErrorPage) {
  CreateChatsWithUserFormPage* page = createUserAndOpenChatsStep();
  ASSERT_TRUE(page);
  const qint64 newUser = wizard->userId();
  page->groupChatCheckBox()->setChecked(true);
  // Set before the click, as it applies to the next request of this type. The private chat request
  // is of another type and goes through.
  peer->refuseNextRequest(NetworkMessageType::CreatePublicRoomRequest, QStringLiteral("No <b>rooms</b> today"));
  page->createButton()->click();
  auto* error = waitForPage<CreateChatsWithUserErrorPage>();
  ASSERT_TRUE(error);
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Cannot Create Chat(s) with User Error"));
  QLabel* label = error->findChild<QLabel*>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), QStringLiteral("Cannot create chat(s) with user because of the following error: "
                                          "No <b>rooms</b> today"));
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  // What was made before the refusal is kept: the private chat is the one room left. Without a
  // group chat there is nothing to add the user to, so the membership request is not sent.
  EXPECT_EQ(peer->store().roomIdsOfUser(newUser).size(), 1u);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::AddUserToPublicRoomRequest), 0);
  error->findChild<MButton*>()->click();
  nextTurns();
  EXPECT_TRUE(wizard.isNull());
}

TEST_F(UserCreationWizardPeerTest, TheSuccessPageOpensTheNewUsersProfile) {
  fillAndCreate(QStringLiteral("NewUser"), kNewPassword);
  auto* success = waitForPage<CreateUserSuccessPage>();
  ASSERT_TRUE(success);
  const QString title = QStringLiteral("newuser - User Profile");
  // Searches the application's widgets by the start of their title, as the profile opens in a
  // window of its own and not inside the wizard.
  const auto profileWindow = [&]() -> QWidget* {
    for (QWidget* widget : QApplication::allWidgets()) {
      if (widget->windowTitle().startsWith(title)) return widget;
    }
    return nullptr;
  };
  // The new account reaches this client's data with the synchronisation the server asks for.
  ASSERT_TRUE(waitUntil([&] {
    // The click is part of the condition and is repeated at each try, because a click before the
    // new user has reached the client opens no profile. The tries end with the first window found.
    success->userProfileButton()->click();
    nextTurns();
    return profileWindow() != nullptr;
  }));
  // Opening the profile leaves the wizard where it was, so the administrator can still go on to
  // the chats.
  EXPECT_EQ(wizard->currentPage(), success);
  for (QWidget* widget : QApplication::allWidgets()) {
    // Removes the profile window before TearDown destroys the stack; the holder of the wizard, if
    // it has one, is spared.
    if (auto* tool = qobject_cast<ToolWidget*>(widget); tool && tool != wizard->parentWidget()) tool->deleteLater();
  }
  nextTurns();
}

TEST_F(UserCreationWizardPeerTest, TheLastStepAddsTheUserToChosenGroupChatsThatExist) {
  CreateChatsWithUserFormPage* chats = createUserAndOpenChatsStep();
  ASSERT_TRUE(chats);
  const qint64 newUser = wizard->userId();
  // A group chat made in the chats step is not offered once the new user's membership arrives.
  chats->privateChatCheckBox()->setChecked(false);
  chats->groupChatCheckBox()->setChecked(true);
  chats->roomNameField()->setText(QStringLiteral("Kick-off"));
  chats->createButton()->click();
  auto* created = waitForPage<CreateChatsWithUserSuccessPage>();
  ASSERT_TRUE(created);
  // The first button of this page leads on to the existing group chats.
  created->findChild<MButton*>()->click();
  auto* page = waitForPage<AddUserToExistingChatsFormPage>();
  ASSERT_TRUE(page);
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Add the user newuser to Group Chats"));
  EXPECT_FALSE(page->addButton()->isEnabled());
  qint64 kickOff = -1;
  // The private chat was left out above, so the new user has exactly one room and the loop ends
  // with the id of "Kick-off".
  for (const qint64 roomId : peer->store().roomIdsOfUser(newUser)) kickOff = roomId;
  ASSERT_NE(kickOff, -1);
  // Tests a room by selecting it and looking whether the selection took, since a room not in the
  // list cannot be selected. It deselects the room again, so probing leaves no choice behind.
  const auto offered = [&](qint64 roomId) {
    page->selectRoomsWidget()->setRoomSelected(roomId, true);
    const bool isOffered = page->selectRoomsWidget()->selectedRoomIds().contains(roomId);
    page->selectRoomsWidget()->setRoomSelected(roomId, false);
    return isOffered;
  };
  // The membership reaches the client some time after the page opens, so the room may be on offer
  // at first; the list has to follow while it is shown.
  ASSERT_TRUE(waitUntil([&] { return !offered(kickOff); }));
  EXPECT_TRUE(offered(kTeamRoom));
  // Private chats are not offered, even where the administrator is a member.
  EXPECT_FALSE(offered(kAdminPrivateRoom));
  // The probes above have selected and deselected rooms; with none left selected the button is off
  // again.
  EXPECT_FALSE(page->addButton()->isEnabled());

  page->selectRoomsWidget()->setRoomSelected(kTeamRoom, true);
  page->selectRoomsWidget()->setRoomSelected(kBoardRoom, true);
  EXPECT_TRUE(page->addButton()->isEnabled());
  nextTurns();
  writeScreenshot(wizard, QStringLiteral("add-to-existing-chats-form"));
  page->addButton()->click();
  EXPECT_FALSE(page->isEnabled());
  auto* success = waitForPage<AddUserToExistingChatsSuccessPage>();
  ASSERT_TRUE(success);
  // Both memberships are read from the server's store, so the success page is not taken at its
  // word.
  EXPECT_TRUE(peer->store().isMember(newUser, kTeamRoom));
  EXPECT_TRUE(peer->store().isMember(newUser, kBoardRoom));
  EXPECT_EQ(wizard->windowTitle(), QStringLiteral("Chat(s) with the \"newuser\" User Created Successfully"));
  QLabel* label = success->findChild<QLabel*>();
  ASSERT_TRUE(label);
  // The start and the two names are checked apart, so the test does not depend on the order in
  // which the rooms are listed.
  EXPECT_TRUE(label->text().startsWith(
      QStringLiteral("User \"newuser\" successfully added to the following existing Chats: ")));
  EXPECT_TRUE(label->text().contains(QStringLiteral("Team")));
  EXPECT_TRUE(label->text().contains(QStringLiteral("Board <b>")));
  EXPECT_EQ(label->textFormat(), Qt::PlainText);
  writeScreenshot(wizard, QStringLiteral("added-to-existing-chats"));
  success->findChild<MButton*>()->click();
  nextTurns();
  EXPECT_TRUE(wizard.isNull());
}

// A user name may hold a "%": it names the user as typed, and the chats come only where they belong.
TEST_F(UserCreationWizardPeerTest, TheLastSuccessNamesTheUserAsTyped) {
  // "%2" looks like a place marker to QString::arg. If the name were filled in first and the chats
  // second, "Team" would land inside it, giving "devTeamops". The expected text has the name
  // intact, in lower case, and the chat once at the end.
  fillAndCreate(QStringLiteral("Dev%2Ops"), kNewPassword);
  auto* created = waitForPage<CreateUserSuccessPage>();
  ASSERT_TRUE(created);
  created->createChatsButton()->click();
  auto* chats = waitForPage<CreateChatsWithUserFormPage>();
  ASSERT_TRUE(chats);
  // Skipping makes no chat and goes straight on to the existing group chats.
  chats->skipButton()->click();
  auto* page = waitForPage<AddUserToExistingChatsFormPage>();
  ASSERT_TRUE(page);
  page->selectRoomsWidget()->setRoomSelected(kTeamRoom, true);
  page->addButton()->click();
  auto* success = waitForPage<AddUserToExistingChatsSuccessPage>();
  ASSERT_TRUE(success);
  QLabel* label = success->findChild<QLabel*>();
  ASSERT_TRUE(label);
  EXPECT_EQ(label->text(), QStringLiteral("User \"dev%2ops\" successfully added to the following existing Chats: Team"));
}

TEST_F(UserCreationWizardPeerTest, SkippingTheLastStepSendsNothingAndARefusalShowsTheServersText) {
  CreateChatsWithUserFormPage* chats = createUserAndOpenChatsStep();
  ASSERT_TRUE(chats);
  chats->skipButton()->click();
  auto* page = waitForPage<AddUserToExistingChatsFormPage>();
  ASSERT_TRUE(page);
  page->skipButton()->click();
  nextTurns();
  EXPECT_TRUE(wizard.isNull());
  // This step sends one request for all chosen rooms, a type apart from the single-room request of
  // the chats step. A count of 0 shows that skipping asked the server for nothing.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::AddUserToPublicRoomsRequest), 0);

  // The first wizard is gone, so a new one is placed directly at the last step. Name and id, which
  // the earlier steps would have filled in, have to be set before the page is opened.
  wizard = new UserCreationWizardImpl(stack->viewContext, nullptr);
  wizard->setUserName(QStringLiteral("newuser"));
  // Takes the last user of the store for the account created above; the name set by hand has to
  // belong to the same user.
  wizard->setUserId(peer->store().users().last().userId());
  wizard->openAddUserToExistingChats();
  page = waitForPage<AddUserToExistingChatsFormPage>();
  ASSERT_TRUE(page);
  page->selectRoomsWidget()->setRoomSelected(kTeamRoom, true);
  // Refuses the request of this step alone, so the text on the error page must be the one given
  // here, behind the wizard's own introduction.
  peer->refuseNextRequest(NetworkMessageType::AddUserToPublicRoomsRequest, QStringLiteral("Not today"));
  page->addButton()->click();
  auto* error = waitForPage<AddUserToExistingChatsErrorPage>();
  ASSERT_TRUE(error);
  EXPECT_EQ(error->findChild<QLabel*>()->text(),
            QStringLiteral("Cannot add user to existing chat(s) because of the following error: Not today"));
}

}  // namespace user_creation_wizard_test
