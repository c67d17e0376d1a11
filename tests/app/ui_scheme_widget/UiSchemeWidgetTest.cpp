// The room layouts over a profile stack logged in to the protocol peer: which room each shows for
// a request or the remembered current room, what the view context's questions answer, the stored
// navigation pane width, the room windows of the split layout with their remembered list and
// geometry, and the pages of the carousel.
#include <gtest/gtest.h>

#include <QKeyEvent>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "UiSchemeWidgetTestSupport.h"
#include "ViewContextFixture.h"
#include "app/ui_scheme_widget/UiSchemeWidget.h"
#include "app/ui_scheme_widget/impl/CarouselUiSchemeWidget.h"
#include "app/ui_scheme_widget/impl/DamagedRoomPage.h"
#include "app/ui_scheme_widget/impl/SingleUiSchemeWidget.h"
#include "app/ui_scheme_widget/impl/SplitUiSchemeWidget.h"
#include "core/prime/DataLayerException.h"
#include "engine/RoomEngine.h"
#include "look/DpiInfo.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "tests/widgets/splitter_widget/SeamDrag.h"
#include "view_util/MainWidgetUiConfig.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/ui_prefs/UiPrefs.h"

namespace ui_scheme_widget_test {
namespace {

using ui_scheme_widget_impl::CarouselUiSchemeWidget;
using ui_scheme_widget_impl::DamagedRoomPage;
using ui_scheme_widget_impl::RoomWindow;
using ui_scheme_widget_impl::SingleUiSchemeWidget;
using ui_scheme_widget_impl::SplitUiSchemeWidget;
using view_util_test::nextTurns;
using view_util_test::testProfile;
using view_util_test::ViewContextStack;

// Only alice is a member of this room, while the other two are shared with bob.
constexpr qint64 kThirdRoom = 603;

// Reads the profile's config anew on each call, so an expectation sees what the layout has saved
// by then and not an earlier copy.
MainWidgetUiConfig storedUi() { return MainWidgetUiConfig::getFrom(testProfile()); }

// Changes one value and saves the section with the rest as it was. Layouts react to the save in a
// later turn, so tests call nextTurns() before they look at the result.
void storeUi(const std::function<void(MainWidgetUiConfig&)>& change) {
  MainWidgetUiConfig config = storedUi();
  change(config);
  config.saveTo(testProfile());
}

// The bare show request of a room and one that names a message to scroll to with all flags.
ShowRoomWidgetSpec fullRoomToShow(qint64 roomId) {
  ShowRoomWidgetSpec roomToShow(roomId);
  roomToShow.m_textMessageIdToScrollTo = 9001;
  roomToShow.m_textMessageToScrollToVerticalMargin = 12;
  roomToShow.m_isTextMessageToScrollToVerticalMarginFixed = true;
  roomToShow.m_isWindowShakeRequired = true;
  return roomToShow;
}

class UiSchemeWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override {
    testProfile();
    ApplicationConfig::global()->registerProfileConfigSection(MainWidgetUiConfig());
    // The profile outlives a single test, so the section is put back to its defaults here.
    // Otherwise the current room, open windows or pane width of the test before would shape this
    // one.
    MainWidgetUiConfig().saveTo(testProfile());
    // Removing a key also removes the keys beneath it, so nothing stored under "profile" is
    // carried into the test.
    QSettings().remove(QStringLiteral("profile"));
    nextTurns();

    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    // The rooms are in the store before the peer starts, so the login of a test brings all three
    // in its first sync.
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->store().addRoom(kSideRoom, QStringLiteral("Side"), true, {kAlice, kBob});
    peer->store().addRoom(kThirdRoom, QStringLiteral("Third"), true, {kAlice});
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
  }

  void TearDown() override {
    // The layout works on the view context of the stack, so it has to go before the stack does.
    // Where a test has deleted it already the QPointer is null, and deleting null does nothing.
    delete layout.data();
    nextTurns();
    stack.reset();
    peer.reset();
    // Room windows have no parent, so destroying the main window does not take them along. One
    // left open would still be there for the next test.
    for (QWidget* window : QApplication::topLevelWidgets()) {
      if (dynamic_cast<RoomWindow*>(window)) delete window;
    }
  }

  void loginAndSync() { ASSERT_TRUE(stack->loginAndSync()); }

