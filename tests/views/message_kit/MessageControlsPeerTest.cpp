// The controls that change an existing issue or meeting, the issue and meeting tool bars, the
// unread counters and marking as read, over a profile stack logged in to the protocol peer: every
// change goes to the server and shows only when the server's update comes back.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointingDevice>
#include <QProgressBar>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTapAndHoldGesture>
#include <QTest>
#include <QThreadPool>

#include <functional>

#include "MessageKitPeerFixture.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/CRoom.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "model_types/RoomPermissionKey.h"
#include "model_types/TextMessage.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "support/HeapUsage.h"
#include "support/Screenshot.h"
#include "view_util/MeetingDateTimeDurationDialog.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "view_util/shell_plugins/UnreadTextMessagesCountIndicator.h"
#include "views/message_kit/IssueAndMeetingToolBars.h"
#include "views/message_kit/MarkTextMessagesAsReadAction.h"
#include "views/message_kit/MessageKitRegistration.h"
#include "views/message_kit/MessageKitSlots.h"
#include "views/message_kit/Resources.h"
#include "views/message_kit/SetTextMessagePropertyControls.h"
#include "views/message_kit/UnreadTextMessagesCount.h"
#include "views/message_kit/impl/TextMessageNumberLabel.h"
#include "views/text_message_actions/TextMessageActions.h"
#include "views/user_picture_kit/OverlappingUserPicturesWidget.h"
#include "views/user_view_kit/UserSelectionWidget.h"
#include "widgets/maction/MAction.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mmenu/MMenu.h"

namespace message_controls_peer_test {

using message_kit_peer_test::MessageKitPeerFixture;
using view_util_test::nextTurns;
using namespace text_message_view_kit;

constexpr qint64 kMyIssue = 9201;      // alice's issue in the team room
constexpr qint64 kBobsIssue = 9202;    // bob's issue: alice has no right over it
constexpr qint64 kMyMeeting = 9203;    // alice's meeting
constexpr qint64 kBobsMeeting = 9204;  // bob's meeting: alice may not change it
constexpr qint64 kRegular = 9205;      // a regular message of alice
constexpr qint64 kMissing = 424242;

TextMessage seededMessage(qint64 id, qint64 author, const TextMessageType& type,
                          const TextMessageProperties& properties = TextMessageProperties()) {
  return TextMessage(id, author, kTeamRoom, 0, type, TextMarkupType::TextPlain, QStringLiteral("Message %1").arg(id),
                     properties, 1'600'000'000'000LL + id, 1'600'000'000'000LL + id);
}

// The number label has no meta-object of its own, so it is found by its dynamic type.
text_message_view_kit_impl::TextMessageNumberLabel* numberLabelIn(const QWidget* toolBar) {
  for (QWidget* child : toolBar->findChildren<QWidget*>())
    if (auto* label = dynamic_cast<text_message_view_kit_impl::TextMessageNumberLabel*>(child)) return label;
  return nullptr;
}

class MessageControlsPeerTest : public MessageKitPeerFixture {
 protected:
  void seed(PeerStore& store) override {
    // Alice may change her own issues but not the unrelated ones of others.
    RoomPermissions permissions = RoomPermissions::allGranted();
    permissions.setState(RoomPermissionKey::CanChangePropertiesOfUnrelatedIssues, PermissionState::Denied);
    store.setBasicPublicRoomPermissions(permissions);
    TextMessageProperties meeting;
    meeting.setDateTimeDuration(DateTimeDuration(1'700'000'000'000LL, 3'600'000));
    store.putTextMessage(seededMessage(kMyIssue, kAlice, TextMessageType::Issue));
    store.putTextMessage(seededMessage(kBobsIssue, kBob, TextMessageType::Issue));
    store.putTextMessage(seededMessage(kMyMeeting, kAlice, TextMessageType::Meeting, meeting));
    store.putTextMessage(seededMessage(kBobsMeeting, kBob, TextMessageType::Meeting, meeting));
    store.putTextMessage(seededMessage(kRegular, kAlice, TextMessageType::Regular));
  }

  void TearDown() override {
    MessageKitSlots::instance() = MessageKitSlots();
    MessageKitPeerFixture::TearDown();
  }

  TextMessage localMessage(qint64 id) const {
    return stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(id);
  }

  template <typename T>
  QList<T*> shown() {
    nextTurns();
    return stack->mainWindow()->findChildren<T*>();
  }

  // Right after the action, without turns of the event loop: a dialog that works by timers may
  // be done and gone after a few turns on a busy machine.
  template <typename T>
  T* lastMade() {
    const QList<T*> all = stack->mainWindow()->findChildren<T*>();
    return all.isEmpty() ? nullptr : all.last();
  }

  template <typename T>
  T* lastShown() {
    nextTurns();
    return lastMade<T>();
  }

  static MAction* actionOfValue(const SelectValueContextMenu* menu, int value) {
    for (MAction* action : menu->valueActions())
      if (action->property(menu->propertyName()).toInt() == value) return action;
    return nullptr;
  }

