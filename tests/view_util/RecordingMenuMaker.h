#pragma once
// A menu maker that pops nothing up and records what it was asked for, in order, with its ids:
// "userContext 7", "roomPane 12", "userInRoomContext 7 12", "main".
#include <QStringList>

#include "view_util/MenuMaker.h"

namespace view_util_test {

class RecordingMenuMaker : public MenuMaker {
 public:
  using MenuMaker::MenuMaker;
  void popupMainContextMenu() override { calls << QStringLiteral("main"); }
  void popupUserContextMenu(qint64 userId) override { calls << QStringLiteral("userContext %1").arg(userId); }
  void popupUserMenuPane(qint64 userId) override { calls << QStringLiteral("userPane %1").arg(userId); }
  void popupRoomContextMenu(qint64 roomId) override { calls << QStringLiteral("roomContext %1").arg(roomId); }
  void popupRoomMenuPane(qint64 roomId) override { calls << QStringLiteral("roomPane %1").arg(roomId); }
  void popupUserInRoomContextMenu(qint64 userId, qint64 roomId) override {
    calls << QStringLiteral("userInRoomContext %1 %2").arg(userId).arg(roomId);
  }
  void popupUserInRoomMenuPane(qint64 userId, qint64 roomId) override {
    calls << QStringLiteral("userInRoomPane %1 %2").arg(userId).arg(roomId);
  }
  QStringList calls;
};

}  // namespace view_util_test
