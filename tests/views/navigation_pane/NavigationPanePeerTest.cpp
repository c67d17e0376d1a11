// The navigation pane over a whole profile stack logged in to the protocol peer: the peer's rooms
// in their sections in normal and compact form, choosing a room, room items that follow messages,
// unread counts and member changes, a section collapsed and a rooms search, and the time labels
// crossing midnight through the clock seam.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QLayout>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include <algorithm>
#include <functional>
#include <memory>
#include <tuple>
#include <vector>

#include "view_util/shell_plugins/NavigationPane.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "config/ApplicationConfig.h"
#include "core/time/GreenTimerContext.h"
#include "core/time/UtcClock.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/TextMessageUtil.h"
#include "look/ColorUtil.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/CRoom.h"
#include "model/RoomPool.h"
#include "model/TextMessageSearch.h"
#include "model/TextMessageSearchTypes.h"
#include "model/RoomSelector.h"
#include "model/InRoomOnlineUsersWatcher.h"
#include "model/UserPool.h"
#include "controller/impl/UsersAndRoomsSyncRoutine.h"
#include "engine/EngineEvents.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model_types/PresenceStatus.h"
#include "view_util/InRoomOnlineUsersCountIndicatorWidget.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/UserToRoomRelationSet.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PresenceStatusesRequest.h"
#include "support/LogCapture.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "model_types/UserToRoomRelation.h"
#include "look/EmojiPictures.h"
#include "look/Typography.h"
#include "support/CreatedObjects.h"
#include "support/DrawnText.h"
#include "support/EmojiLookCases.h"
#include "support/LocalFileTrap.h"
#include "support/Screenshot.h"
#include "view_util/GeneralConfig.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/PublicRoomPictureWidget.h"
#include "view_util/RoomDisplayNameLabel.h"
#include "views/navigation_pane/NavigationPanePlugins.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/navigation_pane/impl/NavigationPaneConfig.h"
#include "views/navigation_pane/impl/MyUserPane.h"
#include "views/navigation_pane/impl/NavigationPaneImpl.h"
#include "views/navigation_pane/impl/NavigationPaneToolBar.h"
#include "views/navigation_pane/impl/room_history/RoomHistory.h"
#include "views/navigation_pane/impl/NavigationPaneOptionsPage.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidget.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidgetItems.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsSectionItemWidget.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/CompactRoomItemWidget.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/DateChangeNotifier.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/LastTextMessageLabels.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemPictureWidget.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/SearchEntriesCountIndicatorWidget.h"
#include "options_widget/OptionsWidget.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "tests/view_util/DrawerPictures.h"
#include "tests/view_util/ViewContextFixture.h"

namespace navigation_pane_peer_test {

using navigation_pane_impl::CompactRoomItem;
using navigation_pane_impl::CompactRoomItemWidget;
using navigation_pane_impl::DateChangeNotifier;
using navigation_pane_impl::LastTextMessageTextLabel;
using navigation_pane_impl::LastTextMessageTimeLabel;
using navigation_pane_impl::NavigationPaneConfig;
using navigation_pane_impl::NavigationPaneImpl;
using navigation_pane_impl::RoomItem;
using navigation_pane_impl::RoomItemWidget;
using navigation_pane_impl::RoomsPileWidget;
using navigation_pane_impl::RoomsPileWidgetItemBase;
using navigation_pane_impl::RoomsSectionItem;
using navigation_pane_impl::RoomsSectionItemWidget;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

constexpr qint64 kCarolRoom = 603;
constexpr qint64 kPinnedRoom = 604;
constexpr qint64 kArchivedRoom = 605;
constexpr qint64 kCrowdRoom = 606;
constexpr qint64 kLateRoom = 607;

// A stand-in for the later unread counter: the room's unread count as text, following the model.
class CountingUnreadLabel : public MLabel {
 public:
  CountingUnreadLabel(qint64 roomId, Model* model, QWidget* parent) : MLabel(parent), m_roomId(roomId), m_model(model) {
    connect(model, &Model::modelEvent, this, [this](const ModelEvent& event) {
      if (event.type() == ModelEventType::UnreadTextMessagesSummaryChanged) refresh();
    });
    refresh();
  }
  void refresh() {
    setText(QString::number(m_model->unreadTextMessagesSummary().unreadTextMessageIdsByRoomId(m_roomId).size()));
  }