  int unreadCount(qint64 roomId) { return stack->model()->unreadTextMessagesSummary().unreadTextMessagesByRoomCount(roomId); }
};

TEST_F(MessageControlsPeerTest, ButtonsShowTheStoredValuesAndNothingForWhatTheMessageLacks) {
  QWidget* host = stack->mainWidget();
  SetIssueStatusButton issueStatus(kMyIssue, stack->viewContext, host);
  SetIssueTypeButton issueType(kMyIssue, stack->viewContext, host);
  SetTextMessagePriorityButton issuePriority(kMyIssue, stack->viewContext, host);
  EXPECT_EQ(issueStatus.toolTip(), QStringLiteral("Issue status: Backlog"));
  EXPECT_EQ(issueType.toolTip(), QStringLiteral("Issue type: Task"));
  EXPECT_EQ(issuePriority.toolTip(), QStringLiteral("Priority: Normal"));
  EXPECT_TRUE(issueStatus.hasIcon());
  EXPECT_EQ(issueStatus.fetchSvgIcon(), Resources::global()->issueStatusIcon(IssueStatus::Backlog));

  // A regular message has no issue fields, but every message has a priority.
  SetIssueStatusButton regularStatus(kRegular, stack->viewContext, host);
  SetIssueTypeButton regularType(kRegular, stack->viewContext, host);
  SetTextMessagePriorityButton regularPriority(kRegular, stack->viewContext, host);
  EXPECT_FALSE(regularStatus.hasIcon());
  EXPECT_TRUE(regularStatus.toolTip().isEmpty());
  EXPECT_FALSE(regularType.hasIcon());
  EXPECT_TRUE(regularPriority.hasIcon());
  EXPECT_EQ(regularPriority.toolTip(), QStringLiteral("Priority: Normal"));

  SetIssueStatusButton missing(kMissing, stack->viewContext, host);
  SetTextMessagePriorityButton missingPriority(kMissing, stack->viewContext, host);
  EXPECT_FALSE(missing.hasIcon());
  EXPECT_TRUE(missingPriority.toolTip().isEmpty());
  missing.click();
  EXPECT_TRUE(shown<SetIssueStatusContextMenu>().isEmpty());
}

// Each row: a button, its menu, the value chosen, and what the button and server show after.
TEST_F(MessageControlsPeerTest, ChoosingAValueSendsOneRequestAndShowsItOnlyWhenTheServerAnswers) {
  QWidget* host = stack->mainWidget();
  struct Row {
    const char* name;
    std::function<MButton*()> makeButton;
    std::function<SelectValueContextMenu*()> findMenu;
    int value;
    QString toolTip;
    std::function<int(const TextMessage&)> valueOf;
  };
  const QList<Row> rows{
      {"status", [&] { return new SetIssueStatusButton(kMyIssue, stack->viewContext, host); },
       [&] { return lastShown<SetIssueStatusContextMenu>(); }, IssueStatus::Done, QStringLiteral("Issue status: Done"),
       [](const TextMessage& m) { return int(m.properties().issueStatus().value()); }},
      {"type", [&] { return new SetIssueTypeButton(kMyIssue, stack->viewContext, host); },
       [&] { return lastShown<SetIssueTypeContextMenu>(); }, IssueType::Bug, QStringLiteral("Issue type: Bug"),
       [](const TextMessage& m) { return int(m.properties().issueType().value()); }},
      {"priority", [&] { return new SetTextMessagePriorityButton(kMyIssue, stack->viewContext, host); },
       [&] { return lastShown<SetTextMessagePriorityContextMenu>(); }, TextMessagePriority::Critical,
       QStringLiteral("Priority: Critical"),
       [](const TextMessage& m) { return int(m.properties().priority().value()); }},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    std::unique_ptr<MButton> button(row.makeButton());
    const QString before = button->toolTip();
    button->click();
    SelectValueContextMenu* menu = row.findMenu();
    ASSERT_TRUE(menu);
    MAction* choice = actionOfValue(menu, row.value);
    ASSERT_TRUE(choice);
    ASSERT_TRUE(choice->isEnabled());
    choice->trigger();
    // Nothing local changes until the server's event comes back.
    EXPECT_NE(row.valueOf(localMessage(kMyIssue)), row.value);
    EXPECT_EQ(button->toolTip(), before);
    ASSERT_TRUE(waitUntil([&] { return button->toolTip() == row.toolTip; }));
    EXPECT_EQ(row.valueOf(localMessage(kMyIssue)), row.value);
    EXPECT_EQ(row.valueOf(peer->store().textMessage(kMyIssue)), row.value);
    nextTurns();
  }
}

TEST_F(MessageControlsPeerTest, ServerChangesReachTheButtonAndTheOpenMenuWithoutAClick) {
  SetIssueStatusButton status(kMyIssue, stack->viewContext, stack->mainWidget());
  status.click();
  SetIssueStatusContextMenu* menu = lastShown<SetIssueStatusContextMenu>();
  ASSERT_TRUE(menu);
  EXPECT_FALSE(actionOfValue(menu, IssueStatus::Backlog)->isEnabled());

  peer->changeTextMessageProperties(kMyIssue, [](TextMessageProperties* p) { p->setIssueStatus(IssueStatus::ToVerify); });
  ASSERT_TRUE(waitUntil([&] { return !actionOfValue(menu, IssueStatus::ToVerify)->isEnabled(); }));
  EXPECT_TRUE(actionOfValue(menu, IssueStatus::Backlog)->isEnabled());
  EXPECT_EQ(status.toolTip(), QStringLiteral("Issue status: ") + IssueStatus(IssueStatus::ToVerify).displayName());
}

TEST_F(MessageControlsPeerTest, AChangeFromOneClientShowsInTheOther) {
  auto bobStack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("bob"),
                                                                    nullptr, nullptr, QStringLiteral("bob"));
  ASSERT_TRUE(bobStack->loginAndSync());
  IssueToolBar bobsToolBar(kMyIssue, bobStack->viewContext, bobStack->mainWidget());
  auto* bobsPriority = bobsToolBar.findChild<SetTextMessagePriorityButton*>();
  ASSERT_TRUE(bobsPriority);
  EXPECT_EQ(bobsPriority->toolTip(), QStringLiteral("Priority: Normal"));

