// The room view against the protocol peer: alice's profile stack with the team room shared with bob,
// messages seeded before the login. The messenger's editor and boundary, the carousel of the room's
// messenger and one discussion, the room widget's requests and its places for the side bar and the
// screens that members share.
#include <QApplication>
#include <QCursor>
#include <QMouseEvent>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <vector>

#include "view_util/shell_plugins/ShellPlugins.h"
#include "config/Profile.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "model/Model.h"
#include "engine/Engine.h"
#include "views/text_message_widget/TextMessageWidget.h"
#include "model_types/User.h"
#include "engine/UserEngine.h"
#include "model/NavigationHistory.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "protocol/ScreenVideoFrameEvent.h"
#include "tests/support/Screenshot.h"
#include "tests/views/text_message_pane/HistoryPaneTestSupport.h"
#include "views/text_message_widget/impl/TextMessageBubble.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/TypingStatusPane.h"
#include "views/message_editor_view/impl/EditorControls.h"
#include "views/message_editor/TextMessageEditor.h"
#include "views/message_editor_view/impl/TextMessageEditorViewImpl.h"
#include "views/screen_sharer/RemoteScreenPane.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/dock_tab_widget/DockTabBar.h"
#include "widgets/mbutton/MButton.h"
#include "tests/widgets/splitter_widget/SeamDrag.h"
#include "widgets/splitter_widget/SplitterWidget.h"
#include "engine/AttachmentEngine.h"
#include "engine/TextMessageEngine.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "support/LogCapture.h"
#include "support/PlainPictures.h"
#include "support/QtGuiPrinters.h"
#include "views/file_viewer/FileViewer.h"
#include "views/room_widget/impl/OpenAttachmentFileRoutine.h"
#include "widgets/maction/MAction.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/tool_widget/ToolWidget.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "widgets/mbutton/MButtonStyleBase.h"

namespace room_widget_test {
namespace {

using room_widget_impl::MainTabWidget;
using room_widget_impl::RoomWidgetImpl;
using room_widget_impl::TextMessenger;
using room_widget_impl::TextMessengerCarousel;
using view_util_test::nextTurns;
using text_message_editor_view_impl::TextMessageEditorViewImpl;

// Main thread: 10, 11, 12; comments 20 and 21 under 10, 22 under 11.
constexpr qint64 kTop = 10;
constexpr qint64 kOtherTop = 11;
constexpr qint64 kLatest = 12;
// Ids and minutes rise together, so 20 is the oldest comment and 22 the newest. The cases for the
// first unread message rely on this order.
constexpr qint64 kComment = 20;
constexpr qint64 kLaterComment = 21;
constexpr qint64 kOtherComment = 22;

// A screen view that counts what it is handed.
class CountingRemoteScreenPane : public RemoteScreenPane {
 public:
  CountingRemoteScreenPane(qint64 publisher, QWidget* parent) : RemoteScreenPane(parent), m_publisher(publisher) {}
  qint64 screenPublisherUserId() const override { return m_publisher; }
  // The message is counted and not read, so a frame in these tests can carry bytes that are no
  // picture.
  void onNetworkMessage(const NetworkMessage&) override { ++messages; }
  int messages = 0;

 private:
  qint64 m_publisher;
};

// The fixture adds the room widget to the base fixture's peer and stack. A test seeds its
// messages, calls startAndLogin, then openRoom, which needs the view context of the logged-in
// stack. Registration, slots and profile belong to the process, so SetUp and TearDown put them
// back around each test.
class RoomWidgetPeerTest : public history_pane_test::HistoryPaneFixture {
 protected:
  void SetUp() override {
    HistoryPaneFixture::SetUp();
    // Has to come again for each test: TearDown clears the plugin, and openRoom gets its view
    // through the registered factory.
    room_widget::registerRoomWidget();
    resetStoredLayout();
  }

  void TearDown() override {
    // The room goes first, while the stack whose view context it was given still exists. A test
    // that deleted its room has left the pointer null, and deleting null does nothing.
    delete room.data();
    nextTurns();
    // The tests put lambdas here that refer to their own local variables. These are gone when the
    // test body ends, so the slots must not reach the next test.
    RoomWidgetSlots::instance() = RoomWidgetSlots();
    ShellPlugins::instance().roomWidget = nullptr;
    resetStoredLayout();
    HistoryPaneFixture::TearDown();
  }

  // The profile is the process's: what one test stores, the next must not find.
  static void resetStoredLayout() {
    Profile* profile = view_util_test::testProfile();
    // The config is read, changed and saved as a whole, so settings that are not named here keep
    // their values.
    MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(profile);
    // With 0 stored, a messenger counts its boundary as not placed by the user and gives the
    // editor its own height.
    config.setTextMessengerPreferredBoundaryPosition(0);
    config.setRoomWidgetPrefs(RoomWidgetPrefs(kTeamRoom, QRect(), 0, true, 180));
    config.saveTo(profile);
    nextTurns();
  }

  // Changes what the profile holds for the team room while the room may be open. The turns at the
  // end let the open room react, so a caller can check the side bar right after the call.
  static void storeSidebarPrefs(bool isVisible, int widthInDip) {
    Profile* profile = view_util_test::testProfile();
    MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(profile);
    config.setRoomWidgetPrefs(RoomWidgetPrefs(kTeamRoom, QRect(), 0, isVisible, widthInDip));
    config.saveTo(profile);
    nextTurns();
  }

  // Reads the profile anew, so it returns what was saved, not what some messenger holds in memory.
  static int storedBoundary() {
    return MainWidgetUiConfig::getFrom(view_util_test::testProfile()).textMessengerPreferredBoundaryPosition();
  }

  // Main thread 10, 11, 12; comments 20 and 21 under 10, 22 under 11. Ids in unread stay unread.
  void seedThreads(const QList<qint64>& unread = {}) {
    // The parent is 0 for a message of the main thread. A messenger of the room, in contrast,
    // reports -1 as its parent, so the two values must not be mixed up in comparisons.
    auto put = [&](qint64 id, qint64 parent, int minutes) {
      seed(id, kBob, history_pane_test::localMorning(0, minutes), QStringLiteral("message %1").arg(id),
           unread.contains(id), kTeamRoom, parent);
    };
    // The top messages are put in before the comments that name them as parents.
    put(kTop, 0, 0);
    put(kOtherTop, 0, 1);
    put(kLatest, 0, 2);
    put(kComment, kTop, 3);
    put(kLaterComment, kTop, 4);
    put(kOtherComment, kOtherTop, 5);
  }

  // Makes the room in the host, or in the main widget if none is given, and shows it. The result
  // is also kept in the room member, which a second call overwrites, so a test that opens several
  // rooms deletes the earlier one first.
  RoomWidgetImpl* openRoom(qint64 roomId = kTeamRoom, QWidget* host = nullptr) {
    // A fixed size gives the layout checks and the screenshots the same space in each test.
    stack->mainWindow()->resize(640, 480);
    stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
    if (!host) host = stack->mainWidget();
    RoomWidget* created = RoomWidget::createImpl(roomId, stack->viewContext, host);
    room = dynamic_cast<RoomWidgetImpl*>(created);
    // An EXPECT, because the ASSERT macros of GoogleTest work only in functions that return void.
    EXPECT_NE(room, nullptr) << "the registered factory makes the real view";
    room->setGeometry(host->rect());
    room->show();
    nextTurns();
    return room;
  }

