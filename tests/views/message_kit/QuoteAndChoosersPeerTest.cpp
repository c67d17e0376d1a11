// The quote of a message and the choosers of a new message's properties over a profile stack
// logged in to the protocol peer: the quote's plain text and its following of edits, the value
// menus, the message type chooser following the server's rights, and the assignees chooser with
// its one dialog per room.
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "MessageKitPeerFixture.h"
#include "engine/TextMessageEngine.h"
#include "model_types/RoomPermissionKey.h"
#include "model_types/TextMessage.h"
#include "support/LocalFileTrap.h"
#include "support/Screenshot.h"
#include "views/message_kit/SelectMeetingAndAssigneesButtons.h"
#include "views/message_kit/SelectTextMessagePropertyButtons.h"
#include "views/message_kit/TextMessageQuoteWidget.h"
#include "views/user_picture_kit/OverlappingUserPicturesWidget.h"
#include "views/user_view_kit/UserLabels.h"
#include "views/user_view_kit/UserSelectionWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"

namespace quote_and_choosers_peer_test {

using message_kit_peer_test::MessageKitPeerFixture;
using view_util_test::nextTurns;
using namespace text_message_view_kit;

// Drives the message quote and the property choosers as real widgets in alice's logged-in client,
// while the test changes data and rights on the protocol peer. Messages are seeded before the
// login, and later changes on the peer reach the widgets only after a round trip, so the tests
// wait for a condition before they compare. Menus and dialogs are looked up among the children of
// the main window after some turns of the event loop. These ids tie a seeded message to the quote
// that shows it.
constexpr qint64 kHtmlMessage = 9101;
constexpr qint64 kPlainMessage = 9102;
constexpr qint64 kEmptyMessage = 9103;
constexpr qint64 kMentionMessage = 9104;

// The id is added to a fixed base time, so each message has its own creation and edit time: 9101
// gives 1,600,000,009,101 ms. The messages go into the team room, of which alice, bob and carol
// are all members.
TextMessage seededMessage(qint64 id, qint64 author, const TextMarkupType& markup, const QString& text) {
  return TextMessage(id, author, kTeamRoom, 0, TextMessageType::Regular, markup, text, TextMessageProperties(),
                     1'600'000'000'000LL + id, 1'600'000'000'000LL + id);
}

class QuoteAndChoosersPeerTest : public MessageKitPeerFixture {
 protected:
  // Called from the fixture's SetUp once accounts and rooms are stored and before the peer starts,
  // so the messages are in place when alice logs in.
  void seed(PeerStore& store) override {
    store.putTextMessage(seededMessage(kHtmlMessage, kBob, TextMarkupType::TextHtml,
                                       QStringLiteral("<p>Hello <b>bold</b> world</p><p>second</p><p>third</p>")));
    store.putTextMessage(seededMessage(kPlainMessage, kBob, TextMarkupType::TextPlain,
                                       QStringLiteral("first\tline\n\n  \nsecond   line")));
    store.putTextMessage(seededMessage(kEmptyMessage, kCarol, TextMarkupType::TextPlain, QString()));
    store.putTextMessage(seededMessage(kMentionMessage, kBob, TextMarkupType::TextPlain,
                                       QStringLiteral("ask @user#501 at bob@@example")));
  }

  // Finds the menu that a click has just opened, after giving the event loop time to create it. If
  // several menus of the type are present, the last in child order is taken. Returns null if there
  // is none, so callers must assert the result before using it.
  template <typename Menu>
  Menu* openMenu() {
    nextTurns();
    const QList<Menu*> menus = stack->mainWindow()->findChildren<Menu*>();
    return menus.isEmpty() ? nullptr : menus.last();
  }

