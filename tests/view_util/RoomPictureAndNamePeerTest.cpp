// A room's picture and name label over a whole profile stack logged in to the protocol peer: both
// follow the room's name as the server changes it, and a private room shows the other member.
#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "DrawerPictures.h"
#include "ViewContextFixture.h"
#include "look/DpiInfo.h"
#include "look/PainterUtil.h"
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

// Paints a given picture as the room's picture paints its own.
class PaintedPicture : public QWidget {
 public:
  using QWidget::QWidget;
  QImage picture;

 protected:
  void paintEvent(QPaintEvent*) override { PainterUtil::drawImageInCenter(picture, this); }
};

// The picture the widget showed when it drew at every change: of the name, size, padding and
// ratio as they are now.
QImage drawnAtTheChange(const PublicRoomPictureWidget* widget, const QString& name) {
  const double ratio = widget->devicePixelRatioF();
  const DpiInfo dpiInfo(widget);
  const int paddingX = dpiInfo.dipToLogicalX(widget->paddingInDip());
  const int paddingY = dpiInfo.dipToLogicalY(widget->paddingInDip());
  const QSize pixelSize(qRound(widget->width() * ratio - 2 * paddingX * ratio),
                        qRound(widget->height() * ratio - 2 * paddingY * ratio));
  if (pixelSize.width() < 0 || pixelSize.height() < 0)
    return QImage();
  QImage picture = PlaceholderDrawer::draw(name, pixelSize, QImage());
  picture.setDevicePixelRatio(ratio);
  return picture;
}

// The picture is drawn when it is painted, not at each change: whatever the changes since the last
// paint, the next paint shows the picture that the last change would have drawn.
TEST_F(RoomPictureAndNamePeerTest, EveryPaintShowsThePictureOfTheLastChange) {
  auto* picture = new PublicRoomPictureWidget(kTeamRoom, stack->viewContext, stack->mainWidget());
  auto* reference = new PaintedPicture(stack->mainWidget());
  reference->show();
  const auto rename = [&](const QString& name) {
    peer->renameRoom(kTeamRoom, name);
    ASSERT_TRUE(waitUntil([&] { return stack->model()->roomDisplayName(kTeamRoom) == name; }));
  };
  const struct {
    const char* name;
    std::function<void()> change;
  } steps[] = {
      {"shown",
       [&] {
         picture->setGeometry(20, 20, 48, 48);
         picture->show();
       }},
      {"padded", [&] { picture->setPaddingInDip(4); }},
      {"resized while hidden, then shown",
       [&] {
         picture->hide();
         picture->resize(60, 40);
         picture->show();
       }},
      {"renamed twice",
       [&] {
         rename("Release Crew");
         rename("Night Shift");
       }},
      {"resized and padded before a paint",
       [&] {
         picture->resize(52, 52);
         picture->setPaddingInDip(6);
       }},
      {"padded beyond its size", [&] { picture->setPaddingInDip(40); }},
      {"renamed while too small", [&] { rename("Day Shift"); }},
      {"back inside", [&] { picture->setPaddingInDip(4); }},
      {"as small as its padding", [&] { picture->resize(8, 8); }},
      {"grown again", [&] { picture->resize(44, 56); }},
  };
  for (const auto& step : steps) {
    SCOPED_TRACE(step.name);
    step.change();
    const QImage expected = drawnAtTheChange(picture, stack->model()->roomDisplayName(kTeamRoom));
    reference->setGeometry(picture->geometry());
    reference->picture = expected;
    // Painted first, so that the paint alone has to draw it.
    EXPECT_EQ(picture->grab().toImage(), reference->grab().toImage());
    EXPECT_EQ(picture->picture(), expected);
  }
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
