// Creating a group chat and opening private chats against the protocol peer: the name field's
// warnings while typing, the form that sends the trimmed name and the new room shown once it
// arrives, and the private chat opener showing, creating or giving up after 15 s.
#include <QTimer>

#include "ActionsTestSupport.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "model_types/GlobalPermissions.h"
#include "protocol/CreatePrivateRoomRequest.h"
#include "protocol/CreatePublicRoomRequest.h"
#include "protocol/NetworkMessageType.h"
#include "support/DisplayLanguage.h"
#include "support/Screenshot.h"
#include "views/find_user_widget/FindUserWidget.h"
#include "views/private_chat_actions/GoToPrivateChatRoutine.h"
#include "views/private_chat_actions/PrivateChatActions.h"
#include "views/room_actions/RoomActions.h"
#include "views/room_actions/impl/CreatePublicRoomWidget.h"
#include "views/room_actions/impl/PublicRoomNameEdit.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/tool_widget/ToolWidget.h"

namespace message_actions_test {

using room_actions_impl::CreatePublicRoomResponseHandler;
using room_actions_impl::CreatePublicRoomWidget;
using room_actions_impl::PublicRoomNameEdit;
using room_actions_impl::PublicRoomNameValidator;
using view_util_test::nextTurns;

namespace room_and_private_chat_test {

inline constexpr qint64 kPrivateWithBob = 611;
inline constexpr qint64 kOtherGroupChat = 612;

QList<CreatePublicRoomWidget*> openForms() {
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QList<CreatePublicRoomWidget*> forms;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* form = qobject_cast<CreatePublicRoomWidget*>(widget)) forms.append(form);
  }
  return forms;
}

// Plays the pending single-shot timer of the object as the time passing would.
void fireTimerOf(QObject* object) {
  auto* timer = object->findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  ASSERT_TRUE(timer->isActive());
  timer->stop();
  QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

}  // namespace room_and_private_chat_test

namespace rpc = room_and_private_chat_test;

class RoomAndPrivateChatPeerTest : public ActionsPeerFixture {
 protected:
  void seedMore(PeerStore& store) override {
    store.setBasicGlobalPermissions(GlobalPermissions::allGranted());
    // A private chat keeps a stored name of its own, which never counts as taken.
    store.addRoom(rpc::kPrivateWithBob, QStringLiteral("Roadmap"), false, {kAlice, kBob});
    store.addRoom(rpc::kOtherGroupChat, QStringLiteral("Design review"), true, {kAlice, kCarol});
  }

  void SetUp() override {
    ActionsPeerFixture::SetUp();
    loginAs(QStringLiteral("alice"));
    recordShownRooms(&shown);
  }

  void TearDown() override {
    for (CreatePublicRoomWidget* form : rpc::openForms()) form->close();
    ActionsPeerFixture::TearDown();
  }

  Engine* engine() const { return stack->engine(); }
  bool hasRoom(qint64 roomId) const { return !engine()->roomEngine()->findRoomByRoomId(roomId).isNull(); }

  QList<qint64> shown;
};