  // Keeps the order of valueActions(), so a position in this list is also the index with which the
  // tests trigger an action.
  static QStringList actionTexts(const SelectValueContextMenu* menu) {
    QStringList texts;
    for (const MAction* action : menu->valueActions()) texts.append(action->text());
    return texts;
  }
};

TEST_F(QuoteAndChoosersPeerTest, QuoteShowsPlainTextOfEveryMarkupAndFollowsEdits) {
  QWidget* host = stack->mainWidget();
  // The quotes live on the stack below a parent that outlives them. They are destroyed when the
  // test body ends, before TearDown drops the stack, so the parent does not delete them a second
  // time.
  TextMessageQuoteWidget html(kHtmlMessage, stack->viewContext, host);
  EXPECT_EQ(html.textLabel()->text(), QStringLiteral("Hello bold world\nsecond\nthird"));
  EXPECT_EQ(html.authorLabel()->text(), QStringLiteral("bob"));
  // The label's text above has three lines although the limit is two: the limit does not shorten
  // what text() returns.
  EXPECT_EQ(html.textLabel()->maxTextLinesCount(), 2);
  EXPECT_EQ(html.focusPolicy(), Qt::NoFocus);

  TextMessageQuoteWidget plain(kPlainMessage, stack->viewContext, host);
  // The tab and the run of three spaces each become one space, and both the empty line and the
  // line of spaces disappear, which leaves two lines.
  EXPECT_EQ(plain.textLabel()->text(), QStringLiteral("first line\nsecond line"));

  TextMessageQuoteWidget mention(kMentionMessage, stack->viewContext, host);
  // The reference to user 501 is shown as that user's name, and the doubled @ comes out as a
  // single one.
  EXPECT_EQ(mention.textLabel()->text(), QStringLiteral("ask @alice at bob@example"));

  TextMessageQuoteWidget empty(kEmptyMessage, stack->viewContext, host);
  // This quote itself is never shown, so isVisible() would be false for both labels. isHidden()
  // tells the label that was hidden on purpose from the one that would appear with the quote.
  EXPECT_TRUE(empty.textLabel()->isHidden());
  EXPECT_FALSE(empty.authorLabel()->isHidden());
  EXPECT_EQ(empty.authorLabel()->text(), QStringLiteral("carol"));

  // An id that belongs to no seeded message still gives a usable quote, with an empty and hidden
  // text label.
  TextMessageQuoteWidget missing(424242, stack->viewContext, host);
  EXPECT_TRUE(missing.textLabel()->text().isEmpty());
  EXPECT_TRUE(missing.textLabel()->isHidden());

  plain.setGeometry(0, 0, 300, plain.sizeHint().height());
  plain.show();
  writeScreenshot(&plain, QStringLiteral("message-quote"));

  // An edit on the server reaches the quote; a deletion leaves the last text.
  peer->editTextMessage(kPlainMessage, QStringLiteral("edited\n\nagain"));
  // The edit arrives asynchronously, hence the wait. The new text is cleaned like the first one,
  // so its empty line is dropped.
  ASSERT_TRUE(waitUntil([&] { return plain.textLabel()->text() == QStringLiteral("edited\nagain"); }));
  ASSERT_TRUE(peer->deleteTextMessage(kPlainMessage));
  TextMessageEngine* messages = stack->engine()->textMessageEngine();
  // Waits on the engine and not on the label, because the label is expected to stay as it is. Its
  // unchanged text proves something only once the client has processed the deletion.
  ASSERT_TRUE(waitUntil([&] { return messages->findTextMessageByTextMessageId(kPlainMessage).isNull(); }));
  EXPECT_EQ(plain.textLabel()->text(), QStringLiteral("edited\nagain"));
}

constexpr qint64 kHostileHtmlMessage = 9105;
constexpr qint64 kHostileMarkdownMessage = 9106;

// Bob's messages name local files as backgrounds, images and style sheets.
class HostileQuotePeerTest : public QuoteAndChoosersPeerTest {
 protected:
  // Does not call the base class's seed, so the four ordinary messages are not in the store for
  // this test.
  void seed(PeerStore& store) override {
    store.putTextMessage(seededMessage(kHostileHtmlMessage, kBob, TextMarkupType::TextHtml, trap.html()));
    store.putTextMessage(seededMessage(kHostileMarkdownMessage, kBob, TextMarkupType::TextMarkdown, trap.markdown()));
  }
  // As a member it is constructed before SetUp runs, so seed can already take the message texts
  // from it.
  LocalFileTrap trap;
};

TEST_F(HostileQuotePeerTest, QuotingMarkupThatNamesLocalFilesOpensNone) {
  ASSERT_TRUE(trap.isValid());
  QWidget* host = stack->mainWidget();
  TextMessageQuoteWidget html(kHostileHtmlMessage, stack->viewContext, host);
  TextMessageQuoteWidget markdown(kHostileMarkdownMessage, stack->viewContext, host);
  // Asked only after both quotes are built, so it covers whatever was opened while they turned the
  // markup into plain text.
  EXPECT_EQ(trap.check(), QStringList());
  // A quote that gave up on the markup would open no file either. The expected text shows that
  // both messages were really converted.
  EXPECT_TRUE(html.textLabel()->text().startsWith(QStringLiteral("span image\ncell")))
      << html.textLabel()->text().toStdString();
  EXPECT_TRUE(markdown.textLabel()->text().startsWith(QStringLiteral("Some text")));
}

TEST_F(QuoteAndChoosersPeerTest, ValueMenusGreyTheCurrentValueAndChoosingChangesItOnce) {
  SelectIssueStatusButton status(stack->viewContext, stack->mainWidget());
  EXPECT_EQ(status.issueStatus(), IssueStatus::Backlog);
  EXPECT_EQ(status.toolTip(), QStringLiteral("Issue Status: Backlog"));
  // The spy is connected before the first choice, so its count covers every change made to this
  // button in the test.
  QSignalSpy changed(&status, &SelectIssueStatusButton::issueStatusChanged);

  status.click();
  auto* menu = openMenu<SelectIssueStatusContextMenu>();
  ASSERT_TRUE(menu);
  EXPECT_EQ(actionTexts(menu), (QStringList{"Backlog", "To Do", "In Progress", "To Verify", "Done", "Declined"}));
  // Each action carries its value in a dynamic property. Only the entry of the current value,
  // Backlog, may be disabled.
  for (const MAction* action : menu->valueActions())
    EXPECT_EQ(action->isEnabled(), action->property("IssueStatus").toInt() != IssueStatus::Backlog);
  // Indexes start at 0, so 2 is "In Progress" in the list checked above.
  menu->valueActions().at(2)->trigger();
  EXPECT_EQ(status.issueStatus(), IssueStatus::InProgress);
  EXPECT_EQ(status.toolTip(), QStringLiteral("Issue Status: InProgress"));
  EXPECT_EQ(changed.count(), 1);
  // Setting the value that is already set must not emit the signal again, so the count stays at 1.
  status.setIssueStatus(IssueStatus::InProgress);
  EXPECT_EQ(changed.count(), 1);

  SelectTextMarkupTypeButton markup(stack->viewContext, stack->mainWidget());
  markup.click();
  auto* markupMenu = openMenu<SelectTextMarkupTypeContextMenu>();
  ASSERT_TRUE(markupMenu);
  EXPECT_EQ(actionTexts(markupMenu), (QStringList{"Plain", "Html", "Markdown", "Code", "Latex"}));
  // Index 3 is "Code", and the tooltip then shows the name of the value, TextCode, not the label
  // of the menu.
  markupMenu->valueActions().at(3)->trigger();
  EXPECT_EQ(markup.textMarkupType(), TextMarkupType::TextCode);
  EXPECT_EQ(markup.toolTip(), QStringLiteral("Text Markup: TextCode"));

  SelectTextMessagePriorityButton priority(stack->viewContext, stack->mainWidget());
  EXPECT_EQ(priority.toolTip(), QStringLiteral("Priority: Normal"));
  priority.click();
  auto* priorityMenu = openMenu<SelectTextMessagePriorityContextMenu>();
  ASSERT_TRUE(priorityMenu);
  EXPECT_EQ(actionTexts(priorityMenu), (QStringList{"Blocker", "Critical", "High", "Normal", "Low", "Trivial"}));
  writeScreenshot(stack->mainWindow(), QStringLiteral("priority-chooser-menu"));
  // The first entry is Blocker while the button starts at Normal, so this is a real change and not
  // a click on the disabled entry.
  priorityMenu->valueActions().first()->trigger();
  EXPECT_EQ(priority.textMessagePriority(), TextMessagePriority::Blocker);

  SelectIssueTypeButton issueType(stack->viewContext, stack->mainWidget());
  EXPECT_EQ(issueType.toolTip(), QStringLiteral("Issue Type: Task"));
  issueType.setIssueType(IssueType::FeatureRequest);
  EXPECT_EQ(issueType.toolTip(), QStringLiteral("Issue Type: FeatureRequest"));
}

TEST_F(QuoteAndChoosersPeerTest, MessageTypeChooserFollowsTheServersRights) {
  // Replaces the basic rights of public rooms, which the team room is, and leaves everything but
  // the two creation rights granted. The client learns of it later, so each call that should
  // change the widget is followed by a wait.
  auto allow = [&](bool issues, bool meetings) {
    RoomPermissions permissions = RoomPermissions::allGranted();
    permissions.setState(RoomPermissionKey::CanCreateIssues, issues ? PermissionState::Granted : PermissionState::Denied);
    permissions.setState(RoomPermissionKey::CanCreateMeetings,
                         meetings ? PermissionState::Granted : PermissionState::Denied);
    peer->setBasicPublicRoomPermissions(permissions);
  };
  allow(false, false);
  SelectTextMessageTypeButton type(stack->viewContext, kTeamRoom, false, stack->mainWidget());
  // Without either right only Regular is left. With nothing to choose from, the button hides
  // itself.
  ASSERT_TRUE(waitUntil([&] { return type.isHidden(); }));
  EXPECT_EQ(type.textMessageType(), TextMessageType::Regular);
  EXPECT_EQ(type.allowedTextMessageTypes(), QList<TextMessageType>{TextMessageType::Regular});

  allow(true, true);
  ASSERT_TRUE(waitUntil([&] { return !type.isHidden(); }));
  // Created after the rights have settled, so the count at the end covers only the changes that
  // follow.
  QSignalSpy changed(&type, &SelectTextMessageTypeButton::textMessageTypeChanged);
  type.setTextMessageType(TextMessageType::Issue);
  EXPECT_EQ(type.toolTip(), QStringLiteral("Text Message Type: Issue"));
  type.click();
  // The menu is expected to be deleted during the test. QPointer becomes null at that moment,
  // where a plain pointer would dangle and could not be checked.
  QPointer<SelectTextMessageTypeContextMenu> menu = openMenu<SelectTextMessageTypeContextMenu>();
  ASSERT_TRUE(menu);
  EXPECT_EQ(type.openMenu(), menu.data());
  // Index 1 is Issue, the current value, and is therefore disabled. Index 2 below is Meeting.
  EXPECT_FALSE(menu->valueActions().at(1)->isEnabled());

  // Meetings go: the open menu hides that entry; issues go too: the value falls back and the menu closes.
  allow(true, false);
  ASSERT_TRUE(waitUntil([&] { return !menu->valueActions().at(2)->isVisible(); }));
  EXPECT_TRUE(menu->valueActions().at(1)->isVisible());
  allow(false, false);
  ASSERT_TRUE(waitUntil([&] { return type.isHidden(); }));
  EXPECT_EQ(type.textMessageType(), TextMessageType::Regular);
  // The first change is Regular to Issue, set above, and the second is the fall back to Regular
  // when the right to create issues goes. Losing only the right to meetings emitted nothing, as
  // Issue was still allowed.
  EXPECT_EQ(changed.count(), 2);
  // Gives the event loop time to finish closing and deleting the menu before the pointer is read.
  nextTurns();
  EXPECT_TRUE(menu.isNull());
}

TEST_F(QuoteAndChoosersPeerTest, AssigneesChooserShowsPicturesOrTheAssignIconAndOneDialogPerRoom) {
  SelectIssueAssigneesButton assignees(kTeamRoom, stack->viewContext, stack->mainWidget());
  // isVisible() is true only for a widget whose ancestors are shown too, so the button must be
  // shown before its two children are compared.
  assignees.show();
  EXPECT_TRUE(assignees.assignButton()->isVisible());
  EXPECT_FALSE(assignees.picturesWidget()->isVisible());

  assignees.showAssigneeSelectorWidget();
  nextTurns();
  QList<SelectIssueAssigneesDialog*> dialogs = stack->mainWindow()->findChildren<SelectIssueAssigneesDialog*>();
  // Fatal on purpose: first() on an empty list is not allowed.
  ASSERT_EQ(dialogs.size(), 1);
  SelectIssueAssigneesDialog* dialog = dialogs.first();
  QList<qint64> shownUsers;
  for (const UserSelectionItemWidget* item : dialog->userSelectionWidget()->items()) shownUsers.append(item->userId());
  // Fixes the order of the entries as well as the members, so that index 1 below is bob.
  EXPECT_EQ(shownUsers, (QList<qint64>{kAlice, kBob, kCarol}));
  writeScreenshot(stack->mainWindow(), QStringLiteral("issue-assignees-dialog"));

  // The toggle takes effect at once: the button has the new assignee without a confirmation in the
  // dialog and without a turn of the event loop. With one user assigned, the pictures replace the
  // assign icon.
  dialog->userSelectionWidget()->items().at(1)->checkBox()->toggle();
  EXPECT_EQ(assignees.assignedUserIds(), (FlatSet<qint64>{kBob}));
  EXPECT_FALSE(assignees.assignButton()->isVisible());
  EXPECT_TRUE(assignees.picturesWidget()->isVisible());
  EXPECT_EQ(assignees.picturesWidget()->userIds(), (FlatSet<qint64>{kBob}));

  // A second opening for the same room raises the first dialog.
  assignees.showAssigneeSelectorWidget();
  nextTurns();
  dialogs = stack->mainWindow()->findChildren<SelectIssueAssigneesDialog*>();
  ASSERT_EQ(dialogs.size(), 1);
  // The same pointer shows that the open dialog was reused, not closed and replaced by a new one.
  EXPECT_EQ(dialogs.first(), dialog);

  // A dialog can be built without a button and for a room that was never added to the peer. It
  // then simply has no users to offer.
  SelectIssueAssigneesDialog unknownRoom(777, stack->viewContext);
  EXPECT_TRUE(unknownRoom.userSelectionWidget()->items().isEmpty());
}

}  // namespace quote_and_choosers_peer_test