  // Pop-ups go to the active window: alice's again.
  QApplication::setActiveWindow(stack->mainWindow());
  SetTextMessagePriorityButton priority(kMyIssue, stack->viewContext, stack->mainWidget());
  priority.click();
  SetTextMessagePriorityContextMenu* menu = lastShown<SetTextMessagePriorityContextMenu>();
  ASSERT_TRUE(menu);
  actionOfValue(menu, TextMessagePriority::Blocker)->trigger();
  const QString blocker = QStringLiteral("Priority: ") + TextMessagePriority(TextMessagePriority::Blocker).displayName();
  ASSERT_TRUE(waitUntil([&] { return bobsPriority->toolTip() == blocker; }));
  ASSERT_TRUE(waitUntil([&] { return priority.toolTip() == blocker; }));
}

TEST_F(MessageControlsPeerTest, WithoutTheRightClicksDoNothing) {
  QWidget* host = stack->mainWidget();
  SetIssueStatusButton status(kBobsIssue, stack->viewContext, host);
  SetTextMessagePriorityButton priority(kBobsIssue, stack->viewContext, host);
  SetIssueAssigneesButton assignees(kBobsIssue, stack->viewContext, host);
  assignees.resize(60, 22);
  status.click();
  priority.click();
  assignees.showAssigneeSelectorWidget();
  EXPECT_TRUE(shown<SetIssueStatusContextMenu>().isEmpty());
  EXPECT_TRUE(shown<SetTextMessagePriorityContextMenu>().isEmpty());
  EXPECT_TRUE(shown<SetIssueAssigneesDialog>().isEmpty());

  // Opened without the right, the dialog lists the assignees read-only.
  peer->changeTextMessageProperties(kBobsIssue, [](TextMessageProperties* p) { p->setIssueAssignees({kCarol}); });
  ASSERT_TRUE(waitUntil([&] { return assignees.picturesWidget()->userIds() == FlatSet<qint64>{kCarol}; }));
  {
    SetIssueAssigneesDialog readOnly(kBobsIssue, stack->viewContext, nullptr);
    ASSERT_EQ(readOnly.userSelectionWidget()->items().size(), 1);
    EXPECT_EQ(readOnly.userSelectionWidget()->items().first()->userId(), kCarol);
    EXPECT_FALSE(readOnly.userSelectionWidget()->isSelectable());
  }

  // Once bob assigns alice, she may.
  peer->changeTextMessageProperties(kBobsIssue, [](TextMessageProperties* p) { p->setIssueAssignees({kAlice}); });
  ASSERT_TRUE(waitUntil([&] { return assignees.picturesWidget()->userIds() == FlatSet<qint64>{kAlice}; }));
  status.click();
  EXPECT_EQ(shown<SetIssueStatusContextMenu>().size(), 1);
}

