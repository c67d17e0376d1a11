// The real main window of a profile whose login name differs in letter case from the name its user
// is stored under (the server takes the login, the local data knows the user as "alice"). While it
// is logged in its own user is the one the server named; once the connection drops no stored user
// carries the login name, and its own user is unknown again. The room it shows, its history (an
// issue's number among it), the room filter's counts and a search of the room stay usable then, and
// at the next start.
#include <QTest>

#include "PeerShellFixture.h"
#include "RoomViewSupport.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "network/Network.h"
#include "tests/peer/PeerCertificates.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/ViewContext.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "views/navigation_pane/NavigationPaneRegistration.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"
#include "views/search_view_kit/impl/SearchHelper.h"
#include "model/RoomPool.h"

namespace shell_test {
namespace my_user_unknown {

constexpr qint64 kBobId = 502;
constexpr qint64 kGeneralRoomId = 2001;

class MyUserUnknownShellTest : public PeerShellFixture {
 protected:
  void SetUp() override {
    PeerShellFixture::SetUp();
    navigation_pane::registerNavigationPane();
    room_widget::registerRoomWidget();
    ASSERT_NO_FATAL_FAILURE(startPeer([](ProtocolPeer& peer) {
      // The user record is alice's already: the account only adds a login name for her.
      peer.addAccount(QStringLiteral("Alice"), kAlicePassword, kAliceId);
      peer.addAccount(QStringLiteral("bob"), QStringLiteral("bob-Pa55word-4410"), kBobId);
      peer.addRoom(PeerRoom{kGeneralRoomId, QStringLiteral("General"), true, {kAliceId, kBobId}});
      const qint64 start = QDateTime::currentMSecsSinceEpoch() - 3'600'000;
      for (int i = 0; i < 12; ++i) {
        // The last is an issue, whose tool bar shows its number.
        peer.store().putTextMessage(TextMessage(100 + i, i % 3 == 0 ? kAliceId : kBobId, kGeneralRoomId, 0,
                                                i == 11 ? TextMessageType::Issue : TextMessageType::Regular,
                                                TextMarkupType::TextPlain,
                                                QStringLiteral("Message number %1").arg(i), TextMessageProperties(),
                                                start + i * 60'000, start + i * 60'000));
      }
    }));
    saveLogin(QStringLiteral("Work"), QStringLiteral("Alice"), kAlicePassword, LogsInByItself::Yes);
    nextTurns();
  }

  void TearDown() override {
    PeerShellFixture::TearDown();
    ShellPlugins::instance().navigationPane = nullptr;
    ShellPlugins::instance().roomWidget = nullptr;
    ShellPlugins::instance().inRoomUserWidget = nullptr;
    RoomWidgetSlots::instance() = RoomWidgetSlots();
  }

  // What the window draws and counts of the room: its history scrolled back, and the hits of a
  // filter of the rooms.
  void scrollBackAndFilter(MainWidget* mainWidget, room_widget_impl::RoomWidgetImpl* room) {
    text_message_pane_impl::TextMessageStackView* history = historyOf(room);
    for (int step = 0; step < 10; ++step) {
      QWheelEvent wheel(QPointF(history->width() / 2, history->height() / 2), history->mapToGlobal(QPointF(10, 10)),
                        QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
      QApplication::sendEvent(history, &wheel);
      nextTurns(1);
    }
    RoomPool* rooms = mainWidget->viewContext()->model()->roomPool();
    rooms->setRoomsSearchPhrase(QStringLiteral("Message"));
    window->repaint();
    nextTurns();
    EXPECT_TRUE(room->isVisible());
    EXPECT_EQ(mainWidget->viewContext()->findRoomWidget(kGeneralRoomId), room);
    rooms->setRoomsSearchPhrase(QString());
    nextTurns();
  }

  // A search of the room shown finds each of its messages.
  void searchTheRoomShown(MainWidget* mainWidget) {
    search_view_kit_impl::SearchHelper search(mainWidget->viewContext(), nullptr);
    search.requestSearch(QStringLiteral("Message number"), true, {kGeneralRoomId});
    EXPECT_TRUE(waitUntil([&] { return !search.isProcessing(); }, 20'000));
    EXPECT_EQ(search.searchResultsCount(), 12);
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
};

// Also at the next start, which shows the room left open before the window knows its own user.
TEST_F(MyUserUnknownShellTest, TheRoomShownStaysUsableWhileMyUserIsUnknown) {
  openMainWindow();
  MainWidget* mainWidget = mainWidgetOnceLoggedIn();
  ASSERT_NE(mainWidget, nullptr);
  room_widget_impl::RoomWidgetImpl* room = openRoomFromNavigationPane(mainWidget, kGeneralRoomId);
  ASSERT_NE(room, nullptr);
  ASSERT_TRUE(waitUntil([&] { return showsAtTheBottom(historyOf(room), 111); }, 20'000));

  peer->stop();
  ASSERT_TRUE(waitUntil([&] { return !mainWidget->viewContext()->network()->isLoggedIn(); }, 20'000));
  ASSERT_EQ(mainWidget->viewContext()->model()->myUserId(), -1) << "no stored user is named as the login";
  scrollBackAndFilter(mainWidget, room);
  searchTheRoomShown(mainWidget);

  // The next start, with the server still away.
  delete window.data();
  nextTurns();
  openMainWindow();
  ASSERT_TRUE(waitUntil([&] {
    mainWidget = qobject_cast<MainWidget*>(tab(0));
    room = mainWidget ? dynamic_cast<room_widget_impl::RoomWidgetImpl*>(
                            mainWidget->viewContext()->findRoomWidget(kGeneralRoomId))
                      : nullptr;
    return room && room->isVisible();
  }, 20'000));
  ASSERT_EQ(mainWidget->viewContext()->model()->myUserId(), -1);
  ASSERT_TRUE(waitUntil([&] { return showsAtTheBottom(historyOf(room), 111); }, 20'000));
  scrollBackAndFilter(mainWidget, room);
  searchTheRoomShown(mainWidget);
}

}  // namespace my_user_unknown
}  // namespace shell_test