  // Gives the layout as the class the test expects, or null when the type produced another one.
  // The QPointer does not own the layout: delete the one before calling this again, or both will
  // follow the same view context.
  template <typename T>
  T* createLayout(UiSchemeType type) {
    layout = UiSchemeWidget::createInstance(type, stack->viewContext, stack->mainWidget());
    layout->setGeometry(stack->mainWidget()->rect());
    layout->show();
    return dynamic_cast<T*>(layout.data());
  }

  RecordingRoomWidget* shownRoom(qint64 roomId) const { return recording(stack->viewContext->findRoomWidget(roomId)); }

  // Members are destroyed in reverse order, so the trust in the authority and the recording views
  // outlast the peer and the stack that use them.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  RecordingViews views;
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  // Turns null by itself when the layout is destroyed, also when its parent does that, so
  // TearDown() cannot delete it twice.
  QPointer<UiSchemeWidget> layout;
};

// ---------------------------------------------------------------------------------------------
// Every layout type

TEST_F(UiSchemeWidgetTest, EachTypeAnswersItsTypeAndTheContextFallsBackToSingleWithoutLayout) {
  loginAndSync();
  EXPECT_EQ(stack->viewContext->uiSchemeType(), UiSchemeType::Single);
  EXPECT_EQ(stack->viewContext->findRoomWidget(kTeamRoom), nullptr);
  // Single comes last because it is also the answer without a layout: only the Carousel and Split
  // rounds can show that the context really falls back after the deletion.
  for (UiSchemeType type : {UiSchemeType::Carousel, UiSchemeType::Split, UiSchemeType::Single}) {
    SCOPED_TRACE(type.name().toStdString());
    createLayout<UiSchemeWidget>(type);
    EXPECT_EQ(layout->uiSchemeType(), type);
    EXPECT_EQ(stack->viewContext->uiSchemeType(), type);
    EXPECT_EQ(stack->viewContext->findRoomWidget(kTeamRoom), nullptr);

    stack->viewContext->showRoom(kTeamRoom);
    // No turn is run in between: the room widget must exist, be visible and have its request as
    // soon as showRoom() returns.
    RecordingRoomWidget* room = shownRoom(kTeamRoom);
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(room->roomId(), kTeamRoom);
    EXPECT_TRUE(room->isVisible());
    ASSERT_EQ(room->shownFor.size(), 1);
    EXPECT_EQ(room->shownFor.first(), ShowRoomWidgetSpec(kTeamRoom));

    // The whole show request reaches the room widget after it is shown.
    emit stack->viewContext->showRoomWidgetRequested(fullRoomToShow(kTeamRoom));
    EXPECT_EQ(shownRoom(kTeamRoom), room) << "the shown room keeps its widget";
    ASSERT_EQ(room->shownFor.size(), 2);
    EXPECT_EQ(room->shownFor.last(), fullRoomToShow(kTeamRoom));

    delete layout.data();
    nextTurns();
    EXPECT_EQ(stack->viewContext->uiSchemeType(), UiSchemeType::Single);
    EXPECT_EQ(stack->viewContext->findRoomWidget(kTeamRoom), nullptr);
  }
}

TEST_F(UiSchemeWidgetTest, EachTypeShowsARoomAtItsFirstUnreadMessageOnRequest) {
  loginAndSync();
  for (UiSchemeType type : {UiSchemeType::Single, UiSchemeType::Split, UiSchemeType::Carousel}) {
    SCOPED_TRACE(type.name().toStdString());
    createLayout<UiSchemeWidget>(type);
    nextTurns();
    // What ViewContext::showFirstUnreadTextMessagesInRoom does for a room with unread messages.
    stack->viewContext->showRoom(kSideRoom);
    emit stack->viewContext->showFirstUnreadTextMessageInRoomRequested(kSideRoom);
    nextTurns();
    RecordingRoomWidget* side = shownRoom(kSideRoom);
    ASSERT_NE(side, nullptr);
    EXPECT_TRUE(side->isVisible());
    // Exactly one scroll: showing the room and asking for its unread messages are two requests,
    // and only the second may scroll.
    EXPECT_EQ(side->scrollsToFirstUnread, 1);
    delete layout.data();
    nextTurns();
    // Room windows stay in the stored list when their layout is deleted, and the current room
    // stays stored too. Without the reset the next layout type would start with a room already
    // open.
    storeUi([](MainWidgetUiConfig& ui) { ui = MainWidgetUiConfig(); });
    nextTurns();
  }
}

// ---------------------------------------------------------------------------------------------
// Single layout

TEST_F(UiSchemeWidgetTest, SingleShowsTheCurrentRoomBesideTheListAndReusesEachRoomsPage) {
  loginAndSync();
  auto* single = createLayout<SingleUiSchemeWidget>(UiSchemeType::Single);
  ASSERT_NE(single, nullptr);
  auto* splitter = single->splitter();
  auto* stacked = splitter->stackedWidget();
  EXPECT_NE(dynamic_cast<RecordingNavigationPane*>(splitter->firstWidget()), nullptr);
  EXPECT_EQ(splitter->secondWidget(), stacked);
  nextTurns();
  // The navigation pane and an empty stack are all there is while the stored current room is -1.
  EXPECT_EQ(stacked->currentRoomWidget(), nullptr) << "no current room: an empty right side";

  storeUi([](MainWidgetUiConfig& ui) { ui.setCurrentRoomId(kTeamRoom); });
  nextTurns();
  RecordingRoomWidget* team = recording(stacked->currentRoomWidget());
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(team->roomId(), kTeamRoom);
  EXPECT_TRUE(team->shownFor.isEmpty()) << "a remembered room is no request to scroll";
  // Taken as a base, since the stack may hold pages that are not rooms. The later checks compare
  // with it: a second room adds one page, and going back to the first adds none.
  const int pagesWithTeam = stacked->count();

  storeUi([](MainWidgetUiConfig& ui) { ui.setCurrentRoomId(kSideRoom); });
  nextTurns();
  ASSERT_NE(stacked->currentRoomWidget(), nullptr);
  EXPECT_EQ(stacked->currentRoomWidget()->roomId(), kSideRoom);
  EXPECT_EQ(stacked->count(), pagesWithTeam + 1);

  storeUi([](MainWidgetUiConfig& ui) { ui.setCurrentRoomId(kTeamRoom); });
  nextTurns();
  // The same pointer, not just the same room id: a widget built anew would have lost its scroll
  // position and any unsent input.
  EXPECT_EQ(stacked->currentRoomWidget(), team) << "back to a room shows its widget as it was left";
  EXPECT_EQ(stacked->count(), pagesWithTeam + 1);

  storeUi([](MainWidgetUiConfig& ui) { ui.setCurrentRoomId(-1); });
  nextTurns();
  EXPECT_EQ(stacked->currentRoomWidget(), nullptr);
  EXPECT_EQ(shownRoom(kTeamRoom), team) << "pages stay when no room is shown";
  writeScreenshot(stack->mainWindow(), QStringLiteral("ui_scheme_single_no_room"));
}

TEST_F(UiSchemeWidgetTest, SingleShowsARequestAtOnceAndTheRecordedCurrentRoomChangesNothing) {
  loginAndSync();
  auto* single = createLayout<SingleUiSchemeWidget>(UiSchemeType::Single);
  auto* stacked = single->splitter()->stackedWidget();
  nextTurns();

  emit stack->viewContext->showRoomWidgetRequested(fullRoomToShow(kSideRoom));
  // Read before any turn has run, so the request must be handled while the signal is being
  // emitted. The remembered room, by contrast, is shown a turn after it is stored.
  RecordingRoomWidget* side = recording(stacked->currentRoomWidget());
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->roomId(), kSideRoom);
  EXPECT_EQ(side->shownFor, QList<ShowRoomWidgetSpec>{fullRoomToShow(kSideRoom)});
  EXPECT_EQ(storedUi().currentRoomId(), -1) << "the room list, not the layout, records the current room";