TEST_F(MessageControlsPeerTest, AssigneesButtonPaintsTheAssignIconAndTheDialogSendsTheCheckedUsers) {
  QWidget* host = stack->mainWidget();
  SetIssueAssigneesButton button(kMyIssue, stack->viewContext, host);
  button.setGeometry(0, 0, 80, 22);
  button.show();
  EXPECT_TRUE(button.picturesWidget()->userIds().isEmpty());
  const QImage empty = button.grab().toImage();
  writeScreenshot(&button, QStringLiteral("set-issue-assignees-empty"));
  // The icon sits in the square of the widget's height at the left; nothing is drawn beside it.
  const QColor background = empty.pixelColor(empty.width() - 1, empty.height() - 1);
  int inked = 0;
  int inkedRight = 0;
  for (int y = 0; y < empty.height(); ++y) {
    for (int x = 0; x < empty.width(); ++x) {
      if (empty.pixelColor(x, y) != background) (x < 22 ? inked : inkedRight) += 1;
    }
  }
  EXPECT_GT(inked, 20);
  EXPECT_EQ(inkedRight, 0);

  // Opening twice shows one dialog for the message.
  button.showAssigneeSelectorWidget();
  button.showAssigneeSelectorWidget();
  const QList<SetIssueAssigneesDialog*> dialogs = shown<SetIssueAssigneesDialog>();
  ASSERT_EQ(dialogs.size(), 1);
  SetIssueAssigneesDialog* dialog = dialogs.first();
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Issue Assignees"));
  UserSelectionWidget* users = dialog->userSelectionWidget();
  EXPECT_TRUE(users->isSelectable());
  EXPECT_EQ(users->items().size(), 3);
  EXPECT_TRUE(users->isEnabled());

  for (UserSelectionItemWidget* item : users->items())
    if (item->userId() == kBob || item->userId() == kCarol) item->checkBox()->toggle();
  ASSERT_TRUE(waitUntil([&] { return button.picturesWidget()->userIds() == FlatSet<qint64>{kBob, kCarol}; }));
  EXPECT_EQ(peer->store().textMessage(kMyIssue).properties().issueAssignees(), (FlatSet<qint64>{kBob, kCarol}));
  QThreadPool::globalInstance()->waitForDone();
  nextTurns();
  EXPECT_EQ(button.picturesWidget()->currentLayout().images.size(), 2);
  // The pictures are drawn on the pool; the picture is shown once both have arrived.
  waitUntil(
      [&] {
        QThreadPool::globalInstance()->waitForDone();
        const OverlappingUserPicturesWidget::Layout layout = button.picturesWidget()->currentLayout();
        return layout.images.size() == 2 && layout.images.last().pixelColor(13, 13).alpha() > 0;
      },
      3000);
  writeScreenshot(&button, QStringLiteral("set-issue-assignees-two"));

  // An edit of the text only keeps the pictures.
  peer->editTextMessage(kMyIssue, QStringLiteral("Edited issue"));
  ASSERT_TRUE(waitUntil([&] { return localMessage(kMyIssue).text() == QStringLiteral("Edited issue"); }));
  EXPECT_EQ(button.picturesWidget()->userIds(), (FlatSet<qint64>{kBob, kCarol}));
  delete dialog;
}

TEST_F(MessageControlsPeerTest, MeetingLabelShowsTheTimeFollowsTheMessageAndOpensTheDialogWhenAllowed) {
  QWidget* host = stack->mainWidget();
  SetMeetingDateTimeDurationLabel mine(kMyMeeting, stack->viewContext, host);
  SetMeetingDateTimeDurationLabel bobs(kBobsMeeting, stack->viewContext, host);
  SetMeetingDateTimeDurationLabel regular(kRegular, stack->viewContext, host);
  const QString text = DateTimeDuration(1'700'000'000'000LL, 3'600'000).toFormattedString();
  EXPECT_EQ(mine.text(), text);
  EXPECT_EQ(bobs.text(), text);
  EXPECT_TRUE(mine.isClickable());
  EXPECT_FALSE(bobs.isClickable());
  EXPECT_TRUE(regular.isHidden());
  mine.show();
  bobs.show();

  // Clicked with the mouse on the shown time: only the meeting the user may change opens the dialog,
  // and a second click raises the first dialog.
  const auto click = [](QWidget* label) { QTest::mouseClick(label, Qt::LeftButton, {}, label->rect().center()); };
  click(&bobs);
  EXPECT_TRUE(shown<MeetingDateTimeDurationDialog>().isEmpty());
  click(&mine);
  click(&mine);
  EXPECT_EQ(shown<MeetingDateTimeDurationDialog>().size(), 1);

  const DateTimeDuration later(1'700'000'900'000LL, 1'800'000);
  peer->setMeetingDateTimeDuration(kMyMeeting, later);
  ASSERT_TRUE(waitUntil([&] { return mine.text() == later.toFormattedString(); }));

  ASSERT_TRUE(peer->deleteTextMessage(kBobsMeeting));
  ASSERT_TRUE(waitUntil([&] { return bobs.isHidden(); }));
  EXPECT_FALSE(mine.isHidden());
}

TEST_F(MessageControlsPeerTest, IssueToolBarPutsTheControlsLeftAndTheAssigneesAtTheRightEdge) {
  IssueToolBar toolBar(kMyIssue, stack->viewContext, stack->mainWidget());
  toolBar.setGeometry(0, 0, 420, toolBar.sizeHint().height());
  toolBar.show();
  nextTurns();
  auto* number = numberLabelIn(&toolBar);
  auto* type = toolBar.findChild<SetIssueTypeButton*>();
  auto* status = toolBar.findChild<SetIssueStatusButton*>();
  auto* priority = toolBar.findChild<SetTextMessagePriorityButton*>();
  auto* assignees = toolBar.findChild<SetIssueAssigneesButton*>();
  ASSERT_TRUE(number && type && status && priority && assignees);
  EXPECT_EQ(number->text(), QStringLiteral("#9201"));
  EXPECT_LT(number->geometry().right(), type->x());
  EXPECT_LT(type->geometry().right(), status->x());
  EXPECT_LT(status->geometry().right(), priority->x());
  EXPECT_LT(priority->geometry().right(), 200);
  const DpiInfo dpi(&toolBar);
  EXPECT_EQ(assignees->height(), dpi.dipToLogicalY(22));
  EXPECT_EQ(assignees->geometry().right(), toolBar.width() - 1 - dpi.dipToLogicalX(2));
  EXPECT_EQ(number->x(), dpi.dipToLogicalX(2));
  writeScreenshot(&toolBar, QStringLiteral("issue-tool-bar"));
}

