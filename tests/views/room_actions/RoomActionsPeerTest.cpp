// The actions on rooms against the protocol peer: which role is offered which action, copying the
// link, sending files, "Show Unread", cloning, renaming, the options dialog, clearing the history
// by age and deleting a room, each seen in the peer's data and in the local copy.
#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QGuiApplication>
#include <QTimer>

#include "RoomActionsTestSupport.h"
#include "core/internationalization/Tr.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "engine/TextMessageEngine.h"
#include "network/RequestWatcher.h"
#include "protocol/ClearChatHistoryRequest.h"
#include "protocol/ClonePublicRoomRequest.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/RenamePublicRoomRequest.h"
#include "protocol/SetAutoAddNewUsersToRoomRequest.h"
#include "protocol/SetCanUsersSelfAddToRoomRequest.h"
#include "support/Screenshot.h"
#include "view_util/FileChooser.h"
#include "view_util/MainWidgetUiConfig.h"
#include "views/room_actions/RoomActions.h"
#include "views/room_actions/ShowRoomOptionsDialogAction.h"
#include "views/room_actions/impl/ClearChatHistory.h"
#include "views/room_actions/impl/PublicRoomNameEdit.h"
#include "views/room_actions/impl/RoomActionClasses.h"
#include "views/room_actions/impl/RoomForms.h"
#include "views/room_actions/impl/RoomOptionsDialog.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace room_actions_test {

using message_actions_test::openBoxes;
using message_actions_test::questionOf;
using room_actions_impl::ClearChatHistoryConfirmationBox;
using room_actions_impl::ClearChatHistoryResponseHandler;
using room_actions_impl::ClonePublicRoomWidget;
using room_actions_impl::RenamePublicRoomWidget;
using room_actions_impl::RoomOptionsDialog;
using view_util_test::nextTurns;

namespace room_actions_peer_test {

// 24 * 60 * 60 * 1000. The 64-bit type matters where the constant is multiplied: 25 days already
// give 2,160,000,000, more than a 32-bit int can hold.
constexpr qint64 kMillisPerDay = 86'400'000;

// The seven actions of a room in the order of the accessors, then the options action.
QList<QAction*> roomActionsOf(RoomActions* actions, QAction* options) {
  // The order is a contract with the expected lists in EachRoleIsOfferedTheActionsItsRightsAllow,
  // which are matched by position. Moving or adding an entry here means changing every row there.
  return {actions->sendFilesIntoRoomAction(), actions->showUnreadRoomTextMessagesAction(),
          actions->renamePublicRoomAction(),  actions->deleteRoomAction(),
          actions->clearChatHistoryAction(),  actions->clonePublicRoomAction(),
          actions->copyRoomLinkAction(),      options};
}

}  // namespace room_actions_peer_test

namespace rapt = room_actions_peer_test;

// Tests that take a room's actions, trigger them and follow the effect through the peer's store
// and the client's engine. The fixture adds a room with messages of known age and puts the file
// chooser back after each test.
class RoomActionsPeerTest : public RoomActionsPeerFixture {
 protected:
  void seedRooms(PeerStore& store) override {
    // Three old messages and two recent ones in a room of its own, for clearing by age.
    const qint64 now = store.now();
    // The ages are counted from the peer's clock and lie well to either side of the limit of 25
    // days used later: 40 days is past it, one day is not, so the time a test takes cannot move a
    // message across.
    oldMessages = store.addTextMessages(kHistoryRoom, kBob, 3, now - 40 * rapt::kMillisPerDay);
    recentMessages = store.addTextMessages(kHistoryRoom, kBob, 2, now - 1 * rapt::kMillisPerDay);
  }

  void TearDown() override {
    // The chooser is set through a static function and would outlive the test. The one installed
    // by the sending test refers to local variables of that test, so it has to be dropped before
    // another test can reach it.
    FileChooser::setChooser({});
    RoomActionsPeerFixture::TearDown();
  }

  bool hasMessageLocally(qint64 textMessageId) const {
    // A null message means that the client's copy does not hold it. What the server holds is asked
    // separately through peer->store().hasTextMessage().
    return !engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId).isNull();
  }

  static constexpr qint64 kHistoryRoom = kDesignReview;
  // The ids are those the peer gave out. The client knows the messages by the same ids, so one
  // list serves for checking both sides.
  QList<qint64> oldMessages;
  QList<qint64> recentMessages;
};

