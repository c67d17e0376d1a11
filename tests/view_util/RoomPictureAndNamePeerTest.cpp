// A room's picture and name label over a whole profile stack logged in to the protocol peer: both
// follow the room's name as the server changes it, and a private room shows the other member.
#include <gtest/gtest.h>

#include <memory>

#include "DrawerPictures.h"
#include "ViewContextFixture.h"
#include "look/DpiInfo.h"
#include "model_types/UserProperties.h"
#include "support/Screenshot.h"
#include "view_util/PlaceholderDrawer.h"
#include "view_util/PublicRoomPictureWidget.h"
#include "view_util/RoomDisplayNameLabel.h"

namespace room_picture_and_name_peer_test {

using view_util_test::nextTurns;
using view_util_test::ViewContextStack;

// A label whose own updateText() is the one the first turn calls.
class DecoratedRoomNameLabel : public RoomDisplayNameLabel {
 public:
  using RoomDisplayNameLabel::RoomDisplayNameLabel;
  void updateText() override { setText(QStringLiteral("# ") + model()->roomDisplayName(roomId())); }
};

class RoomPictureAndNamePeerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Alpha Beta Gamma"), true, {kAlice, kBob});
    peer->store().addRoom(kSideRoom, QString(), false, {kAlice, kBob});
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
  }

  void TearDown() override {
    nextTurns();
    stack.reset();
    peer.reset();
  }

  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
};

TEST_F(RoomPictureAndNamePeerTest, ThePictureFollowsTheRoomsNameSizeAndPadding) {
  auto* picture = new PublicRoomPictureWidget(kTeamRoom, stack->viewContext, stack->mainWidget());
  picture->setGeometry(20, 20, 48, 48);
  picture->show();
  const double ratio = picture->devicePixelRatioF();
  EXPECT_EQ(picture->picture().size(), QSize(qRound(48 * ratio), qRound(48 * ratio)));
  EXPECT_EQ(picture->picture().devicePixelRatio(), ratio);
  const QImage before = picture->picture();
  EXPECT_EQ(before, PlaceholderDrawer::draw(QStringLiteral("Alpha Beta Gamma"), before.size(), QImage()));

  // Padding shrinks the picture by twice the padding on each axis.
  picture->setPaddingInDip(4);
  const DpiInfo dpiInfo(picture);
  const QSize padded(qRound(48 * ratio - 2 * dpiInfo.dipToLogicalX(4) * ratio),
                     qRound(48 * ratio - 2 * dpiInfo.dipToLogicalY(4) * ratio));
  EXPECT_EQ(picture->picture().size(), padded);
  // More padding than room: no picture at all.
  picture->setPaddingInDip(40);
  EXPECT_TRUE(picture->picture().isNull());
  picture->setPaddingInDip(4);

  auto* label = new RoomDisplayNameLabel(kTeamRoom, stack->model(), stack->mainWidget());
  label->setGeometry(80, 30, 200, 24);
  label->show();
  EXPECT_TRUE(label->text().isEmpty());
  nextTurns();
  EXPECT_EQ(label->text(), QStringLiteral("Alpha Beta Gamma"));
  EXPECT_EQ(label->font().weight(), QFont::Medium);
  writeScreenshot(stack->mainWindow(), QStringLiteral("room-picture-and-name"));

  peer->renameRoom(kTeamRoom, QStringLiteral("Release Crew"));
  ASSERT_TRUE(waitUntil([&] { return label->text() == QStringLiteral("Release Crew"); }));
  QImage expected = PlaceholderDrawer::draw(QStringLiteral("Release Crew"), padded, QImage());
  expected.setDevicePixelRatio(ratio);
  EXPECT_EQ(picture->picture(), expected);
  writeScreenshot(stack->mainWindow(), QStringLiteral("room-picture-and-name-renamed"));
}

TEST_F(RoomPictureAndNamePeerTest, APrivateRoomIsNamedAfterTheOtherMember) {
  DecoratedRoomNameLabel label(kSideRoom, stack->model());
  nextTurns();
  EXPECT_EQ(label.text(), QStringLiteral("# bob"));

  // Bob takes a nickname; the server tells alice's client to synchronise.
  const User bob = peer->store().user(kBob);
  UserProperties properties = bob.properties();
  properties.setNickname(QStringLiteral("Bobby"));
  peer->store().putUser(User(bob.userId(), bob.userName(), QString(), bob.status(), bob.isAdmin(), properties,
                             bob.createdUtcMillis(), bob.lastModifiedUtcMillis() + 1000));
  peer->announceDataSyncRequired({kAlice});
  ASSERT_TRUE(waitUntil([&] { return label.text() == QStringLiteral("# Bobby"); }));
}

}  // namespace room_picture_and_name_peer_test