TEST_F(MessageControlsPeerTest, MeetingToolBarDrawsWithItsOwnDarkPalette) {
  // A dark card behind it, as in a meeting's bubble.
  QWidget card(stack->mainWidget());
  QPalette cardPalette = card.palette();
  cardPalette.setColor(QPalette::Window, QColor(0x3A3A3A));
  card.setPalette(cardPalette);
  card.setAutoFillBackground(true);
  MeetingToolBar toolBar(kMyMeeting, stack->viewContext, &card);
  card.setGeometry(0, 0, 420, toolBar.sizeHint().height());
  toolBar.setGeometry(card.rect());
  card.show();
  nextTurns();
  auto* number = numberLabelIn(&toolBar);
  auto* time = toolBar.findChild<SetMeetingDateTimeDurationLabel*>();
  ASSERT_TRUE(number && time && toolBar.findChild<SetTextMessagePriorityButton*>());
  MPalette* own = MPalette::instance(&toolBar);
  EXPECT_NE(own, MPalette::instance(stack->mainWidget()));
  EXPECT_EQ(MPalette::instance(number), own);
  EXPECT_EQ(MPalette::instance(time), own);
  EXPECT_GT(own->text(0).lightness(), 128);
  EXPECT_LT(MPalette::instance(stack->mainWidget())->text(0).lightness(), 128);
  EXPECT_EQ(number->textContrastLevel(), 1);
  EXPECT_TRUE(number->isTextElidingEnabled());
  EXPECT_LT(number->x(), time->x());
  writeScreenshot(&card, QStringLiteral("meeting-tool-bar"));
}

TEST_F(MessageControlsPeerTest, NumberLabelHighlightsANumberHitAndOffersTheMessageLink) {
  MessageKitSlots::instance().copyTextMessageLinkAction = [](qint64 id, ViewContext* context, QObject* parent) {
    return TextMessageActions::createImpl(id, context, parent)->copyTextMessageLinkAction();
  };
  text_message_view_kit_impl::TextMessageNumberLabel label(kMyIssue, stack->viewContext, stack->mainWidget());
  EXPECT_TRUE(label.isClickable());
  EXPECT_TRUE(label.textHighlights().isEmpty());

  TextMessageSearch* search = stack->model()->roomPool()->getOrCreateCRoom(kTeamRoom)->textMessageSearch();
  search->setSearchOptions(TextMessageSearchCriteria(QStringLiteral("#9201"), false),
                           TextMessageSearchEntityTypes::all());
  ASSERT_TRUE(waitUntil([&] { return !label.textHighlights().isEmpty(); }));
  EXPECT_EQ(label.textHighlights().first().textLength(), 5);
  search->setCurrentSearchResultIndex(0);
  EXPECT_EQ(label.textHighlights().first().textBackgroundColor(), MPalette::instance(&label)->highlightSearch(true));

  // A search that finds only text of the message removes the mark.
  search->setSearchOptions(TextMessageSearchCriteria(QStringLiteral("Message"), false),
                           TextMessageSearchEntityTypes::all());
  ASSERT_TRUE(waitUntil([&] { return !search->searchResultsByTextMessageId(kMyIssue).isEmpty(); }));
  EXPECT_TRUE(label.textHighlights().isEmpty());

  label.show();
  QTest::mouseClick(&label, Qt::LeftButton, {}, label.rect().center());
  MMenu* menu = lastShown<MMenu>();
  ASSERT_TRUE(menu);
  const QList<QAction*> actions = menu->findChildren<QAction*>();
  QAction* copyLink = nullptr;
  for (QAction* action : actions)
    if (!action->text().isEmpty() && action->text().contains(QStringLiteral("Link"), Qt::CaseInsensitive)) copyLink = action;
  ASSERT_TRUE(copyLink);
  copyLink->trigger();
  EXPECT_TRUE(QGuiApplication::clipboard()->text().endsWith(QStringLiteral("/message/9201")))
      << QGuiApplication::clipboard()->text().toStdString();

  // Without the action the number is plain text.
  MessageKitSlots::instance() = MessageKitSlots();
  text_message_view_kit_impl::TextMessageNumberLabel plain(kMyIssue, stack->viewContext, stack->mainWidget());
  EXPECT_FALSE(plain.isClickable());
}