TEST_F(RoomActionsPeerTest, EachRoleIsOfferedTheActionsItsRightsAllow) {
  // Send files, show unread, rename, delete, clear history, clone, copy link, options.
  struct Row {
    const char* user;
    qint64 roomId;
    QList<bool> offered;
  };
  // Alice shows that the rights depend on the room as well as on the user: as a plain member of
  // the team room she may clone but not delete or clear, while in her private room it is the other
  // way round. Carol as moderator and dave as administrator get all eight.
  const Row rows[] = {
      {"alice", kTeamRoom, {true, true, false, false, false, true, true, false}},
      {"alice", kPrivateAliceBob, {true, true, false, true, true, false, true, false}},
      {"carol", kTeamRoom, {true, true, true, true, true, true, true, true}},
      {"dave", kTeamRoom, {true, true, true, true, true, true, true, true}},
      // A room that does not exist: only the link and "Show Unread" stay.
      {"dave", 42, {false, true, false, false, false, false, true, false}},
  };
  // Rows of one user stand together, so the five rows need three logins.
  QString loggedIn;
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.user) + " in room " + std::to_string(row.roomId));
    if (loggedIn != QLatin1String(row.user)) {
      loginAs(QLatin1String(row.user));
      loggedIn = QLatin1String(row.user);
    }
    // Fetched after the login, because the object hangs on the context that is current now.
    RoomActions* actions = RoomActions::instance(row.roomId, context());
    const QList<QAction*> all =
        rapt::roomActionsOf(actions, ShowRoomOptionsDialogAction::create(row.roomId, context(), &owner));
    nextTurns();
    for (qsizetype i = 0; i < all.size(); ++i) {
      // The action's text is added to the failure, since the trace names the user and the room but
      // not which of the eight actions was wrong.
      EXPECT_EQ(isOffered(all.at(i)), row.offered.at(i)) << all.at(i)->text().toStdString();
      // Hidden and disabled go together. An action that is visible but greyed out fails here, and
      // so does a hidden one that is still enabled.
      EXPECT_EQ(all.at(i)->isVisible(), all.at(i)->isEnabled());
    }
  }
}

TEST_F(RoomActionsPeerTest, OneObjectPerRoomAndProfileFoundAmongDirectChildrenOnly) {
  loginAs(QStringLiteral("carol"));
  RoomActions* team = RoomActions::instance(kTeamRoom, context());
  EXPECT_EQ(RoomActions::instance(kTeamRoom, context()), team);
  // Named by the signature of the implementation's instance(), then the room id.
  EXPECT_TRUE(team->objectName().endsWith(QStringLiteral("room_actions_impl::RoomActionsImpl%1").arg(kTeamRoom)))
      << team->objectName().toStdString();
  EXPECT_NE(RoomActions::instance(kDesignReview, context()), team);
  // The accessor gives the same action on each call, so a menu and a test can both fetch it and
  // share its state.
  EXPECT_EQ(team->renamePublicRoomAction(), RoomActions::instance(kTeamRoom, context())->renamePublicRoomAction());
  EXPECT_EQ(team->renamePublicRoomAction()->text(), QStringLiteral("Rename this Group Chat"));
  EXPECT_EQ(team->clonePublicRoomAction()->text(), QStringLiteral("Clone this Chat Room"));

  // Moved one level down, the object is no longer the room's.
  RoomActions* design = RoomActions::instance(kDesignReview, context());
  auto* holder = new QObject(context());
  // The object is still alive and still has its name, but it is now a grandchild of the context.
  // The lookup passes over it and a second object is created for the same room.
  design->setParent(holder);
  EXPECT_NE(RoomActions::instance(kDesignReview, context()), design);

  // In contrast to the actions above, the options action is created anew per call and is handed to
  // the owner given by the caller.
  EXPECT_NE(ShowRoomOptionsDialogAction::create(kTeamRoom, context(), &owner),
            ShowRoomOptionsDialogAction::create(kTeamRoom, context(), &owner));
}

TEST_F(RoomActionsPeerTest, TheLinkOfRoom42IsExactlyItsUrl) {
  loginAs(QStringLiteral("alice"));
  // A known text is put there first, so that an action that does nothing leaves something other
  // than the expected link.
  QGuiApplication::clipboard()->setText(QStringLiteral("before"));
  RoomActions::instance(42, context())->copyRoomLinkAction()->trigger();
  // Nothing is awaited: the link has to be on the clipboard when trigger() returns. The room need
  // not exist either, since the link is built from the id alone.
  EXPECT_EQ(QGuiApplication::clipboard()->text(QClipboard::Clipboard), QStringLiteral("quelda:///room/42"));
}