  // What the room list does next.
  const int pages = stacked->count();
  storeUi([](MainWidgetUiConfig& ui) { ui.setCurrentRoomId(kSideRoom); });
  nextTurns();
  EXPECT_EQ(stacked->currentRoomWidget(), side);
  EXPECT_EQ(stacked->count(), pages);
  // Storing the room that is already shown must not count as another request, which would scroll
  // the room a second time.
  EXPECT_EQ(side->shownFor.size(), 1);
  writeScreenshot(stack->mainWindow(), QStringLiteral("ui_scheme_single_room"));
}

// A room whose view meets a damaged database as it is built gets a page that says so in its place,
// for a request as for the remembered current room, and keeps it. A failure of another kind, and
// damage that the layout's owner takes (a main widget still being built), go on to the caller.
TEST_F(UiSchemeWidgetTest, SinglePutsAPageInThePlaceOfARoomWhoseViewMeetsADamagedDatabase) {
  // These are SQLite's result codes: 10 is a failed read or write, 11 a damaged file. Only the
  // second one leads to the page.
  constexpr int kSqliteIoErr = 10;
  constexpr int kSqliteCorrupt = 11;
  constexpr qint64 kDamagedToo = 604;
  loginAndSync();
  // Installed before the layout is created, so the rooms it builds come from here. Two ids fail as
  // damaged and one with the I/O error; other rooms get the usual recording widget.
  ShellPlugins::instance().roomWidget = [](qint64 roomId, ViewContext*, QWidget* parent) -> RoomWidget* {
    if (roomId == kSideRoom || roomId == kDamagedToo)
      throw DataLayerException(QStringLiteral("RoomWidget:1"), QStringLiteral("database disk image is malformed"),
                               kSqliteCorrupt);
    if (roomId == kThirdRoom)
      throw DataLayerException(QStringLiteral("RoomWidget:2"), QStringLiteral("disk I/O error"), kSqliteIoErr);
    return new RecordingRoomWidget(roomId, parent);
  };
  auto* single = createLayout<SingleUiSchemeWidget>(UiSchemeType::Single);
  auto* stacked = single->splitter()->stackedWidget();
  nextTurns();
  // A healthy room is shown first, so that the checks below can tell the page from a stack that
  // simply kept its previous room.
  emit stack->viewContext->showRoomWidgetRequested(ShowRoomWidgetSpec(kTeamRoom));
  RecordingRoomWidget* team = recording(stacked->currentRoomWidget());
  ASSERT_NE(team, nullptr);

  emit stack->viewContext->showRoomWidgetRequested(fullRoomToShow(kSideRoom));
  auto* page = dynamic_cast<DamagedRoomPage*>(stacked->currentRoomWidget());
  ASSERT_NE(page, nullptr) << "not the room shown before";
  EXPECT_EQ(page->roomId(), kSideRoom);
  // The page is registered as the widget of its room, which is how a later request or current room
  // finds it again instead of building the view once more.
  EXPECT_EQ(stack->viewContext->findRoomWidget(kSideRoom), page);
  EXPECT_TRUE(page->isVisible());
  EXPECT_FALSE(team->isVisible());
  writeScreenshot(stack->mainWindow(), QStringLiteral("ui_scheme_single_damaged_room"));

  // The remembered current room, as the room list stores it, shows the same page.
  const int pages = stacked->count();
  // Going to the other room and back makes the stack look the page up. The unchanged page count
  // shows that it was reused.
  storeUi([](MainWidgetUiConfig& ui) { ui.setCurrentRoomId(kTeamRoom); });
  nextTurns();
  EXPECT_EQ(stacked->currentRoomWidget(), team);
  storeUi([](MainWidgetUiConfig& ui) { ui.setCurrentRoomId(kSideRoom); });
  nextTurns();
  EXPECT_EQ(stacked->currentRoomWidget(), page);
  EXPECT_EQ(stacked->count(), pages);

  // The slot runs inside the emit, so its exception reaches the caller through it. Nothing may
  // stay behind for the failed room, or the next request would find a half-built widget.
  EXPECT_THROW(emit stack->viewContext->showRoomWidgetRequested(ShowRoomWidgetSpec(kThirdRoom)), DataLayerException);
  EXPECT_EQ(stack->viewContext->findRoomWidget(kThirdRoom), nullptr);
  int taken = 0;
  // Answering true means that the owner takes the damage: the layout then makes no page and passes
  // the exception on. The second damaged id is needed because the first already has its page and
  // would not be built again.
  single->setDamageTaker([&taken](const DataLayerException& exception) {
    ++taken;
    return exception.isDatabaseDamaged();
  });
  EXPECT_THROW(emit stack->viewContext->showRoomWidgetRequested(ShowRoomWidgetSpec(kDamagedToo)),
               DataLayerException);
  EXPECT_EQ(taken, 1);
  EXPECT_EQ(stack->viewContext->findRoomWidget(kDamagedToo), nullptr);
  // A failed request leaves the stack where it was, still on the page of the earlier room.
  EXPECT_EQ(stacked->currentRoomWidget(), page);
}