TEST_F(MessageControlsPeerTest, IndicatorKeepsOnlyTheImageOfItsPresentState) {
  text_message_view_kit::UnreadTextMessagesCountIndicator indicator(kTeamRoom, stack->model(), nullptr);
  const int seeded = unreadCount(kTeamRoom);
  EXPECT_EQ(indicator.count(), seeded);
  QSignalSpy changed(&indicator, &text_message_view_kit::UnreadTextMessagesCountIndicator::changed);
  if (seeded > 0) {
    ASSERT_TRUE(changed.wait(5000));
  }
  EXPECT_EQ(indicator.image().isNull(), seeded == 0);

  // A tag drawn for an older state is dropped; the one for the present state is kept.
  const QByteArray present = indicator.toTagInfo();
  QByteArray stale = present;
  stale[12] = char(present.at(12) + 1);
  const QImage marker(4, 4, QImage::Format_ARGB32_Premultiplied);
  changed.clear();
  indicator.onTagDrawerTaskDone(marker, QVariant(stale));
  EXPECT_EQ(changed.count(), 0);
  indicator.onTagDrawerTaskDone(marker, QVariant(present));
  EXPECT_EQ(changed.count(), 1);
  EXPECT_EQ(indicator.image().size(), QSize(4, 4));

  // A new stroke size redraws with the same count.
  changed.clear();
  indicator.setStrokeSize(5);
  EXPECT_EQ(indicator.count(), seeded);
  if (seeded > 0) {
    ASSERT_TRUE(changed.wait(5000));
    EXPECT_EQ(indicator.image().height(), 32);
  }
}

// A burst of new messages changes the count with each of them while the event loop is busy with
// the burst. The indicator draws one tag at a time: what waits for the loop meanwhile is one
// picture, not one for each count, and the tag it ends with is that of the last count.
TEST_F(MessageControlsPeerTest, ACountChangingWhileTheEventLoopIsBusyKeepsOneTagInHand) {
  constexpr int kBurst = 100;
  stack->engine()->textMessageEngine()->markAsReadAllUnreadTextMessagesInRoom(kTeamRoom, kAlice);
  nextTurns();
  ASSERT_EQ(unreadCount(kTeamRoom), 0);
  text_message_view_kit::UnreadTextMessagesCountIndicator indicator(kTeamRoom, stack->model(), nullptr);
  // Large tags, so that a picture outweighs what the messages themselves take.
  indicator.setImageHeight(256);
  const qint64 heapBefore = heapBytesInUse();
  for (int i = 0; i < kBurst; ++i) {
    // Unread by alice.
    stack->engine()->textMessageEngine()->createTextMessage(
        TextMessage(60'000 + i, kBob, kTeamRoom, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                    QStringLiteral("Burst %1").arg(i), TextMessageProperties(), 1'700'000'000'000LL + i,
                    1'700'000'000'000LL + i));
    indicator.updateFromModel();
  }
  ASSERT_EQ(indicator.count(), kBurst);
  // Every tag asked for is drawn; their pictures wait for the event loop.
  QThreadPool::globalInstance()->waitForDone();
  const qint64 waiting = heapBytesInUse() - heapBefore;

  QSignalSpy changed(&indicator, &text_message_view_kit::UnreadTextMessagesCountIndicator::changed);
  ASSERT_TRUE(waitUntil([&] {
    QThreadPool::globalInstance()->waitForDone();
    return !indicator.image().isNull() && changed.count() > 0;
  }));
  const qint64 tagBytes = indicator.image().sizeInBytes();
  ASSERT_GT(tagBytes, 100'000);
  EXPECT_LT(waiting, 4 * tagBytes);
  // Nothing older comes after it.
  const QImage last = indicator.image();
  QThreadPool::globalInstance()->waitForDone();
  nextTurns();
  EXPECT_EQ(indicator.image().cacheKey(), last.cacheKey());
  EXPECT_EQ(indicator.count(), kBurst);
}

TEST_F(MessageControlsPeerTest, CountersFollowNewMessagesAndMarkingAsReadBringsThemToZero) {
  // Whatever was unread from the seed is marked read first, so the counts start at 0.
  for (qint64 roomId : {kTeamRoom, kSideRoom})
    stack->engine()->textMessageEngine()->markAsReadAllUnreadTextMessagesInRoom(roomId, kAlice);
  ASSERT_TRUE(waitUntil([&] { return unreadCount(kTeamRoom) == 0 && unreadCount(kSideRoom) == 0; }));

  QWidget* host = stack->mainWidget();
  UnreadTextMessagesCountButton teamButton(kTeamRoom, stack->viewContext, host);
  UnreadTextMessagesCountButton allButton(stack->viewContext, host);
  UnreadTextMessagesCountButton steady(kSideRoom, stack->viewContext, host);
  steady.setAutoHideOnZeroCount(false);
  steady.show();
  EXPECT_EQ(teamButton.markAsReadAction()->text(), QStringLiteral("Mark All as Read in Team"));
  EXPECT_EQ(allButton.markAsReadAction()->text(), QStringLiteral("Mark All as Read in All Rooms"));
  // Made at a count of 0, an auto-hiding button starts hidden, in its empty square.
  nextTurns();
  EXPECT_TRUE(teamButton.isHidden());
  EXPECT_EQ(teamButton.size(), QSize(32, 32));
  EXPECT_TRUE(teamButton.indicator()->image().isNull());

  // A click without a tag does nothing.
  QSignalSpy firstUnread(stack->viewContext.data(), &ViewContext::showFirstUnreadTextMessageInRoomRequested);
  teamButton.click();
  EXPECT_EQ(firstUnread.count(), 0);

  QList<qint64> posted;
  for (int i = 0; i < 3; ++i) posted.append(peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("news %1").arg(i)).textMessageId());
  posted.append(peer->postTextMessage(kBob, kSideRoom, QStringLiteral("aside")).textMessageId());
  ASSERT_TRUE(waitUntil([&] {
    return teamButton.indicator()->count() == 3 && allButton.indicator()->count() == 4 &&
           !teamButton.indicator()->image().isNull() && !allButton.indicator()->image().isNull() &&
           !steady.indicator()->image().isNull();
  }));
  nextTurns();
  EXPECT_FALSE(teamButton.isHidden());
  EXPECT_EQ(teamButton.size(), teamButton.indicator()->image().size());
  writeScreenshot(&teamButton, QStringLiteral("unread-count-button-3"));

  teamButton.click();
  EXPECT_EQ(firstUnread.count(), 1);

  // Marking the team room: the bar runs 1 of 2, then 2 of 2, and the window closes.
  teamButton.markAsReadAction()->trigger();
  auto* dialog = lastMade<MarkTextMessagesAsReadProgressDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Marking as read"));
  EXPECT_EQ(dialog->progressBar()->maximum(), 2);
  EXPECT_EQ(dialog->progressBar()->value(), 1);
  writeScreenshot(dialog, QStringLiteral("mark-as-read-progress"));
  // A second request while it runs is dropped.
  allButton.markAsReadAction()->trigger();
  EXPECT_EQ(shown<MarkTextMessagesAsReadProgressDialog>().size(), 1);
  QPointer<MarkTextMessagesAsReadProgressDialog> running(dialog);
  ASSERT_TRUE(waitUntil([&] { return running.isNull(); }));
  ASSERT_TRUE(waitUntil([&] { return teamButton.indicator()->count() == 0; }));
  EXPECT_TRUE(teamButton.indicator()->image().isNull());
  EXPECT_TRUE(teamButton.isHidden());
  EXPECT_EQ(unreadCount(kSideRoom), 1);
  ASSERT_TRUE(waitUntil([&] {
    for (int i = 0; i < 3; ++i)
      if (!peer->store().textMessage(posted.at(i)).properties().textMessageReadTimestamps().contains(kAlice)) return false;
    return true;
  }));

  // All rooms: only the side room is left.
  allButton.markAsReadAction()->trigger();
  dialog = lastMade<MarkTextMessagesAsReadProgressDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->roomIdsQueue(), QList<qint64>{kSideRoom});
  running = dialog;
  ASSERT_TRUE(waitUntil([&] { return running.isNull() && allButton.indicator()->count() == 0; }));
  EXPECT_TRUE(allButton.isHidden());
  EXPECT_FALSE(steady.isHidden());
  EXPECT_EQ(steady.size(), QSize(0, 0));

  // With nothing unread the bar starts full and the window still closes.
  allButton.markAsReadAction()->trigger();
  dialog = lastMade<MarkTextMessagesAsReadProgressDialog>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->progressBar()->maximum(), 1);
  EXPECT_EQ(dialog->progressBar()->value(), 1);
  running = dialog;
  ASSERT_TRUE(waitUntil([&] { return running.isNull(); }));
}