  TextMessengerCarousel* carousel() const { return room->mainTabWidget()->textMessengerCarousel(); }
  // Lists the pages in carousel order, as the parent of each: {-1, 10} is the room's messenger
  // followed by the discussion under message 10. The cast relies on the carousel holding nothing
  // but messengers.
  QList<qint64> pageParents() const {
    QList<qint64> parents;
    for (QWidget* page : carousel()->widgets()) parents << static_cast<TextMessenger*>(page)->parentTextMessageId();
    return parents;
  }
  qint64 currentParent() const { return carousel()->currentMessenger()->parentTextMessageId(); }
  // Returns the id of the quoted message, -1 if the editor quotes nothing, and -2 if the messenger
  // has no such editor. The separate value keeps a missing editor from passing as an empty quote.
  static qint64 quoteOf(TextMessenger* messenger) {
    auto* editor = messenger->findChild<TextMessageEditorViewImpl*>();
    return editor ? editor->quoteWidget()->quoteMessageId() : -2;
  }

  // Becomes null when the room is deleted, whether by a test, by TearDown or along with its parent
  // widget.
  QPointer<RoomWidgetImpl> room;
};

// The stored boundary is followed through a drag up and a drag down. With an editor hint of, say,
// 60, dragging up by 90 stores 150. Dragging down by 60 + 200 = 260 then asks for less than
// nothing, so the boundary stops at its minimum and counts as not placed by the user.
TEST_F(RoomWidgetPeerTest, TheMessengerShowsTheHistoryAboveTheEditorAndKeepsTheDraggedHeightPerProfile) {
  seedThreads();
  startAndLogin();
  openRoom();
  TextMessenger* messenger = carousel()->roomMessenger();
  ASSERT_NE(messenger, nullptr);
  EXPECT_EQ(messenger->windowTitle(), QStringLiteral("Messenger"));
  EXPECT_EQ(room->mainTabWidget()->tabWidget()->tabText(0), QStringLiteral("Messenger"));
  EXPECT_EQ(messenger->textMessagePane(), messenger->firstWidget());
  ASSERT_NE(messenger->textMessageEditorView(), nullptr);
  EXPECT_EQ(messenger->focusProxy(), messenger->textMessageEditorView());
  EXPECT_EQ(messenger->orientation(), Qt::Vertical);
  EXPECT_FALSE(messenger->isBoundaryPlacedByUser());
  // Taken before the first drag, as the measure for both drags below.
  const int hintHeight = messenger->textMessageEditorView()->sizeHint().height();
  EXPECT_EQ(messenger->preferredMainWidgetExtent(), hintHeight) << "a fresh profile: the editor at its own height";
  EXPECT_GT(messenger->textMessageEditorView()->y(), messenger->textMessagePane()->y());

  // The user drags the boundary up: the height is kept for every messenger of the profile.
  splitter_test::dragSeam(messenger, QPoint(0, -90));
  nextTurns();
  EXPECT_EQ(messenger->preferredMainWidgetExtent(), hintHeight + 90);
  EXPECT_EQ(storedBoundary(), hintHeight + 90);
  EXPECT_TRUE(messenger->isBoundaryPlacedByUser());
  {
    // Made after the drag and for another room, so it can know the height only from the profile.
    // The -1 makes it a room messenger, not a discussion.
    TextMessenger other(kSideRoom, -1, stack->viewContext, stack->mainWidget());
    EXPECT_TRUE(other.isBoundaryPlacedByUser());
    EXPECT_EQ(other.preferredMainWidgetExtent(), hintHeight + 90);
  }

  // Dragged down to its minimum (and beyond), the editor follows its content again, and so do
  // later rooms.
  splitter_test::dragSeam(messenger, QPoint(0, hintHeight + 200));
  nextTurns();
  EXPECT_FALSE(messenger->isBoundaryPlacedByUser());
  // The exact number is left open. What matters is that a stored value no larger than the minimum
  // is read as no choice of the user, as the next messenger shows.
  EXPECT_LE(storedBoundary(), messenger->minSecondWidgetExtent());
  TextMessenger later(kSideRoom, -1, stack->viewContext, stack->mainWidget());
  EXPECT_FALSE(later.isBoundaryPlacedByUser());
  EXPECT_EQ(later.preferredMainWidgetExtent(), later.textMessageEditorView()->sizeHint().height());
}

// Records the size a widget first shows at and every size it takes while visible.
class SizeRecorder : public QObject {
 public:
  // The watched widget is the parent, so it deletes the recorder. Callers create it with new,
  // never delete it, and may read it only while the widget lives.
  explicit SizeRecorder(QWidget* widget) : QObject(widget), m_widget(widget) { widget->installEventFilter(this); }

  // A default QSize is invalid, which marks that the widget has not been shown yet.
  QSize sizeWhenShown;
  QList<QSize> resizesWhileVisible;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // Only the first show is kept. Hiding and showing the widget again does not overwrite the
    // size.
    if (event->type() == QEvent::Show && !sizeWhenShown.isValid()) sizeWhenShown = m_widget->size();
    // Resizes of a hidden widget are left out, since the user sees nothing of them. A widget that
    // gets its final size before it shows therefore leaves this list empty.
    if (event->type() == QEvent::Resize && m_widget->isVisible())
      resizesWhileVisible.append(static_cast<QResizeEvent*>(event)->size());
    // Returning false passes the event on, so watching does not change how the widget behaves.
    return false;
  }

 private:
  QWidget* m_widget;
};

// Counts the message widgets polished anywhere in the application: each building of a history
// polishes the message widgets it makes as they show.
class BuiltMessagesCounter : public QObject {
 public:
  // A filter on the application object sees the events of the objects in the main thread, so no
  // history needs to be known beforehand. Qt drops the filter when the counter is destroyed.
  BuiltMessagesCounter() { qApp->installEventFilter(this); }

  qsizetype count = 0;

