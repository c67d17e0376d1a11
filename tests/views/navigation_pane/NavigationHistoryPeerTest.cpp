// The recent rooms, back and forward, and the pane's tool bar over a profile logged in to the
// protocol peer: the room left heads the stored list, the list is capped and loses rooms that
// go, the menu picks a room, the history buttons show the entries they land on, and the search
// button opens and closes the message search inside the tool bar.
#include <gtest/gtest.h>

#include <QAction>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "config/ApplicationConfig.h"
#include "core/time/UtcClock.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "model/Model.h"
#include "model/NavigationHistory.h"
#include "model/NavigationHistoryRoomEntry.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/CoreActions.h"
#include "view_util/GeneralConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ShowRoomWidgetSpec.h"
#include "view_util/UiSchemeType.h"
#include "model/CRoom.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "views/navigation_pane/impl/NavigationPaneConfig.h"
#include "views/navigation_pane/impl/NavigationPaneImpl.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidget.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidgetItems.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/SearchEntriesCountIndicatorWidget.h"
#include "views/search_view_kit/impl/SearchTextLineEdit.h"
#include "views/search_view_kit/impl/SearchWidgetImpl.h"
#include "views/navigation_pane/impl/NavigationPaneToolBar.h"
#include "views/navigation_pane/impl/room_history/NavigationHistoryWidget.h"
#include "views/navigation_pane/impl/room_history/RoomHistory.h"
#include "views/search_view_kit/SearchWidget.h"
#include "widgets/carousel_widget/CarouselWidget.h"
#include "widgets/mbutton/MButton.h"

namespace navigation_history_peer_test {

using navigation_pane_impl::NavigationHistoryWidget;
using navigation_pane_impl::NavigationPaneToolBar;
using navigation_pane_impl::RoomHistoryWatcher;
using navigation_pane_impl::RoomHistoryWidgetList;
using navigation_pane_impl::ShowRoomHistoryButton;
using view_util_test::nextTurns;

constexpr qint64 kThirdRoom = 621;

QAction* namedAction(QObject* parent, const char* name) {
  auto* action = new QAction(QString::fromLatin1(name), parent);
  action->setObjectName(QString::fromLatin1(name));
  return action;
}

// The tool bar's three action buttons need the profile's core actions.
class ToolBarCoreActions : public CoreActions {
 public:
  explicit ToolBarCoreActions(QObject* parent) : CoreActions(parent) {}
  QAction* optionsAction() const override { return m_other; }
  QAction* userLoginLogoutAction() const override { return m_other; }
  QAction* synchronizeAction() const override { return m_other; }
  QAction* showMeetingsAction() const override { return m_meetings; }
  QAction* showTaskBoardAction() const override { return m_taskBoard; }
  QAction* toggleCameraShotsAction() const override { return m_other; }
  QAction* openMainMenuAction() const override { return m_other; }
  QAction* toggleDarkModeAction() const override { return m_darkMode; }
  QAction* showMyUserSessionsAction() const override { return m_other; }
  QAction* showAboutDialogAction() const override { return m_other; }
  QAction* showTestSuitePanelAction() const override { return m_other; }

