#pragma once
// Alice's profile against the protocol peer with the team room (public, with bob), the private room
// with bob, and rooms of more members whose presence and camera a test sets; a menu maker that
// records what it was asked to pop up.
#include <QStringList>

#include "model/CUser.h"
#include "model/UserPool.h"
#include "model_types/UserIntercomSummary.h"
#include "tests/view_util/RecordingMenuMaker.h"
#include "tests/views/text_message_pane/HistoryPaneTestSupport.h"
#include "view_util/shell_plugins/ShellPlugins.h"
#include "views/room_sidebar/RoomSidebar.h"
#include "views/room_widget/RoomWidgetRegistration.h"
#include "views/room_widget/RoomWidgetSlots.h"

namespace room_sidebar_test {

constexpr qint64 kCrowdRoom = 610;
constexpr qint64 kLonelyRoom = 611;
constexpr qint64 kFirstMember = 700;

using view_util_test::RecordingMenuMaker;

class SidebarFixture : public history_pane_test::HistoryPaneFixture {
 protected:
  void SetUp() override {
    HistoryPaneFixture::SetUp();
    room_widget::registerRoomWidget();
    room_sidebar::registerRoomSidebar();
    peer->store().addRoom(kLonelyRoom, QString(), false, {kAlice});
  }

  void TearDown() override {
    delete host.data();
    view_util_test::nextTurns();
    RoomWidgetSlots::instance() = RoomWidgetSlots();
    ShellPlugins::instance().roomWidget = nullptr;
    ShellPlugins::instance().inRoomUserWidget = nullptr;
    HistoryPaneFixture::TearDown();
  }

  // Members kFirstMember, kFirstMember + 1, ... besides alice, in a public room.
  void addRoomOf(qint64 roomId, int otherMemberCount) {
    QList<qint64> members{kAlice};
    for (int i = 0; i < otherMemberCount; ++i) {
      const qint64 userId = kFirstMember + i;
      if (!peer->store().hasUser(userId)) peer->store().addUser(userId, QStringLiteral("member%1").arg(i));
      members << userId;
    }
    peer->store().addRoom(roomId, QStringLiteral("Crowd %1").arg(roomId), true, members);
  }

  void loginWithMenus() {
    startAndLogin();
    menuMaker = new RecordingMenuMaker(stack->viewContext);
    stack->viewContext->init(nullptr, menuMaker);
  }

  CUser* user(qint64 userId) const { return stack->model()->userPool()->getOrCreateCUser(userId); }
  void setPresence(qint64 userId, PresenceStatus::Value status) const { user(userId)->setPresenceStatus(status); }
  void streamCamera(qint64 userId, const FlatSet<qint64>& roomIds) const {
    user(userId)->setUserIntercomSummary(UserIntercomSummary(userId, {}, {}, {}, roomIds));
  }

  // A plain widget the size given, inside the main window, shown.
  QWidget* makeHost(QSize size) {
    stack->mainWindow()->resize(size);
    stack->mainWidget()->setGeometry(stack->mainWindow()->rect());
    host = new QWidget(stack->mainWidget());
    host->setGeometry(QRect(QPoint(0, 0), size));
    host->show();
    return host;
  }

  RecordingMenuMaker* menuMaker = nullptr;
  QPointer<QWidget> host;
};

}  // namespace room_sidebar_test