TEST_F(UiSchemeWidgetTest, SingleShowsTheRememberedRoomWhenItArrivesFromTheServer) {
  // Stored before the login, when the profile does not know the room yet. The layout has to
  // remember the wish and act on it later.
  storeUi([](MainWidgetUiConfig& ui) { ui.setCurrentRoomId(kSideRoom); });
  nextTurns();
  // Opened before the layout is created, as the message is logged during its first turns.
  LogCapture log;
  auto* single = createLayout<SingleUiSchemeWidget>(UiSchemeType::Single);
  auto* stacked = single->splitter()->stackedWidget();
  nextTurns();
  EXPECT_EQ(stacked->currentRoomWidget(), nullptr);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Room not found by roomId=602.")));

  loginAndSync();
  // Neither the layout nor the stored id was touched since; the arrival of the room alone must
  // bring it up.
  ASSERT_NE(stacked->currentRoomWidget(), nullptr);
  EXPECT_EQ(stacked->currentRoomWidget()->roomId(), kSideRoom) << "other rooms arriving do not take its place";
}

TEST_F(UiSchemeWidgetTest, SingleScrollsToTheFirstUnreadMessageAndRecordsTheRoom) {
  loginAndSync();
  auto* single = createLayout<SingleUiSchemeWidget>(UiSchemeType::Single);
  auto* stacked = single->splitter()->stackedWidget();
  nextTurns();
  stack->viewContext->showRoom(kTeamRoom);
  RecordingRoomWidget* team = shownRoom(kTeamRoom);
  ASSERT_NE(team, nullptr);

  // The room has its page already, so the scroll happens during the call, and the room becomes the
  // stored current room as well.
  stacked->showUnreadTextMessages(kTeamRoom);
  EXPECT_EQ(team->scrollsToFirstUnread, 1);
  EXPECT_EQ(storedUi().currentRoomId(), kTeamRoom);

  // A room without a page yet: logged, no scrolling, and shown one turn later as the new current room.
  LogCapture log;
  stacked->showUnreadTextMessages(kSideRoom);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("RoomWidget not founw by roomId=602")));
  EXPECT_EQ(stacked->currentRoomWidget(), team);
  nextTurns();
  ASSERT_NE(stacked->currentRoomWidget(), nullptr);
  EXPECT_EQ(stacked->currentRoomWidget()->roomId(), kSideRoom);
  // The room came up as the remembered one, and that way carries no request to scroll: the earlier
  // call found no page and is not made up for.
  EXPECT_EQ(recording(stacked->currentRoomWidget())->scrollsToFirstUnread, 0);
}