TEST_F(RoomActionsPeerTest, SendFilesAsksForFilesAndOnlyAChoiceStartsTheWorkflowAndShowsTheRoom) {
  loginAs(QStringLiteral("alice"));
  QList<qint64> shown;
  recordShownRooms(&shown);
  // Captured by reference, so the chooser returns whatever the list holds at the time of the call:
  // empty for the first trigger, as if the user had cancelled, and one path for the second.
  QList<QString> answer;
  int asked = 0;
  FileChooser::setChooser([&](QWidget* parent, const QString& caption) {
    ++asked;
    // The action asks without a parent window and without a caption of its own. These checks run
    // inside the chooser, once per question.
    EXPECT_EQ(parent, nullptr);
    EXPECT_TRUE(caption.isEmpty());
    return answer;
  });
  QAction* sendFiles = RoomActions::instance(kTeamRoom, context())->sendFilesIntoRoomAction();
  // Counts are taken anew at each call, which lets the same lambda serve for a single check and
  // inside waitUntil().
  const auto messages = [&] { return peer->receivedCount(NetworkMessageType::CreateTextMessageRequest); };
  const auto attachments = [&] { return peer->receivedCount(NetworkMessageType::CreateAttachmentRequest); };
  sendFiles->trigger();
  // The question is asked within trigger() itself, so the count is already one here.
  EXPECT_EQ(asked, 1);
  EXPECT_TRUE(shown.isEmpty());
  nextTurns();
  // Turns are let pass first, as a message sent by mistake after the cancelled choice would need
  // them to reach the peer.
  EXPECT_EQ(messages(), 0);

  // The directory and its file are removed when this object is destroyed. It has to live until the
  // attachment has been requested, which the wait at the end of the test covers.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("notes.txt"));
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("hello");
  file.close();
  answer = {path};
  sendFiles->trigger();
  // The room is shown before any answer from the server. Comparing the whole list also shows that
  // this happened once and that the cancelled choice added nothing.
  EXPECT_EQ(shown, QList<qint64>{kTeamRoom});
  // The controller's workflow: a message in the room carrying the file.
  EXPECT_TRUE(waitUntil([&] { return messages() == 1 && attachments() == 1; }));
}

TEST_F(RoomActionsPeerTest, ShowUnreadStoresTheRoomAsCurrentEvenWithoutUnreadMessages) {
  loginAs(QStringLiteral("alice"));
  RoomActions::instance(kPrivateAliceBob, context())->showUnreadRoomTextMessagesAction()->trigger();
  // Read back from the profile, where the current room is kept, rather than from a widget, so no
  // window has to show the room.
  EXPECT_EQ(MainWidgetUiConfig::getFrom(context()->profile()).currentRoomId(), kPrivateAliceBob);
}

TEST_F(RoomActionsPeerTest, CloningOpensTheCopyWithItsUsersUnderTheNameInTheForm) {
  loginAs(QStringLiteral("carol"));
  QList<qint64> shown;
  recordShownRooms(&shown);
  QAction* clone = RoomActions::instance(kTeamRoom, context())->clonePublicRoomAction();
  nextTurns();
  ASSERT_TRUE(isOffered(clone));
  clone->trigger();
  // The second trigger must not open a second form, so exactly one is expected below.
  clone->trigger();
  nextTurns();
  ASSERT_EQ(openWidgets<ClonePublicRoomWidget>().size(), 1);
  ClonePublicRoomWidget* form = openWidgets<ClonePublicRoomWidget>().first();
  EXPECT_EQ(form->nameEdit()->text(), QStringLiteral("Cloned from: Team"));
  EXPECT_TRUE(form->cloneButton()->isEnabled());
  form->nameEdit()->setText(QString());
  EXPECT_FALSE(form->cloneButton()->isEnabled());
  // A name of spaces alone counts as empty: the button stays disabled although the field has text
  // in it.
  form->nameEdit()->setText(QStringLiteral("   "));
  EXPECT_FALSE(form->cloneButton()->isEnabled());
  // No validator here: a taken name gives no warning.
  form->nameEdit()->setText(QStringLiteral("Design review"));
  EXPECT_TRUE(form->nameEdit()->isTextValid());
  // The proposed name is put back because the request and the new room are both compared with it
  // below.
  form->nameEdit()->setText(QStringLiteral("Cloned from: Team"));
  nextTurns();
  writeScreenshot(stack->mainWindow(), QStringLiteral("clone-group-chat-form"));

  // The form deletes itself when it is done. A QPointer turns null when that happens, while the
  // plain pointer would go on pointing at freed memory and must not be used after the click.
  QPointer<ClonePublicRoomWidget> guarded = form;
  form->cloneButton()->click();
  ASSERT_TRUE(waitUntil([&] { return guarded.isNull(); }));
  const auto sent = peer->lastReceivedAs<ClonePublicRoomRequest>(NetworkMessageType::ClonePublicRoomRequest);
  // Asserted because the lines below dereference the result.
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->roomIdToBeCloned(), kTeamRoom);
  EXPECT_EQ(sent->clonedRoomName(), QStringLiteral("Cloned from: Team"));
  // The room shown is the sign that the cloning has finished, and it is also how the test learns
  // the id of the copy, which the server assigns.
  ASSERT_TRUE(waitUntil([&] { return !shown.isEmpty(); }));
  const qint64 copy = shown.first();
  EXPECT_NE(copy, kTeamRoom);
  EXPECT_EQ(room(copy).roomName(), QStringLiteral("Cloned from: Team"));
  // The members are checked in the client's copy, directly after the room was shown, so they have
  // to arrive no later than the room itself.
  for (const qint64 member : {kAlice, kBob, kCarol, kDave, kErin}) EXPECT_TRUE(isMemberLocally(member, copy));
}