 protected:
  bool eventFilter(QObject*, QEvent* event) override {
    // The event goes to the parent and carries the child. By the time it is polished the child is
    // fully constructed, so the cast sees its real class; when a child is added, its constructor
    // may still be running.
    if (event->type() == QEvent::ChildPolished &&
        dynamic_cast<TextMessageWidget*>(static_cast<QChildEvent*>(event)->child()))
      ++count;
    return false;
  }
};

// A part shown at a size it loses right after has laid out, and made message widgets, for a size
// nobody sees: a room shown for the first time shows its messenger, history and editor at once at
// the size of the tab page, which still follows the room afterwards.
TEST_F(RoomWidgetPeerTest, AFirstShownRoomShowsItsMessengerAtThePageSizeAndLaysItOutOnce) {
  seedThreads();
  startAndLogin();
  stack->mainWindow()->resize(640, 480);
  stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
  // The steps of openRoom are written out here because the recorders have to be installed between
  // the making of the room and its first show.
  room = dynamic_cast<RoomWidgetImpl*>(RoomWidget::createImpl(kTeamRoom, stack->viewContext, stack->mainWidget()));
  ASSERT_NE(room, nullptr);
  TextMessenger* messenger = carousel()->roomMessenger();
  // The order matters: recorders are matched to parts by index below, and index 0, the carousel,
  // is used once more after the resize.
  const struct {
    const char* name;
    QWidget* part;
  } parts[] = {
      {"carousel", carousel()},
      {"history", messenger->textMessagePane()},
      {"editor", messenger->textMessageEditorView()},
  };
  std::vector<SizeRecorder*> recorders;
  for (const auto& part : parts) recorders.push_back(new SizeRecorder(part.part));
  room->setGeometry(stack->mainWidget()->rect());
  room->show();
  nextTurns();

  QTabWidget* tabs = room->mainTabWidget()->tabWidget();
  ASSERT_EQ(tabs->count(), 1);
  EXPECT_EQ(carousel()->geometry(), tabs->contentsRect()) << "one tab: no tab bar, the page fills the tab widget";
  for (size_t i = 0; i < recorders.size(); ++i) {
    SCOPED_TRACE(parts[i].name);
    // The size at the first show is compared with the size after the turns. If they agree and no
    // resize came in between, the part was laid out for one size only.
    EXPECT_EQ(recorders[i]->sizeWhenShown, parts[i].part->size());
    EXPECT_EQ(recorders[i]->resizesWhileVisible, QList<QSize>());
  }
  EXPECT_GT(messenger->textMessagePane()->height(), messenger->textMessageEditorView()->height());

  room->resize(room->width() - 60, room->height() - 40);
  nextTurns();
  EXPECT_EQ(carousel()->geometry(), tabs->contentsRect()) << "the page follows the room";
  // One resize of the room must reach the carousel as one resize, without a passing size in
  // between.
  EXPECT_EQ(recorders[0]->resizesWhileVisible.size(), 1);
}

TEST_F(RoomWidgetPeerTest, WithoutTheRightToWriteTheEditorLeavesAndTheHistoryFillsTheMessenger) {
  seedThreads();
  startAndLogin();
  openRoom();
  TextMessenger* messenger = carousel()->roomMessenger();
  // Kept now, because textMessageEditorView() returns null while the editor is hidden.
  QWidget* editor = messenger->textMessageEditorView();
  ASSERT_NE(editor, nullptr);
  messenger->setTextMessageEditorViewVisible(false);
  EXPECT_EQ(messenger->secondWidget(), nullptr);
  EXPECT_EQ(messenger->textMessageEditorView(), nullptr);
  EXPECT_FALSE(editor->isVisible());
  // The editor leaves the splitter but stays a child of the messenger, which therefore still owns
  // it and can bring the same widget back.
  EXPECT_EQ(editor->parentWidget(), messenger);
  nextTurns();
  // Needs the turns above: the splitter gives the freed space to the history only when it lays out
  // again.
  EXPECT_EQ(messenger->textMessagePane()->height(), messenger->height());
  messenger->setTextMessageEditorViewVisible(true);
  // The same object returns, not a new editor, so pointers taken earlier are still good.
  EXPECT_EQ(messenger->textMessageEditorView(), editor);
  EXPECT_TRUE(editor->isVisible());
}

// The plate over the history's corner shows while someone types and never covers the newest
// message: the history leaves room for it below, so that the newest bubble neither lies under it
// nor moves when it comes and goes, also as messages arrive while the plate shows.
TEST_F(RoomWidgetPeerTest, ThePlateOverTheHistoryCornerShowsWhileSomeoneTypesAndCoversNoMessage) {
  seedThreads();
  startAndLogin();
  openRoom();
  TextMessenger* messenger = carousel()->roomMessenger();
  QWidget* plate = messenger->typingStatusCornerWidget();
  // The checks need the bubbles themselves, so the cast goes to the implementation, which gives
  // access to its stack view.
  auto* history = static_cast<text_message_pane_impl::TextMessagePaneImpl*>(messenger->textMessagePane());
  // The newest bubble in the messenger's coordinates; empty while its widget is not made.
  const auto newestBubble = [&](qint64 id) {
    // The message widgets are direct children of the viewport. The search stays on that level, and
    // the cast below passes over children of other kinds.
    for (QWidget* child : history->stackView()->viewport()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
      auto* widget = dynamic_cast<text_message_widget_impl::TextMessageWidgetImpl*>(child);
      if (widget && widget->textMessageId() == id && widget->isVisible())
        return QRect(widget->bubble()->mapTo(messenger, QPoint(0, 0)), widget->bubble()->size());
    }
    return QRect();
  };
  ASSERT_TRUE(waitFor([&] { return !newestBubble(kLatest).isEmpty(); }));
  // Measured before anyone types, so that the comparison below shows whether the plate moved the
  // bubble when it came.
  const QRect before = newestBubble(kLatest);
  EXPECT_FALSE(plate->isVisible());

  ASSERT_TRUE(peer->sendTypingState(kBob, kTeamRoom, true));
  ASSERT_TRUE(waitFor([&] { return plate->isVisible(); }));
  nextTurns();
  const QRect historyRect = messenger->textMessagePane()->geometry();
  EXPECT_GT(plate->x(), historyRect.left());
  EXPECT_LT(plate->geometry().bottom(), historyRect.bottom());
  // The plate has to be near the bottom edge, not just somewhere inside the history. With the
  // history's bottom at 300 and a plate 20 high, its own bottom must lie from 271 to 299.
  EXPECT_GT(plate->geometry().bottom(), historyRect.bottom() - plate->height() - 10);
  EXPECT_TRUE(messenger->typingStatusPane()->text().contains(QStringLiteral("bob")))
      << messenger->typingStatusPane()->text().toStdString();
  EXPECT_EQ(newestBubble(kLatest), before) << "the newest message stays where it was";
  EXPECT_LT(before.bottom(), plate->geometry().top());

  // bob's messages arrive while the line shows: each newest one ends above it.
  for (int i = 0; i < 3; ++i) {
    const TextMessage posted =
        peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("typed while typing %1, with some more words").arg(i));
    // Typing is announced again after each message, so that the plate is up for the checks
    // whatever the arrival of the message did to it.
    ASSERT_TRUE(peer->sendTypingState(kBob, kTeamRoom, true));
    ASSERT_TRUE(waitFor([&] { return !newestBubble(posted.textMessageId()).isEmpty(); }));
    nextTurns();
    // An ASSERT, since comparing with the place of a hidden plate would prove nothing.
    ASSERT_TRUE(plate->isVisible());
    // Measured anew in each round, because every message posted becomes the newest one and takes
    // the place above the plate.
    const QRect newest = newestBubble(posted.textMessageId());
    EXPECT_FALSE(newest.intersects(plate->geometry())) << i;
    EXPECT_LT(newest.bottom(), plate->geometry().top()) << i;
  }
  writeScreenshot(room.data(), QStringLiteral("room_typing_plate"));
  ASSERT_TRUE(peer->sendTypingState(kBob, kTeamRoom, false));
  EXPECT_TRUE(waitFor([&] { return !plate->isVisible(); }));
}

