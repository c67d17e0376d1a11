// The real main window logged in to the protocol peer, with a room open at the bottom, while
// another member floods that room: the server on a thread of its own, as on a machine of its own,
// sends thousands of new messages at once. A click on the menu bar that comes while they wait is
// answered after one turn's share of them, and the history ends at the bottom with the last one.
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QThreadPool>
#include <QTimer>

#include "PeerThreadShellFixture.h"
#include "RoomViewSupport.h"
#include "controller/Controller.h"
#include "controller/SyncProgressInfo.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "network/Network.h"
#include "network/impl/NetworkImpl.h"
#include "network/impl/TcpConnectionThread.h"
#include "protocol/NetworkMessageType.h"
#include "tests/peer/ProtocolPeer.h"
#include "view_util/ViewContext.h"
#include "views/room_widget/impl/MainTabWidget.h"
#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/text_messenger/TextMessenger.h"
#include "views/room_widget/impl/text_messenger/TextMessengerCarousel.h"
#include "views/text_message_pane/impl/TextMessagePaneImpl.h"
#include "views/text_message_pane/impl/TextMessageStackView.h"

namespace shell_test {
namespace message_flood {

// The room holds kEarlier messages, ids kFirstId up, before the flood of kFlood.
constexpr int kEarlier = 20;
constexpr qint64 kFirstId = 100;
constexpr int kFlood = 3000;

using network_impl::TcpConnectionThread;
using room_widget_impl::RoomWidgetImpl;
using text_message_pane_impl::TextMessageStackView;

class MessageFloodShellTest : public PeerThreadShellFixture {
 protected:
  void SetUp() override {
    PeerThreadShellFixture::SetUp();
    startServer([](ProtocolPeer& peer) {
      const qint64 start = QDateTime::currentMSecsSinceEpoch() - 3'600'000;
      for (int i = 0; i < kEarlier; ++i) {
        TextMessageProperties properties;
        properties.mutableTextMessageReadTimestamps().insert(kAliceId, start + i * 60'000);
        peer.store().putTextMessage(TextMessage(kFirstId + i, kBobId, kGeneralRoomId, 0, TextMessageType::Regular,
                                                TextMarkupType::TextPlain, QStringLiteral("Earlier message %1").arg(i),
                                                properties, start + i * 60'000, start + i * 60'000));
      }
    });
    saveLogin(QStringLiteral("Work"), QStringLiteral("alice"), kAlicePassword);
  }

  // Logs in through the form the saved login fills and opens the room at the bottom of its history.
  TextMessageStackView* logInAndOpenTheRoom() {
    openMainWindow();
    UserLoginForm* form = findInApp<UserLoginForm>();
    if (!form) return nullptr;
    QTest::mouseClick(form->loginButton(), Qt::LeftButton);
    if (!waitUntil([&] { return (mainWidget = qobject_cast<MainWidget*>(tab(0))) != nullptr; }, 20'000)) return nullptr;
    ViewContext* context = mainWidget->viewContext();
    // The room's history is in once the first synchronisation is through.
    if (!waitUntil(
            [&] {
              return context->network()->isLoggedIn() && !context->controller()->syncProgressInfo().isInProgress() &&
                     context->model()->engine()->textMessageEngine()->lastTopLevelTextMessageInRoom(kGeneralRoomId)
                             .textMessageId() == kFirstId + kEarlier - 1;
            },
            20'000))
      return nullptr;
    // Chosen in the navigation pane, as the user does.
    RoomWidgetImpl* room = openRoomFromNavigationPane(mainWidget, kGeneralRoomId);
    if (!room) return nullptr;
    TextMessageStackView* history = nullptr;
    waitUntil(
        [&] {
          history = historyOf(room);
          return history->textMessageIds().size() == kEarlier && history->isAtBottom();
        },
        20'000);
    return history;
  }

  MainWidget* mainWidget = nullptr;
};

TEST_F(MessageFloodShellTest, AMenuClickedDuringAFloodOpensAfterOneTurnsShareAndTheHistoryEndsAtTheBottom) {
  TextMessageStackView* history = logInAndOpenTheRoom();
  ASSERT_NE(history, nullptr);
  ASSERT_TRUE(history->isAtBottom());
  QMenuBar* menuBar = window->findChild<QMenuBar*>();
  ASSERT_NE(menuBar, nullptr);
  QAction* file = menuBar->actions().value(0);
  ASSERT_TRUE(file && file->menu());

  Network* network = mainWidget->viewContext()->network();
  int floodReceived = 0;
  QObject::connect(network, &Network::networkMessage, window, [&](const NetworkMessage& message) {
    if (message.type() == NetworkMessageType::TextMessageCreatedEvent) ++floodReceived;
  });
  // A zero timer fires once for each turn of the event loop.
  int turns = 0;
  QTimer heartbeat;
  heartbeat.setInterval(0);
  QObject::connect(&heartbeat, &QTimer::timeout, [&] { ++turns; });
  int receivedWhenShown = -1;
  int turnsWhenShown = -1;
  QObject::connect(file->menu(), &QMenu::aboutToShow, window, [&] {
    receivedWhenShown = floodReceived;
    turnsWhenShown = turns;
  });

  qint64 lastId = -1;
  server.run([&] {
    for (int i = 0; i < kFlood; ++i)
      lastId = server.peer().postTextMessage(kBobId, kGeneralRoomId, QStringLiteral("Flood %1").arg(i)).textMessageId();
  });
  // The user's thread stays busy, without turning its event loop, until the whole flood waits for
  // it; then the user clicks the File menu.
  const TcpConnectionThread* connection = static_cast<network_impl::NetworkImpl*>(network)->tcpConnectionThread();
  busyUntil([&] { return connection->waitingReceivedCount() >= kFlood; });
  ASSERT_GE(connection->waitingReceivedCount(), kFlood);
  const QPoint onFile = menuBar->actionGeometry(file).center();
  QCoreApplication::postEvent(menuBar, new QMouseEvent(QEvent::MouseButtonPress, onFile, menuBar->mapToGlobal(onFile),
                                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
  heartbeat.start();

  ASSERT_TRUE(waitUntil([&] { return receivedWhenShown >= 0; }, 20'000));
  EXPECT_LE(receivedWhenShown, TcpConnectionThread::MaxMessagesHandledInATurn);
  EXPECT_LE(turnsWhenShown, 2);
  file->menu()->close();

  ASSERT_TRUE(waitUntil([&] { return showsAtTheBottom(history, lastId); }, 60'000));
  EXPECT_EQ(floodReceived, kFlood);
  EXPECT_EQ(history->textMessageIds().size(), kEarlier + kFlood);
  // The counters' tags are drawn on the thread pool.
  for (int round = 0; round < 3; ++round) {
    QThreadPool::globalInstance()->waitForDone();
    nextTurns();
  }
  writeScreenshot(window, QStringLiteral("message-flood-history-at-the-bottom"));
}

}  // namespace message_flood
}  // namespace shell_test