TEST_F(RoomActionsPeerTest, RenamingSendsOnlyARealChangeAndTheNewNameComesBackFromThePeer) {
  loginAs(QStringLiteral("carol"));
  QAction* rename = RoomActions::instance(kTeamRoom, context())->renamePublicRoomAction();
  nextTurns();
  ASSERT_TRUE(isOffered(rename));
  const auto renames = [&] { return peer->receivedCount(NetworkMessageType::RenamePublicRoomRequest); };

  // The stored name with a space after it is no change.
  rename->trigger();
  rename->trigger();
  nextTurns();
  ASSERT_EQ(openWidgets<RenamePublicRoomWidget>().size(), 1);
  QPointer<RenamePublicRoomWidget> form = openWidgets<RenamePublicRoomWidget>().first();
  EXPECT_EQ(form->windowTitle(), QStringLiteral("Team - Rename this Group Chat"));
  EXPECT_EQ(form->nameEdit()->text(), QStringLiteral("Team"));
  // The button is disabled while the field holds exactly the stored name, which is the state in
  // which the form opens.
  EXPECT_FALSE(form->renameButton()->isEnabled());
  form->nameEdit()->setText(QStringLiteral("Team "));
  // The button looks at the text as typed, so one trailing space is enough to enable it. Whether
  // the name really differs is decided after the click, without the surrounding spaces.
  EXPECT_TRUE(form->renameButton()->isEnabled());
  // The room's own name must not count as taken, or the form would warn about the name it was
  // opened with.
  EXPECT_TRUE(form->nameEdit()->inputValidator()->validate(QStringLiteral("Team")).message().isEmpty());
  form->renameButton()->click();
  nextTurns();
  EXPECT_TRUE(form.isNull());
  // The form has closed as after a real change, but the peer has received no request.
  EXPECT_EQ(renames(), 0);

  // Another group chat's name warns but goes out.
  rename->trigger();
  nextTurns();
  // The pointer is set to the new form; the first one was deleted and had left it null.
  form = openWidgets<RenamePublicRoomWidget>().first();
  form->nameEdit()->setText(QStringLiteral("Design review"));
  EXPECT_EQ(form->nameEdit()->inputValidator()->validate(QStringLiteral("Design review")).message(),
            QStringLiteral("A group chat with the same name already exists."));
  // The spaces at both ends are dropped and those between the words are kept, so the peer receives
  // "Team of five".
  form->nameEdit()->setText(QStringLiteral("  Team of five "));
  form->renameButton()->click();
  nextTurns();
  // The form closes on the click and does not wait for the answer: it is already gone before the
  // request is awaited below.
  EXPECT_TRUE(form.isNull());
  // Exactly one request in the whole test, which confirms again that the first attempt sent none.
  ASSERT_TRUE(waitUntil([&] { return renames() == 1; }));
  EXPECT_EQ(peer->lastReceivedAs<RenamePublicRoomRequest>(NetworkMessageType::RenamePublicRoomRequest)->roomName(),
            QStringLiteral("Team of five"));
  // The local name changes through what the peer sends back, so it is awaited separately from the
  // request.
  EXPECT_TRUE(waitUntil([&] { return room(kTeamRoom).roomName() == QStringLiteral("Team of five"); }));
}