// Walks one room through a chain of requests and checks the pages after each. A new discussion
// page is there as soon as the request returns, but a page that was left goes on a later turn.
// That is why some checks run turns first and others do not.
TEST_F(RoomWidgetPeerTest, TheCarouselKeepsTheRoomAndAtMostOneDiscussion) {
  seedThreads();
  startAndLogin();
  openRoom();
  EXPECT_EQ(pageParents(), (QList<qint64>{-1}));
  EXPECT_TRUE(carousel()->isRoomMessengerOpened());

  room->openDiscussion(kTop, OpenDiscussionPosition::Bottom);
  EXPECT_EQ(pageParents(), (QList<qint64>{-1, kTop}));
  EXPECT_TRUE(carousel()->isDiscussionOpened());
  // Kept to compare identity: the same parent id alone would not show whether the page had been
  // made again.
  TextMessenger* discussion = carousel()->currentMessenger();
  room->openDiscussion(kTop, OpenDiscussionPosition::Bottom);
  EXPECT_EQ(carousel()->currentMessenger(), discussion) << "the open discussion is reused, no slide";
  EXPECT_EQ(carousel()->count(), 2);

  room->openDiscussion(kOtherTop, OpenDiscussionPosition::Top);
  // The discussion of 10 is replaced by that of 11. Its page is counted out only after these
  // turns.
  nextTurns();
  EXPECT_EQ(pageParents(), (QList<qint64>{-1, kOtherTop}));

  // The top message of the open discussion keeps it; another main-thread message goes back.
  room->scrollToTextMessage(kOtherTop);
  EXPECT_EQ(currentParent(), kOtherTop);
  room->scrollToTextMessage(kLatest);
  nextTurns();
  EXPECT_EQ(pageParents(), (QList<qint64>{-1})) << "the discussion page goes once the room is current";

  // A comment opens its discussion.
  room->scrollToTextMessage(kComment);
  EXPECT_EQ(pageParents(), (QList<qint64>{-1, kTop}));
  // Message 12 is in the main thread, so a request to edit it leaves the discussion just as a
  // request to scroll to it does.
  room->editTextMessage(kLatest);
  nextTurns();
  EXPECT_EQ(pageParents(), (QList<qint64>{-1}));

  // A discussion left a moment ago is not in the way of the next one.
  room->openDiscussion(kTop, OpenDiscussionPosition::Bottom);
  room->scrollToTextMessage(kLatest);
  // No turns are run since the room was asked for, so the page of the discussion under 10 may
  // still be waiting to be removed when this one opens.
  room->openDiscussion(kOtherTop, OpenDiscussionPosition::Bottom);
  EXPECT_EQ(currentParent(), kOtherTop);
  nextTurns();
  EXPECT_EQ(pageParents(), (QList<qint64>{-1, kOtherTop}));
  // Back to the room first, so that the check of the unknown id starts from a single page.
  room->scrollToTextMessage(kLatest);
  nextTurns();

  // An unknown id changes nothing.
  room->scrollToTextMessage(999);
  EXPECT_EQ(pageParents(), (QList<qint64>{-1}));
}

// The cases pin an order of choice. A discussion that is open and has an unread comment stays.
// Otherwise an unread message of the main thread leads to the room's messenger. With unread
// comments only, the discussion of the oldest one opens: of 22 and 20 that is 20, whose parent is
// 10.
TEST_F(RoomWidgetPeerTest, TheFirstUnreadRequestChoosesTheMessengerAsTheUserExpects) {
  struct Case {
    const char* name;
    QList<qint64> unread;
    // Uses the same -1 that the room's messenger reports as its parent, so the field also serves
    // as the expected value before the request.
    qint64 openDiscussionFirst;  // -1: the room messenger is current
    qint64 expectedParent;
  };
  const QList<Case> cases = {
      {"only comments: the discussion of the oldest opens", {kOtherComment, kComment}, -1, kTop},
      {"a main-thread message wins over older comments", {kComment, kLatest}, -1, -1},
      {"an open discussion with unread comments keeps the user", {kLaterComment, kLatest}, kTop, kTop},
      {"an open discussion without unread goes back to the room", {kLatest, kOtherComment}, kTop, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases seed the same ids with other unread marks, and seeding has to come before the
    // login. Each case therefore gets a new peer and a new stack, and the accounts and rooms are
    // added again.
    peer.reset();
    stack.reset();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->store().addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    seedThreads(c.unread);
    startAndLogin();
    openRoom();
    if (c.openDiscussionFirst != -1) room->openDiscussion(c.openDiscussionFirst, OpenDiscussionPosition::Unchanged);
    // Sent through the shared view context, which requests for other rooms pass through too, so
    // the room has to compare the room id itself.
    stack->viewContext->showFirstUnreadTextMessagesInRoom(kSideRoom);
    nextTurns();
    EXPECT_EQ(currentParent(), c.openDiscussionFirst) << "a request for another room changes nothing";
    room->scrollToFirstUnreadTextMessage();
    nextTurns();
    EXPECT_EQ(currentParent(), c.expectedParent);
    // The room must be gone before the next round resets the stack it was made with.
    delete room.data();
    nextTurns();
  }
}

// A reply request goes out through the view context and does not name a messenger. Each messenger
// decides by the message: the room's takes those of the main thread, a discussion takes its top
// message and the comments under it. The others leave its quote as it was.
TEST_F(RoomWidgetPeerTest, ARepliedMessageIsQuotedByTheMessengerItBelongsTo) {
  seedThreads();
  startAndLogin();
  openRoom();
  TextMessenger* roomMessenger = carousel()->roomMessenger();
  stack->viewContext->startReplyToTextMessage(kComment);
  EXPECT_EQ(quoteOf(roomMessenger), -1) << "a comment is not quoted in the room's messenger";
  stack->viewContext->startReplyToTextMessage(kLatest);
  EXPECT_EQ(quoteOf(roomMessenger), kLatest);

  room->openDiscussion(kTop, OpenDiscussionPosition::Bottom);
  TextMessenger* discussion = carousel()->currentMessenger();
  stack->viewContext->startReplyToTextMessage(kOtherTop);
  EXPECT_EQ(quoteOf(discussion), -1);
  stack->viewContext->startReplyToTextMessage(kTop);
  EXPECT_EQ(quoteOf(discussion), kTop) << "the discussion's own top message";
  // The editor already quotes message 10 here, so this also shows that a new reply replaces the
  // earlier quote.
  stack->viewContext->startReplyToTextMessage(kLaterComment);
  EXPECT_EQ(quoteOf(discussion), kLaterComment);
}

TEST_F(RoomWidgetPeerTest, DeletingTheTopMessageOfTheOpenDiscussionLeavesIt) {
  seedThreads();
  startAndLogin();
  openRoom();
  room->openDiscussion(kTop, OpenDiscussionPosition::Bottom);
  ASSERT_TRUE(peer->deleteTextMessage(kOtherTop));
  // Waits until the deletion has reached the local data. Without this the next check could pass
  // simply because nothing had arrived yet.
  ASSERT_TRUE(waitFor([&] { return stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(kOtherTop).isNull(); }));
  EXPECT_EQ(currentParent(), kTop) << "another message leaves the discussion open";
  ASSERT_TRUE(peer->deleteTextMessage(kTop));
  // Waits for the outcome itself, as the way back to the room follows the deletion without any
  // further request from the user.
  ASSERT_TRUE(waitFor([&] { return carousel()->isRoomMessengerOpened(); }));
  nextTurns();
  EXPECT_EQ(pageParents(), (QList<qint64>{-1}));
}

// A company's synchronisation deletes users a share at a time, one event each: the open room's
// history goes back to the room messenger and is built anew once for all of them, not once a user.
TEST_F(RoomWidgetPeerTest, UsersDeletedTogetherResetTheHistoryOnceOnTheNextTurn) {
  seedThreads();
  startAndLogin();
  openRoom();
  UserEngine* users = stack->engine()->userEngine();
  constexpr qint64 kFirstLeaver = 7000;
  constexpr int kLeavers = 300;
  // The users are put straight into the local engine, without the peer, so that they can be
  // deleted below within a single turn.
  for (qint64 userId = kFirstLeaver; userId < kFirstLeaver + kLeavers; ++userId)
    users->createUser(User(userId, QStringLiteral("leaver%1").arg(userId), QString(), UserStatus::Active, false,
                           UserProperties(), 1000, 1000));
  // The open discussion makes the reset visible: it is still open until the reset happens and
  // closed afterwards.
  room->openDiscussion(kTop, OpenDiscussionPosition::Bottom);
  nextTurns();
  ASSERT_TRUE(carousel()->isDiscussionOpened());
  const auto shownMessages = [&] {
    return carousel()->roomMessenger()->findChildren<text_message_widget_impl::TextMessageBubble*>().size();
  };
  // Created only now, so that the message widgets made for the room and the discussion above are
  // not counted.
  const BuiltMessagesCounter built;

  // The event loop does not run inside this loop. The room hears of 300 deletions before its next
  // turn comes.
  for (qint64 userId = kFirstLeaver; userId < kFirstLeaver + kLeavers; ++userId) users->deleteUserByUserId(userId);
  EXPECT_TRUE(carousel()->isDiscussionOpened()) << "not yet: once, on the next turn";
  nextTurns();

  EXPECT_TRUE(carousel()->isRoomMessengerOpened());
  // The turns above did the reset. These let the page of the discussion go before the pages are
  // counted.
  nextTurns();
  EXPECT_EQ(pageParents(), (QList<qint64>{-1}));
  EXPECT_GT(shownMessages(), 0);
  // The limit grows with the messages shown, with some room for widgets made more than once. With
  // three bubbles it is 6, while a rebuild for each user would make about 900.
  EXPECT_LE(built.count, 2 * shownMessages()) << "the history built once, not once for each of " << kLeavers;
}

// A room of the profile in the other tab is out of sight: when its discussion closes there, because
// its top message was deleted, the keyboard stays in the tab the user sees.
TEST_F(RoomWidgetPeerTest, ADiscussionClosingInAHiddenTabLeavesTheKeyboardInTheTabShown) {
  seedThreads();
  startAndLogin();
  auto* tabs = new QTabWidget(stack->mainWidget());
  tabs->setGeometry(stack->mainWidget()->rect());
  auto* otherTab = new QWidget;
  auto* otherField = new QLineEdit(otherTab);
  // Created without a parent; addTab gives the page to the tab widget, which then owns it.
  auto* roomTab = new QWidget;
  tabs->addTab(otherTab, QStringLiteral("bob"));
  tabs->addTab(roomTab, QStringLiteral("alice"));
  tabs->setCurrentWidget(roomTab);
  tabs->show();
  nextTurns();
  // The room is put into the tab page instead of the main widget, so that switching tabs hides it.
  openRoom(kTeamRoom, roomTab);
  room->openDiscussion(kTop, OpenDiscussionPosition::Bottom);
  nextTurns();

  tabs->setCurrentWidget(otherTab);
  otherField->setFocus();
  // The starting point has to be certain: if the keyboard were not in the field now, the check
  // after the deletion would mean nothing.
  ASSERT_EQ(QApplication::focusWidget(), otherField);
  ASSERT_TRUE(peer->deleteTextMessage(kTop));
  ASSERT_TRUE(waitFor([&] { return carousel()->isRoomMessengerOpened(); }));
  nextTurns();
  EXPECT_EQ(QApplication::focusWidget(), otherField);
  // No widget is named, so QTest finds the receiver itself. This shows where a user's typing would
  // go.
  QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("typed"));
  EXPECT_EQ(otherField->text(), QStringLiteral("typed"));
  // The room is a child of the tab page and would go with the tabs. Deleting it first takes it
  // down while its host is whole.
  delete room.data();
  delete tabs;
}