TEST_F(UiSchemeWidgetTest, SingleStoresTheDraggedListWidthAndTheNextLayoutStartsWithIt) {
  loginAndSync();
  auto* single = createLayout<SingleUiSchemeWidget>(UiSchemeType::Single);
  auto* splitter = single->splitter();
  const DpiInfo dpi(splitter);
  // The width is stored in dip and the splitter works in logical pixels, so the checks convert
  // between the two with the DpiInfo of the splitter.
  EXPECT_EQ(storedUi().navigationPaneWidthInDip(), 220);
  EXPECT_EQ(splitter->preferredMainWidgetExtent(), dpi.dipToLogicalX(220));
  EXPECT_NEAR(splitter->boundarySecondWidgetOverlap(), dpi.dipToLogicalX(8.0), 1.0);
  EXPECT_EQ(splitter->boundaryFirstWidgetOverlap(), 0);

  // Drag the seam 60 pixels to the right.
  ASSERT_NO_FATAL_FAILURE(splitter_test::dragSeam(splitter, QPoint(60, 0), [&] {
    EXPECT_EQ(storedUi().navigationPaneWidthInDip(), 220) << "nothing is stored while dragging";
  }));
  const int draggedExtent = splitter->preferredMainWidgetExtent();
  // The drag is 60 logical pixels and is added after the conversion. With one pixel to the dip
  // that is 220 + 60 = 280, and 280 is stored.
  EXPECT_EQ(draggedExtent, dpi.dipToLogicalX(220) + 60);
  EXPECT_EQ(storedUi().navigationPaneWidthInDip(), dpi.logicalToDipX(draggedExtent));

  delete layout.data();
  auto* next = createLayout<SingleUiSchemeWidget>(UiSchemeType::Single);
  // Compared with the stored width converted back, not with draggedExtent: rounding to dip and
  // back may shift the value by a pixel at other scales.
  EXPECT_EQ(next->splitter()->preferredMainWidgetExtent(),
            dpi.dipToLogicalX(storedUi().navigationPaneWidthInDip()));
}

// ---------------------------------------------------------------------------------------------
// Split layout