TEST_F(MessageControlsPeerTest, ContextMenuOffersMarkingAsReadOnlyWhileThereIsATag) {
  UnreadTextMessagesCountButton button(kTeamRoom, stack->viewContext, stack->mainWidget());
  button.setAutoHideOnZeroCount(false);
  button.show();
  stack->engine()->textMessageEngine()->markAsReadAllUnreadTextMessagesInRoom(kTeamRoom, kAlice);
  ASSERT_TRUE(waitUntil([&] { return button.indicator()->count() == 0; }));
  QContextMenuEvent none(QContextMenuEvent::Mouse, QPoint(0, 0), button.mapToGlobal(QPoint(0, 0)));
  QCoreApplication::sendEvent(&button, &none);
  EXPECT_TRUE(shown<MMenu>().isEmpty());

  peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("ping"));
  ASSERT_TRUE(waitUntil([&] { return !button.indicator()->image().isNull(); }));
  QContextMenuEvent some(QContextMenuEvent::Mouse, QPoint(1, 1), button.mapToGlobal(QPoint(1, 1)));
  QCoreApplication::sendEvent(&button, &some);
  MMenu* menu = lastShown<MMenu>();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->findChildren<QAction*>().contains(button.markAsReadAction()) ||
              menu->actions().contains(button.markAsReadAction()));
}

