// The unread counters of the navigation pane as the client wires them, in the single layout at
// the pane's stored width, over a profile stack logged in to the protocol peer: for 1, 99, 3377
// and 99999 unread messages the counter of the tool row, and those of the room items in the normal
// and the compact list, keep clear of every mark and button beside them and show their whole
// number.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QThreadPool>

#include <functional>
#include <memory>
#include <string>
#include <typeinfo>

#include "app/core_actions/CoreActionsImpl.h"
#include "app/overall_menu_maker/OverallMenuMaker.h"
#include "app/ui_scheme_widget/UiSchemeWidget.h"
#include "config/ApplicationConfig.h"
#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "look/DpiInfo.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "view_util/MainWidgetUiConfig.h"
#include "views/message_kit/UnreadTextMessagesCount.h"
#include "views/navigation_pane/impl/NavigationPaneConfig.h"
#include "views/navigation_pane/impl/NavigationPaneImpl.h"
#include "views/navigation_pane/impl/NavigationPaneToolBar.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidget.h"
#include "views/navigation_pane/impl/item_list_widget/RoomsPileWidgetItems.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/CompactRoomItemWidget.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemPictureWidget.h"
#include "views/navigation_pane/impl/item_list_widget/room_item/RoomItemWidget.h"
#include "widgets/mbutton/MButton.h"