// Sends three requests in which several wishes are set at once and checks which one wins: the
// discussion over the edit, the attachment over the edit, and the edit only when it stands alone.
TEST_F(RoomWidgetPeerTest, AfterShowOpensScrollsOrEditsAsTheSpecAsks) {
  seedThreads();
  startAndLogin();
  openRoom();
  ShowRoomWidgetSpec discussion(kTeamRoom);
  discussion.m_textMessageIdToScrollTo = kTop;
  discussion.m_isOpenDiscussionIfPossibleRequired = true;
  // Set on purpose along with the request for the discussion, to show that the edit is dropped.
  discussion.m_isTextMessageEditRequired = true;
  room->onAfterShow(discussion);
  EXPECT_EQ(currentParent(), kTop);
  auto* discussionEditor = carousel()->currentMessenger()->findChild<TextMessageEditorViewImpl*>();
  EXPECT_EQ(discussionEditor->editingTextMessageId(), -1) << "opening a discussion never edits";

  ShowRoomWidgetSpec attachment(kTeamRoom);
  attachment.m_textMessageIdToScrollTo = kLatest;
  // No attachment with this id is seeded. The message id alone settles that the room's messenger
  // comes to the front.
  attachment.m_attachmentIdToScrollTo = 77;
  attachment.m_isTextMessageEditRequired = true;
  room->onAfterShow(attachment);
  nextTurns();
  EXPECT_EQ(currentParent(), -1);
  // This editor is used again below. The room's messenger stays in the carousel, so the pointer
  // remains good.
  auto* roomEditor = carousel()->roomMessenger()->findChild<TextMessageEditorViewImpl*>();
  EXPECT_EQ(roomEditor->editingTextMessageId(), -1) << "a request for an attachment never starts editing";

  // Editing is for one's own messages: alice writes one and the request asks to edit it.
  const TextMessage own = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("mine"));
  // The room can edit only a message it finds in the local data, so the request waits until
  // alice's stack has received it.
  ASSERT_TRUE(waitFor([&] { return !stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(own.textMessageId()).isNull(); }));
  ShowRoomWidgetSpec edit(kTeamRoom);
  edit.m_textMessageIdToScrollTo = own.textMessageId();
  edit.m_isTextMessageEditRequired = true;
  room->onAfterShow(edit);
  nextTurns();
  EXPECT_EQ(roomEditor->editingTextMessageId(), own.textMessageId());
}