// Touch on the tag as a touch screen reports it, through Qt's touch events and gesture recognition:
// a tap jumps to the first unread message as a click does, a long tap offers marking as read and
// jumps nowhere.
TEST_F(MessageControlsPeerTest, ATapOnTheTagJumpsAndALongTapOffersMarkingAsReadAlone) {
  std::unique_ptr<QPointingDevice> touchScreen(QTest::createTouchDevice(QInputDevice::DeviceType::TouchScreen));
  const int holdTimeoutBefore = QTapAndHoldGesture::timeout();
  const auto restore = qScopeGuard([&] { QTapAndHoldGesture::setTimeout(holdTimeoutBefore); });
  // A tap lifts the finger at once, and no machine is that slow.
  QTapAndHoldGesture::setTimeout(60'000);
  UnreadTextMessagesCountButton button(kTeamRoom, stack->viewContext, stack->mainWidget());
  button.setAutoHideOnZeroCount(false);
  button.show();
  peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("ping"));
  ASSERT_TRUE(waitUntil([&] { return !button.indicator()->image().isNull(); }));
  nextTurns();
  QSignalSpy firstUnread(stack->viewContext.data(), &ViewContext::showFirstUnreadTextMessageInRoomRequested);
  const QPoint centre = button.rect().center();

  QTest::touchEvent(&button, touchScreen.get()).press(0, centre, &button);
  QTest::touchEvent(&button, touchScreen.get()).release(0, centre, &button);
  nextTurns();
  EXPECT_EQ(firstUnread.count(), 1) << "a tap is a click";
  EXPECT_TRUE(shown<MMenu>().isEmpty());

  QTapAndHoldGesture::setTimeout(1);
  QTest::touchEvent(&button, touchScreen.get()).press(0, centre, &button);
  const bool offered = waitUntil([&] { return !shown<MMenu>().isEmpty(); });
  QTest::touchEvent(&button, touchScreen.get()).release(0, centre, &button);
  nextTurns();
  ASSERT_TRUE(offered);
  MMenu* menu = lastShown<MMenu>();
  ASSERT_TRUE(menu);
  EXPECT_TRUE(menu->actions().contains(button.markAsReadAction()));
  EXPECT_EQ(firstUnread.count(), 1) << "a long tap jumps nowhere";
}

// Where the counter's place cannot grow with the number, its host sets the widest it may be: a tag
// that would be wider keeps its height and narrows its number; one that fits is drawn as it was.
TEST_F(MessageControlsPeerTest, AMaximumWidthNarrowsOnlyATagThatWouldBeWider) {
  stack->engine()->textMessageEngine()->markAsReadAllUnreadTextMessagesInRoom(kTeamRoom, kAlice);
  QList<TextMessage> news;
  for (int i = 0; i < 150; ++i) {
    const qint64 created = 1'700'000'000'000LL + i;
    news.append(TextMessage(70'000 + i, kBob, kTeamRoom, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                            QStringLiteral("News %1").arg(i), TextMessageProperties(), created, created));
  }
  stack->engine()->textMessageEngine()->createTextMessages(news);
  UnreadTextMessagesCountButton button(kTeamRoom, stack->viewContext, stack->mainWidget());
  const auto drawnWithWidth = [&](const std::function<bool(int)>& isWidth) {
    return waitUntil([&] {
      QThreadPool::globalInstance()->waitForDone();
      nextTurns();
      return button.indicator()->count() == 150 && !button.indicator()->image().isNull() &&
             isWidth(button.indicator()->image().width()) && button.size() == button.indicator()->image().size();
    });
  };
  ASSERT_TRUE(drawnWithWidth([](int) { return true; }));
  const QImage full = button.indicator()->image();
  ASSERT_GT(full.width(), 48);

  button.setIndicatorMaximumWidth(full.width());
  ASSERT_TRUE(drawnWithWidth([&](int width) { return width == full.width(); }));
  EXPECT_EQ(button.indicator()->image().convertToFormat(QImage::Format_ARGB32),
            full.convertToFormat(QImage::Format_ARGB32));

  button.setIndicatorMaximumWidth(48);
  ASSERT_TRUE(drawnWithWidth([](int width) { return width <= 48; }));
  EXPECT_EQ(button.size(), QSize(48, 32));
  expectLooksLike(button.grab().toImage(), QStringLiteral("unread-count-150-at-most-48"));

  button.setIndicatorMaximumWidth(-1);
  ASSERT_TRUE(drawnWithWidth([&](int width) { return width == full.width(); }));
}

TEST_F(MessageControlsPeerTest, TheShellsTabIndicatorCountsAllRooms) {
  registerUnreadCountIndicatorInShell();
  std::unique_ptr<::UnreadTextMessagesCountIndicator> tab(
      ::UnreadTextMessagesCountIndicator::createImpl(stack->model(), nullptr));
  ShellPlugins::instance().unreadTextMessagesCountIndicator = nullptr;
  ASSERT_TRUE(tab);
  tab->setStrokeSize(0);
  tab->setShadowSize(0);
  for (qint64 roomId : {kTeamRoom, kSideRoom})
    stack->engine()->textMessageEngine()->markAsReadAllUnreadTextMessagesInRoom(roomId, kAlice);
  ASSERT_TRUE(waitUntil([&] { return tab->image().isNull(); }));
  QSignalSpy changed(tab.get(), &::UnreadTextMessagesCountIndicator::changed);
  peer->postTextMessage(kBob, kSideRoom, QStringLiteral("psst"));
  ASSERT_TRUE(waitUntil([&] { return !tab->image().isNull(); }));
  EXPECT_GE(changed.count(), 1);
  EXPECT_EQ(tab->image().height(), 32);
}

}  // namespace message_controls_peer_test