TEST_F(RoomActionsPeerTest, TheOptionsSwitchesMoveOnlyWhenTheServerAcceptsAndFollowOtherModerators) {
  loginAs(QStringLiteral("carol"));
  QAction* options = ShowRoomOptionsDialogAction::create(kTeamRoom, context(), &owner);
  nextTurns();
  ASSERT_TRUE(isOffered(options));
  options->trigger();
  options->trigger();
  nextTurns();
  ASSERT_EQ(openWidgets<RoomOptionsDialog>().size(), 1);
  RoomOptionsDialog* dialog = openWidgets<RoomOptionsDialog>().first();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Chat Room \"Team #601\" Properties & Actions"));
  // The starting marks of the three switches. Each change below is judged against them, and
  // leaving has to be on for the last part to mean anything.
  EXPECT_FALSE(dialog->autoAddToggle()->isChecked());
  EXPECT_FALSE(dialog->selfAddToggle()->isChecked());
  EXPECT_TRUE(dialog->selfRemoveToggle()->isChecked());
  writeScreenshot(stack->mainWindow(), QStringLiteral("room-options-dialog"));

  QTest::mouseClick(dialog->autoAddToggle(), Qt::LeftButton);
  // The click has only asked the server. A switch that moved by itself would be wrong for as long
  // as the answer is missing, and after a refusal for good.
  EXPECT_FALSE(dialog->autoAddToggle()->isChecked());
  ASSERT_TRUE(waitUntil([&] { return dialog->autoAddToggle()->isChecked(); }));
  EXPECT_TRUE(peer->store().room(kTeamRoom).properties().autoAddNewUsersToThisRoom());

  // A refused change leaves the mark.
  const short selfAdd = NetworkMessageType::SetCanUsersSelfAddToRoomRequest;
  // The refusal applies to the next request of this type, so it has to be set before the click.
  peer->refuseNextRequest(selfAdd, QStringLiteral("Not now."));
  QTest::mouseClick(dialog->selfAddToggle(), Qt::LeftButton);
  // This proves that the request has arrived, not that the refusal has come back. The check of the
  // mark below may therefore be too early to catch a mistake, and it is repeated at the end of the
  // test.
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(selfAdd) == 1; }));
  nextTurns();
  EXPECT_FALSE(dialog->selfAddToggle()->isChecked());

  // Another moderator turns leaving off: the open dialog follows the stored room.
  const Room stored = peer->store().room(kTeamRoom);
  RoomProperties properties = stored.properties();
  properties.setCanUserSelfRemoveFromThisRoom(false);
  // Written straight into the store, with no request from any client. A time one millisecond later
  // makes it newer than the room the client already has.
  peer->store().putRoom(Room(kTeamRoom, stored.roomType(), stored.roomName(), properties, stored.createdUtcMillis(),
                             stored.lastModifiedUtcMillis() + 1));
  // Carol's client does not learn of the direct change to the store by itself; this tells it to
  // synchronise.
  peer->announceDataSyncRequired({kCarol});
  EXPECT_TRUE(waitUntil([&] { return !dialog->selfRemoveToggle()->isChecked(); }));
  // The refusal went out on the same connection before that announcement, so it has been read.
  EXPECT_FALSE(dialog->selfAddToggle()->isChecked());
  // The peer has kept the old value too, so the refusal held on both sides.
  EXPECT_FALSE(peer->store().room(kTeamRoom).properties().canUserSelfAddToThisRoom());
}

// Space on a focused switch is its click: a request to the server, and the mark moves only with
// the answer, however long the key is held.
TEST_F(RoomActionsPeerTest, SpaceOnAFocusedOptionsSwitchAsksTheServerAndWaitsForItsAnswer) {
  loginAs(QStringLiteral("carol"));
  QAction* options = ShowRoomOptionsDialogAction::create(kTeamRoom, context(), &owner);
  nextTurns();
  ASSERT_TRUE(isOffered(options));
  options->trigger();
  nextTurns();
  ASSERT_EQ(openWidgets<RoomOptionsDialog>().size(), 1);
  RoomOptionsDialog* dialog = openWidgets<RoomOptionsDialog>().first();
  // Keyboard focus belongs to the active window. Without this line focusWidget() could return null
  // and the keys would have no receiver.
  QApplication::setActiveWindow(dialog->window());

  const short autoAdd = NetworkMessageType::SetAutoAddNewUsersToRoomRequest;
  dialog->autoAddToggle()->setFocus(Qt::TabFocusReason);
  // Asserted because the keys below go to whichever widget has the focus; with another one
  // focused, the test would be pressing space somewhere else.
  ASSERT_EQ(QApplication::focusWidget(), dialog->autoAddToggle());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(dialog->autoAddToggle()->isChecked()) << "not before the answer";
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(autoAdd) == 1; }));
  // The request asks for the opposite of the present mark: the switch was off, so it carries true.
  EXPECT_TRUE(peer->lastReceivedAs<SetAutoAddNewUsersToRoomRequest>(autoAdd)->autoAddNewUsersToRoom());
  ASSERT_TRUE(waitUntil([&] { return dialog->autoAddToggle()->isChecked(); }));
  EXPECT_TRUE(peer->store().room(kTeamRoom).properties().autoAddNewUsersToThisRoom());

  // Held down and refused: one request, and the mark stays where it was.
  const short selfAdd = NetworkMessageType::SetCanUsersSelfAddToRoomRequest;
  peer->refuseNextRequest(selfAdd, QStringLiteral("Not now."));
  dialog->selfAddToggle()->setFocus(Qt::TabFocusReason);
  ASSERT_EQ(QApplication::focusWidget(), dialog->selfAddToggle());
  QTest::keyPress(QApplication::focusWidget(), Qt::Key_Space);
  for (int i = 0; i < 3; ++i) {
    // The last argument marks the event as a repeat by the keyboard. Three of them between one
    // press and one release are what holding the key down looks like to the widget.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
    QApplication::sendEvent(QApplication::focusWidget(), &repeat);
  }
  QTest::keyRelease(QApplication::focusWidget(), Qt::Key_Space);
  EXPECT_FALSE(dialog->selfAddToggle()->isChecked());
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(selfAdd) == 1; }));
  // Although refused, the request was a proper one to switch on, so the unchanged mark is due to
  // the answer and not to a wrong value sent.
  EXPECT_TRUE(peer->lastReceivedAs<SetCanUsersSelfAddToRoomRequest>(selfAdd)->canUsersSelfAddToRoom());
  nextTurns();
  EXPECT_FALSE(dialog->selfAddToggle()->isChecked());
  // Counted again after more turns, since a second request caused by the repeats could have
  // arrived after the first was seen.
  EXPECT_EQ(peer->receivedCount(selfAdd), 1);
  EXPECT_FALSE(peer->store().room(kTeamRoom).properties().canUserSelfAddToThisRoom());
}