TEST_F(RoomAndPrivateChatPeerTest, TheNameValidatorWarnsOfTakenGroupChatNamesAndLimitsTheLength) {
  const QString warning = QStringLiteral("A group chat with the same name already exists.");
  struct Row {
    const char* name;
    qint64 editedRoomId;
    QString text;
    bool isValid;
    QString message;
    const char* color;
  };
  const Row rows[] = {
      {"empty", -1, QString(), false, QStringLiteral("Must be min 1 character(s) long"), "#ff0000"},
      {"256 characters", -1, QString(256, QLatin1Char('x')), true, QString(), ""},
      {"257 characters", -1, QString(257, QLatin1Char('x')), false, QStringLiteral("Must be max 256 character(s) long"),
       "#ff0000"},
      {"taken", -1, QStringLiteral("Team"), true, warning, "#ffb000"},
      {"other case", -1, QStringLiteral("team"), true, QString(), ""},
      {"trailing space", -1, QStringLiteral("Team "), true, QString(), ""},
      {"a private chat's stored name", -1, QStringLiteral("Roadmap"), true, QString(), ""},
      {"the edited room's own name", kTeamRoom, QStringLiteral("Team"), true, QString(), ""},
      {"another group chat's name while editing", kTeamRoom, QStringLiteral("Design review"), true, warning,
       "#ffb000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    const PublicRoomNameValidator validator(row.editedRoomId, engine(), nullptr);
    const InputValidationResult result = validator.validate(row.text);
    EXPECT_EQ(result.isValid(), row.isValid);
    EXPECT_EQ(result.message(), row.message);
    if (!row.message.isEmpty()) {
      EXPECT_EQ(result.color(), QString::fromLatin1(row.color));
    }
  }
  EXPECT_TRUE(PublicRoomNameValidator(-1, engine(), nullptr).requirements().isEmpty());
}

TEST_F(RoomAndPrivateChatPeerTest, TheNameFieldFollowsGroupChatsCreatedAndDeletedMeanwhile) {
  QWidget host;
  auto* edit = new PublicRoomNameEdit(engine(), &host);
  const auto warns = [edit](const QString& text) {
    return edit->inputValidator()->validate(text).message() ==
           QStringLiteral("A group chat with the same name already exists.");
  };
  EXPECT_FALSE(warns(QStringLiteral("Launch")));
  peer->store().addRoom(700, QStringLiteral("Launch"), true, {kBob, kAlice});
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(waitUntil([&] { return hasRoom(700); }));
  EXPECT_TRUE(warns(QStringLiteral("Launch")));
  ASSERT_TRUE(peer->deleteRoom(700));
  ASSERT_TRUE(waitUntil([&] { return !hasRoom(700); }));
  EXPECT_FALSE(warns(QStringLiteral("Launch")));
}

TEST_F(RoomAndPrivateChatPeerTest, TheFormSendsTheTrimmedNameAndTheNewRoomOpensWhenItArrives) {
  QAction* create = RoomActions::createPublicRoomAction(stack->viewContext);
  EXPECT_EQ(create, RoomActions::createPublicRoomAction(stack->viewContext));
  EXPECT_EQ(create->text(), QStringLiteral("Create Group Chat"));
  ASSERT_TRUE(waitUntil([&] { return isOffered(create); }));
  create->trigger();
  create->trigger();
  nextTurns();
  ASSERT_EQ(rpc::openForms().size(), 1);
  CreatePublicRoomWidget* form = rpc::openForms().first();

  form->nameEdit()->setText(QStringLiteral("   "));
  EXPECT_FALSE(form->createButton()->isEnabled());
  form->nameEdit()->setText(QString(257, QLatin1Char('y')));
  EXPECT_TRUE(form->createButton()->isEnabled());
  EXPECT_FALSE(form->nameEdit()->isTextValid());
  form->nameEdit()->setText(QStringLiteral("Team"));
  EXPECT_TRUE(form->nameEdit()->isTextValid());
  form->nameEdit()->setText(QStringLiteral("  Release train  "));
  EXPECT_TRUE(form->createButton()->isEnabled());
  nextTurns();
  writeScreenshot(stack->mainWindow(), QStringLiteral("create-group-chat-form"));

  QPointer<CreatePublicRoomWidget> guarded = form;
  form->createButton()->click();
  ASSERT_TRUE(waitUntil([&] { return guarded.isNull(); }));
  const auto sent = peer->lastReceivedAs<CreatePublicRoomRequest>(NetworkMessageType::CreatePublicRoomRequest);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->roomName(), QStringLiteral("Release train"));
  ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
  const qint64 created = shown.first();
  const Room room = engine()->roomEngine()->findRoomByRoomId(created);
  EXPECT_EQ(room.roomName(), QStringLiteral("Release train"));
  EXPECT_EQ(room.roomType(), RoomType::Public);
  nextTurns();
  EXPECT_TRUE(CreatePublicRoomResponseHandler::liveHandlers().isEmpty());
}

