#pragma once
// The company of the message action tests (alice, bob, carol the team room's moderator, dave the
// administrator, erin) with more rooms: a private chat of alice and bob, a group chat "Design
// review", and "<i>&%1", a group chat whose name must show literally; frank, whose display name
// holds markup and a marker, is a member only of that one. Everybody may create group chats.
#include <QApplication>

#include "engine/RoomEngine.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/Room.h"
#include "model_types/User.h"
#include "model_types/UserProperties.h"
#include "model_types/UserStatus.h"
#include "tests/views/text_message_actions/ActionsTestSupport.h"
#include "widgets/maction/MAction.h"
#include "widgets/mcheck_box/MCheckBox.h"

namespace room_actions_test {

using message_actions_test::kDave;
using message_actions_test::kErin;

inline constexpr qint64 kFrank = 506;
inline constexpr qint64 kPrivateAliceBob = 611;
inline constexpr qint64 kDesignReview = 612;
inline constexpr qint64 kMarkupRoom = 613;
inline const QString kMarkupRoomName = QStringLiteral("<i>&%1");
inline const QString kFrankName = QStringLiteral("F<r>&%2");

class RoomActionsPeerFixture : public message_actions_test::ActionsPeerFixture {
 protected:
  void seedMore(PeerStore& store) override {
    store.setBasicGlobalPermissions(GlobalPermissions::allGranted());
    peer->addAccount(QStringLiteral("frank"), kPassword, kFrank);
    store.addUser(kFrank, QStringLiteral("frank"));
    UserProperties properties;
    properties.setNickname(kFrankName);
    const User frank = store.user(kFrank);
    store.putUser(User(kFrank, QStringLiteral("frank"), QString(), UserStatus::Active, false, properties,
                       frank.createdUtcMillis(), frank.lastModifiedUtcMillis()));
    store.addRoom(kPrivateAliceBob, QString(), false, {kAlice, kBob});
    store.addRoom(kDesignReview, QStringLiteral("Design review"), true, {kAlice, kCarol});
    store.addRoom(kMarkupRoom, kMarkupRoomName, true, {kAlice, kCarol, kErin, kFrank});
    UserToRoomRelationProperties moderator;
    moderator.setModerator(true);
    store.putMembership(UserToRoomRelation(kCarol, kDesignReview, moderator));
    store.putMembership(UserToRoomRelation(kCarol, kMarkupRoom, moderator));
    seedRooms(store);
  }
  virtual void seedRooms(PeerStore&) {}

  Engine* engine() const { return stack->engine(); }
  ViewContext* context() const { return stack->viewContext.data(); }
  Room room(qint64 roomId) const { return engine()->roomEngine()->findRoomByRoomId(roomId); }
  bool isMemberLocally(qint64 userId, qint64 roomId) const {
    return engine()->roomEngine()->isUserInRoom(userId, roomId);
  }

  // The visible widgets of the class anywhere in the application, after deferred deletions.
  template <typename T>
  static QList<T*> openWidgets() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QList<T*> found;
    for (QWidget* widget : QApplication::allWidgets()) {
      if (auto* typed = dynamic_cast<T*>(widget)) found.append(typed);
    }
    return found;
  }

  // Ticks "I know what I'm doing" where there is one and clicks Yes.
  static void confirm(InteractiveConfirmationBox* box) {
    if (box->body()->preConfirmationCheckBox()->isVisible()) box->body()->preConfirmationCheckBox()->setChecked(true);
    view_util_test::clickCell(view_util_test::cellOf(box, box->yesAction()));
  }
  static void cancel(InteractiveConfirmationBox* box) {
    view_util_test::clickCell(view_util_test::cellOf(box, box->cancelAction()));
  }
};

}  // namespace room_actions_test