TEST_F(RoomActionsPeerTest, ClearingByAgeDeletesTheSameOldMessagesAtThePeerAndLocally) {
  loginAs(QStringLiteral("carol"));
  // All five messages must be there first, otherwise their absence later would prove nothing.
  for (const qint64 id : oldMessages + recentMessages) ASSERT_TRUE(hasMessageLocally(id));
  QAction* clear = RoomActions::instance(kHistoryRoom, context())->clearChatHistoryAction();
  nextTurns();
  ASSERT_TRUE(isOffered(clear));
  const short type = NetworkMessageType::ClearChatHistoryRequest;

  // Cancelled: nothing goes out.
  clear->trigger();
  nextTurns();
  ASSERT_EQ(openBoxes().size(), 1);
  // Cancelled so that the box opened next is a fresh one; the count at the peer is checked further
  // down, after the options have been changed as well.
  cancel(openBoxes().first());
  nextTurns();
  EXPECT_TRUE(openBoxes().isEmpty());

  clear->trigger();
  nextTurns();
  // The options belong to this particular box. The cast gives null for any other kind, which the
  // next line turns into a clear failure.
  auto* box = dynamic_cast<ClearChatHistoryConfirmationBox*>(openBoxes().first());
  ASSERT_NE(box, nullptr);
  auto* options = box->optionsWidget();
  EXPECT_TRUE(options->deleteAllCheckBox()->isChecked());
  EXPECT_EQ(options->daysSpinBox()->value(), 180);
  // The number of days is already filled in but locked, because it has no meaning while everything
  // is to be deleted.
  EXPECT_FALSE(options->daysSpinBox()->isEnabled());
  EXPECT_FALSE(box->yesAction()->isEnabled());
  EXPECT_TRUE(box->yesAction()->isDestructive());
  // Zero stands for no age limit, so the 180 days in the locked field are left out of the request.
  EXPECT_EQ(box->currentRequest().olderThanMillis(), 0);
  const int firstId = box->currentRequest().requestId();

  // With the tick gone the days count: 180 * 86,400,000 ms = 15,552,000,000 ms.
  options->deleteAllCheckBox()->setChecked(false);
  EXPECT_TRUE(options->daysSpinBox()->isEnabled());
  EXPECT_EQ(box->currentRequest().olderThanMillis(), 15'552'000'000LL);
  // Changed options make a different request, so it has an id of its own.
  EXPECT_NE(box->currentRequest().requestId(), firstId);
  // The largest 32-bit int, which the field has to accept. The product is about 1.86 * 10^17 ms
  // and fits into 64 bits, provided the days are widened before they are multiplied.
  options->daysSpinBox()->setValue(2'147'483'647);
  EXPECT_EQ(box->currentRequest().olderThanMillis(), 2'147'483'647LL * rapt::kMillisPerDay);
  // 25 days already pass the 32-bit range.
  options->daysSpinBox()->setValue(25);
  EXPECT_EQ(box->currentRequest().olderThanMillis(), 2'160'000'000LL);
  writeScreenshot(stack->mainWindow(), QStringLiteral("clear-chat-history-box"));
  // Neither the cancelled box nor any of the changes to the options has sent anything.
  EXPECT_EQ(peer->receivedCount(type), 0);

  confirm(box);
  // One message is awaited and the others are then checked directly, so the local copy has to drop
  // the old messages together.
  ASSERT_TRUE(waitUntil([&] { return !hasMessageLocally(oldMessages.first()); }));
  for (const qint64 id : oldMessages) {
    EXPECT_FALSE(hasMessageLocally(id));
    EXPECT_FALSE(peer->store().hasTextMessage(id));
  }
  for (const qint64 id : recentMessages) {
    EXPECT_TRUE(hasMessageLocally(id));
    EXPECT_TRUE(peer->store().hasTextMessage(id));
  }
  nextTurns();
  // The handler has to end itself once the answer is handled. One left in this static list would
  // still be waiting for an answer that has already come.
  EXPECT_TRUE(ClearChatHistoryResponseHandler::liveHandlers().isEmpty());

  // Everything.
  clear->trigger();
  nextTurns();
  // A new box starts with everything ticked again and does not keep the 25 days, so confirming it
  // unchanged clears the recent messages too.
  confirm(openBoxes().first());
  ASSERT_TRUE(waitUntil([&] { return !hasMessageLocally(recentMessages.last()); }));
  EXPECT_TRUE(peer->store().textMessagesOfRoom(kHistoryRoom).isEmpty());
}

// The handler waits 15 s for the answer, also when the request's watcher would wait longer: an
// answer after that clears nothing here, and the history follows the server at the next sync.
TEST_F(RoomActionsPeerTest, TheClearingHandlerWaitsFifteenSecondsForTheAnswer) {
  loginAs(QStringLiteral("carol"));
  // Started at the real time, so that time does not jump for timers and requests that already
  // exist.
  ManualUtcClock clock(UtcClock::nowMillis());
  // The order matters: the clock moves first, then the timers are serviced and see the new time,
  // and the turns afterwards let deferred work such as deletions take place.
  const auto tick = [&clock](qint64 millis) {
    clock.advance(millis);
    GreenTimerContext::instanceForCurrentThread()->onService();
    nextTurns();
  };
  const qint64 wait = ClearChatHistoryResponseHandler::AnswerWaitMillis;

  // Sent from the box, with the server's answer held back: the watcher would wait 30 s.
  QAction* clear = RoomActions::instance(kHistoryRoom, context())->clearChatHistoryAction();
  nextTurns();
  ASSERT_TRUE(isOffered(clear));
  // Set before the box is confirmed, so that the answer to this very request is held back while
  // the request itself still arrives.
  peer->setFault(PeerFault::SlowAnswers, NetworkMessageType::ClearChatHistoryRequest);
  clear->trigger();
  nextTurns();
  confirm(openBoxes().first());
  ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::ClearChatHistoryRequest) == 1; }));
  ASSERT_EQ(ClearChatHistoryResponseHandler::liveHandlers().size(), 1);
  // The limit is approached from both sides: 14,900 ms after the request the handler must still
  // wait, and 200 ms later, at 15,100 ms, it must be gone.
  tick(wait - 100);
  EXPECT_EQ(ClearChatHistoryResponseHandler::liveHandlers().size(), 1);
  tick(200);
  EXPECT_TRUE(ClearChatHistoryResponseHandler::liveHandlers().isEmpty());
  // The late answer finds no handler; the synchronisation that the server asks for clears.
  peer->clearFault();
  // The history is cleared here with no handler alive, so the deletion must have come by way of
  // the synchronisation.
  ASSERT_TRUE(waitUntil([&] { return !hasMessageLocally(recentMessages.last()); }));
  EXPECT_TRUE(peer->store().textMessagesOfRoom(kHistoryRoom).isEmpty());

  // Without a watcher.
  QPointer<ClearChatHistoryResponseHandler> alone =
      new ClearChatHistoryResponseHandler(ClearChatHistoryRequest(Request::nextRequestId(), kHistoryRoom, 0), nullptr,
                                          context());
  // The same two steps as above, now for a handler that was given no watcher, so the limit has to
  // come from the handler's own timer.
  tick(wait - 100);
  EXPECT_FALSE(alone.isNull());
  tick(200);
  // Nobody in the test deletes the object; the pointer is null because the handler has removed
  // itself.
  EXPECT_TRUE(alone.isNull());
}