TEST_F(RoomAndPrivateChatPeerTest, AnErrorAnswerClosesTheFormShowsNoRoomAndTheHandlerEndsAfterTenSeconds) {
  CreatePublicRoomWidget::popup(stack->viewContext);
  nextTurns();
  ASSERT_EQ(rpc::openForms().size(), 1);
  QPointer<CreatePublicRoomWidget> form = rpc::openForms().first();
  form->nameEdit()->setText(QStringLiteral("Design review"));
  form->createButton()->click();
  ASSERT_TRUE(waitUntil([&] { return form.isNull(); }));
  ASSERT_EQ(CreatePublicRoomResponseHandler::liveHandlers().size(), 1);
  CreatePublicRoomResponseHandler* handler = CreatePublicRoomResponseHandler::liveHandlers().first();
  auto* timer = handler->findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 10'000);
  rpc::fireTimerOf(handler);
  nextTurns();
  EXPECT_TRUE(CreatePublicRoomResponseHandler::liveHandlers().isEmpty());
  EXPECT_TRUE(shown.isEmpty());
}

TEST_F(RoomAndPrivateChatPeerTest, AnExistingPrivateChatIsShownAtOnceWithoutARequest) {
  auto* routine = new GoToPrivateChatRoutine(kBob, stack->viewContext);
  QPointer<GoToPrivateChatRoutine> guarded = routine;
  QSignalSpy done(routine, &GoToPrivateChatRoutine::done);
  routine->startAndDeleteLater();
  ASSERT_EQ(done.size(), 1);
  EXPECT_EQ(done.first().at(0).toLongLong(), rpc::kPrivateWithBob);
  EXPECT_EQ(shown, QList<qint64>{rpc::kPrivateWithBob});
  nextTurns();
  EXPECT_TRUE(guarded.isNull());
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreatePrivateRoomRequest), 0);

  // Opening an existing chat needs no right to create one.
  QAction* goTo = PrivateChatActions::instance(stack->viewContext)->createGoToPrivateChatAction(kBob, &owner);
  nextTurns();
  EXPECT_TRUE(isOffered(goTo));
  EXPECT_EQ(goTo->text(), QStringLiteral("Open existing chat"));
}

TEST_F(RoomAndPrivateChatPeerTest, AMissingPrivateChatIsCreatedAndShownWhenItArrives) {
  PrivateChatActions* actions = PrivateChatActions::instance(stack->viewContext);
  EXPECT_EQ(actions, PrivateChatActions::instance(stack->viewContext));
  EXPECT_TRUE(actions->objectName().endsWith(QStringLiteral("private_chat_actions_impl::PrivateChatActionsImpl")))
      << actions->objectName().toStdString();
  QAction* goTo = actions->createGoToPrivateChatAction(kCarol, &owner);
  nextTurns();
  EXPECT_EQ(goTo->text(), QStringLiteral("Start new private chat"));
  ASSERT_TRUE(isOffered(goTo));
  goTo->trigger();
  ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
  const qint64 roomId = shown.first();
  const Room room = engine()->roomEngine()->findPrivateRoomByUserIds(kAlice, kCarol);
  EXPECT_EQ(room.roomId(), roomId);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreatePrivateRoomRequest), 1);
  ASSERT_TRUE(waitUntil([&] { return goTo->text() == QStringLiteral("Open existing chat"); }));
}

TEST_F(RoomAndPrivateChatPeerTest, WhenThePeerNeverCreatesTheChatTheRoutineGivesUpAfterFifteenSeconds) {
  peer->setMessageHandler(NetworkMessageType::CreatePrivateRoomRequest, [](PeerLink&, const NetworkMessage&) {});
  auto* routine = new GoToPrivateChatRoutine(kDave, stack->viewContext);
  QSignalSpy done(routine, &GoToPrivateChatRoutine::done);
  routine->startAndDeleteLater();
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::CreatePrivateRoomRequest) == 1; }));
  // A room created for somebody else meanwhile changes nothing.
  peer->store().addRoom(720, QString(), false, {kAlice, kErin});
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(waitUntil([&] { return hasRoom(720); }));
  EXPECT_TRUE(done.isEmpty());
  auto* timer = routine->findChild<QTimer*>();
  ASSERT_NE(timer, nullptr);
  EXPECT_EQ(timer->interval(), 15'000);
  rpc::fireTimerOf(routine);
  ASSERT_EQ(done.size(), 1);
  EXPECT_EQ(done.first().at(0).toLongLong(), -1);
  EXPECT_TRUE(shown.isEmpty());
}

