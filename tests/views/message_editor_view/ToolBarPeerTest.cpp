// The controls around the editor against the protocol peer: the tool bar's meeting guess and its
// second row for issues, the buttons the send-files right hides, the emoticon picker button, the
// quote strip following its message, and the confirmation before an edit's changes are dropped.
#include <gtest/gtest.h>

#include <QPointer>
#include <QScreen>

#include "engine/TextMessageEngine.h"
#include "engine/TextMessageUtil.h"
#include "model_types/RoomPermissionKey.h"
#include "support/Screenshot.h"
#include "tests/views/message_kit/MessageKitPeerFixture.h"
#include "views/emoticons/EmoticonsWidget.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor_view/TextMessageEditorView.h"
#include "views/message_editor_view/impl/EditorControls.h"
#include "views/message_editor_view/impl/TextMessageEditorState.h"
#include "views/message_editor_view/impl/TextMessageEditorViewImpl.h"
#include "views/message_kit/SelectMeetingAndAssigneesButtons.h"
#include "views/message_kit/SelectTextMessagePropertyButtons.h"

namespace tool_bar_peer_test {

using message_kit_peer_test::MessageKitPeerFixture;
using text_message_editor_view_impl::CancelEditingConfirmationBox;
using text_message_editor_view_impl::SendTextMessageButton;
using text_message_editor_view_impl::TextMessageEditorStateStorage;
using text_message_editor_view_impl::TextMessageEditorViewImpl;
using view_util_test::nextTurns;

// Both ids are put into the store by seed(). The tests use 424242 for a message that was never
// stored.
constexpr qint64 kQuotedMessage = 9301;
constexpr qint64 kMyMessage = 9302;

class ToolBarPeerTest : public MessageKitPeerFixture {
 protected:
  // Bob's message is the one that gets quoted and Alice's the one that gets edited. Both are
  // regular plain text in the team room with default properties, so a later change of priority or
  // text is a real difference from the stored message.
  void seed(PeerStore& store) override {
    store.putTextMessage(TextMessage(kQuotedMessage, kBob, kTeamRoom, 0, TextMessageType::Regular,
                                     TextMarkupType::TextPlain, QStringLiteral("quote me"), TextMessageProperties(),
                                     1'600'000'000'000LL, 1'600'000'000'000LL));
    store.putTextMessage(TextMessage(kMyMessage, kAlice, kTeamRoom, 0, TextMessageType::Regular,
                                     TextMarkupType::TextPlain, QStringLiteral("mine"), TextMessageProperties(),
                                     1'600'000'001'000LL, 1'600'000'001'000LL));
  }

  void SetUp() override {
    // The storage is one global instance shared by the tests in this process, so it is emptied
    // before the view exists. Otherwise editor state left by an earlier test could reach this one.
    TextMessageEditorStateStorage::globalInstance()->clear();
    MessageKitPeerFixture::SetUp();
    // A failed ASSERT in the base SetUp() only returns from that function. Without this check the
    // lines below would go on to use a stack that may not be there.
    if (HasFatalFailure()) return;
    // The cast is unchecked and relies on createImpl() building exactly this class. The tests need
    // the implementation type to reach the tool bar, the quote strip and the send button.
    view = static_cast<TextMessageEditorViewImpl*>(
        TextMessageEditorView::createImpl(kTeamRoom, 0, stack->viewContext, stack->mainWidget()));
    view->setGeometry(0, 200, 480, 160);
    // isVisible() is true only for a widget that is shown together with its ancestors, so the
    // visibility checks in the tests depend on this call.
    view->show();
    nextTurns();
  }

  void TearDown() override {
    // The view goes before the base class takes down the stack whose context it was given. After
    // an early return from SetUp() the pointer is null, and deleting null does nothing. The
    // storage is cleared afterwards, so that state written while the view is being destroyed would
    // be removed too.
    delete view.data();
    TextMessageEditorStateStorage::globalInstance()->clear();
    MessageKitPeerFixture::TearDown();
  }

