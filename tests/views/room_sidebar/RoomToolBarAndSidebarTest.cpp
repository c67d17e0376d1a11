// The room's tool bar (one or two rows, discussion title and back button) and its side bar (the
// members present in a public room, the other user's card in a private one, toggled per room and
// opened as a carousel page in the carousel layout).
#include <QSignalSpy>
#include <QTest>

#include "config/Profile.h"
#include "look/DpiInfo.h"
#include "model_types/RoomPermissions.h"
#include "tests/support/Screenshot.h"
#include "tests/views/room_sidebar/RoomSidebarTestSupport.h"
#include "view_util/MainWidgetUiConfig.h"
#include "views/in_room_user_pane/impl/InRoomUserPaneImpl.h"
#include "views/in_room_user_widget/InRoomUserWidget.h"
#include "views/room_sidebar/impl/RoomSidebarImpl.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/ToggleRoomSidebarAction.h"
#include "views/room_widget/impl/room_tool_bar/RoomNameLabel.h"
#include "views/room_widget/impl/room_tool_bar/RoomPictureWidget.h"
#include "views/room_widget/impl/room_tool_bar/RoomToolBar.h"
#include "views/room_widget/impl/room_tool_bar/ScreenSharerHolder.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "views/user_picture_kit/UserPictureWidget.h"
#include "widgets/action_widget/ActionWidget.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/mbutton/MButton.h"

namespace room_tool_bar_and_sidebar_test {
namespace {

using room_sidebar_impl::RoomSideBarToolBar;
using room_sidebar_impl::RoomSidebarImpl;
using room_sidebar_impl::UserInfoPane;
using room_sidebar_impl::UserSummaryWidget;
using room_widget_impl::RoomToolBar;
using room_widget_impl::RoomWidgetImpl;
using view_util_test::nextTurns;

// kTop and kComment are the ids of the messages one test seeds. The comment is seeded with kTop as
// its last argument, which puts it in the discussion under that message.
constexpr qint64 kTop = 10;

// The side bar's classes have no meta-object of their own: findChild<T> cannot tell them apart.
template <typename T>
T* descendant(const QWidget* widget) {
  // Walks the whole subtree, not just direct children, and does not examine the widget itself.
  // Tests also use the null result to assert that a class is absent. The widget must not be null,
  // so tests assert sidebar() first.
  for (QWidget* child : widget->findChildren<QWidget*>()) {
    if (auto* found = dynamic_cast<T*>(child)) return found;
  }
  return nullptr;
}
constexpr qint64 kComment = 20;

// Each test starts with the side bar stored as shown and 180 wide for the three rooms it may open,
// then opens a room through openRoom() or builds its own parent for it. Both widgets are tracked
// by QPointer, because a test may delete them itself and a parent deletes its children.
class RoomToolBarAndSidebarTest : public room_sidebar_test::SidebarFixture {
 protected:
  void SetUp() override {
    SidebarFixture::SetUp();
    resetPrefs();
  }
  void TearDown() override {
    // The room goes before the carousel that may be its parent, and both go before the base class
    // deletes host. A pointer that is already null makes its delete a no-op.
    delete room.data();
    delete carousel.data();
    nextTurns();
    resetPrefs();
    SidebarFixture::TearDown();
  }

  static void resetPrefs() {
    Profile* profile = view_util_test::testProfile();
    MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(profile);
    // The fourth value is the visible flag that isRoomSidebarVisible() reads back, and the fifth
    // is the side bar's width in dips. Other rooms keep the entries read from the profile.
    for (qint64 roomId : {kTeamRoom, kSideRoom, room_sidebar_test::kLonelyRoom})
      config.setRoomWidgetPrefs(RoomWidgetPrefs(roomId, QRect(), 0, true, 180));
    // The config is a local copy: changes made to it count only once they are saved back. The
    // turns that follow let an open room react to the stored value.
    config.saveTo(profile);
    nextTurns();
  }