TEST_F(UiSchemeWidgetTest, SplitOpensOneWindowPerRoomAndRemembersTheOpenOnes) {
  loginAndSync();
  auto* split = createLayout<SplitUiSchemeWidget>(UiSchemeType::Split);
  ASSERT_NE(split, nullptr);
  EXPECT_NE(dynamic_cast<RecordingNavigationPane*>(split->navigationPane()), nullptr);
  nextTurns();
  EXPECT_TRUE(split->roomWindowRegistry()->roomWindows().isEmpty());

  for (qint64 roomId : {kTeamRoom, kSideRoom, kThirdRoom}) stack->viewContext->showRoom(roomId);
  // The list is saved as the windows open, in the order of opening, and no turn is needed for it.
  EXPECT_EQ(storedUi().openRoomWindows(), (QList<qint64>{kTeamRoom, kSideRoom, kThirdRoom}));
  RoomWindow* team = split->roomWindowRegistry()->findRoomWindowByRoomId(kTeamRoom);
  ASSERT_NE(team, nullptr);
  EXPECT_TRUE(team->isWindow());
  EXPECT_EQ(team->parentWidget(), nullptr);
  EXPECT_TRUE(team->isVisible());
  // The object name is the room id as text, so windows of different rooms have different names.
  EXPECT_EQ(team->objectName(), QStringLiteral("601"));
  EXPECT_EQ(team->windowTitle(), QStringLiteral("Team"));
  EXPECT_EQ(shownRoom(kTeamRoom), team->roomWidget());

  // A second request raises the open window.
  stack->viewContext->showRoom(kTeamRoom);
  EXPECT_EQ(split->roomWindowRegistry()->roomWindows().size(), 3);
  // The window is reused, but its room widget still receives the second request, so a message to
  // scroll to would not be lost.
  EXPECT_EQ(recording(team->roomWidget())->shownFor.size(), 2);
  writeScreenshot(team, QStringLiteral("ui_scheme_room_window"));

  // Closing one window, and Escape in another.
  split->roomWindowRegistry()->findRoomWindowByRoomId(kSideRoom)->close();
  // Closing a window destroys it in a later turn; the turns also let the stored list lose the
  // room.
  nextTurns();
  EXPECT_EQ(storedUi().openRoomWindows(), (QList<qint64>{kTeamRoom, kThirdRoom}));
  RoomWindow* third = split->roomWindowRegistry()->findRoomWindowByRoomId(kThirdRoom);
  // The key goes to the room widget, where the focus is while someone is typing, and must still
  // close the window around it.
  QTest::keyClick(third->roomWidget(), Qt::Key_Escape);
  nextTurns();
  EXPECT_EQ(storedUi().openRoomWindows(), QList<qint64>{kTeamRoom});
  EXPECT_EQ(stack->viewContext->findRoomWidget(kThirdRoom), nullptr);
}

TEST_F(UiSchemeWidgetTest, SplitReopensTheRememberedWindowsInOrderAndDropsDeletedRooms) {
  loginAndSync();
  auto* split = createLayout<SplitUiSchemeWidget>(UiSchemeType::Split);
  nextTurns();
  // Neither ascending nor descending by id, so a list that had been sorted somewhere would not
  // pass the comparisons below.
  for (qint64 roomId : {kThirdRoom, kTeamRoom, kSideRoom}) stack->viewContext->showRoom(roomId);
  QPointer<RoomWindow> team = split->roomWindowRegistry()->findRoomWindowByRoomId(kTeamRoom);

  // Another layout replaces this one: the windows close, the list stays.
  delete layout.data();
  nextTurns();
  EXPECT_TRUE(team.isNull());
  // Closing a window by hand takes its room off the list, but closing it because the layout goes
  // must not, or switching layouts would forget the open rooms.
  EXPECT_EQ(storedUi().openRoomWindows(), (QList<qint64>{kThirdRoom, kTeamRoom, kSideRoom}));
  createLayout<SingleUiSchemeWidget>(UiSchemeType::Single);
  nextTurns();
  delete layout.data();
  // A layout without room windows leaves the stored list alone, so it survives a stay in another
  // layout.
  EXPECT_EQ(storedUi().openRoomWindows(), (QList<qint64>{kThirdRoom, kTeamRoom, kSideRoom}));

  split = createLayout<SplitUiSchemeWidget>(UiSchemeType::Split);
  EXPECT_TRUE(split->roomWindowRegistry()->roomWindows().isEmpty()) << "windows reopen one turn later";
  nextTurns();
  QList<qint64> reopened;
  for (RoomWindow* window : split->roomWindowRegistry()->roomWindows()) {
    reopened.append(window->roomId());
    EXPECT_TRUE(window->isVisible());
  }
  EXPECT_EQ(reopened, (QList<qint64>{kThirdRoom, kTeamRoom, kSideRoom}));

  // A room deleted meanwhile stays closed and leaves the list silently.
  delete layout.data();
  nextTurns();
  // Deleted while no split layout is there to notice it, so the stored list still names the room
  // when the next one starts.
  stack->engine()->roomEngine()->deleteRoomByRoomId(kTeamRoom);
  // Starts after the deletion, so it holds only what the new layout logs while reopening windows.
  LogCapture log;
  split = createLayout<SplitUiSchemeWidget>(UiSchemeType::Split);
  nextTurns();
  EXPECT_EQ(split->roomWindowRegistry()->roomWindows().size(), 2);
  EXPECT_EQ(storedUi().openRoomWindows(), (QList<qint64>{kThirdRoom, kSideRoom}));
  EXPECT_FALSE(log.contains(QtCriticalMsg, QStringLiteral("Room not found")));
}