  QObject* self() { return this; }
  QAction* m_meetings = namedAction(self(), "meetings");
  QAction* m_taskBoard = namedAction(self(), "taskBoard");
  QAction* m_darkMode = namedAction(self(), "darkMode");
  QAction* m_other = namedAction(self(), "other");
};

class NavigationHistoryPeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Profile* profile = view_util_test::testProfile();
    ApplicationConfig* config = ApplicationConfig::global();
    config->registerProfileConfigSection(MainWidgetUiConfig());
    config->registerProfileConfigSection(navigation_pane_impl::NavigationPaneConfig());
    config->registerCommonConfigSection(GeneralConfig());
    setViewMode(ViewMode::Single);
    MainWidgetUiConfig().saveTo(profile);
    // Other suites of the program leave the pile compact or scrolled.
    navigation_pane_impl::NavigationPaneConfig().saveTo(profile);
    nextTurns();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    PeerStore& store = peer->store();
    const qint64 now = UtcClock::nowMillis();
    // The rooms are newer than their messages, so the pile orders them by when they were made.
    // Made in one instant they keep ascending ids, the team room above the third; a millisecond
    // passing between them on a busy machine would put the team room last, below a short pane.
    store.setClock([now] { return now; });
    store.addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    store.addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    store.addRoom(kThirdRoom, QStringLiteral("Third"), true, {kAlice, kBob});
    store.setClock([] { return UtcClock::nowMillis(); });
    teamMessages = store.addTextMessages(kTeamRoom, kBob, 2, now - 60'000);
    sideMessages = store.addTextMessages(kSideRoom, kBob, 1, now - 50'000);
    thirdMessages = store.addTextMessages(kThirdRoom, kBob, 1, now - 40'000);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    QObject::connect(stack->viewContext.data(), &ViewContext::showRoomWidgetRequested, stack->viewContext.data(),
                     [this](const ShowRoomWidgetSpec& roomToShow) { shown.append(roomToShow); });
  }

  void TearDown() override {
    // Some delete themselves (a picked menu): only those still there go here.
    for (const QPointer<QWidget>& widget : widgets) delete widget.data();
    widgets.clear();
    nextTurns();
    setViewMode(ViewMode::Single);
    stack.reset();
    peer.reset();
  }

  static void setViewMode(ViewMode mode) {
    GeneralConfig general = GeneralConfig::getFrom(ApplicationConfig::global());
    general.setViewMode(mode);
    general.saveTo(ApplicationConfig::global());
  }

  Profile* profile() const { return stack->viewContext->profile(); }
  QList<qint64> roomHistory() const { return MainWidgetUiConfig::getFrom(profile()).roomHistory(); }
  void storeConfig(const std::function<void(MainWidgetUiConfig*)>& change) {
    MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(profile());
    change(&config);
    config.saveTo(profile());
    nextTurns();
  }
  void makeCurrent(qint64 roomId) {
    storeConfig([roomId](MainWidgetUiConfig* config) { config->setCurrentRoomId(roomId); });
  }
  template <typename T>
  T* keep(T* widget) {
    widgets.append(widget);
    return widget;
  }
  void useScheme(UiSchemeType scheme) {
    QObject::connect(
        stack->viewContext.data(), &ViewContext::uiSchemeTypeRequested, stack->viewContext.data(),
        [scheme](UiSchemeType* out) { *out = scheme; }, Qt::DirectConnection);
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<view_util_test::ViewContextStack> stack;
  QList<QPointer<QWidget>> widgets;
  QList<ShowRoomWidgetSpec> shown;
  QList<qint64> teamMessages;
  QList<qint64> sideMessages;
  QList<qint64> thirdMessages;
};

TEST_F(NavigationHistoryPeerTest, TheRoomLeftHeadsTheRecentRoomsAndTheListIsCapped) {
  RoomHistoryWatcher watcher(stack->viewContext, nullptr);
  // From no current room nothing is recorded.
  makeCurrent(kTeamRoom);
  EXPECT_TRUE(roomHistory().isEmpty());
  makeCurrent(kSideRoom);
  makeCurrent(kThirdRoom);
  EXPECT_EQ(roomHistory(), QList<qint64>({kSideRoom, kTeamRoom}));
  // Only the room left moves to the front, so the current room may be in the list too.
  makeCurrent(kTeamRoom);
  EXPECT_EQ(roomHistory(), QList<qint64>({kThirdRoom, kSideRoom, kTeamRoom}));

  // Twelve more rooms: the list keeps the ten left most recently.
  for (qint64 roomId = 9001; roomId <= 9012; ++roomId) makeCurrent(roomId);
  const QList<qint64> history = roomHistory();
  ASSERT_EQ(history.size(), RoomHistoryWatcher::kMaxRoomHistorySize);
  EXPECT_EQ(history.first(), 9011);
  EXPECT_EQ(history.last(), 9002);
}

// Each store of the profile writes the settings file through to the disk: a room opened from the
// pane is stored together with the room left, in one update, and the list is the watcher's.
TEST_F(NavigationHistoryPeerTest, ARoomShownIsStoredWithTheRoomLeftInOneUpdate) {
  keep(new navigation_pane_impl::NavigationPaneImpl(stack->viewContext, stack->mainWidget()));
  makeCurrent(kTeamRoom);
  QSignalSpy updates(profile(), &Profile::profileUpdated);
  struct Step {
    qint64 shown;
    QList<qint64> history;
    int updates;
  };
  const QList<Step> steps{
      {kSideRoom, {kTeamRoom}, 1},
      {kThirdRoom, {kSideRoom, kTeamRoom}, 1},
      {kTeamRoom, {kThirdRoom, kSideRoom, kTeamRoom}, 1},
      {kSideRoom, {kTeamRoom, kThirdRoom, kSideRoom}, 1},
      // The current room shown again changes nothing.
      {kSideRoom, {kTeamRoom, kThirdRoom, kSideRoom}, 0},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.shown);
    updates.clear();
    stack->viewContext->showRoom(step.shown);
    nextTurns();
    EXPECT_EQ(MainWidgetUiConfig::getFrom(profile()).currentRoomId(), step.shown);
    EXPECT_EQ(roomHistory(), step.history);
    EXPECT_EQ(updates.count(), step.updates);
  }
}

TEST_F(NavigationHistoryPeerTest, RoomsThatGoLeaveTheListAndTheButtonTurnsOffWithTheLast) {
  storeConfig([](MainWidgetUiConfig* config) { config->setRoomHistory({-1, 9999, kThirdRoom}); });
  RoomHistoryWatcher watcher(stack->viewContext, nullptr);
  nextTurns();
  EXPECT_EQ(roomHistory(), QList<qint64>({kThirdRoom}));
  auto* button = keep(new ShowRoomHistoryButton(stack->viewContext, stack->mainWidget()));
  EXPECT_TRUE(button->isEnabled());

  // Alice leaves the room on the server: the local data drops it, and the list with it.
  peer->removeRoomMember(kThirdRoom, kAlice);
  ASSERT_TRUE(waitUntil([&] { return roomHistory().isEmpty(); }));
  nextTurns();
  EXPECT_FALSE(button->isEnabled());
}

TEST_F(NavigationHistoryPeerTest, TheMenuListsTheRecentRoomsAndPickingOneMakesItCurrent) {
  storeConfig([](MainWidgetUiConfig* config) {
    config->setCurrentRoomId(kThirdRoom);
    config->setRoomHistory({kSideRoom, 9999, kTeamRoom});
  });
  LogCapture log;
  auto* list = keep(new RoomHistoryWidgetList(stack->viewContext, stack->mainWidget()));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("9999")));
  ASSERT_EQ(list->rows().size(), 2);
  EXPECT_EQ(list->rows().at(0)->roomId(), kSideRoom);
  EXPECT_EQ(list->rows().at(1)->roomId(), kTeamRoom);
  list->show();
  nextTurns();
  writeScreenshot(list, QStringLiteral("recent_rooms_menu"));

  // The single view follows the stored current room by itself: nothing is asked of the context.
  QTest::mouseClick(list->rows().at(1), Qt::LeftButton, {}, list->rows().at(1)->rect().center());
  nextTurns();
  EXPECT_EQ(MainWidgetUiConfig::getFrom(profile()).currentRoomId(), kTeamRoom);
  EXPECT_TRUE(shown.isEmpty());

  setViewMode(ViewMode::Split);
  auto* splitList = keep(new RoomHistoryWidgetList(stack->viewContext, stack->mainWidget()));
  QTest::mouseClick(splitList->rows().at(0), Qt::LeftButton, {}, splitList->rows().at(0)->rect().center());
  nextTurns();
  EXPECT_EQ(MainWidgetUiConfig::getFrom(profile()).currentRoomId(), kSideRoom);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.last().m_roomId, kSideRoom);
}