  // Writes the flag straight to the profile without going through the toggle action. A room that
  // is already open follows the change and drops its side bar.
  static void storePrefsHidden(qint64 roomId) {
    Profile* profile = view_util_test::testProfile();
    MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(profile);
    config.setRoomWidgetPrefs(RoomWidgetPrefs(roomId, QRect(), 0, false, 180));
    config.saveTo(profile);
    nextTurns();
  }

  // Reads the profile anew on each call, so a test sees what has been stored by then and not an
  // earlier copy.
  static RoomWidgetPrefs prefsOf(qint64 roomId) {
    return MainWidgetUiConfig::getFrom(view_util_test::testProfile()).roomWidgetPrefs(roomId);
  }

  // Makes a new host on each call and overwrites room, so a test that opens several rooms in turn
  // deletes the current one first. Otherwise the old room would no longer be tracked and would
  // stay alive under its old host.
  RoomWidgetImpl* openRoom(qint64 roomId, QSize size = QSize(720, 480)) {
    makeHost(size);
    // The static_cast relies on registerRoomWidget(), run in the base SetUp(), having installed
    // the factory that builds a RoomWidgetImpl.
    room = static_cast<RoomWidgetImpl*>(RoomWidget::createImpl(roomId, stack->viewContext, host));
    room->setGeometry(host->rect());
    room->show();
    nextTurns();
    return room;
  }

  RoomToolBar* toolBar() const { return room->mainTabWidget()->toolBar(); }
  // Null while the room has no side bar. Hiding and showing it makes the side bar go and come
  // back, so tests call this again after a change instead of keeping the pointer.
  RoomSidebarImpl* sidebar() const { return dynamic_cast<RoomSidebarImpl*>(room->roomSidebar()); }
  QAction* toggleAction() const { return room->actions()->toggleRoomSidebarAction(); }