 private:
  qint64 m_roomId;
  Model* m_model;
};

UserToRoomRelation membershipWith(qint64 userId, qint64 roomId, bool isPinned, bool isArchived) {
  UserToRoomRelationProperties properties;
  properties.setPinned(isPinned);
  properties.setArchived(isArchived);
  return UserToRoomRelation(userId, roomId, properties);
}

// The sections the pane needs, at their defaults, in the one configuration of the program.
void NavigationPanePeerTest_prepareSettings() {
  Profile* profile = view_util_test::testProfile();
  ApplicationConfig* config = ApplicationConfig::global();
  config->registerProfileConfigSection(MainWidgetUiConfig());
  config->registerProfileConfigSection(NavigationPaneConfig());
  config->registerCommonConfigSection(GeneralConfig());
  config->registerCommonConfigSection(PaletteConfig());
  PaletteConfig palette = PaletteConfig::getFrom(config);
  palette.m_isDarkMode = false;
  palette.saveTo(config);
  GeneralConfig general = GeneralConfig::getFrom(config);
  general.setViewMode(ViewMode::Single);
  general.saveTo(config);
  MainWidgetUiConfig().saveTo(profile);
  NavigationPaneConfig().saveTo(profile);
  nextTurns();
}

class NavigationPanePeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    prepareSettings();
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->addAccount(QStringLiteral("carol"), kPassword, kCarol);
    PeerStore& store = peer->store();
    store.addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob, kCarol});
    store.addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    store.addRoom(kCarolRoom, QString(), false, {kAlice, kCarol});
    store.addRoom(kPinnedRoom, QStringLiteral("Plans"), true, {kAlice, kBob});
    store.putMembership(membershipWith(kAlice, kPinnedRoom, true, false));
    store.addRoom(kArchivedRoom, QStringLiteral("Old Times"), true, {kAlice, kBob});
    store.putMembership(membershipWith(kAlice, kArchivedRoom, false, true));
    store.addRoom(kCrowdRoom, QString(), true, {kAlice, kBob});
    // Newer than the rooms themselves, so that messages decide the order where there are any.
    const qint64 now = UtcClock::nowMillis();
    store.addTextMessages(kSideRoom, kBob, 2, now + 3 * 60'000);
    store.addTextMessages(kCarolRoom, kCarol, 1, now + 2 * 60'000);
    store.addTextMessages(kTeamRoom, kCarol, 1, now + 60'000);
    store.addTextMessages(kPinnedRoom, kBob, 1, now + 60'000);
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    stack->mainWindow()->resize(300, 620);
    stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
    ASSERT_TRUE(stack->loginAndSync());
  }

  void TearDown() override {
    delete pane.data();
    NavigationPanePlugins::instance() = NavigationPanePlugins();
    ShellPlugins::instance().navigationPane = nullptr;
    nextTurns();
    stack.reset();
    peer.reset();
  }

  static void prepareSettings() { NavigationPanePeerTest_prepareSettings(); }

  void createPane(int height = 600) {
    navigation_pane::registerNavigationPane();
    pane = NavigationPane::createImpl(stack->viewContext, stack->mainWidget());
    pane->setGeometry(0, 0, 280, height);
    pane->show();
    nextTurns();
  }

  RoomsPileWidget* pile() const { return static_cast<NavigationPaneImpl*>(pane.data())->roomsPileWidget(); }
  Profile* profile() const { return stack->viewContext->profile(); }
  int dipY(int dip) const { return DpiInfo(pile()).dipToLogicalY(dip); }

  // Section names and room ids in pile order; hidden items in brackets.
  QStringList pileContents() const {
    QStringList contents;
    for (PileWidgetItem* item : pile()->items()) {
      auto* base = static_cast<RoomsPileWidgetItemBase*>(item);
      QString entry;
      if (auto* section = dynamic_cast<RoomsSectionItem*>(item)) {
        entry = section->section().name();
      } else {
        entry = QString::number(static_cast<RoomItem*>(item)->roomId());
      }
      contents.append(base->isHidden() ? QLatin1Char('[') + entry + QLatin1Char(']') : entry);
    }
    return contents;
  }

  RoomItem* roomItem(qint64 roomId) const {
    for (PileWidgetItem* item : pile()->items()) {
      if (auto* room = dynamic_cast<RoomItem*>(item); room && room->roomId() == roomId) return room;
    }
    return nullptr;
  }
  RoomItemWidget* roomWidget(qint64 roomId) const {
    RoomItem* item = roomItem(roomId);
    return item ? qobject_cast<RoomItemWidget*>(item->widget()) : nullptr;
  }

  bool refreshed() {
    return waitUntil([&] { return !pile()->isRefreshPending(); });
  }

  // The presence requests the peer received that name a user of that id or above, each as its ids.
  QList<QList<qint64>> presenceRequestsNamingFrom(qint64 firstUserId) const {
    QList<QList<qint64>> requests;
    for (const auto& message : peer->receivedMessages(NetworkMessageType::PresenceStatusesRequest)) {
      const QList<qint64>& userIds = static_cast<const PresenceStatusesRequest&>(*message).userIds().list();
      if (std::any_of(userIds.cbegin(), userIds.cend(), [&](qint64 id) { return id >= firstUserId; }))
        requests << userIds;
    }
    return requests;
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  QPointer<NavigationPane> pane;
};

TEST_F(NavigationPanePeerTest, ThePeersRoomsStandInTheirSectionsNormalAndCompact) {
  createPane();
  const QStringList expected = {QStringLiteral("Pinned"),  QStringLiteral("604"), QStringLiteral("Private"),
                                QStringLiteral("602"),     QStringLiteral("603"), QStringLiteral("Group"),
                                QStringLiteral("601"),     QStringLiteral("606"), QStringLiteral("Archived"),
                                QStringLiteral("[605]")};
  EXPECT_EQ(pileContents(), expected);

  // Fixed heights: the first title 28, later titles 8 more for the gap, rooms 64, hidden ones 0.
  EXPECT_EQ(pile()->itemAt(0)->itemGeometry().height(), dipY(28));
  EXPECT_EQ(pile()->itemAt(2)->itemGeometry().height(), dipY(36));
  EXPECT_EQ(roomItem(kSideRoom)->itemGeometry().height(), dipY(64));
  EXPECT_EQ(roomItem(kArchivedRoom)->itemGeometry().height(), 0);
  EXPECT_EQ(roomItem(kArchivedRoom)->widget(), nullptr);
  // The title widget stays 28 high below the gap.
  ASSERT_NE(pile()->itemAt(2)->widget(), nullptr);
  EXPECT_EQ(pile()->itemAt(2)->widget()->height(), dipY(28));

  // Names as the user sees them: the other member of a private room, the members of an unnamed one.
  ASSERT_NE(roomWidget(kSideRoom), nullptr);
  EXPECT_EQ(roomWidget(kSideRoom)->nameLabel()->text(), QStringLiteral("bob"));
  EXPECT_EQ(roomWidget(kPinnedRoom)->nameLabel()->text(), QStringLiteral("Plans"));
  EXPECT_EQ(roomWidget(kCrowdRoom)->nameLabel()->text(), QStringLiteral("alice, bob"));
  const TextMessage latest = stack->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(kSideRoom);
  EXPECT_EQ(roomWidget(kSideRoom)->textLabel()->text(), latest.text());
  EXPECT_EQ(roomWidget(kCrowdRoom)->textLabel()->text(), QString());
  EXPECT_EQ(roomWidget(kCrowdRoom)->timeLabel()->text(), QString());
  writeScreenshot(pane.data(), QStringLiteral("navigation-pane-normal"));

  // The compact list: every room item anew, 32 high, the pile at the top.
  pile()->setVerticalOffset(40);
  NavigationPaneConfig config = NavigationPaneConfig::getFrom(profile());
  config.m_isRoomListInCompactMode = true;
  config.saveTo(profile());
  ASSERT_TRUE(waitUntil([&] { return dynamic_cast<CompactRoomItem*>(roomItem(kSideRoom)) != nullptr; }));
  nextTurns();
  EXPECT_EQ(pileContents(), expected);
  EXPECT_EQ(pile()->verticalOffset(), 0);
  EXPECT_EQ(roomItem(kSideRoom)->itemGeometry().height(), dipY(32));
  auto* compact = qobject_cast<CompactRoomItemWidget*>(roomItem(kSideRoom)->widget());
  ASSERT_NE(compact, nullptr);
  EXPECT_EQ(compact->nameLabel()->text(), QStringLiteral("bob"));
  EXPECT_FALSE(compact->timeLabel()->text().isEmpty());
  writeScreenshot(pane.data(), QStringLiteral("navigation-pane-compact"));
}

// The pane makes its parts in this order: the room history watcher, the own user's pane, the tool
// bar and the rooms pile, the own user's pane standing on top once laid out; it deletes the rooms
// pile, the tool bar and the own user's pane in this order, and the room history watcher after them.
TEST_F(NavigationPanePeerTest, ThePaneMakesAndDeletesItsPartsInTheirOrder) {
  ASSERT_TRUE(CreatedObjects::isAvailable());
  NavigationPaneImpl* created = nullptr;
  QStringList madeInOrder;
  {
    CreatedObjects made;
    created = new NavigationPaneImpl(stack->viewContext, stack->mainWidget());
    std::vector<std::pair<qsizetype, QString>> parts = {
        {made.indexOf(created->roomHistoryWatcher()), QStringLiteral("room history watcher")},
        {made.indexOf(created->myUserPane()), QStringLiteral("own user's pane")},
        {made.indexOf(created->toolBar()), QStringLiteral("tool bar")},
        {made.indexOf(created->roomsPileWidget()), QStringLiteral("rooms pile")}};
    std::sort(parts.begin(), parts.end());
    for (const auto& [index, name] : parts) madeInOrder << (index < 0 ? QStringLiteral("not seen: ") + name : name);
  }
  pane = created;
  EXPECT_EQ(madeInOrder, (QStringList{"room history watcher", "own user's pane", "tool bar", "rooms pile"}));
  EXPECT_EQ(created->myUserPane()->parentWidget(), created);
  ASSERT_NE(created->layout(), nullptr);
  EXPECT_EQ(created->layout()->indexOf(created->myUserPane()), 0);
  EXPECT_EQ(created->layout()->indexOf(created->toolBar()), 1);
  EXPECT_EQ(created->layout()->indexOf(created->roomsPileWidget()), 2);

  QStringList deletedInOrder;
  const auto noteDeletion = [&](QObject* part, const QString& name) {
    QObject::connect(part, &QObject::destroyed, [&deletedInOrder, name] { deletedInOrder << name; });
  };
  noteDeletion(created->roomHistoryWatcher(), QStringLiteral("room history watcher"));
  noteDeletion(created->myUserPane(), QStringLiteral("own user's pane"));
  noteDeletion(created->toolBar(), QStringLiteral("tool bar"));
  noteDeletion(created->roomsPileWidget(), QStringLiteral("rooms pile"));
  delete created;
  EXPECT_EQ(deletedInOrder, (QStringList{"rooms pile", "tool bar", "own user's pane", "room history watcher"}));
}

TEST_F(NavigationPanePeerTest, ChoosingARoomShowsItAndHighlightsItAsCurrent) {
  // The rooms pile keeps about 200 pixels below the pane's tool bar and the my-user pane.
  createPane(240 + DpiInfo(stack->mainWidget()).dipToLogicalY(60));
  QList<qint64> showRequests;
  QObject::connect(stack->viewContext.data(), &ViewContext::showRoomWidgetRequested, pane.data(),
                   [&](const ShowRoomWidgetSpec& roomToShow) { showRequests.append(roomToShow.m_roomId); });
  RoomItemWidget* side = roomWidget(kSideRoom);
  ASSERT_NE(side, nullptr);
  const QColor black(0, 0, 0);
  EXPECT_EQ(side->nameLabel()->textColor(), black);

  // Outside the Split mode a press already opens the room.
  QTest::mousePress(side, Qt::LeftButton, {}, side->rect().center());
  ASSERT_EQ(showRequests.size(), 1);
  EXPECT_EQ(showRequests.at(0), kSideRoom);
  QTest::mouseRelease(side, Qt::LeftButton, {}, side->rect().center());
  EXPECT_EQ(showRequests.size(), 1);
  ASSERT_TRUE(waitUntil([&] { return MainWidgetUiConfig::getFrom(profile()).currentRoomId() == kSideRoom; }));
  nextTurns();
  EXPECT_TRUE(side->isCurrentRoomHighlightingRequired());
  EXPECT_EQ(side->backgroundColor(), MPalette::instance(side)->accent());
  EXPECT_EQ(side->nameLabel()->textColor(), QColor(0xFFFFFFu));
  QColor faint(0xFFFFFF);
  faint.setAlpha(128);
  EXPECT_EQ(side->textLabel()->textColor(), faint);

  // A room further down comes into view with 50 pixels to spare, and takes the highlight over.
  stack->viewContext->showRoom(kCrowdRoom);
  ASSERT_TRUE(waitUntil([&] { return MainWidgetUiConfig::getFrom(profile()).currentRoomId() == kCrowdRoom; }));
  nextTurns();
  const QRect crowd = roomItem(kCrowdRoom)->itemGeometry();
  const int viewportHeight = pile()->viewport()->height();
  EXPECT_EQ(pile()->verticalOffset(), qMin(crowd.bottom() + 1 - viewportHeight + 50, pile()->maxVerticalOffset()));
  ASSERT_NE(roomWidget(kCrowdRoom), nullptr);
  EXPECT_EQ(roomWidget(kCrowdRoom)->backgroundColor(), MPalette::instance(pile())->accent());
  if (RoomItemWidget* sideAgain = roomWidget(kSideRoom)) {
    EXPECT_EQ(sideAgain->backgroundColor(), QColor(Qt::transparent));
  }

  // A current room already in full view causes no scrolling.
  const int offset = pile()->verticalOffset();
  pile()->ensureCurrentRoomVisible();
  EXPECT_EQ(pile()->verticalOffset(), offset);
}

TEST_F(NavigationPanePeerTest, InTheSplitModeARoomOpensOnReleaseAndThePaneDrawsItsEdge) {
  ApplicationConfig* config = ApplicationConfig::global();
  GeneralConfig general = GeneralConfig::getFrom(config);
  general.setViewMode(ViewMode::Split);
  general.saveTo(config);
  createPane();
  QList<qint64> showRequests;
  QObject::connect(stack->viewContext.data(), &ViewContext::showRoomWidgetRequested, pane.data(),
                   [&](const ShowRoomWidgetSpec& roomToShow) { showRequests.append(roomToShow.m_roomId); });
  RoomItemWidget* team = roomWidget(kTeamRoom);
  ASSERT_NE(team, nullptr);
  QTest::mousePress(team, Qt::LeftButton, {}, team->rect().center());
  EXPECT_TRUE(showRequests.isEmpty());
  QTest::mouseRelease(team, Qt::LeftButton, {}, team->rect().center());
  EXPECT_EQ(showRequests, QList<qint64>{kTeamRoom});
  // A double click asks once more.
  QTest::mouseDClick(team, Qt::LeftButton, {}, team->rect().center());
  EXPECT_EQ(showRequests.last(), kTeamRoom);
  EXPECT_GE(showRequests.size(), 2);

  // The pane's background level 2 with the faint line in its rightmost pixel column.
  const QImage image = pane->grab().toImage();
  const MPalette* palette = MPalette::instance(pane.data());
  const QColor line = ColorUtil::combineColors(palette->bg(2), palette->edge());
  const int y = image.height() - 3;
  EXPECT_EQ(image.pixelColor(image.width() - 1, y).rgb(), line.rgb());
  EXPECT_EQ(image.pixelColor(image.width() - 20, y).rgb(), palette->bg(2).rgb());
}

TEST_F(NavigationPanePeerTest, RoomItemsFollowMessagesAndUnreadCounts) {
  NavigationPanePlugins::instance().unreadCounter = [](qint64 roomId, ViewContext* viewContext, int, QWidget* parent) {
    return new CountingUnreadLabel(roomId, viewContext->model(), parent);
  };
  createPane();
  RoomItem* carolItem = roomItem(kCarolRoom);
  ASSERT_NE(roomWidget(kCarolRoom), nullptr);
  auto* counter = roomWidget(kCarolRoom)->pictureWidget()->findChild<CountingUnreadLabel*>();
  ASSERT_NE(counter, nullptr);
  const int unreadBefore = counter->text().toInt();

  // Carol writes, later than everything seeded: her room moves to the top of Private (the same
  // item), with the text on one line.
  const qint64 later = UtcClock::nowMillis() + 10 * 60'000;
  peer->store().setClock([later] { return later; });
  const TextMessage hello =
      peer->postTextMessage(kCarol, kCarolRoom, QStringLiteral("Hello   world\n\nbye"));
  peer->store().setClock([] { return UtcClock::nowMillis() + 11 * 60'000; });
  ASSERT_FALSE(hello.isNull());
  ASSERT_TRUE(waitUntil([&] { return pileContents().indexOf(QStringLiteral("603")) == 3; }));
  ASSERT_TRUE(refreshed());
  EXPECT_EQ(roomItem(kCarolRoom), carolItem);
  ASSERT_NE(roomWidget(kCarolRoom), nullptr);
  EXPECT_EQ(roomWidget(kCarolRoom)->textLabel()->text(), QStringLiteral("Hello world bye"));
  const QDateTime created = QDateTime::fromMSecsSinceEpoch(hello.createdUtcMillis());
  const QString expectedTime = created.date() == QDate::currentDate()
                                   ? QLocale::system().toString(created.time(), QLocale::ShortFormat)
                                   : QLocale::system().toString(created.date(), QLocale::ShortFormat);
  EXPECT_EQ(roomWidget(kCarolRoom)->timeLabel()->text(), expectedTime);
  counter = roomWidget(kCarolRoom)->pictureWidget()->findChild<CountingUnreadLabel*>();
  ASSERT_NE(counter, nullptr);
  ASSERT_TRUE(waitUntil([&] { return counter->text().toInt() == unreadBefore + 1; }));

  // My own message gets the prefix; a comment below it leaves the line and the order alone.
  const TextMessage mine = peer->postTextMessage(kAlice, kTeamRoom, QStringLiteral("Ship it"));
  ASSERT_TRUE(waitUntil([&] {
    return roomWidget(kTeamRoom) && roomWidget(kTeamRoom)->textLabel()->text() == QStringLiteral("You: Ship it");
  }));
  const TextMessage comment =
      peer->postTextMessage(kBob, kTeamRoom, QStringLiteral("a comment"), mine.textMessageId());
  ASSERT_FALSE(comment.isNull());
  ASSERT_TRUE(waitUntil([&] {
    return !stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(comment.textMessageId()).isNull();
  }));
  nextTurns();
  ASSERT_TRUE(refreshed());
  EXPECT_EQ(roomWidget(kTeamRoom)->textLabel()->text(), QStringLiteral("You: Ship it"));

  // An edit and a deletion of the shown message follow.
  ASSERT_FALSE(peer->editTextMessage(mine.textMessageId(), QStringLiteral("Ship it today")).isNull());
  ASSERT_TRUE(waitUntil(
      [&] { return roomWidget(kTeamRoom)->textLabel()->text() == QStringLiteral("You: Ship it today"); }));
  const TextMessage before = stack->engine()->textMessageEngine()->findTextMessageByTextMessageId(
      peer->store().textMessagesOfRoom(kTeamRoom).first().textMessageId());
  ASSERT_TRUE(peer->deleteTextMessage(mine.textMessageId()));
  ASSERT_TRUE(waitUntil([&] { return roomWidget(kTeamRoom)->textLabel()->text() == before.text(); }));
}

// Both lines of an item start from the room's last message and then follow it on their own: what
// they show after each change is what an item made afresh shows, the time that of the message.
TEST_F(NavigationPanePeerTest, BothLinesOfAnItemFollowTheLastMessageAsAFreshItemShowsIt) {
  createPane();
  TextMessageEngine* messages = stack->engine()->textMessageEngine();
  const auto timeOf = [](const TextMessage& message) {
    const QDateTime created = QDateTime::fromMSecsSinceEpoch(message.createdUtcMillis());
    return created.date() == QDate::currentDate() ? QLocale::system().toString(created.time(), QLocale::ShortFormat)
                                                  : QLocale::system().toString(created.date(), QLocale::ShortFormat);
  };
  const TextMessage seeded = messages->lastTopLevelTextMessageInRoom(kSideRoom);
  ASSERT_FALSE(seeded.isNull());
  TextMessage latest;
  struct Step {
    const char* name;
    std::function<void()> act;
    std::function<bool(const TextMessage&)> done;
  };
  const std::vector<Step> steps = {
      {"a new last message, a day later",
       [&] {
         const qint64 later = UtcClock::nowMillis() + 24 * 3600'000;
         peer->store().setClock([later] { return later; });
         latest = peer->postTextMessage(kBob, kSideRoom, QStringLiteral("Tomorrow's news"));
         peer->store().setClock([later] { return later + 60'000; });
       },
       [&](const TextMessage& last) { return last.textMessageId() == latest.textMessageId(); }},
      {"an edit of it",
       [&] { ASSERT_FALSE(peer->editTextMessage(latest.textMessageId(), QStringLiteral("Edited news")).isNull()); },
       [&](const TextMessage& last) { return last.text() == QStringLiteral("Edited news"); }},
      {"its deletion", [&] { ASSERT_TRUE(peer->deleteTextMessage(latest.textMessageId())); },
       [&](const TextMessage& last) { return last.textMessageId() == seeded.textMessageId(); }},
  };
  ASSERT_NE(roomWidget(kSideRoom), nullptr);
  EXPECT_EQ(roomWidget(kSideRoom)->timeLabel()->text(), timeOf(seeded));
  EXPECT_EQ(roomWidget(kSideRoom)->textLabel()->text(), seeded.text());
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    step.act();
    ASSERT_TRUE(waitUntil([&] { return step.done(messages->lastTopLevelTextMessageInRoom(kSideRoom)); }));
    const TextMessage last = messages->lastTopLevelTextMessageInRoom(kSideRoom);
    RoomItemWidget fresh(kSideRoom, stack->viewContext, nullptr);
    EXPECT_EQ(fresh.timeLabel()->text(), timeOf(last));
    EXPECT_FALSE(fresh.textLabel()->text().isEmpty());
    ASSERT_TRUE(waitUntil([&] {
      return roomWidget(kSideRoom) && roomWidget(kSideRoom)->textLabel()->text() == fresh.textLabel()->text() &&
             roomWidget(kSideRoom)->timeLabel()->text() == fresh.timeLabel()->text();
    })) << roomWidget(kSideRoom)->textLabel()->text().toStdString() << " / "
        << roomWidget(kSideRoom)->timeLabel()->text().toStdString();
  }
}

// Room pictures are kept and shared between the items made as the list scrolls: each item still
// shows its room's placeholder as drawn from scratch, through a theme change and in a fresh item.
TEST_F(NavigationPanePeerTest, PublicRoomItemsShowTheirPlaceholdersThroughAThemeChangeAndAnew) {
  createPane();
  const auto pictureOf = [](QWidget* item) {
    auto* picture = item ? item->findChild<PublicRoomPictureWidget*>() : nullptr;
    return picture ? picture->picture() : QImage();
  };
  const auto expectPlaceholders = [&] {
    for (qint64 roomId : {kTeamRoom, kPinnedRoom, kCrowdRoom}) {
      SCOPED_TRACE(roomId);
      const QString name = stack->viewContext->model()->roomDisplayName(roomId);
      const QImage shown = pictureOf(roomWidget(roomId));
      // The 62 high picture inside its padding of 8 on each side, in device pixels.
      const double ratio = pile()->devicePixelRatioF();
      const int side = qRound(dipY(46) * ratio);
      ASSERT_EQ(shown.size(), QSize(side, side));
      EXPECT_EQ(shown.devicePixelRatio(), ratio);
      QImage expected = view_util_test::placeholderDrawnAnew(name, shown.size());
      expected.setDevicePixelRatio(ratio);
      EXPECT_EQ(shown, expected);

      RoomItemWidget fresh(roomId, stack->viewContext, nullptr);
      fresh.resize(roomWidget(roomId)->size());
      fresh.show();
      nextTurns();
      EXPECT_EQ(pictureOf(&fresh), expected);
    }
  };
  expectPlaceholders();
  MPalette::global()->setDarkColors(QColor(0x808080));
  nextTurns();
  expectPlaceholders();
  MPalette::global()->setLightColors(QColor(0x808080));
  nextTurns();
  expectPlaceholders();
}

// The last message of a room is shown as plain text of its markup: Bob's markup that names local
// files must not make the pane open them.
TEST_F(NavigationPanePeerTest, ALastMessageWhoseMarkupNamesLocalFilesOpensNone) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  createPane();
  // Later than everything seeded, so that each is the room's last message.
  peer->store().setClock([later = UtcClock::nowMillis() + 10 * 60'000]() mutable { return later += 1000; });
  for (const auto& [markup, text, shown] :
       {std::tuple{TextMarkupType::TextHtml, trap.html(), QStringLiteral("span image cell styled")},
        std::tuple{TextMarkupType::TextMarkdown, trap.markdown(), QStringLiteral("Some text")}}) {
    SCOPED_TRACE(TextMarkupType(markup).name().toStdString());
    ASSERT_FALSE(peer->postTextMessageWithMarkup(kBob, kTeamRoom, text, markup).isNull());
    ASSERT_TRUE(waitUntil([&] {
      return roomWidget(kTeamRoom) && roomWidget(kTeamRoom)->textLabel()->text().startsWith(shown);
    })) << (roomWidget(kTeamRoom) ? roomWidget(kTeamRoom)->textLabel()->text().toStdString() : std::string());
    EXPECT_EQ(trap.check(), QStringList());
  }
}

// A room's line lays its last message's preview out as glyphs whenever the message or the font
// changes, each colour emoji decoded from the font: another user's preview of 160 of them is cut to
// as many as a line shows.
TEST_F(NavigationPanePeerTest, ALastMessageFullOfEmojiIsPreviewedWithAsManyAsALineShows) {
  createPane();
  peer->store().setClock([later = UtcClock::nowMillis() + 10 * 60'000]() mutable { return later += 1000; });
  const QString troll = QString::fromUcs4(U"\U0001F9CC");
  const int max = EmojiPictures::MaxPreviewEmoji;
  const struct {
    const char* name;
    QString text;
    QString shown;
  } cases[] = {
      {"as many as a preview keeps", troll.repeated(max) + QStringLiteral(" end"), troll.repeated(max) + " end"},
      {"more, among words", QStringLiteral("look ") + troll.repeated(159) + QStringLiteral(" here"),
       QStringLiteral("look ") + troll.repeated(max) + QChar(0x2026)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(peer->postTextMessage(kBob, kTeamRoom, c.text).isNull());
    ASSERT_TRUE(waitUntil([&] {
      return roomWidget(kTeamRoom) && roomWidget(kTeamRoom)->textLabel()->text().startsWith(c.text.left(10));
    }));
    MLabel* label = roomWidget(kTeamRoom)->textLabel();
    EXPECT_EQ(label->text(), c.shown);
    EXPECT_LE(DrawnText::supplementaryCodePoints(DrawnText::of(label)), max);
  }
  writeScreenshot(roomWidget(kTeamRoom), "room_item_emoji_preview");
}

// A room's line draws each character or sequence of its last message in colour or as text as the
// editor and the history draw it (emoji_look::cases).
TEST_F(NavigationPanePeerTest, TheLastMessageShowsEmojiAndTextAsTheHistoryDoes) {
  createPane();
  peer->store().setClock([later = UtcClock::nowMillis() + 10 * 60'000]() mutable { return later += 1000; });
  for (const emoji_look::Case& c : emoji_look::cases()) {
    SCOPED_TRACE(c.name);
    const QString text = emoji_look::between(c.text);
    ASSERT_FALSE(peer->postTextMessage(kBob, kTeamRoom, text).isNull());
    ASSERT_TRUE(waitUntil([&] { return roomWidget(kTeamRoom) && roomWidget(kTeamRoom)->textLabel()->text() == text; }));
    MLabel* label = roomWidget(kTeamRoom)->textLabel();
    DrawnText device(label->width(), label->height());
    label->render(&device);
    EXPECT_EQ(drawn_look::lookOf(drawn_look::glyphsOf(device), text, c.text, Typography::emojiFontFamily()), c.look);
  }
}

TEST_F(NavigationPanePeerTest, NamesFollowMembersWhoComeAndGo) {
  createPane();
  ASSERT_NE(roomWidget(kCrowdRoom), nullptr);
  RoomDisplayNameLabel* crowd = roomWidget(kCrowdRoom)->nameLabel();
  EXPECT_EQ(crowd->text(), QStringLiteral("alice, bob"));

  peer->addRoomMember(kCrowdRoom, kCarol);
  ASSERT_TRUE(waitUntil([&] { return crowd->text() == QStringLiteral("alice, bob, carol"); }));
  peer->removeRoomMember(kCrowdRoom, kBob);
  ASSERT_TRUE(waitUntil([&] { return crowd->text() == QStringLiteral("alice, carol"); }));

  // A private room that reaches the client by synchronisation is named after its other member.
  peer->store().addRoom(kLateRoom, QString(), false, {kAlice, kCarol});
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(waitUntil([&] { return roomWidget(kLateRoom) != nullptr; }));
  ASSERT_TRUE(waitUntil([&] { return roomWidget(kLateRoom)->nameLabel()->text() == QStringLiteral("carol"); }));
  EXPECT_EQ(stack->model()->roomDisplayName(kLateRoom), QStringLiteral("carol"));
}

// A new room of a thousand colleagues reaches the list by synchronisation: painting its item
// (whose intercom summary reads every member's runtime user) makes their runtime users together,
// announced once and asked for in one request, with one line of the debug log.
TEST_F(NavigationPanePeerTest, ANewRoomOfAThousandAsksForItsMembersPresenceOnce) {
  createPane();
  constexpr qint64 kFirstColleague = 5000;
  constexpr int kColleagues = 1000;
  QList<qint64> members{kAlice};
  QList<qint64> colleagues;
  for (qint64 userId = kFirstColleague; userId < kFirstColleague + kColleagues; ++userId) {
    peer->store().addUser(userId, QStringLiteral("colleague%1").arg(userId));
    members.append(userId);
    colleagues.append(userId);
  }
  const auto requestsForColleagues = [&] { return presenceRequestsNamingFrom(kFirstColleague); };
  QList<qint64> announced;
  int announcements = 0;
  QObject::connect(stack->model(), &Model::modelEvent, pane.data(), [&](const ModelEvent& event) {
    if (event.type() != ModelEventType::CUserCreated) return;
    ++announcements;
    announced += static_cast<const CUserCreatedModelEvent&>(event).m_userIds.list();
  });
  LogCapture log;

  peer->store().addRoom(kLateRoom, QStringLiteral("Everybody"), true, members);
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(waitUntil([&] { return roomWidget(kLateRoom) != nullptr; }));
  ASSERT_TRUE(waitUntil([&] { return !requestsForColleagues().isEmpty(); }));
  nextTurns();
  EXPECT_EQ(requestsForColleagues(), QList<QList<qint64>>{colleagues}) << "one request for them all";
  EXPECT_EQ(announcements, 1);
  EXPECT_EQ(announced, colleagues);
  const QStringList sent = log.messages(QtDebugMsg).filter(QStringLiteral("Sending: PresenceStatusesRequest"));
  EXPECT_EQ(sent.size(), 1) << sent.join(QLatin1Char('\n')).toStdString();
}

// A new room of thousands of colleagues reaches the list a share of its members at a time: the
// item shows once the room is stored, its members get their runtime users as they come and are
// asked for their presence once each, and the room's online count ends at every member who is
// online, not at those of the first share.
TEST_F(NavigationPanePeerTest, ANewRoomOfThousandsCountsEveryMemberOnlineOnceAllHaveCome) {
  createPane();
  constexpr qint64 kFirstColleague = 5000;
  constexpr int kShare = int(controller_impl::UsersAndRoomsSyncRoutine::MembershipsStoredPerTurn);
  constexpr int kColleagues = 2 * kShare + 200;
  QList<qint64> members{kAlice};
  int online = 1;
  for (qint64 userId = kFirstColleague; userId < kFirstColleague + kColleagues; ++userId) {
    peer->store().addUser(userId, QStringLiteral("colleague%1").arg(userId));
    const bool isOnline = userId % 3 == 0;
    peer->store().setPresenceStatus(userId, isOnline ? PresenceStatus::Available : PresenceStatus::Offline);
    online += isOnline ? 1 : 0;
    members.append(userId);
  }
  Model* model = stack->model();
  UserToRoomRelationEngine* memberships = stack->engine()->userToRoomRelationEngine();
  int membersWhenShown = 0;
  QObject::connect(stack->engine(), &Engine::engineEvent, pane.data(), [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::RoomCreated && static_cast<const RoomCreatedEngineEvent&>(event).roomId() == kLateRoom)
      membersWhenShown = int(memberships->userIdsByRoomId(kLateRoom).size());
  });
  const auto colleaguesAsked = [&] { return presenceRequestsNamingFrom(kFirstColleague); };

  peer->store().addRoom(kLateRoom, QStringLiteral("Everybody"), true, members);
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(waitUntil([&] { return roomWidget(kLateRoom) != nullptr; }));
  // The indicator has no meta-object of its own: found by its C++ type, not by findChild.
  const QList<QWidget*> parts = roomWidget(kLateRoom)->findChildren<QWidget*>();
  EXPECT_TRUE(std::any_of(parts.cbegin(), parts.cend(), [](QWidget* part) {
    return dynamic_cast<InRoomOnlineUsersCountIndicatorWidget*>(part) != nullptr;
  })) << "the item shows the room's online count";
  const InRoomOnlineUsersWatcher* count = InRoomOnlineUsersWatcher::instance(kLateRoom, model);
  ASSERT_TRUE(waitUntil([&] { return count->onlineUserIds().size() == online; }, 20'000))
      << count->onlineUserIds().size() << " of " << online;
  nextTurns();

  EXPECT_EQ(membersWhenShown, kShare) << "the room shows with its first share";
  EXPECT_EQ(count->onlineUserIds().size(), online);
  for (const qint64 userId : std::as_const(members)) ASSERT_NE(model->userPool()->findCUser(userId), nullptr) << userId;
  QList<qint64> asked;
  for (const QList<qint64>& request : colleaguesAsked()) asked += request;
  std::sort(asked.begin(), asked.end());
  EXPECT_EQ(asked, members.mid(1)) << "every colleague asked for once";

  // Another room of the same colleagues: their presence is known, so none of them changes it as
  // they join a share at a time, and the count still ends at every one online.
  constexpr qint64 kSecondRoom = kLateRoom + 1;
  const qsizetype requestsBefore = colleaguesAsked().size();
  peer->store().addRoom(kSecondRoom, QStringLiteral("Everybody again"), true, members);
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(waitUntil([&] { return roomWidget(kSecondRoom) != nullptr; }));
  const InRoomOnlineUsersWatcher* secondCount = InRoomOnlineUsersWatcher::instance(kSecondRoom, model);
  ASSERT_TRUE(waitUntil([&] { return memberships->userIdsByRoomId(kSecondRoom).size() == members.size(); }, 20'000));
  nextTurns();
  EXPECT_EQ(secondCount->onlineUserIds().size(), online);
  EXPECT_EQ(colleaguesAsked().size(), requestsBefore) << "nobody asked again";
}

// Hundreds of rooms of a list of many taking new places in one refresh, as a turn's new messages
// move them: every room keeps its item, the list takes the order of the latest messages, and the
// pile gives each item its index once at most, not once for every room that moved past it.
TEST_F(NavigationPanePeerTest, RoomsThatMoveTogetherKeepTheirItemsAndTakeTheirPlacesInOnePass) {
  constexpr qint64 kFirstRoom = 9000;
  constexpr int kRooms = 400;
  Engine* engine = stack->engine();
  const qint64 now = UtcClock::nowMillis();
  QList<TextMessage> old;
  for (int i = 0; i < kRooms; ++i) {
    const qint64 roomId = kFirstRoom + i;
    engine->roomEngine()->createRoom(
        Room(roomId, RoomType::Public, QStringLiteral("Room %1").arg(i), RoomProperties(), 1000 + i, 1000 + i),
        UserToRoomRelationSet({UserToRoomRelation(kAlice, roomId, UserToRoomRelationProperties()),
                               UserToRoomRelation(kBob, roomId, UserToRoomRelationProperties())}));
    old.append(TextMessage(roomId * 10, kBob, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                           QStringLiteral("Old %1").arg(i), TextMessageProperties(), now - (i * 7919) % 100'000,
                           now - (i * 7919) % 100'000));
  }
  engine->textMessageEngine()->createTextMessages(old);
  createPane();
  ASSERT_TRUE(refreshed());
  std::map<qint64, RoomItem*> itemsBefore;
  for (int i = 0; i < kRooms; ++i) {
    itemsBefore[kFirstRoom + i] = roomItem(kFirstRoom + i);
    ASSERT_NE(itemsBefore[kFirstRoom + i], nullptr) << i;
  }

  // A message in every other room, stored together as the controller stores a turn's messages.
  QList<TextMessage> news;
  for (int i = 0; i < kRooms; i += 2) {
    const qint64 roomId = kFirstRoom + i;
    news.append(TextMessage(roomId * 10 + 1, kBob, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                            QStringLiteral("News %1").arg(i), TextMessageProperties(), now + 10 * 60'000 + i,
                            now + 10 * 60'000 + i));
  }
  const qint64 assignmentsBefore = pile()->indexAssignmentCount();
  engine->textMessageEngine()->createTextMessages(news);
  ASSERT_TRUE(refreshed());
  nextTurns();
  EXPECT_LE(pile()->indexAssignmentCount() - assignmentsBefore, qint64(pile()->itemCount()));

  QStringList expected;
  for (const RoomSelector::RoomData& data : RoomSelector(stack->model()).mySortedByLastTextMessageCreationTimeRoomsData())
    if (data.m_roomsSection == RoomsSection::Group) expected.append(QString::number(data.m_roomId));
  const QStringList contents = pileContents();
  const qsizetype group = contents.indexOf(QStringLiteral("Group"));
  EXPECT_EQ(contents.mid(group + 1, expected.size()), expected);
  EXPECT_EQ(contents.mid(group + 1, 3),
            (QStringList{QString::number(kFirstRoom + kRooms - 2), QString::number(kFirstRoom + kRooms - 4),
                         QString::number(kFirstRoom + kRooms - 6)}));
  for (const auto& [roomId, item] : itemsBefore) EXPECT_EQ(roomItem(roomId), item) << roomId;
  for (int index = 0; index < pile()->itemCount(); ++index) EXPECT_EQ(pile()->itemIndex(pile()->itemAt(index)), index);
  ASSERT_NE(roomWidget(kFirstRoom + kRooms - 2), nullptr);
  EXPECT_EQ(roomWidget(kFirstRoom + kRooms - 2)->textLabel()->text(), QStringLiteral("News %1").arg(kRooms - 2));
}

TEST_F(NavigationPanePeerTest, ACollapsedSectionKeepsItsTitleAndASearchShowsOnlyMatches) {
  createPane();
  auto* privateTitle = qobject_cast<RoomsSectionItemWidget*>(pile()->itemAt(2)->widget());
  ASSERT_NE(privateTitle, nullptr);
  EXPECT_TRUE(privateTitle->isChecked());
  privateTitle->setChecked(false);
  ASSERT_TRUE(waitUntil([&] { return !NavigationPaneConfig::getFrom(profile()).m_isPrivateSectionExpanded; }));
  nextTurns();
  EXPECT_EQ(pileContents().mid(2, 4), (QStringList{QStringLiteral("Private"), QStringLiteral("[602]"),
                                                   QStringLiteral("[603]"), QStringLiteral("Group")}));
  EXPECT_EQ(roomItem(kSideRoom)->itemGeometry().height(), 0);

  // "pla" matches Plans in any letter case; collapsed and unmatched sections vanish.
  pile()->setVerticalOffset(30);
  const int offsetBefore = pile()->verticalOffset();
  stack->model()->roomPool()->setRoomsSearchPhrase(QStringLiteral("pLA"));
  nextTurns();
  EXPECT_EQ(pileContents(), (QStringList{QStringLiteral("Pinned"), QStringLiteral("604"), QStringLiteral("[Private]"),
                                         QStringLiteral("[602]"), QStringLiteral("[603]"), QStringLiteral("[Group]"),
                                         QStringLiteral("[601]"), QStringLiteral("[606]"), QStringLiteral("[Archived]"),
                                         QStringLiteral("[605]")}));
  EXPECT_EQ(pile()->verticalOffset(), 0);
  ASSERT_NE(roomWidget(kPinnedRoom), nullptr);
  const QList<TextHighlight> highlights = roomWidget(kPinnedRoom)->nameLabel()->textHighlights();
  ASSERT_EQ(highlights.size(), 1);
  EXPECT_EQ(highlights.first().textStart(), 0);
  EXPECT_EQ(highlights.first().textLength(), 3);

  // Items made while the search runs (a new pane, items scrolled into view) mark the name too,
  // once their name label has its text.
  delete pane.data();
  createPane();
  ASSERT_NE(roomWidget(kPinnedRoom), nullptr);
  EXPECT_EQ(roomWidget(kPinnedRoom)->nameLabel()->textHighlights().size(), 1);

  stack->model()->roomPool()->setRoomsSearchPhrase(QString());
  nextTurns();
  EXPECT_EQ(pileContents().at(2), QStringLiteral("Private"));
  EXPECT_TRUE(roomWidget(kPinnedRoom)->nameLabel()->textHighlights().isEmpty());
  EXPECT_EQ(pile()->verticalOffset(), offsetBefore);
}

// The last message's line names the mentions only as far as its preview reaches: it must show what
// naming the whole text shows, wherever the preview's end falls among tags, escapes and white space.
TEST_F(NavigationPanePeerTest, TheLastMessagesPreviewNamesItsMentionsAsNamingTheWholeTextWould) {
  const TextMessageUtil util(stack->engine());
  const QString bob = QStringLiteral("@user#%1").arg(kBob);
  const qsizetype reach = 4 * MarkupBounds::MaxPreviewLength;
  const QString emoji = QString::fromUtf8("\xF0\x9F\x98\x80");
  const struct {
    const char* name;
    QString text;
  } cases[] = {
      {"empty", QString()},
      {"short, with a mention and an escape", "Hi " + bob + " and @@carol"},
      {"a tag across where naming starts to stop",
       QString(reach - 3, QLatin1Char('a')) + bob + " rest " + QString(2000, QLatin1Char('b'))},
      // Collapsed to a space and 315 letters, so that the name starts three characters before the
      // preview's end; the first digit of the id is the last character before the first cut.
      {"a tag across there, named inside the preview",
       QString(reach - 315 - 7, QLatin1Char(' ')) + QString(315, QLatin1Char('a')) + bob + " rest"},
      {"an escape there", QString(reach - 1, QLatin1Char('a')) + "@@" + QString(500, QLatin1Char('x'))},
      {"digits from there to the end", QString(reach - 10, QLatin1Char('a')) + "@user#" + QString(3000, QLatin1Char('9'))},
      {"a surrogate pair there", QString(reach - 1, QLatin1Char('a')) + emoji.repeated(400)},
      {"white space that collapses past it", QString(5000, QLatin1Char(' ')) + bob + " says hi " + QString(400, QLatin1Char('c'))},
      {"line breaks only", QString(10000, QLatin1Char('\n'))},
      {"names shorter than their tags", (bob + "  ").repeated(1000)},
      {"unknown users", QStringLiteral("@user#987654 ").repeated(500)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(LastTextMessageTextLabel::collapsedPreviewWithUserNames(c.text, util),
              LastTextMessageTextLabel::collapsedPreview(util.convertUserTagsToUserNames(c.text, nullptr, nullptr)));
  }
}

TEST_F(NavigationPanePeerTest, TimeLabelsTurnIntoDatesAtMidnight) {
  ManualUtcClock clock(UtcClock::nowMillis());
  const QDate today = QDateTime::fromMSecsSinceEpoch(clock.now()).date();
  clock.set(QDateTime(today, QTime(23, 59, 30)).toMSecsSinceEpoch());
  // The notifier of the process is made afresh against the clock that now holds.
  delete QCoreApplication::instance()->findChild<DateChangeNotifier*>(QString(), Qt::FindDirectChildrenOnly);
  EXPECT_EQ(DateChangeNotifier::millisToNextLocalMidnight(clock.now()), 30'000);

  const TextMessage late = peer->postTextMessage(kBob, kSideRoom, QStringLiteral("Good night"));
  ASSERT_FALSE(late.isNull());
  ASSERT_EQ(late.createdUtcMillis(), clock.now());
  ASSERT_TRUE(waitUntil([&] {
    return stack->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(kSideRoom).textMessageId() ==
           late.textMessageId();
  }));
  createPane();
  ASSERT_NE(roomWidget(kSideRoom), nullptr);
  LastTextMessageTimeLabel* timeLabel = roomWidget(kSideRoom)->timeLabel();
  EXPECT_EQ(timeLabel->text(), QLocale::system().toString(QTime(23, 59, 30), QLocale::ShortFormat));

  QSignalSpy dateChanges(DateChangeNotifier::instance(), &DateChangeNotifier::dateChanged);
  clock.advance(29'000);
  GreenTimerContext::instanceForCurrentThread()->onService();
  EXPECT_EQ(dateChanges.size(), 0);
  clock.advance(2'000);
  GreenTimerContext::instanceForCurrentThread()->onService();
  EXPECT_EQ(dateChanges.size(), 1);
  EXPECT_EQ(timeLabel->text(), QLocale::system().toString(today, QLocale::ShortFormat));
}

// A machine that slept through the night, or a clock set past midnight: the timers wait for time
// that passes, and the new date is seen within a minute all the same.
TEST_F(NavigationPanePeerTest, TimeLabelsTurnIntoDatesWhenTheClockIsSetPastMidnight) {
  ManualUtcClock clock(UtcClock::nowMillis());
  const QDate today = QDateTime::fromMSecsSinceEpoch(clock.now()).date();
  clock.set(QDateTime(today, QTime(18, 0)).toMSecsSinceEpoch());
  delete QCoreApplication::instance()->findChild<DateChangeNotifier*>(QString(), Qt::FindDirectChildrenOnly);
  const TextMessage evening = peer->postTextMessage(kBob, kSideRoom, QStringLiteral("Good evening"));
  ASSERT_FALSE(evening.isNull());
  ASSERT_TRUE(waitUntil([&] {
    return stack->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(kSideRoom).textMessageId() ==
           evening.textMessageId();
  }));
  createPane();
  ASSERT_NE(roomWidget(kSideRoom), nullptr);
  LastTextMessageTimeLabel* timeLabel = roomWidget(kSideRoom)->timeLabel();
  EXPECT_EQ(timeLabel->text(), QLocale::system().toString(QTime(18, 0), QLocale::ShortFormat));

  QSignalSpy dateChanges(DateChangeNotifier::instance(), &DateChangeNotifier::dateChanged);
  clock.set(QDateTime(today.addDays(1), QTime(8, 0)).toMSecsSinceEpoch());
  clock.advance(DateChangeNotifier::DateCheckIntervalMillis);
  GreenTimerContext::instanceForCurrentThread()->onService();
  EXPECT_EQ(dateChanges.size(), 1);
  EXPECT_EQ(timeLabel->text(), QLocale::system().toString(today, QLocale::ShortFormat));
}

TEST_F(NavigationPanePeerTest, MessageSearchHitsAreMarkedInTheLastMessageAndCounted) {
  const qint64 later = UtcClock::nowMillis() + 10 * 60'000;
  peer->store().setClock([later] { return later; });
  const TextMessage message = peer->postTextMessage(kBob, kSideRoom, QStringLiteral("Hello   world\n\nbye world"));
  ASSERT_FALSE(message.isNull());
  ASSERT_TRUE(waitUntil([&] {
    return stack->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(kSideRoom).textMessageId() ==
           message.textMessageId();
  }));
  createPane();
  RoomItemWidget* side = roomWidget(kSideRoom);
  ASSERT_NE(side, nullptr);
  EXPECT_EQ(side->textLabel()->text(), QStringLiteral("Hello world bye world"));
  EXPECT_TRUE(side->textLabel()->textHighlights().isEmpty());

  TextMessageSearch* search = stack->model()->roomPool()->getOrCreateCRoom(kSideRoom)->textMessageSearch();
  search->setSearchOptions(TextMessageSearchCriteria(QStringLiteral("world"), false),
                           TextMessageSearchEntityTypes{TextMessageSearchEntityType::TextMessageContent});
  ASSERT_TRUE(waitUntil([&] { return !search->isSearching() && search->searchResultsCount() == 2; }));
  search->setCurrentSearchResultIndex(0);
  nextTurns();

  // Both hits on the collapsed text, the current one in its own colour.
  const MPalette* palette = MPalette::instance(side->textLabel());
  QList<TextHighlight> highlights = side->textLabel()->textHighlights();
  ASSERT_EQ(highlights.size(), 2);
  std::sort(highlights.begin(), highlights.end(),
            [](const TextHighlight& a, const TextHighlight& b) { return a.textStart() < b.textStart(); });
  EXPECT_EQ(highlights.at(0).textStart(), 6);
  EXPECT_EQ(highlights.at(0).textLength(), 5);
  EXPECT_EQ(highlights.at(1).textStart(), 16);
  EXPECT_EQ(highlights.at(1).textLength(), 5);
  const int currentCount = int(std::count_if(highlights.cbegin(), highlights.cend(), [&](const TextHighlight& h) {
    return h.textBackgroundColor() == palette->highlightSearch(true);
  }));
  EXPECT_EQ(currentCount, 1);
  EXPECT_TRUE(side->searchEntriesCount()->isVisibleTo(side));

  search->reset();
  nextTurns();
  EXPECT_TRUE(side->textLabel()->textHighlights().isEmpty());
  EXPECT_FALSE(side->searchEntriesCount()->isVisibleTo(side));
}

}  // namespace navigation_pane_peer_test

namespace navigation_pane_options_page_test {

void nextTurnsForOptions() { view_util_test::nextTurns(); }

using navigation_pane_impl::NavigationPaneConfig;
using navigation_pane_impl::NavigationPaneOptionsPage;

TEST(NavigationPaneOptionsPageTest, SavingTheCompactChoiceChangesOnlyTheCompactFlag) {
  navigation_pane_peer_test::NavigationPanePeerTest_prepareSettings();
  Profile* profile = view_util_test::testProfile();
  NavigationPaneConfig stored = NavigationPaneConfig::getFrom(profile);
  stored.m_isPrivateSectionExpanded = false;
  stored.m_roomListScrollBarValue = 77;
  stored.saveTo(profile);
  nextTurnsForOptions();

  QWidget host;
  auto* optionsWidget = new OptionsWidget(profile, &host);
  auto* page = static_cast<NavigationPaneOptionsPage*>(navigation_pane::createOptionsPage(optionsWidget));
  optionsWidget->addOptionsPage(page);
  page->load();
  EXPECT_TRUE(page->normalListButton()->isChecked());
  EXPECT_FALSE(page->compactListButton()->isChecked());
  EXPECT_EQ(page->title(), QStringLiteral("Navigation Pane"));

  page->compactListButton()->setChecked(true);
  EXPECT_FALSE(page->normalListButton()->isChecked());
  page->save();
  nextTurnsForOptions();
  NavigationPaneConfig expected = stored;
  expected.m_isRoomListInCompactMode = true;
  EXPECT_EQ(NavigationPaneConfig::getFrom(profile), expected);

  page->load();
  EXPECT_TRUE(page->compactListButton()->isChecked());
  EXPECT_FALSE(page->normalListButton()->isChecked());
}

}  // namespace navigation_pane_options_page_test