TEST_F(UiSchemeWidgetTest, SplitClosesTheWindowOfADeletedRoomAndOpensEvenAnUnknownRoom) {
  loginAndSync();
  auto* split = createLayout<SplitUiSchemeWidget>(UiSchemeType::Split);
  nextTurns();
  for (qint64 roomId : {kTeamRoom, kSideRoom}) stack->viewContext->showRoom(roomId);
  // A plain pointer would dangle once the window is gone; the QPointer turns null and so shows
  // that the window was destroyed, not just hidden.
  QPointer<RoomWindow> side = split->roomWindowRegistry()->findRoomWindowByRoomId(kSideRoom);

  stack->engine()->roomEngine()->deleteRoomByRoomId(kSideRoom);
  nextTurns();
  EXPECT_TRUE(side.isNull());
  EXPECT_EQ(storedUi().openRoomWindows(), QList<qint64>{kTeamRoom});

  LogCapture log;
  // An id without a room is logged but still gets a window, and callers may rely on a result that
  // is not null. The id enters the stored list like that of a known room.
  RoomWindow* unknown = split->roomWindowRegistry()->getOrCreateRoomWindow(777);
  ASSERT_NE(unknown, nullptr);
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Room not found by roomId=777.")));
  EXPECT_EQ(storedUi().openRoomWindows(), (QList<qint64>{kTeamRoom, 777}));
}

TEST_F(UiSchemeWidgetTest, SplitScrollsANewWindowToTheFirstUnreadMessageOneTurnLater) {
  loginAndSync();
  auto* split = createLayout<SplitUiSchemeWidget>(UiSchemeType::Split);
  nextTurns();
  split->onShowUnreadTextMessagesRequested(kSideRoom);
  RecordingRoomWidget* side = shownRoom(kSideRoom);
  ASSERT_NE(side, nullptr);
  EXPECT_TRUE(side->window()->isVisible());
  // The window is there at once, but the scroll waits a turn; scrolling already during the call
  // would make this count 1.
  EXPECT_EQ(side->scrollsToFirstUnread, 0);
  nextTurns();
  EXPECT_EQ(side->scrollsToFirstUnread, 1);
}

TEST_F(UiSchemeWidgetTest, ARoomWindowKeepsItsGeometryPerRoom) {
  loginAndSync();
  auto* split = createLayout<SplitUiSchemeWidget>(UiSchemeType::Split);
  nextTurns();
  stack->viewContext->showRoom(kTeamRoom);
  RoomWindow* team = split->roomWindowRegistry()->findRoomWindowByRoomId(kTeamRoom);
  // 640 x 480 dip, narrowed to fit the test screen (800 pixels wide) as any window.
  const DpiInfo dpi(team);
  const QSize firstSize = team->size();
  EXPECT_EQ(firstSize.height(), dpi.dipToLogicalY(480)) << "a room never opened before";
  // With 800 pixels available the limit is 796, so the width is cut only where 640 dip come to
  // more than 796 logical pixels.
  EXPECT_EQ(firstSize.width(), qMin(dpi.dipToLogicalX(640), team->screen()->availableGeometry().width() - 4));
  // A size unlike the default in both directions, so a window that had fallen back to its first
  // size would be noticed.
  team->resize(500, 420);
  team->close();
  nextTurns();

  // Another room is opened first: it must get the default size, which shows that the size just
  // saved belongs to one room and not to room windows in general.
  stack->viewContext->showRoom(kSideRoom);
  EXPECT_EQ(split->roomWindowRegistry()->findRoomWindowByRoomId(kSideRoom)->size(), firstSize);
  stack->viewContext->showRoom(kTeamRoom);
  EXPECT_EQ(split->roomWindowRegistry()->findRoomWindowByRoomId(kTeamRoom)->size(), QSize(500, 420));
}

