// The status and role marks: one picture per status, loaded once, with the undefined picture for
// values outside the tables; and the presence drawer's ring and shadow at each density.
#include <gtest/gtest.h>

#include "DrawerPictures.h"
#include "model_types/PresenceStatus.h"
#include "model_types/UserStatus.h"
#include "network/NetworkState.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "view_util/UserPresenceIndicatorDrawer.h"
#include "view_util/ViewUtilResources.h"

namespace view_icon_set_test {

using view_util_test::drawerSheet;
using view_util_test::pixelColor;

// The tests use this one shared set, so they can compare the addresses of the icons it returns as
// well as their contents.
const ViewUtilResources& resources() { return ViewUtilResources::global(); }

// Gathers the two role tags, the icons of both status types and three network states, then checks
// each one and each pair of them.
TEST(ViewIconSetTest, EveryStatusHasItsOwnLoadedPicture) {
  EXPECT_EQ(&ViewUtilResources::global(), &ViewUtilResources::global());
  // Keeps pointers rather than copies, which works only while the resources return references to
  // icons that live on in the shared set.
  QList<const SvgIcon*> icons{&resources().adminTagIcon, &resources().roomModeratorTagIcon};
  for (const PresenceStatus& status : PresenceStatus::all()) icons.append(&resources().presenceStatusIcon(status));
  for (const UserStatus& status : UserStatus::all()) icons.append(&resources().userStatusIcon(status));
  // Only these three states have a picture of their own. LoggedIn, Offline and ServerUnreachable
  // reuse presence icons and would fail the pairwise comparison below.
  for (NetworkState::Value state : {NetworkState::Connecting, NetworkState::Authenticating, NetworkState::LoggingOut})
    icons.append(&resources().networkStateIcon(state));
  // Two tags and three network states leave ten icons for the two status lists. A status added to
  // either list changes this sum.
  ASSERT_EQ(icons.size(), 15);
  for (qsizetype i = 0; i < icons.size(); ++i) {
    EXPECT_FALSE(icons.at(i)->isNull()) << i;
    EXPECT_FALSE(icons.at(i)->toImage(QSize(16, 16)).isNull()) << i;
    // Taking j below i compares each pair once, 105 pairs for 15 icons. The pointers are
    // dereferenced, so two separate objects with equal content also fail.
    for (qsizetype j = 0; j < i; ++j) EXPECT_NE(*icons.at(i), *icons.at(j)) << i << " " << j;
  }
}

// Compares addresses, so an equal copy of the presence icon would not do: the network states must
// return the very same object.
TEST(ViewIconSetTest, NetworkStatesShareThePresencePictures) {
  EXPECT_EQ(&resources().networkStateIcon(NetworkState::LoggedIn),
            &resources().presenceStatusIcon(PresenceStatus::Available));
  EXPECT_EQ(&resources().networkStateIcon(NetworkState::Offline),
            &resources().presenceStatusIcon(PresenceStatus::Offline));
  EXPECT_EQ(&resources().networkStateIcon(NetworkState::ServerUnreachable),
            &resources().presenceStatusIcon(PresenceStatus::Offline));
}

// The casts build enum values that have no table entry. Each lookup must still return a usable
// reference and log a critical message that names the type.
TEST(ViewIconSetTest, ValuesOutsideTheTablesAreLoggedAndUndefined) {
  LogCapture log;
  const SvgIcon& presence = resources().presenceStatusIcon(PresenceStatus(static_cast<PresenceStatus::Value>(4)));
  EXPECT_EQ(&presence, &resources().presenceStatusIcon(PresenceStatus::Undefined));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected presenceStatus:")));

  log.clear();
  const SvgIcon& user = resources().userStatusIcon(UserStatus(static_cast<UserStatus::Value>(9)));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected UserStatus:")));
  // Equality is enough here, as the user fallback need not be the presence object itself. The
  // network fallback below must be the same object as the user one.
  EXPECT_EQ(user, resources().presenceStatusIcon(PresenceStatus::Undefined));

  log.clear();
  const SvgIcon& network = resources().networkStateIcon(NetworkState(static_cast<NetworkState::Value>(17)));
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected NetworkState:")));
  EXPECT_EQ(&network, &user);
}

TEST(ViewIconSetTest, ThePresenceDrawerRingsTheIconAtEachDensity) {
  // 16 at ratio 1: stroke 1 and shadow 1, the icon in the inner 12 pixels.
  const QImage away = UserPresenceIndicatorDrawer::createImage(PresenceStatus::Away, 16, 1.0);
  // Stroke and shadow take 1 + 1 pixels on each side, so 16 - 2 * 2 = 12 remain for the icon.
  EXPECT_EQ(away.size(), QSize(16, 16));
  EXPECT_EQ(away.devicePixelRatio(), 1.0);
  EXPECT_TRUE(pixelColor(away, 8, 8).red() > 200 || pixelColor(away, 8, 8).green() > 150);

  // 22 at ratio 2: 44 pixels, stroke 2 (at 4..5) and shadow 4; the icon inside from 6.
  const QImage available = UserPresenceIndicatorDrawer::createImage(PresenceStatus::Available, 22, 2.0);
  // The size counts device pixels, 22 * 2 = 44. The ratio stored in the image brings it back to 22
  // when it is drawn.
  EXPECT_EQ(available.size(), QSize(44, 44));
  EXPECT_EQ(available.devicePixelRatio(), 2.0);
  // Row 22 is the vertical middle, so going right from x = 0 crosses the shadow, the ring and the
  // icon in turn. The shadow must have almost faded out at the edge.
  EXPECT_LT(pixelColor(available, 0, 22).alpha(), 8);
  EXPECT_EQ(pixelColor(available, 5, 22), QColor(Qt::white));
  // One pixel inside the icon's first column at 6, away from the blended edge. A QColor made from
  // a plain RGB number is opaque, so a translucent pixel fails too.
  EXPECT_EQ(pixelColor(available, 7, 22), QColor(0x4FA500));

  // 15 at ratio 1.5: floor(22.5).
  EXPECT_EQ(UserPresenceIndicatorDrawer::createImage(UserStatus::Suspended, 15, 1.5).size(), QSize(22, 22));
}

TEST(ViewIconSetTest, PicturesOfThePresenceAndAccountMarks) {
  QList<QImage> marks;
  for (const PresenceStatus& status : PresenceStatus::all())
    marks.append(UserPresenceIndicatorDrawer::createImage(status, 22, 2.0));
  for (const UserStatus& status : UserStatus::all())
    marks.append(UserPresenceIndicatorDrawer::createImage(status, 22, 2.0));
  // These states are drawn through a drawer built from the icon's data, while the statuses above
  // go through the static function.
  for (NetworkState::Value state : {NetworkState::Connecting, NetworkState::Authenticating, NetworkState::LoggingOut})
    marks.append(UserPresenceIndicatorDrawer(resources().networkStateIcon(state).data()).createImage(22, 2.0));
  // Checks only that a screenshot was written; the look of the marks is left to whoever opens the
  // picture. The same images go on both sheets.
  EXPECT_FALSE(writeScreenshot(drawerSheet(marks, false), QStringLiteral("presence-marks-light")).isEmpty());
  EXPECT_FALSE(writeScreenshot(drawerSheet(marks, true), QStringLiteral("presence-marks-dark")).isEmpty());
}

}  // namespace view_icon_set_test