  // The main widget is the view's parent and may delete it first. The QPointer then turns null, so
  // TearDown() cannot delete the view twice.
  QPointer<TextMessageEditorViewImpl> view;
};

TEST_F(ToolBarPeerTest, AMeetingIsGivenTheGuessedTimeEachTimeItIsChosen) {
  auto* toolBar = view->toolBar();
  EXPECT_FALSE(toolBar->meetingChooser()->isVisible());
  // Computed separately from the tool bar, before the meeting type is chosen. Both comparisons
  // below expect the bar to arrive at this same value.
  const DateTimeDuration guess = TextMessageUtil(stack->engine()).guessNextMeetingDateTimeDurationByRoomId(kTeamRoom);
  toolBar->typeChooser()->setTextMessageType(TextMessageType::Meeting);
  ASSERT_TRUE(toolBar->meetingChooser()->isVisible());
  EXPECT_FALSE(toolBar->meetingDateTimeDuration().isNull());
  EXPECT_EQ(toolBar->meetingDateTimeDuration(), guess);

  // Stands for a time picked by the user. Switching to Regular and back must replace it with the
  // guess, not bring it back.
  toolBar->meetingChooser()->setMeetingDateTimeDuration(DateTimeDuration(1'700'000'000'000LL, 600'000));
  toolBar->typeChooser()->setTextMessageType(TextMessageType::Regular);
  EXPECT_FALSE(toolBar->meetingChooser()->isVisible());
  toolBar->typeChooser()->setTextMessageType(TextMessageType::Meeting);
  EXPECT_EQ(toolBar->meetingDateTimeDuration(), guess);
}

TEST_F(ToolBarPeerTest, IssueFieldsTakeASecondRowOnlyWhenOneRowDoesNotFit) {
  auto* toolBar = view->toolBar();
  toolBar->typeChooser()->setTextMessageType(TextMessageType::Issue);
  EXPECT_TRUE(toolBar->issueTypeChooser()->isVisible());
  EXPECT_TRUE(toolBar->assigneesChooser()->isVisible());
  EXPECT_FALSE(toolBar->isInTwoRows());
  writeScreenshot(view, QStringLiteral("message-editor-issue-tool-bar"));

  // SetUp() made the view 480 wide, which holds the issue fields in one row. At 200 they no longer
  // fit, and the issue type chooser must lie lower than the type chooser, that is, at a greater y.
  view->resize(200, 200);
  nextTurns();
  EXPECT_TRUE(toolBar->isInTwoRows());
  EXPECT_GT(toolBar->issueTypeChooser()->y(), toolBar->typeChooser()->y());
  writeScreenshot(view, QStringLiteral("message-editor-issue-tool-bar-narrow"));

  // The view is still 200 wide here, so it is the missing issue fields that bring the bar back to
  // one row. No event turn is given, so this has to happen within the call.
  toolBar->typeChooser()->setTextMessageType(TextMessageType::Regular);
  EXPECT_FALSE(toolBar->isInTwoRows());
  EXPECT_FALSE(toolBar->issueTypeChooser()->isVisible());
}

TEST_F(ToolBarPeerTest, WithoutTheSendFilesRightNeitherAttachNorSnippingIsShown) {
  auto* toolBar = view->toolBar();
  // Waits for the buttons to appear first. Without that, the later check that they are hidden
  // could pass before they had ever been shown.
  ASSERT_TRUE(waitUntil([&] { return toolBar->attachButton()->isVisible(); }));
  EXPECT_TRUE(toolBar->snippingButton()->isVisible());
  // Starting from all rights granted and denying one ties the change to that right alone. The new
  // permissions reach the view through the peer, hence the second wait.
  RoomPermissions permissions = RoomPermissions::allGranted();
  permissions.setState(RoomPermissionKey::CanSendFilesIntoRoomInMainThread, PermissionState::Denied);
  peer->setBasicPublicRoomPermissions(permissions);
  ASSERT_TRUE(waitUntil([&] { return !toolBar->attachButton()->isVisible(); }));
  EXPECT_FALSE(toolBar->snippingButton()->isVisible());
}

TEST_F(ToolBarPeerTest, TheEmoticonButtonOpensAndClosesThePicker) {
  auto* button = view->toolBar()->emoticonButton();
  button->click();
  ASSERT_TRUE(button->isChecked());
  // Watches the picker's lifetime: closing must destroy it, not just hide it, and the QPointer
  // turns null when that happens.
  QPointer<EmoticonsWidget> picker = button->emoticonsWidget();
  ASSERT_TRUE(picker);
  EXPECT_TRUE(picker->isVisible());
  // Above the button as far as the screen allows, on the screen, left-aligned with the button.
  const QRect screen = button->screen()->geometry();
  EXPECT_GE(picker->geometry().top(), screen.top());
  // With the screen's top at 0, a picker 400 high and a button at y 500, the bottom may reach 500.
  // With the button at y 300 there is no room above, so the picker starts at 0 and ends at 399,
  // which max(300, 399) allows.
  EXPECT_LE(picker->geometry().bottom(), qMax(button->mapToGlobal(QPoint(0, 0)).y(), picker->height() - 1));
  // The second alternative covers a button so near the right edge that the picker has to be pushed
  // back to stay on the screen.
  EXPECT_TRUE(picker->x() == button->mapToGlobal(QPoint(0, 0)).x() || picker->geometry().right() == screen.right());
  button->click();
  nextTurns();
  EXPECT_FALSE(button->isChecked());
  EXPECT_TRUE(picker.isNull());
  button->click();
  ASSERT_TRUE(button->emoticonsWidget());
  // Hiding the bar hides the button with it. The open picker must then go as well and leave the
  // button unchecked, without a second click.
  view->toolBar()->hide();
  nextTurns();
  EXPECT_FALSE(button->isChecked());
  EXPECT_EQ(button->emoticonsWidget(), nullptr);
}

TEST_F(ToolBarPeerTest, TheQuoteStripFollowsItsMessageAndAnEditsQuoteCannotBeCancelled) {
  view->quoteTextMessage(kQuotedMessage);
  ASSERT_TRUE(view->quoteWidget()->isVisible());
  EXPECT_TRUE(view->quoteWidget()->cancelButton()->isVisible());
  view->quoteWidget()->cancelButton()->click();
  EXPECT_FALSE(view->quoteWidget()->isVisible());
  EXPECT_EQ(view->sendButton()->displayMode(), SendTextMessageButton::Send);

  // The second argument says whether the quote may be cancelled. With false the strip shows the
  // quote but no cancel button.
  view->quoteWidget()->setQuoteMessageId(kQuotedMessage, false);
  EXPECT_FALSE(view->quoteWidget()->cancelButton()->isVisible());
  // An unknown id does not keep the quote set just before; the strip ends up with none.
  view->quoteWidget()->setQuoteMessageId(424242, true);
  EXPECT_FALSE(view->quoteWidget()->hasQuote());

  view->quoteTextMessage(kQuotedMessage);
  // The deletion happens on the server and reaches the strip later through the peer, so the test
  // waits for it.
  ASSERT_TRUE(peer->deleteTextMessage(kQuotedMessage));
  ASSERT_TRUE(waitUntil([&] { return !view->quoteWidget()->hasQuote(); }));
  EXPECT_FALSE(view->quoteWidget()->isVisible());
}

TEST_F(ToolBarPeerTest, LeavingAnEditAsksOnlyWhenSomethingChanged) {
  view->setEditingTextMessageId(kMyMessage);
  ASSERT_EQ(view->editingTextMessageId(), kMyMessage);
  // Nothing was changed, so the edit ends within the call; -1 means that no message is being
  // edited.
  view->cancelEditingWithConfirmation();
  EXPECT_EQ(view->editingTextMessageId(), -1);

  view->setEditingTextMessageId(kMyMessage);
  // The text stays as it was: a different priority alone must be enough to bring up the question.
  view->toolBar()->priorityChooser()->setTextMessagePriority(TextMessagePriority::High);
  view->cancelEditingWithConfirmation();
  nextTurns();
  EXPECT_EQ(view->editingTextMessageId(), kMyMessage);
  // Searched from the main window, because findChildren() looks through all descendants wherever
  // the box was attached. The size check also guards the first() below.
  QList<CancelEditingConfirmationBox*> boxes = stack->mainWindow()->findChildren<CancelEditingConfirmationBox*>();
  ASSERT_EQ(boxes.size(), 1);
  writeScreenshot(stack->mainWindow(), QStringLiteral("cancel-editing-confirmation"));
  // Emitting the signal takes the place of pressing the box's button. Leaving the edit must also
  // put the priority back to Normal.
  emit boxes.first()->confirmed();
  nextTurns();
  EXPECT_EQ(view->editingTextMessageId(), -1);
  EXPECT_EQ(view->toolBar()->textMessagePriority(), TextMessagePriority::Normal);

  // Replying while editing drops the edit without asking.
  view->setEditingTextMessageId(kMyMessage);
  view->editor()->setText(QStringLiteral("changed"));
  view->quoteTextMessage(kQuotedMessage);
  EXPECT_EQ(view->editingTextMessageId(), -1);
  EXPECT_TRUE(view->editor()->text().isEmpty());
  EXPECT_EQ(view->sendButton()->displayMode(), SendTextMessageButton::Reply);

  // A message missing from the local data leaves the view cleared and out of the edit mode.
  view->setEditingTextMessageId(kMyMessage);
  // Called during a running edit, so the checks show that the failed call ends that edit too.
  view->setEditingTextMessageId(424242);
  EXPECT_EQ(view->editingTextMessageId(), -1);
  EXPECT_FALSE(view->cancelEditingButton()->isVisible());
  EXPECT_EQ(view->sendButton()->displayMode(), SendTextMessageButton::Send);
}

}  // namespace tool_bar_peer_test