  QPointer<RoomWidgetImpl> room;
  QPointer<CarouselWidget> carousel;
};

TEST_F(RoomToolBarAndSidebarTest, TheToolBarBreaksIntoTwoRowsWhenNarrow) {
  // Stand-ins for the unread counter and the intercom button, which come with their own views.
  int counterHeight = 0;
  QWidget* intercomHost = nullptr;
  // The slots are filled before openRoom() builds the tool bar. Each factory also notes what it
  // was handed, so the test can check the arguments as well as the resulting widgets.
  RoomWidgetSlots::instance().unreadCounter = [&](qint64, ViewContext*, int indicatorHeight, QWidget* parent) {
    counterHeight = indicatorHeight;
    auto* counter = new QWidget(parent);
    counter->setFixedSize(indicatorHeight, indicatorHeight);
    return counter;
  };
  RoomWidgetSlots::instance().intercomButton = [&](qint64, ViewContext*, QWidget* host, QWidget* parent) {
    intercomHost = host;
    auto* button = new QWidget(parent);
    button->setFixedSize(24, 24);
    return button;
  };
  startAndLogin();
  openRoom(kTeamRoom);
  RoomToolBar* bar = toolBar();
  ASSERT_NE(bar->unreadCounter(), nullptr);
  ASSERT_NE(bar->intercomButton(), nullptr);
  EXPECT_EQ(counterHeight, DpiInfo(bar).dipToLogicalY(20));
  EXPECT_EQ(intercomHost, bar->parentWidget()) << "the intercom's overlay opens over the room's main pane";
  const auto left = [](QWidget* widget) { return widget->geometry().left(); };
  EXPECT_LT(left(bar->roomNameLabel()), left(bar->unreadCounter()));
  EXPECT_LT(left(bar->unreadCounter()), left(bar->intercomButton()));
  EXPECT_LT(left(bar->intercomButton()), left(bar->sidebarButton())) << "one row, in this order";
  EXPECT_EQ(bar->height(), DpiInfo(bar).dipToLogicalY(60));
  EXPECT_EQ(bar->roomPicture()->size(), QSize(bar->height(), bar->height()));
  EXPECT_FALSE(bar->backButton()->isVisible()) << "not inside a carousel, no discussion";
  ASSERT_NE(bar->sidebarButton(), nullptr);
  EXPECT_TRUE(bar->sidebarButton()->isVisible());
  EXPECT_EQ(bar->shareScreenButton(), nullptr) << "no screen sharing registered: no button";
  EXPECT_FALSE(bar->isTwoRows());
  EXPECT_EQ(bar->roomNameLabel()->text(), QStringLiteral("Team"));
  writeScreenshot(room, QStringLiteral("room_tool_bar_one_row"));

  // Without the side bar the tool bar gets the room's whole width.
  storePrefsHidden(kTeamRoom);
  // Measured while the bar is still in one row, so 30 pixels less is just too narrow for it: a
  // hint of 400 would give a room 370 wide.
  const int oneRowWidth = bar->sizeHint().width();
  room->resize(oneRowWidth - 30, 480);
  nextTurns();
  // Makes sure the side bar is really gone. If it still took its share of the width, the bar would
  // wrap for that reason and the next check would say nothing about the 30 pixels.
  ASSERT_EQ(bar->width(), oneRowWidth - 30);
  EXPECT_TRUE(bar->isTwoRows());
  // QRect::bottom() is top + height - 1, so rows that touch pass the strict comparison: a 24 pixel
  // button at top 0 has bottom 23, and a name at top 24 is below it.
  EXPECT_GT(bar->roomNameLabel()->geometry().top(), bar->sidebarButton()->geometry().bottom())
      << "the name goes below the buttons";
  EXPECT_GT(bar->roomNameLabel()->geometry().top(), bar->unreadCounter()->geometry().bottom());
  EXPECT_LT(left(bar->unreadCounter()), left(bar->sidebarButton()));
  writeScreenshot(room, QStringLiteral("room_tool_bar_two_rows"));

  room->resize(720, 480);
  nextTurns();
  EXPECT_FALSE(bar->isTwoRows());
}

TEST_F(RoomToolBarAndSidebarTest, ADiscussionShowsItsTitleAndTheBackButton) {
  seed(kTop, kBob, history_pane_test::localMorning(0), QStringLiteral("top"));
  seed(kComment, kBob, history_pane_test::localMorning(0, 1), QStringLiteral("comment"), false, kTeamRoom, kTop);
  startAndLogin();
  openRoom(kTeamRoom);
  RoomToolBar* bar = toolBar();

  room->openDiscussion(kTop, OpenDiscussionPosition::Bottom);
  nextTurns();
  EXPECT_TRUE(bar->backButton()->isVisible());
  EXPECT_EQ(bar->roomNameLabel()->text(), QStringLiteral("Discussion (Team)"));

  // The rename happens while the discussion is open, which shows that the title is put together
  // again from the new room name. It arrives through the peer, so the test waits for it rather
  // than for a fixed number of turns.
  peer->renameRoom(kTeamRoom, QStringLiteral("Sales"));
  ASSERT_TRUE(waitFor([&] { return bar->roomNameLabel()->text() == QStringLiteral("Discussion (Sales)"); }));

  QTest::mouseClick(bar->backButton(), Qt::LeftButton, {}, bar->backButton()->rect().center());
  nextTurns();
  // Page 0 is the room's own history. Back at it, the title loses its "Discussion (...)" wrapping
  // but keeps the new name.
  EXPECT_EQ(room->mainTabWidget()->textMessengerCarousel()->currentIndex(), 0);
  EXPECT_FALSE(bar->backButton()->isVisible());
  EXPECT_EQ(bar->roomNameLabel()->text(), QStringLiteral("Sales"));
}

TEST_F(RoomToolBarAndSidebarTest, ThePictureOpensTheRoomMenus) {
  // Used in place of startAndLogin(), so that the recording menu maker is in the view context
  // before the room is built.
  loginWithMenus();
  openRoom(kSideRoom);
  auto* picture = toolBar()->roomPicture();
  ASSERT_NE(dynamic_cast<UserPictureWidget*>(picture->picture()), nullptr) << "a private room shows bob";
  EXPECT_EQ(static_cast<UserPictureWidget*>(picture->picture())->userId(), kBob);
  QTest::mouseClick(picture, Qt::LeftButton, {}, picture->rect().center());
  // QTest::mouseClick sends a press and a release but no context menu event, so the picture has to
  // open this menu from the mouse button itself.
  QTest::mouseClick(picture, Qt::RightButton, {}, picture->rect().center());
  // Comparing the whole list checks the order too, and that each click asked for exactly one menu.
  EXPECT_EQ(menuMaker->calls, (QStringList{QStringLiteral("roomPane 602"), QStringLiteral("roomContext 602")}));
}

TEST_F(RoomToolBarAndSidebarTest, APublicRoomShowsThePresentUsersAPrivateRoomTheOtherUsersCard) {
  {
    Profile* profile = view_util_test::testProfile();
    MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(profile);
    // Only the private room gets 240. The public room keeps the 180 from resetPrefs(), so a width
    // shared between rooms would fail one of the two width checks below.
    config.setRoomWidgetPrefs(RoomWidgetPrefs(kSideRoom, QRect(), 0, true, 240));
    config.saveTo(profile);
    nextTurns();
  }
  startAndLogin();
  openRoom(kTeamRoom);
  ASSERT_NE(sidebar(), nullptr);
  ASSERT_NE(descendant<InRoomUserPane>(sidebar()), nullptr);
  // A second height shows that the pane stretches with the side bar and does not merely happen to
  // match it at 480.
  room->resize(720, 1000);
  nextTurns();
  EXPECT_EQ(descendant<InRoomUserPane>(sidebar())->height(), sidebar()->height()) << "the pane fills the side bar";
  room->resize(720, 480);
  nextTurns();
  EXPECT_EQ(descendant<UserInfoPane>(sidebar()), nullptr);
  EXPECT_EQ(sidebar()->windowTitle(), QStringLiteral("Team"));
  EXPECT_EQ(sidebar()->width(), DpiInfo(sidebar()).dipToLogicalX(180)) << "the stored width";
  writeScreenshot(room, QStringLiteral("room_sidebar_public_room"));
  delete room.data();
  nextTurns();

  openRoom(kSideRoom);
  ASSERT_NE(sidebar(), nullptr);
  EXPECT_EQ(sidebar()->width(), DpiInfo(sidebar()).dipToLogicalX(240)) << "each room keeps its own width";
  EXPECT_EQ(sidebar()->peerUserId(), kBob);
  EXPECT_EQ(descendant<InRoomUserPane>(sidebar()), nullptr);
  auto* summary = descendant<UserSummaryWidget>(sidebar());
  ASSERT_NE(summary, nullptr);
  EXPECT_EQ(summary->tile()->userId(), kBob);
  // findChildren() also returns hidden widgets, so the count covers each row that was built, shown
  // or not.
  QList<ActionWidget*> rows = sidebar()->findChildren<ActionWidget*>();
  EXPECT_EQ(rows.size(), 4) << "profile, account settings, call, nudge";
  writeScreenshot(room, QStringLiteral("room_sidebar_private_room"));
  delete room.data();
  nextTurns();

  // This private room has alice as its only member. The card is still built, with -1 standing for
  // the missing user in both the side bar and the tile.
  openRoom(room_sidebar_test::kLonelyRoom);
  ASSERT_NE(sidebar(), nullptr);
  EXPECT_EQ(sidebar()->peerUserId(), -1) << "no other member";
  ASSERT_NE(descendant<UserSummaryWidget>(sidebar()), nullptr);
  EXPECT_EQ(descendant<UserSummaryWidget>(sidebar())->tile()->userId(), -1);
}

TEST_F(RoomToolBarAndSidebarTest, TheCardsTileIsASquareOfTheWidthWithinLimits) {
  startAndLogin();
  makeHost(QSize(600, 600));
  auto* summary = new UserSummaryWidget(kBob, kSideRoom, stack->viewContext, host);
  summary->show();
  const DpiInfo dpiInfo(summary);
  struct Case {
    int width;
    int side;
  };
  const int margins = 2 * dpiInfo.dipToLogicalX(2);
  // The side is the width less both margins, kept between 16 and 256 dips. With one pixel per dip
  // the margins are 4: width 10 leaves 6 and is raised to 16, 104 gives 100, and 1000 leaves 996
  // and is cut to 256.
  const Case cases[] = {{10, dpiInfo.dipToLogicalX(16)}, {104, 104 - margins}, {1000, dpiInfo.dipToLogicalX(256)}};
  for (const Case& c : cases) {
    summary->resize(c.width, 400);
    nextTurns();
    EXPECT_EQ(summary->tile()->size(), QSize(c.side, c.side)) << c.width;
  }
  QTest::mouseClick(summary->tile(), Qt::LeftButton, {}, QPoint(5, 5));
  EXPECT_EQ(menuMaker, nullptr);  // no menu maker: the click does nothing, and nothing crashes
}

TEST_F(RoomToolBarAndSidebarTest, TheSidebarButtonFlipsTheStoredFlagOfItsRoomOnly) {
  startAndLogin();
  openRoom(kTeamRoom);
  // The action outlives the side bar it controls, so this one pointer serves for the whole test
  // while its text follows the state.
  QAction* action = toggleAction();
  EXPECT_EQ(action->text(), QStringLiteral("Hide Room Sidebar"));
  ASSERT_NE(sidebar(), nullptr);

  // The tool bar's button, clicked with the mouse.
  QWidget* button = toolBar()->sidebarButton();
  ASSERT_NE(button, nullptr);
  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  nextTurns();
  EXPECT_FALSE(prefsOf(kTeamRoom).isRoomSidebarVisible());
  // resetPrefs() stored true for both rooms, so the side room's flag would be false here if the
  // click had touched it.
  EXPECT_TRUE(prefsOf(kSideRoom).isRoomSidebarVisible()) << "per room";
  EXPECT_EQ(sidebar(), nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("Show Room Sidebar"));

  QTest::mouseClick(button, Qt::LeftButton, {}, button->rect().center());
  nextTurns();
  EXPECT_NE(sidebar(), nullptr);
  EXPECT_EQ(action->text(), QStringLiteral("Hide Room Sidebar"));
}

TEST_F(RoomToolBarAndSidebarTest, WithoutTheSidebarPermissionTheButtonAndTheSidebarGo) {
  startAndLogin();
  openRoom(kTeamRoom);
  ASSERT_NE(sidebar(), nullptr);
  // The side bar shows only when the stored flag and the permission both allow it. Withdrawing the
  // permission leaves the flag alone, which is why granting it again brings the side bar back
  // without a click.
  peer->setBasicPublicRoomPermissions(RoomPermissions::allDenied());
  ASSERT_TRUE(waitFor([&] { return !toggleAction()->isEnabled(); }));
  nextTurns();
  EXPECT_EQ(sidebar(), nullptr);
  EXPECT_FALSE(toolBar()->sidebarButton()->isVisible());
  EXPECT_TRUE(prefsOf(kTeamRoom).isRoomSidebarVisible()) << "the flag stays";

  peer->setBasicPublicRoomPermissions(RoomPermissions::allGranted());
  ASSERT_TRUE(waitFor([&] { return toggleAction()->isEnabled(); }));
  nextTurns();
  EXPECT_NE(sidebar(), nullptr);
  EXPECT_TRUE(toolBar()->sidebarButton()->isVisible());
}

TEST_F(RoomToolBarAndSidebarTest, InTheCarouselTheSidebarIsAPageWithItsOwnBackButton) {
  startAndLogin();
  // openRoom() is not used here, because the room has to be created with the carousel as its
  // parent and not the host.
  makeHost(QSize(480, 480));
  carousel = new CarouselWidget(host);
  carousel->setGeometry(host->rect());
  carousel->show();
  room = static_cast<RoomWidgetImpl*>(RoomWidget::createImpl(kTeamRoom, stack->viewContext, carousel));
  carousel->addWidget(room);
  carousel->setCurrentWidget(room);
  nextTurns();
  EXPECT_EQ(sidebar(), nullptr) << "never a splitter pane in the carousel";
  EXPECT_TRUE(toolBar()->backButton()->isVisible()) << "the room is a carousel page";
  QAction* action = toggleAction();
  EXPECT_EQ(action->text(), QStringLiteral("Room Sidebar"));

  action->trigger();
  nextTurns();
  ASSERT_EQ(carousel->count(), 2);
  auto* page = dynamic_cast<RoomSidebarImpl*>(carousel->currentWidget());
  ASSERT_NE(page, nullptr);
  // The flag was true beforehand, so a trigger that flipped it as it does outside the carousel
  // would leave false here.
  EXPECT_TRUE(prefsOf(kTeamRoom).isRoomSidebarVisible()) << "nothing stored";
  EXPECT_EQ(action->text(), QStringLiteral("Room Sidebar"));
  auto* pageBar = descendant<RoomSideBarToolBar>(page);
  ASSERT_NE(pageBar, nullptr);
  // The back button destroys the page, so page, pageBar and back must not be used after the click.
  // The QPointer turns null and can still be asked.
  QPointer<QWidget> guardedPage = page;
  MButton* back = pageBar->findChild<MButton*>();
  ASSERT_NE(back, nullptr);
  QTest::mouseClick(back, Qt::LeftButton, {}, back->rect().center());
  nextTurns();
  EXPECT_TRUE(guardedPage.isNull());
  EXPECT_EQ(carousel->currentWidget(), room.data());
}

TEST_F(RoomToolBarAndSidebarTest, ScreenSharingStartsAndEndsWithItsSharer) {
  startAndLogin();
  openRoom(kTeamRoom);
  QSignalSpy toggled(room.data(), &RoomWidgetImpl::screenSharingToggled);
  room->toggleScreenSharing();
  EXPECT_EQ(toggled.count(), 0) << "no screen sharing registered: nothing starts";

  QList<qint64> sharedRooms;
  // Registered with the room already open: the slot is looked up at each toggle, so the same room
  // that could not start before can start now.
  RoomWidgetSlots::instance().screenSharer = [&](qint64 roomId, ViewContext*, QObject* parent) {
    sharedRooms << roomId;
    return new QObject(parent);
  };
  room->toggleScreenSharing();
  ASSERT_NE(room->screenSharerHolder()->screenSharer(), nullptr);
  room->toggleScreenSharing();
  EXPECT_EQ(room->screenSharerHolder()->screenSharer(), nullptr);
  room->toggleScreenSharing();
  // No event loop turn follows: the holder must drop its pointer and the room must announce the
  // end as soon as the sharer is destroyed.
  delete room->screenSharerHolder()->screenSharer();  // the sharing ends by itself
  EXPECT_EQ(room->screenSharerHolder()->screenSharer(), nullptr);
  QList<bool> states;
  for (const QList<QVariant>& arguments : toggled) states << arguments.at(0).toBool();
  // Two starts and two ends, one by toggling and one by deletion, both announced alike. The
  // factory runs on starts only, hence two entries in sharedRooms for four signals.
  EXPECT_EQ(states, (QList<bool>{true, false, true, false}));
  EXPECT_EQ(sharedRooms, (QList<qint64>{kTeamRoom, kTeamRoom}));

  room->toggleScreenSharing();
  // Drops the signal of the start just made, so that anything counted afterwards can only come
  // from deleting the room.
  toggled.clear();
  delete room.data();
  EXPECT_EQ(toggled.count(), 0) << "a running sharer goes with the room, unannounced";
}

}  // namespace
}  // namespace room_tool_bar_and_sidebar_test