TEST_F(RoomActionsPeerTest, DeletingARoomRemovesItFromBothClientsAndEndsItsActions) {
  loginAs(QStringLiteral("carol"));
  // A second client with a profile name of its own, logged in beside carol, to see the deletion
  // reach a user who did nothing.
  view_util_test::ViewContextStack alice(peer->serverAddress(), QStringLiteral("alice"), nullptr, nullptr,
                                         QStringLiteral("alice-second"));
  ASSERT_TRUE(alice.loginAndSync());
  // Alice must hold the room beforehand, or finding it missing later would say nothing about the
  // deletion.
  ASSERT_FALSE(alice.engine()->roomEngine()->findRoomByRoomId(kDesignReview).isNull());

  // Guarded, because the object is expected to disappear together with its room. The plain pointer
  // to its delete action must not be used after that.
  QPointer<RoomActions> actions = RoomActions::instance(kDesignReview, context());
  QAction* remove = actions->deleteRoomAction();
  nextTurns();
  ASSERT_TRUE(isOffered(remove));
  remove->trigger();
  nextTurns();
  ASSERT_EQ(openBoxes().size(), 1);
  InteractiveConfirmationBox* box = openBoxes().first();
  EXPECT_EQ(questionOf(box), QStringLiteral("The room <b>Design review</b> will be deleted permanently. All messages "
                                            "and attachments in this room will be lost.<br/><br/>Are you sure?"));
  EXPECT_FALSE(box->yesAction()->isEnabled());
  confirm(box);
  ASSERT_TRUE(waitUntil([&] { return room(kDesignReview).isNull(); }));
  // Alice's client is awaited separately, since each client hears of the deletion in its own time.
  EXPECT_TRUE(waitUntil([&] { return alice.engine()->roomEngine()->findRoomByRoomId(kDesignReview).isNull(); }));
  EXPECT_FALSE(peer->store().hasRoom(kDesignReview));
  nextTurns();
  // The object goes a few turns after the room, not within the change itself, so turns are let
  // pass before it is checked.
  EXPECT_TRUE(actions.isNull());
  // Asking again creates a new object for a room that no longer exists. It behaves like room 42 in
  // the table of roles: the link is still offered, while deleting and renaming are not.
  RoomActions* fresh = RoomActions::instance(kDesignReview, context());
  nextTurns();
  EXPECT_FALSE(isOffered(fresh->deleteRoomAction()));
  EXPECT_FALSE(isOffered(fresh->renamePublicRoomAction()));
  EXPECT_TRUE(isOffered(fresh->copyRoomLinkAction()));
}