// ---------------------------------------------------------------------------------------------
// Carousel layout

TEST_F(UiSchemeWidgetTest, CarouselHoldsTheListAndTheNewestRoom) {
  loginAndSync();
  auto* carouselLayout = createLayout<CarouselUiSchemeWidget>(UiSchemeType::Carousel);
  ASSERT_NE(carouselLayout, nullptr);
  CarouselWidget* carousel = carouselLayout->carousel();
  EXPECT_EQ(carousel->geometry(), QRect(QPoint(0, 0), carouselLayout->size()));
  // Before any room is shown the list is the only page; it keeps index 0, and a room comes after
  // it.
  ASSERT_EQ(carousel->count(), 1);
  QWidget* pane = carousel->widgetAt(0);
  EXPECT_NE(dynamic_cast<RecordingNavigationPane*>(pane), nullptr);

  stack->viewContext->showRoom(kTeamRoom);
  nextTurns();
  RecordingRoomWidget* team = shownRoom(kTeamRoom);
  ASSERT_NE(team, nullptr);
  EXPECT_EQ(carousel->widgets(), (QList<QWidget*>{pane, team}));
  EXPECT_EQ(carousel->currentWidget(), team);
  EXPECT_EQ(team->shownFor, QList<ShowRoomWidgetSpec>{ShowRoomWidgetSpec(kTeamRoom)});

  // From inside a room to another: the first room's page goes after the deferred deletion.
  QPointer<QWidget> guardedTeam = team;
  emit stack->viewContext->showRoomWidgetRequested(fullRoomToShow(kSideRoom));
  // The new room is found as soon as the signal returns, before the turns that remove the page of
  // the old one.
  RecordingRoomWidget* side = shownRoom(kSideRoom);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->shownFor, QList<ShowRoomWidgetSpec>{fullRoomToShow(kSideRoom)});
  nextTurns();
  EXPECT_TRUE(guardedTeam.isNull());
  EXPECT_EQ(carousel->widgets(), (QList<QWidget*>{pane, side}));
  EXPECT_EQ(carousel->currentWidget(), side);

  // The room list records the room: it is already shown.
  storeUi([](MainWidgetUiConfig& ui) { ui.setCurrentRoomId(kSideRoom); });
  nextTurns();
  // Had storing the room counted as a new request, side would have been replaced by another widget
  // here.
  EXPECT_EQ(carousel->widgets(), (QList<QWidget*>{pane, side}));

  // Back to the list discards the room page.
  QPointer<QWidget> guardedSide = side;
  // Sliding back is what the user does to leave a room. The page is destroyed afterwards, so
  // opening the room again builds a new widget.
  carousel->slideBackward();
  nextTurns();
  EXPECT_TRUE(guardedSide.isNull());
  EXPECT_EQ(carousel->widgets(), QList<QWidget*>{pane});
  EXPECT_EQ(carousel->currentWidget(), pane);
}

TEST_F(UiSchemeWidgetTest, CarouselFollowsTheCurrentRoomOfTheProfile) {
  loginAndSync();
  auto* carouselLayout = createLayout<CarouselUiSchemeWidget>(UiSchemeType::Carousel);
  CarouselWidget* carousel = carouselLayout->carousel();
  QWidget* pane = carousel->widgetAt(0);

  storeUi([](MainWidgetUiConfig& ui) { ui.setCurrentRoomId(kThirdRoom); });
  nextTurns();
  RecordingRoomWidget* third = recording(carousel->currentWidget());
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->roomId(), kThirdRoom);
  // The carousel passes a bare request for a remembered room, whereas the single layout shows such
  // a room without any request.
  EXPECT_EQ(third->shownFor, QList<ShowRoomWidgetSpec>{ShowRoomWidgetSpec(kThirdRoom)});
  writeScreenshot(stack->mainWindow(), QStringLiteral("ui_scheme_carousel_room"));

  // No room any more: back to the room list.
  storeUi([](MainWidgetUiConfig& ui) { ui.setCurrentRoomId(-1); });
  nextTurns();
  // Clearing the current room removes the page as sliding back does, and the view context must
  // then no longer find a widget for it.
  EXPECT_EQ(carousel->widgets(), QList<QWidget*>{pane});
  EXPECT_EQ(stack->viewContext->findRoomWidget(kThirdRoom), nullptr);
}

}  // namespace
}  // namespace ui_scheme_widget_test