namespace navigation_pane_client_test {
namespace {

using navigation_pane_impl::CompactRoomItemWidget;
using navigation_pane_impl::NavigationPaneConfig;
using navigation_pane_impl::NavigationPaneImpl;
using navigation_pane_impl::RoomItem;
using navigation_pane_impl::RoomItemWidget;
using text_message_view_kit::UnreadTextMessagesCountButton;
using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

constexpr int kCounts[] = {1, 99, 3377, 99999};

// The widget's rectangle in the coordinates of an ancestor.
QRect rectIn(const QWidget* widget, const QWidget* ancestor) {
  return QRect(widget->mapTo(ancestor, QPoint(0, 0)), widget->size());
}

std::string describe(const QWidget* widget, const QWidget* ancestor) {
  const QRect rect = rectIn(widget, ancestor);
  return QStringLiteral("%1 at %2,%3 %4x%5")
      .arg(QString::fromLatin1(typeid(*widget).name()))
      .arg(rect.x())
      .arg(rect.y())
      .arg(rect.width())
      .arg(rect.height())
      .toStdString();
}

// The counter has no meta-object of its own, so findChildren would take any push button for it.
QList<UnreadTextMessagesCountButton*> countersIn(const QWidget* widget) {
  QList<UnreadTextMessagesCountButton*> counters;
  for (QPushButton* button : widget->findChildren<QPushButton*>()) {
    if (auto* counter = dynamic_cast<UnreadTextMessagesCountButton*>(button)) counters.append(counter);
  }
  return counters;
}

// The tag's size in the counter's logical pixels.
QSize tagSize(const UnreadTextMessagesCountButton* counter) {
  const QSize pixels = counter->indicator()->image().size();
  const qreal ratio = counter->devicePixelRatioF();
  return QSize(qRound(pixels.width() / ratio), qRound(pixels.height() / ratio));
}

// The counter shows its whole tag, inside the widget that holds it, and shares no pixel with the
// neighbours shown beside it.
void expectClearOf(const QWidget* counter, const QList<const QWidget*>& neighbours, const QWidget* host) {
  const QRect tag = rectIn(counter, host);
  EXPECT_TRUE(host->rect().contains(tag)) << describe(counter, host) << " leaves its " << host->width() << "x"
                                          << host->height() << " place";
  for (const QWidget* neighbour : neighbours) {
    if (!neighbour || !neighbour->isVisible()) continue;
    EXPECT_FALSE(rectIn(neighbour, host).intersects(tag))
        << describe(counter, host) << " lies over " << describe(neighbour, host);
  }
}

// Every shown child but the counter.
QList<const QWidget*> neighboursOf(const QWidget* counter) {
  QList<const QWidget*> neighbours;
  for (const QWidget* child : counter->parentWidget()->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly)) {
    if (child != counter && child->isVisible()) neighbours.append(child);
  }
  return neighbours;
}

class UnreadCountersClientTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Profile* profile = view_util_test::testProfile();
    ApplicationConfig::global()->registerProfileConfigSection(MainWidgetUiConfig());
    ApplicationConfig::global()->registerProfileConfigSection(NavigationPaneConfig());
    MainWidgetUiConfig().saveTo(profile);
    NavigationPaneConfig().saveTo(profile);
    nextTurns();

    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    peer->store().addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    ASSERT_TRUE(peer->start());
    // Bob's picture in the private room carries the administrator mark beside the counter.
    ASSERT_TRUE(peer->setUserAdmin(kBob, true));
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    stack->mainWindow()->resize(900, 620);
    stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
    ASSERT_TRUE(stack->loginAndSync());
    // The tool row's dark mode, meetings and task board buttons stand on the core actions.
    stack->viewContext->init(new CoreActionsImpl(stack->viewContext, stack->mainWidget()),
                             new OverallMenuMaker(stack->viewContext, stack->mainWidget()));
    nextTurns();
    layout = UiSchemeWidget::createInstance(UiSchemeType::Single, stack->viewContext, stack->mainWidget());
    layout->setGeometry(stack->mainWidget()->rect());
    layout->show();
    nextTurns();
    pane = layout->findChild<NavigationPaneImpl*>();
    ASSERT_NE(pane, nullptr);
  }

  void TearDown() override {
    delete layout.data();
    nextTurns();
    stack.reset();
    peer.reset();
  }

  // Bob writes until the rooms hold that many messages that alice has not read.
  void raiseUnreadTo(int count, const QList<qint64>& roomIds) {
    QList<TextMessage> messages;
    for (qint64 roomId : roomIds) {
      for (int i = m_unread.value(roomId); i < count; ++i) {
        const qint64 id = m_nextId++;
        const qint64 created = 1'700'000'000'000LL + id;
        messages.append(TextMessage(id, kBob, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                                    QStringLiteral("News %1").arg(i), TextMessageProperties(), created, created));
      }
      m_unread[roomId] = count;
    }
    stack->engine()->textMessageEngine()->createTextMessages(messages);
  }

  int unreadTotal() const {
    int total = 0;
    for (int count : m_unread) total += count;
    return total;
  }

  // Every counter has its tag for the present counts, and the layouts have taken its size.
  bool countersDrawn() {
    return waitUntil(
        [&] {
          QThreadPool::globalInstance()->waitForDone();
          nextTurns();
          for (UnreadTextMessagesCountButton* counter : countersIn(layout)) {
            const qint64 roomId = counter->indicator()->roomId();
            const int expected = roomId == -1 ? unreadTotal() : m_unread.value(roomId);
            if (counter->indicator()->count() != expected) return false;
            if (expected > 0 && (counter->indicator()->image().isNull() || counter->isHidden())) return false;
          }
          return true;
        },
        60'000);
  }

  NavigationPaneConfig paneConfig() const { return NavigationPaneConfig::getFrom(stack->viewContext->profile()); }

  void setCompactList(bool isCompact) {
    NavigationPaneConfig config = paneConfig();
    config.m_isRoomListInCompactMode = isCompact;
    config.saveTo(stack->viewContext->profile());
    ASSERT_TRUE(waitUntil([&] {
      nextTurns();
      QWidget* widget = roomItemWidget(kSideRoom);
      return widget && (qobject_cast<CompactRoomItemWidget*>(widget) != nullptr) == isCompact;
    }));
  }

  QWidget* roomItemWidget(qint64 roomId) const {
    for (PileWidgetItem* item : pane->roomsPileWidget()->items()) {
      if (auto* room = dynamic_cast<RoomItem*>(item); room && room->roomId() == roomId) return room->widget();
    }
    return nullptr;
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  QPointer<UiSchemeWidget> layout;
  QPointer<NavigationPaneImpl> pane;
  QHash<qint64, int> m_unread;
  qint64 m_nextId = 100'000;
};

TEST_F(UnreadCountersClientTest, TheToolRowGivesTheCounterRoomBesideItsButtonsForEveryNumber) {
  const int storedWidth = DpiInfo(pane).dipToLogicalX(MainWidgetUiConfig::getFrom(stack->viewContext->profile())
                                                          .navigationPaneWidthInDip());
  ASSERT_EQ(pane->width(), storedWidth);
  navigation_pane_impl::NavigationPaneToolBar* toolRow = pane->toolBar();
  ASSERT_NE(toolRow->darkModeButton(), nullptr);
  auto* counter = dynamic_cast<UnreadTextMessagesCountButton*>(toolRow->unreadCounter());
  ASSERT_NE(counter, nullptr);
  // The row's buttons one by one: the back and forward buttons stand inside a widget of their own.
  QList<const QWidget*> buttons;
  for (const MButton* button : toolRow->findChildren<MButton*>()) buttons.append(button);

  for (int count : kCounts) {
    SCOPED_TRACE(count);
    raiseUnreadTo(count, {kSideRoom});
    ASSERT_TRUE(countersDrawn());
    writeScreenshot(pane, QStringLiteral("tool-row-%1-unread").arg(count));
    EXPECT_EQ(counter->indicator()->count(), count);
    EXPECT_EQ(counter->size(), tagSize(counter)) << "the whole tag";
    expectClearOf(counter, buttons, toolRow);
    for (const QWidget* button : buttons) {
      if (!button->isVisible()) continue;
      EXPECT_EQ(button->size(), button->sizeHint()) << describe(button, toolRow) << " is squeezed";
      EXPECT_TRUE(toolRow->rect().contains(rectIn(button, toolRow))) << describe(button, toolRow) << " is cut off";
    }
    EXPECT_TRUE(pane->rect().contains(rectIn(toolRow, pane)));
    EXPECT_GE(pane->width(), storedWidth);
  }

  // Read, the counter is gone and the pane has the width the user left it at.
  stack->engine()->textMessageEngine()->markAsReadAllUnreadTextMessagesInRoom(kSideRoom, kAlice);
  m_unread[kSideRoom] = 0;
  ASSERT_TRUE(countersDrawn());
  ASSERT_TRUE(waitUntil([&] {
    nextTurns();
    return pane->width() == storedWidth;
  }));
  EXPECT_TRUE(counter->isHidden());
  EXPECT_EQ(MainWidgetUiConfig::getFrom(stack->viewContext->profile()).navigationPaneWidthInDip(), 220);
}

TEST_F(UnreadCountersClientTest, RoomItemCountersKeepClearOfTheMarksBesideThemForEveryNumber) {
  for (int count : kCounts) {
    SCOPED_TRACE(count);
    raiseUnreadTo(count, {kSideRoom, kTeamRoom});
    for (bool isCompact : {false, true}) {
      SCOPED_TRACE(isCompact ? "compact list" : "normal list");
      setCompactList(isCompact);
      ASSERT_TRUE(countersDrawn());
      writeScreenshot(pane, QStringLiteral("room-items-%1-unread%2").arg(count).arg(isCompact ? "-compact" : ""));
      for (qint64 roomId : {kSideRoom, kTeamRoom}) {
        SCOPED_TRACE(roomId == kSideRoom ? "private room of an administrator" : "public room");
        QWidget* item = roomItemWidget(roomId);
        ASSERT_NE(item, nullptr);
        const QList<UnreadTextMessagesCountButton*> counters = countersIn(item);
        ASSERT_EQ(counters.size(), 1);
        UnreadTextMessagesCountButton* counter = counters.first();
        ASSERT_TRUE(counter->isVisible());
        EXPECT_EQ(counter->indicator()->count(), count);
        EXPECT_EQ(counter->size(), tagSize(counter)) << "the whole tag";
        expectClearOf(counter, neighboursOf(counter), counter->parentWidget());
        if (auto* regular = qobject_cast<RoomItemWidget*>(item)) {
          // Over the picture, which keeps its size.
          EXPECT_EQ(regular->pictureWidget()->size(), DpiInfo(item).dipToLogical(QSize(62, 62)));
          EXPECT_TRUE(regular->pictureWidget()->rect().contains(rectIn(counter, regular->pictureWidget())));
        }
      }
    }
  }

  // Read, the administrator mark is back beside the picture's corner.
  stack->engine()->textMessageEngine()->markAsReadAllUnreadTextMessagesInRoom(kSideRoom, kAlice);
  m_unread[kSideRoom] = 0;
  setCompactList(false);
  ASSERT_TRUE(countersDrawn());
  auto* side = qobject_cast<RoomItemWidget*>(roomItemWidget(kSideRoom));
  ASSERT_NE(side, nullptr);
  ASSERT_NE(side->pictureWidget()->adminRoleIndicator(), nullptr);
  EXPECT_TRUE(side->pictureWidget()->adminRoleIndicator()->isVisible());
}

}  // namespace
}  // namespace navigation_pane_client_test