TEST_F(NavigationHistoryPeerTest, BackAndForwardShowTheEntriesTheyLandOn) {
  NavigationHistory* history = stack->model()->navigationHistory();
  auto* widget = keep(new NavigationHistoryWidget(stack->viewContext, stack->mainWidget()));
  EXPECT_FALSE(widget->backButton()->isEnabled());
  EXPECT_FALSE(widget->forwardButton()->isEnabled());
  history->push(NavigationHistoryRoomEntry::createForRoom(kTeamRoom, teamMessages.first(), 12));
  history->push(NavigationHistoryRoomEntry::createForRoomDiscussion(kSideRoom, sideMessages.first(),
                                                                    sideMessages.first(), 5));
  history->push(NavigationHistoryRoomEntry::createForRoom(kThirdRoom, thirdMessages.first(), 7));
  // A pushed entry is where the user already is: nothing is shown for it.
  EXPECT_TRUE(shown.isEmpty());
  EXPECT_TRUE(widget->backButton()->isEnabled());
  EXPECT_FALSE(widget->forwardButton()->isEnabled());

  // Back starts at the newest entry, then goes further back.
  QTest::mouseClick(widget->backButton(), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.last().m_roomId, kThirdRoom);
  EXPECT_EQ(shown.last().m_textMessageToScrollToVerticalMargin, 7);
  EXPECT_TRUE(shown.last().m_isTextMessageToScrollToVerticalMarginFixed);

  // The discussion entry: its discussion opens first at the top, then its message shows.
  shown.clear();
  QTest::mouseClick(widget->backButton(), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_TRUE(shown.at(0).m_isOpenDiscussionIfPossibleRequired);
  EXPECT_EQ(shown.at(0).m_positionToOpenDiscussionAt, OpenDiscussionPosition::Top);
  EXPECT_EQ(shown.at(1).m_textMessageIdToScrollTo, sideMessages.first());
  EXPECT_EQ(shown.at(1).m_textMessageToScrollToVerticalMargin, 5);
  EXPECT_TRUE(widget->forwardButton()->isEnabled());

  shown.clear();
  QTest::mouseClick(widget->backButton(), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.last().m_roomId, kTeamRoom);
  EXPECT_FALSE(shown.last().m_isOpenDiscussionIfPossibleRequired);
  EXPECT_FALSE(widget->backButton()->isEnabled());
  QTest::mouseClick(widget->forwardButton(), Qt::LeftButton);
  EXPECT_EQ(shown.last().m_roomId, kSideRoom);
  QTest::mouseClick(widget->forwardButton(), Qt::LeftButton);
  EXPECT_EQ(shown.last().m_roomId, kThirdRoom);
  EXPECT_FALSE(widget->forwardButton()->isEnabled());

  // Rooms side by side offer only back.
  useScheme(UiSchemeType::Split);
  auto* split = keep(new NavigationHistoryWidget(stack->viewContext, stack->mainWidget()));
  EXPECT_TRUE(split->forwardButton()->isHidden());
  EXPECT_FALSE(split->backButton()->isHidden());
}

TEST_F(NavigationHistoryPeerTest, AnEntryWithoutAMessageInSightShowsItsRoom) {
  NavigationHistory* history = stack->model()->navigationHistory();
  auto* widget = keep(new NavigationHistoryWidget(stack->viewContext, stack->mainWidget()));
  // Rooms left before any of their messages was laid out (or with none at all).
  history->push(NavigationHistoryRoomEntry::createForRoom(kTeamRoom, -1, 0));
  history->push(NavigationHistoryRoomEntry::createForRoom(kThirdRoom, -1, 0));
  LogCapture log;
  QTest::mouseClick(widget->backButton(), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 1);
  EXPECT_EQ(shown.last().m_roomId, kThirdRoom);
  QTest::mouseClick(widget->backButton(), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown.last().m_roomId, kTeamRoom);
  EXPECT_EQ(shown.last().m_textMessageIdToScrollTo, -1);
  QTest::mouseClick(widget->forwardButton(), Qt::LeftButton);
  ASSERT_EQ(shown.size(), 3);
  EXPECT_EQ(shown.last().m_roomId, kThirdRoom);
  EXPECT_FALSE(log.contains(QtCriticalMsg, QStringLiteral("not found")));
}

TEST_F(NavigationHistoryPeerTest, TheToolBarOpensTheSearchBelowItsButtonsAndKeepsItsButtonInStep) {
  auto* coreActions = new ToolBarCoreActions(stack->viewContext);
  stack->viewContext->init(coreActions, nullptr);
  auto* toolBar = keep(new NavigationPaneToolBar(stack->viewContext, stack->mainWidget()));
  toolBar->setGeometry(0, 0, 280, 40);
  toolBar->show();
  stack->mainWindow()->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(stack->mainWindow()));
  nextTurns();
  EXPECT_EQ(toolBar->darkModeButton()->action(), coreActions->m_darkMode);
  EXPECT_EQ(toolBar->meetingsButton()->action(), coreActions->m_meetings);
  EXPECT_EQ(toolBar->taskBoardButton()->action(), coreActions->m_taskBoard);
  EXPECT_TRUE(toolBar->logButton()->isHidden());
  EXPECT_EQ(toolBar->searchWidget(), nullptr);

  // A button's shortcut clicks it the way Qt animates it, a moment after the key.
  QTest::keySequence(stack->mainWindow(), QKeySequence(QKeySequence::Find));
  ASSERT_TRUE(waitUntil([&] { return toolBar->searchWidget() != nullptr; }));
  EXPECT_TRUE(toolBar->searchButton()->isChecked());
  EXPECT_EQ(toolBar->searchWidget()->parentWidget(), toolBar);
  toolBar->resize(280, toolBar->sizeHint().height());
  nextTurns();
  EXPECT_GT(toolBar->searchWidget()->y(), toolBar->searchButton()->geometry().bottom() - 1);
  writeScreenshot(toolBar, QStringLiteral("navigation_pane_tool_bar_with_search"));
  QTest::keySequence(stack->mainWindow(), QKeySequence(QKeySequence::Find));
  EXPECT_TRUE(waitUntil([&] { return toolBar->searchWidget() == nullptr; }));
  EXPECT_FALSE(toolBar->searchButton()->isChecked());

  // The search closing itself leaves the button unchecked without opening another.
  toolBar->searchButton()->click();
  ASSERT_NE(toolBar->searchWidget(), nullptr);
  delete toolBar->searchWidget();
  EXPECT_FALSE(toolBar->searchButton()->isChecked());
  EXPECT_EQ(toolBar->searchWidget(), nullptr);
  for (QWidget* child : toolBar->findChildren<QWidget*>()) EXPECT_EQ(dynamic_cast<SearchWidget*>(child), nullptr);
}