TEST_F(RoomActionsPeerTest, ARoomNameWithMarkupShowsLiterallyInTheRoomBoxes) {
  loginAs(QStringLiteral("carol"));
  RoomActions* actions = RoomActions::instance(kMarkupRoom, context());
  // The room's name contains the marker %1. It has to come through unchanged, with the characters
  // that mean something in rich text escaped around it.
  const QString escaped = QStringLiteral("<b>&lt;i&gt;&amp;%1</b>");
  for (QAction* action : {actions->deleteRoomAction(), actions->clearChatHistoryAction()}) {
    SCOPED_TRACE(action->text().toStdString());
    nextTurns();
    ASSERT_TRUE(isOffered(action));
    action->trigger();
    nextTurns();
    ASSERT_EQ(openBoxes().size(), 1);
    EXPECT_TRUE(questionOf(openBoxes().first()).contains(escaped));
    // Cancelled so that the room still exists for the second action and so that its box is the
    // only one open when it is counted.
    cancel(openBoxes().first());
    nextTurns();
  }
  // Cancelled boxes send nothing.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::DeleteRoomRequest), 0);
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::ClearChatHistoryRequest), 0);
}

TEST(ClearChatHistoryOptionsTest, InTurkishThePhraseStandsAfterTheNumberAlone) {
  // The display language is shared by the whole process and is put back at the end. The checks in
  // the loop are of the kind that lets the test go on, so the last line is reached even when one
  // of them fails.
  const Tr::LanguageId before = Tr::displayLanguage();
  for (const Tr::LanguageId language : {Tr::English, Tr::Turkish, Tr::German}) {
    SCOPED_TRACE(int(language));
    Tr::setDisplayLanguage(language);
    // Created inside the loop, after the language is set, so that each language gets a widget with
    // labels of its own.
    room_actions_impl::ClearChatHistoryOptionsWidget options(nullptr);
    // Direct children only, so that labels inside the check box or the number field are not
    // counted.
    const int labels = int(options.findChildren<QLabel*>(Qt::FindDirectChildrenOnly).size());
    // English and German put words on both sides of the number and need two labels. Turkish needs
    // one, and an empty second label would be counted here as a mistake.
    EXPECT_EQ(labels, language == Tr::Turkish ? 1 : 2);
    // A new widget has everything ticked, which gives zero days in each language, whatever the
    // locked field shows.
    EXPECT_EQ(options.olderThanInDays(), 0);
  }
  Tr::setDisplayLanguage(before);
}

}  // namespace room_actions_test