TEST_F(RoomAndPrivateChatPeerTest, APrivateChatWithMyselfIsDeniedAndASecondStartReportsMinusOne) {
  QAction* self = PrivateChatActions::instance(stack->viewContext)->createGoToPrivateChatAction(kAlice, &owner);
  nextTurns();
  EXPECT_FALSE(self->isVisible());
  EXPECT_FALSE(self->isEnabled());
  auto* routine = new GoToPrivateChatRoutine(kAlice, stack->viewContext);
  QSignalSpy done(routine, &GoToPrivateChatRoutine::done);
  routine->startAndDeleteLater();
  routine->startAndDeleteLater();
  ASSERT_EQ(done.size(), 2);
  EXPECT_EQ(done.at(0).at(0).toLongLong(), -1);
  EXPECT_EQ(done.at(1).at(0).toLongLong(), -1);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::CreatePrivateRoomRequest), 0);
}

TEST_F(RoomAndPrivateChatPeerTest, CreatePrivateChatOpensOneFindPeopleWindowPerProfile) {
  QAction* create = PrivateChatActions::instance(stack->viewContext)->createPrivateRoomAction();
  EXPECT_EQ(create, PrivateChatActions::instance(stack->viewContext)->createPrivateRoomAction());
  EXPECT_EQ(create->text(), QStringLiteral("Create Private Chat"));
  ASSERT_TRUE(waitUntil([&] { return isOffered(create); }));
  create->trigger();
  create->trigger();
  nextTurns();
  QList<ToolWidget*> windows;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* tool = qobject_cast<ToolWidget*>(widget);
        tool && tool->toolWidgetKey() == ToolWidgetKey(QStringLiteral("FindPeopleWidget"), QStringLiteral("alice"))) {
      windows.append(tool);
      EXPECT_TRUE(tool->windowTitle().startsWith(QStringLiteral("Find People")));
    }
  }
  ASSERT_EQ(windows.size(), 1);

  // The window names the chat entry it gives a found user "Chat" in every language, until the
  // action names itself.
  auto* search = windows.first()->findChild<FindUserWidget*>();
  ASSERT_NE(search, nullptr);
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    QList<QAction*> actions;
    emit search->createUserActionsRequested(kBob, &actions);
    ASSERT_FALSE(actions.isEmpty());
    EXPECT_EQ(actions.first()->text(), QStringLiteral("Chat")) << int(language);
    qDeleteAll(actions);
  }

  // A found user's row offers the private chat and the profile; bob's chat exists, carol's not.
  QPointer<ToolWidget> window = windows.first();
  const QList<QAction*> bob = foundUserRowActions(window, QStringLiteral("bob"), kBob);
  ASSERT_EQ(bob.size(), 2);
  nextTurns();
  EXPECT_EQ(bob.at(0)->text(), QStringLiteral("Open existing chat"));
  EXPECT_TRUE(isOffered(bob.at(0)));
  EXPECT_TRUE(isOffered(bob.at(1)));  // the profile
  const QList<QAction*> carol = foundUserRowActions(window, QStringLiteral("carol"), kCarol);
  ASSERT_EQ(carol.size(), 2);
  nextTurns();
  EXPECT_EQ(carol.at(0)->text(), QStringLiteral("Start new private chat"));

  // Its button, clicked, asks for the chat and closes the window.
  auto* chatButton = qobject_cast<MButton*>(carol.at(0)->parent());
  ASSERT_NE(chatButton, nullptr);
  QTest::mouseClick(chatButton, Qt::LeftButton, {}, chatButton->rect().center());
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::CreatePrivateRoomRequest) == 1; }));
  ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
  EXPECT_EQ(shown.first(), engine()->roomEngine()->findPrivateRoomByUserIds(kAlice, kCarol).roomId());
  nextTurns();
  EXPECT_TRUE(window.isNull() || !window->isVisible());
}

}  // namespace message_actions_test