TEST_F(NavigationHistoryPeerTest, InTheCarouselSchemeBackAndForwardShowOnlyInsideACarousel) {
  useScheme(UiSchemeType::Carousel);
  auto* outside = keep(new NavigationPaneToolBar(stack->viewContext, stack->mainWidget()));
  EXPECT_TRUE(outside->navigationHistoryWidget()->isHidden());
  auto* carousel = keep(new CarouselWidget(stack->mainWidget()));
  auto* inside = new NavigationPaneToolBar(stack->viewContext, carousel);
  EXPECT_FALSE(inside->navigationHistoryWidget()->isHidden());
  // Without core actions their buttons are left out rather than shown doing nothing.
  EXPECT_EQ(inside->darkModeButton(), nullptr);
}

TEST_F(NavigationHistoryPeerTest, ASearchFromTheToolBarMarksTheRoomsWithHitsInThePile) {
  auto* pane = keep(new navigation_pane_impl::NavigationPaneImpl(stack->viewContext, stack->mainWidget()));
  pane->setGeometry(0, 0, 280, 420);
  pane->show();
  nextTurns();
  auto searchMarkOf = [&](qint64 roomId) -> QWidget* {
    for (PileWidgetItem* item : pane->roomsPileWidget()->items()) {
      auto* room = dynamic_cast<navigation_pane_impl::RoomItem*>(item);
      auto* widget = room && room->roomId() == roomId ? qobject_cast<navigation_pane_impl::RoomItemWidget*>(room->widget())
                                                      : nullptr;
      if (widget) return widget->searchEntriesCount();
    }
    return nullptr;
  };
  auto hitsIn = [&](qint64 roomId) {
    return stack->model()->roomPool()->getOrCreateCRoom(roomId)->textMessageSearch()->searchResultsCount();
  };

  pane->toolBar()->searchButton()->click();
  auto* bar = dynamic_cast<search_view_kit_impl::SearchWidgetImpl*>(pane->toolBar()->searchWidget());
  ASSERT_NE(bar, nullptr);
  bar->lineEdit()->setText(QStringLiteral("Message"));
  QTest::keyClick(bar->lineEdit(), Qt::Key_Return);
  ASSERT_TRUE(waitUntil([&] { return hitsIn(kTeamRoom) == 2 && hitsIn(kSideRoom) == 1 && hitsIn(kThirdRoom) == 1; }));
  ASSERT_TRUE(waitUntil([&] { return bar->lineEdit()->currentMatchInfo().endsWith(QStringLiteral("/4")); }));
  // The room items learn of their hits through queued events: a busy machine needs more turns.
  ASSERT_TRUE(waitUntil([&] { return searchMarkOf(kTeamRoom) != nullptr; }));
  EXPECT_TRUE(waitUntil([&] { return searchMarkOf(kTeamRoom)->isVisible(); }));
  writeScreenshot(pane, QStringLiteral("navigation_pane_searching"));

  // Escape closes the search: the button follows and every mark goes.
  QTest::keyClick(bar->lineEdit(), Qt::Key_Escape);
  nextTurns();
  EXPECT_EQ(pane->toolBar()->searchWidget(), nullptr);
  EXPECT_FALSE(pane->toolBar()->searchButton()->isChecked());
  EXPECT_EQ(hitsIn(kTeamRoom), 0);
  EXPECT_FALSE(searchMarkOf(kTeamRoom)->isVisible());
}

}  // namespace navigation_history_peer_test