// The keyboard given to the room, as a layout gives it when it shows the room and as a window
// closed over the room hands it back, reaches the editor of the page the user sees, so that what
// is typed next is written there: not the tab bar the room hides while it has a single tab, nor
// the history. A shared screen brought to the front has it while it is in front.
TEST_F(RoomWidgetPeerTest, TheKeyboardGivenToTheRoomReachesTheEditorOfThePageShown) {
  seedThreads();
  startAndLogin();
  QList<CountingRemoteScreenPane*> panes;
  RoomWidgetSlots::instance().remoteScreenPane = [&](qint64, qint64 publisher, ViewContext*,
                                                      QWidget* parent) -> RemoteScreenPane* {
    panes << new CountingRemoteScreenPane(publisher, parent);
    return panes.last();
  };
  // A place for the keyboard outside the room. Without it the focus could already be in the editor
  // and the check would pass with nothing done.
  QLineEdit elsewhere(stack->mainWindow());
  elsewhere.show();
  const auto show = [&] {
    elsewhere.setFocus();
    room->onAfterShow(ShowRoomWidgetSpec(kTeamRoom));
    nextTurns();
  };
  const auto closeAWindowOverTheRoom = [&] {
    // Lets Escape through to the overlay, as a call window's buttons do.
    auto* content = new QWidget;
    content->setFocusPolicy(Qt::StrongFocus);
    ToolWidget::popup(content, room, ToolWidgetKey());
    nextTurns();
    // The window must have taken the keyboard. Otherwise Escape would not go to it, and nothing
    // would be handed back when it closes.
    EXPECT_EQ(QApplication::focusWidget(), content);
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    nextTurns();
    EXPECT_TRUE(room->findChildren<ToolWidget*>().isEmpty()) << "Escape closes the window";
  };
  // Runs turns inside the condition, because a tab comes or goes only after the event has arrived
  // and later turns have run.
  const auto tabCountBecomes = [&](int count) {
    return waitFor([&] {
      nextTurns();
      return room->mainTabWidget()->tabWidget()->count() == count;
    });
  };
  struct Case {
    const char* what;
    // The messenger whose editor, or whose history where the user may not write, must have the keys.
    std::function<TextMessenger*()> act;
    // False for the cases that take the editor away. The keyboard is then expected in the history.
    bool mayWrite = true;
  };
  // The functions refer to the room member and not to a certain room, so they work on the one that
  // the loop opens just before it calls them.
  const Case cases[] = {
      {"the room is shown",
       [&] {
         show();
         return carousel()->roomMessenger();
       }},
      {"the room is shown while a discussion is open",
       [&] {
         room->openDiscussion(kTop, OpenDiscussionPosition::Bottom);
         nextTurns();
         show();
         return carousel()->currentMessenger();
       }},
      {"the room is shown after the discussion was left",
       [&] {
         room->openDiscussion(kTop, OpenDiscussionPosition::Bottom);
         nextTurns();
         // Leaves by the carousel's own step back, the way a user does, and not by a request for a
         // message.
         carousel()->slideBackward();
         nextTurns();
         show();
         return carousel()->roomMessenger();
       }},
      {"a window over the room just shown is closed with Escape",
       [&] {
         show();
         closeAWindowOverTheRoom();
         return carousel()->roomMessenger();
       }},
      {"a window over the open discussion just shown is closed with Escape",
       [&] {
         room->openDiscussion(kOtherTop, OpenDiscussionPosition::Top);
         nextTurns();
         show();
         closeAWindowOverTheRoom();
         return carousel()->currentMessenger();
       }},
      {"a screen shared in the room came to the front and went",
       [&] {
         peer->sendToUser(kAlice, ScreenVideoFrameEvent(kTeamRoom, kBob, QByteArray("frame")));
         EXPECT_TRUE(tabCountBecomes(2));
         // Shown twice in this case: here the shared screen is in front and gets the keyboard,
         // later the tab has gone and the messenger gets it.
         show();
         EXPECT_TRUE(!panes.isEmpty() && QApplication::focusWidget() == panes.last()) << "the screen in front";
         peer->sendToUser(kAlice, ScreenSharingFinishedEvent(kTeamRoom, kBob));
         EXPECT_TRUE(tabCountBecomes(1));
         show();
         return carousel()->roomMessenger();
       }},
      {"the room is shown where the user may not write",
       [&] {
         // The editor is removed before the room is shown, so that the choice of who gets the
         // keyboard is made without it.
         carousel()->roomMessenger()->setTextMessageEditorViewVisible(false);
         show();
         return carousel()->roomMessenger();
       },
       false},
      {"a window over the room where the user may not write is closed with Escape",
       [&] {
         carousel()->roomMessenger()->setTextMessageEditorViewVisible(false);
         show();
         closeAWindowOverTheRoom();
         return carousel()->roomMessenger();
       },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    openRoom();
    TextMessenger* messenger = c.act();
    ASSERT_NE(messenger, nullptr);
    QWidget* focus = QApplication::focusWidget();
    if (!c.mayWrite) {
      QWidget* history = messenger->textMessagePane();
      EXPECT_TRUE(focus && (focus == history || history->isAncestorOf(focus)))
          << (focus ? focus->metaObject()->className() : "no focus");
      delete room.data();
      nextTurns();
      continue;
    }
    TextMessageEditor* editor =
        static_cast<TextMessageEditorViewImpl*>(messenger->textMessageEditorView())->editor();
    // The part that holds the focus may be a child inside the editor, so the editor's descendants
    // count as well.
    EXPECT_TRUE(focus && (focus == editor || editor->isAncestorOf(focus)))
        << (focus ? focus->metaObject()->className() : "no focus");
    // Emptied first, so that the text compared below is only what was typed here.
    editor->clear();
    // Into the window, which hands the keys to its focus.
    QTest::keyClicks(static_cast<QWidget*>(nullptr), QStringLiteral("typed"));
    EXPECT_EQ(editor->text(), QStringLiteral("typed"));
    delete room.data();
    nextTurns();
  }
}

TEST_F(RoomWidgetPeerTest, TheSideBarSlotIsFilledWhileWantedAndAllowedAndKeepsItsWidth) {
  seedThreads();
  startAndLogin();
  // Counts how often the slot was asked: once at the opening and once when the side bar is turned
  // on again. A higher number would mean that it was rebuilt without need.
  int made = 0;
  RoomWidgetSlots::instance().roomSidebar = [&](qint64, ViewContext*, QWidget* parent) -> QWidget* {
    ++made;
    return new QWidget(parent);
  };
  openRoom();
  ASSERT_NE(room->roomSidebar(), nullptr);
  EXPECT_EQ(room->splitter()->secondWidget(), room->roomSidebar());
  nextTurns();
  // The stored width is in dip and the widget's is in logical pixels, hence the conversion. It
  // keeps the check right on screens with other scales.
  EXPECT_EQ(room->roomSidebar()->width(), DpiInfo(room).dipToLogicalX(180)) << "nothing stored: 180 dip";
  room->resize(room->width() + 100, room->height());
  nextTurns();
  EXPECT_EQ(room->roomSidebar()->width(), DpiInfo(room).dipToLogicalX(180)) << "the main pane takes the change";

  // The user drags the seam: the new width is the room's own.
  splitter_test::dragSeam(room->splitter(), QPoint(room->roomSidebar()->width() - 250, 0));
  nextTurns();
  // The drag is the present width minus 250. From 180 that is -70, so the seam moves 70 to the
  // left and the side bar, which lies right of it, ends at 250.
  ASSERT_EQ(room->roomSidebar()->width(), 250);
  EXPECT_EQ(MainWidgetUiConfig::getFrom(view_util_test::testProfile()).roomWidgetPrefs(kTeamRoom).roomSidebarWidthInDip(),
            DpiInfo(room).logicalToDipX(250));
  // The drag in the team room must leave the other room at its default width.
  EXPECT_EQ(MainWidgetUiConfig::getFrom(view_util_test::testProfile()).roomWidgetPrefs(kSideRoom).roomSidebarWidthInDip(), 180);

  storeSidebarPrefs(false, 250);
  EXPECT_EQ(room->roomSidebar(), nullptr) << "turned off: gone at the profile update";
  EXPECT_EQ(room->splitter()->secondWidget(), nullptr);
  storeSidebarPrefs(true, 250);
  // Turning the side bar on again asks the slot for a new widget; the first one was not kept in
  // hiding.
  ASSERT_NE(room->roomSidebar(), nullptr);
  EXPECT_EQ(made, 2);
  // Deleted before the member is pointed at another room below, which would lose the only pointer
  // this test has to it.
  delete room.data();

  // Inside the carousel layout the side bar is a page of its own, never a pane.
  CarouselWidget layout(stack->mainWidget());
  layout.setGeometry(stack->mainWidget()->rect());
  layout.show();
  // The carousel is passed as the parent from the start, so the room can recognise the layout it
  // stands in.
  room = static_cast<RoomWidgetImpl*>(RoomWidget::createImpl(kTeamRoom, stack->viewContext, &layout));
  layout.addWidget(room);
  // The profile still wants the side bar, as stored above, and the slot is still filled. So it is
  // the layout alone that keeps the side bar out.
  room->updateRoomSidebarVisibility();
  EXPECT_EQ(room->roomSidebar(), nullptr);
  EXPECT_EQ(made, 2);
  // The carousel is a local object, so the room goes before it does.
  delete room.data();
}

TEST_F(RoomWidgetPeerTest, AScreenSharedInTheRoomGetsATabFromItsFirstFrameUntilTheSharingEnds) {
  seedThreads();
  startAndLogin();
  QList<CountingRemoteScreenPane*> panes;
  RoomWidgetSlots::instance().remoteScreenPane = [&](qint64, qint64 publisher, ViewContext* viewContext,
                                                      QWidget* parent) -> RemoteScreenPane* {
    auto* pane = new CountingRemoteScreenPane(publisher, parent);
    // Like a real pane, it takes the later frames from the network itself.
    QObject::connect(viewContext->network(), &Network::networkMessage, pane, [pane](const NetworkMessage& message) {
      // Other messages also pass on the network. Without this test the event that ends the sharing
      // would raise the count too.
      if (message.type().value() == NetworkMessageType::ScreenVideoFrameEvent) pane->onNetworkMessage(message);
    });
    panes << pane;
    return pane;
  };
  openRoom();
  MainTabWidget* tabs = room->mainTabWidget();
  EXPECT_EQ(tabs->tabWidget()->count(), 1);
  EXPECT_FALSE(tabs->tabWidget()->tabBar()->isVisible()) << "one tab: no tab bar";

  // The frame of the other room is sent first. By the time the tab for the second frame is there,
  // this one has been handled, so a single pane proves that it was ignored.
  peer->sendToUser(kAlice, ScreenVideoFrameEvent(kSideRoom, kBob, QByteArray("frame")));
  peer->sendToUser(kAlice, ScreenVideoFrameEvent(kTeamRoom, kBob, QByteArray("frame 1")));
  ASSERT_TRUE(waitFor([&] { return tabs->tabWidget()->count() == 2; }));
  ASSERT_EQ(panes.size(), 1) << "a frame of another room makes no tab";
  EXPECT_EQ(tabs->tabWidget()->currentWidget(), panes.first());
  EXPECT_TRUE(tabs->tabWidget()->tabBar()->isVisible());
  EXPECT_EQ(tabs->tabWidget()->tabText(1), QStringLiteral("bob's Screen"));
  // The pane exists only because of this frame and starts listening to the network too late for
  // it, so the tab widget has to hand it over. Exactly 1 also means that it is not given twice.
  EXPECT_EQ(panes.first()->messages, 1) << "the first frame is shown too";

  // Undock buttons: the current tab's in the highlighted-text colour.
  auto* currentButton = qobject_cast<MButton*>(tabs->tabWidget()->tabBar()->tabButton(1, QTabBar::RightSide));
  auto* otherButton = qobject_cast<MButton*>(tabs->tabWidget()->tabBar()->tabButton(0, QTabBar::RightSide));
  ASSERT_NE(currentButton, nullptr);
  ASSERT_NE(otherButton, nullptr) << "the carousel's tab has one too";
  // Taken from the palette, not written as a colour, so the check holds for whatever colours the
  // look uses.
  const QColor highlighted = MPalette::instance(currentButton)->qpalette().color(QPalette::HighlightedText);
  EXPECT_EQ(currentButton->style()->textColor(currentButton), highlighted);
  EXPECT_NE(otherButton->style()->textColor(otherButton), highlighted);
  nextTurns();
  writeScreenshot(room.data(), QStringLiteral("room_remote_screen_tab"));

  peer->sendToUser(kAlice, ScreenVideoFrameEvent(kTeamRoom, kBob, QByteArray("frame 2")));
  ASSERT_TRUE(waitFor([&] { return panes.first()->messages == 2; }));
  EXPECT_EQ(tabs->tabWidget()->count(), 2) << "later frames go to the pane itself";

  // Alice shares nothing here, so the end of her sharing fits no pane. Bob's, sent next, is the
  // one that removes the tab.
  peer->sendToUser(kAlice, ScreenSharingFinishedEvent(kTeamRoom, kAlice));
  peer->sendToUser(kAlice, ScreenSharingFinishedEvent(kTeamRoom, kBob));
  ASSERT_TRUE(waitFor([&] {
    nextTurns();
    return tabs->tabWidget()->count() == 1;
  }));
  EXPECT_TRUE(tabs->remoteScreenPanes().isEmpty());
}

TEST_F(RoomWidgetPeerTest, TheRealScreenPaneComesOnlyForAMemberAndGoesWithTheSharingOrItsSilence) {
  seedThreads();
  startAndLogin();
  // Stands in for the real clock while it is in scope, so that the 15 seconds of silence pass
  // without waiting.
  ManualUtcClock clock;
  RoomWidgetSlots::instance().remoteScreenPane = &RemoteScreenPane::createImpl;
  openRoom();
  MainTabWidget* tabs = room->mainTabWidget();
  const auto tabCountBecomes = [&](int count) {
    return waitFor([&] {
      nextTurns();
      return tabs->tabWidget()->count() == count;
    });
  };

  // Carol is no member of the room: her frame, which comes first, makes no tab.
  peer->sendToUser(kAlice, ScreenVideoFrameEvent(kTeamRoom, kCarol, QByteArray("frame")));
  peer->sendToUser(kAlice, ScreenVideoFrameEvent(kTeamRoom, kBob, QByteArray("frame")));
  ASSERT_TRUE(tabCountBecomes(2));
  ASSERT_EQ(tabs->remoteScreenPanes().size(), 1);
  EXPECT_EQ(tabs->remoteScreenPanes().first()->screenPublisherUserId(), kBob);
  // Asks for the class by name through Qt's meta-object, which needs no header of the
  // implementation here.
  EXPECT_TRUE(tabs->remoteScreenPanes().first()->inherits("screen_sharer_impl::RemoteScreenPaneImpl"));
  peer->sendToUser(kAlice, ScreenSharingFinishedEvent(kTeamRoom, kBob));
  ASSERT_TRUE(tabCountBecomes(1));

  // Shared again, then silent for 15 s.
  peer->sendToUser(kAlice, ScreenVideoFrameEvent(kTeamRoom, kBob, QByteArray("frame")));
  ASSERT_TRUE(tabCountBecomes(2));
  // The division rounds down and the extra step takes the clock past the limit. With an interval
  // of 400 ms, 37 + 1 = 38 steps make 15200 ms.
  for (int step = 0; step < 15000 / GreenTimerContext::kMasterIntervalMillis + 1; ++step) {
    clock.advance(GreenTimerContext::kMasterIntervalMillis);
    // The timers are served by hand after each small advance, as they would be in normal running,
    // instead of once after a single large jump.
    GreenTimerContext::instanceForCurrentThread()->onService();
  }
  ASSERT_TRUE(tabCountBecomes(1));
  EXPECT_TRUE(tabs->remoteScreenPanes().isEmpty());
}

TEST_F(RoomWidgetPeerTest, HidingTheRoomInTheSplitLayoutRecordsWhereTheUserWas) {
  seedThreads();
  startAndLogin();
  // The signal asks a question: the receiver writes the answer through the pointer before the emit
  // returns. Here it says that the split layout is in use.
  QObject::connect(stack->viewContext, &ViewContext::uiSchemeTypeRequested, stack->viewContext,
                   [](UiSchemeType* out) { *out = UiSchemeType::Split; });
  openRoom();
  NavigationHistory* history = stack->model()->navigationHistory();
  // Opening the room may already have left entries, so only the growth caused by hiding is
  // checked.
  const int before = history->size();
  room->hide();
  ASSERT_EQ(history->size(), before + 1);
  EXPECT_EQ(history->entries().last().roomId, kTeamRoom);
  // The history uses 0 for the main thread, as messages do, and not the -1 that a messenger
  // reports.
  EXPECT_EQ(history->entries().last().parentTextMessageId, 0);
  EXPECT_NE(history->entries().last().textMessageId, -1);
}


// Stands for the system's default applications: records the local files it is asked to open.
class SystemOpenRecorder : public QObject {
  Q_OBJECT

 public:
  QStringList opened;

 public slots:
  // Qt calls this slot by its name, so the class needs Q_OBJECT, and the moc file is included at
  // the end of this source.
  void open(const QUrl& url) { opened.append(url.toLocalFile()); }
};

// Sends finished downloads to the room and watches two ways out: the recorder in place of the
// system, and the windows over the main window. The kinds are one unknown to the viewer, a
// picture, an executable and an attachment of another room.
TEST_F(RoomWidgetPeerTest, OpeningAnAttachmentFileChoosesHowByTheKindOfFile) {
  seedThreads();
  seed(30, kBob, history_pane_test::localMorning(0, 9), QStringLiteral("elsewhere"), false, kSideRoom);
  // A real picture, since the viewer has to decode it, while the other files need only a name and
  // a few bytes.
  const QByteArray pictureBytes = plain_pictures::pngOf(QSize(64, 48), Qt::darkCyan);
  const Attachment picture = peer->seedAttachment(kTop, "picture.png", pictureBytes);
  const Attachment notes = peer->seedAttachment(kTop, "notes.xyz", QByteArray("notes"));
  const Attachment script = peer->seedAttachment(kTop, "run <me>.sh", QByteArray("#!/bin/sh\n"));
  const Attachment elsewhere = peer->seedAttachment(30, "other.xyz", QByteArray("other"));
  startAndLogin();
  openRoom();
  // The room looks an attachment up in the local data, so the requests have to wait until these
  // are loaded.
  ASSERT_TRUE(waitUntil([&] {
    return !stack->engine()->attachmentEngine()->findAttachmentByAttachmentId(elsewhere.attachmentId()).isNull();
  }));

  QTemporaryDir dir;
  // Writes a file into the temporary folder and returns its full path. The QFile closes as the
  // function returns, so the content is on disk before anyone opens it.
  auto file = [&](const QString& name, const QByteArray& bytes, bool executable = false) {
    QFile out(dir.filePath(name));
    EXPECT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    if (executable) out.setPermissions(out.permissions() | QFileDevice::ExeOwner);
    return out.fileName();
  };
  SystemOpenRecorder system;
  QDesktopServices::setUrlHandler("file", &system, "open");
  // Declared after the recorder and so run before the recorder is destroyed: Qt is never left with
  // a handler that points to a dead object, even if an ASSERT ends the test early.
  const auto restore = qScopeGuard([] { QDesktopServices::unsetUrlHandler("file"); });
  auto open = [&](const Attachment& attachment, const QString& path) {
    // The task is already marked as completed, so the request is about opening the file and not
    // about fetching it.
    stack->viewContext->openAttachmentFile(
        AttachmentDownloadTask(attachment.attachmentId(), path, AttachmentDownloadTaskState::Completed));
    nextTurns();
  };

  // A kind the viewer does not know goes to the system.
  const QString notesPath = file("notes.xyz", "notes");
  open(notes, notesPath);
  EXPECT_EQ(system.opened, QStringList{notesPath});
  // Another room's attachment is that room's business.
  open(elsewhere, file("other.xyz", "other"));
  EXPECT_EQ(system.opened.size(), 1);

  // A picture opens in one viewer over the window, however often it is asked for.
  const QString picturePath = file("picture.png", pictureBytes);
  open(picture, picturePath);
  open(picture, picturePath);
  const auto tools = stack->mainWindow()->findChildren<ToolWidget*>();
  // Two requests for the same picture have to leave one window.
  ASSERT_EQ(tools.size(), 1);
  EXPECT_NE(tools.first()->findChild<FileViewer*>(), nullptr);
  writeScreenshot(stack->mainWindow(), "attachment_picture_opened");

  // An executable asks first; the question names the file without its folder, markup shown as
  // written; cancelling opens nothing.
  const QString scriptPath = file("run <me>.sh", "#!/bin/sh\n", true);
  open(script, scriptPath);
  auto* box = stack->mainWindow()->findChild<room_widget_impl::RunExecutableConfirmationBox*>();
  ASSERT_NE(box, nullptr);
  // The box may build its text from either kind of label, so both are collected before the search.
  const QStringList texts = [&] {
    QStringList all;
    for (QLabel* label : box->findChildren<QLabel*>()) all << label->text();
    for (MLabel* label : box->findChildren<MLabel*>()) all << label->text();
    return all;
  }();
  // The label's text is markup, so the angle brackets of the file name must be escaped. Unescaped,
  // the part in brackets would be taken for a tag and not shown.
  EXPECT_TRUE(texts.join('\n').contains("run &lt;me&gt;.sh")) << texts.join('\n').toStdString();
  EXPECT_FALSE(texts.join('\n').contains(dir.path()));
  box->cancelAction()->trigger();
  nextTurns();
  EXPECT_EQ(system.opened.size(), 1);
  open(script, scriptPath);
  // The cancelled box may still be waiting for its deletion, so the last one found is taken, not
  // the first.
  box = stack->mainWindow()->findChildren<room_widget_impl::RunExecutableConfirmationBox*>().last();
  box->yesAction()->trigger();
  nextTurns();
  EXPECT_EQ(system.opened.last(), scriptPath);

  // A request for an attachment missing from the local data opens nothing and says why.
  LogCapture log;
  // No attachment has this id, while the path is that of a real file. The refusal therefore comes
  // from the missing attachment and not from the file.
  stack->viewContext->openAttachmentFile(AttachmentDownloadTask(987654, notesPath, AttachmentDownloadTaskState::Completed));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "987654"));
}

TEST(VideoViewDialogTest, TheBackKeyClosesAndDeletesTheDialog) {
  auto* viewer = FileViewer::createInstance(QImage(8, 8, QImage::Format_RGB32), "Picture", nullptr);
  // The dialog deletes itself when it is closed. The QPointer turns null then, which is what the
  // test checks at the end.
  QPointer<room_widget_impl::VideoViewDialog> dialog = new room_widget_impl::VideoViewDialog(viewer);
  dialog->show();
  // Only the release of the key is sent, so the dialog must close on the release and not wait for
  // a press.
  QTest::keyRelease(dialog.data(), Qt::Key_Back);
  nextTurns();
  // Running the event loop by hand may leave deferred deletions waiting, so they are sent
  // explicitly before the check.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull());
}

}  // namespace
}  // namespace room_widget_test

#include "RoomWidgetPeerTest.moc"
