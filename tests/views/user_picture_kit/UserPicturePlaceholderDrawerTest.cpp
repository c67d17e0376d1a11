// The outline a user without a usable picture gets: every picture found kept has the pixels of
// one drawn anew, and whatever it follows from (the colour of the name, the size) gives its own.
#include <gtest/gtest.h>

#include <QPainter>

#include <string>

#include "look/HslFilter.h"
#include "view_util/PlaceholderDrawer.h"
#include "views/user_picture_kit/impl/Resources.h"
#include "views/user_picture_kit/impl/UserPicturePlaceholderDrawer.h"

namespace user_picture_placeholder_drawer_test {

using user_picture_kit_impl::UserPicturePlaceholderDrawer;

// Every layer of the outline made from scratch: what a kept picture must equal pixel for pixel.
QImage outlineDrawnAnew(const QString& name, const QSize& size) {
  QImage silhouette =
      user_picture_kit_impl::Resources::global().userPicturePlaceholder.toImage(size, Qt::IgnoreAspectRatio);
  HslFilter(0, 0, 100, QColor()).apply(&silhouette);
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(PlaceholderDrawer::tagBgColor(name));
  QPainter painter(&image);
  painter.drawImage(0, 0, silhouette);
  painter.end();
  return image;
}

// A member row's 32 device-independent pixels at ratios 1, 1.5 and 2, a large profile picture and
// a tiny one.
const QList<QSize> kSizes{QSize(32, 32), QSize(48, 48), QSize(64, 64), QSize(240, 240), QSize(3, 3)};

TEST(UserPicturePlaceholderDrawerTest, AnOutlineDrawnAgainHasTheSamePixelsAndShares) {
  const QStringList names{QStringLiteral("Alice Smith"), QStringLiteral("سارة أحمد"), QStringLiteral("👩‍💻"),
                          QStringLiteral("北京"), QString()};
  for (const QString& name : names) {
    for (const QSize& size : kSizes) {
      SCOPED_TRACE(name.toStdString() + " " + std::to_string(size.width()));
      const QImage expected = outlineDrawnAnew(name, size);
      const QImage first = UserPicturePlaceholderDrawer::draw(name, size);
      const QImage again = UserPicturePlaceholderDrawer::draw(name, size);
      EXPECT_EQ(first, expected);
      EXPECT_EQ(again, expected);
      EXPECT_EQ(again.cacheKey(), first.cacheKey());
    }
  }
  EXPECT_TRUE(UserPicturePlaceholderDrawer::draw(QStringLiteral("Alice Smith"), QSize(0, 32)).isNull());
}

TEST(UserPicturePlaceholderDrawerTest, EverythingTheOutlineFollowsFromGivesItsOwnPicture) {
  const QString ann = QStringLiteral("Ann");
  QString otherColour = QStringLiteral("Ann!");
  while (PlaceholderDrawer::tagBgColor(otherColour) == PlaceholderDrawer::tagBgColor(ann)) otherColour += QLatin1Char('!');
  struct Case {
    const char* what;
    QString name;
    QSize size;
  };
  const QList<Case> cases{
      {"the first", ann, QSize(32, 32)},          {"another colour", otherColour, QSize(32, 32)},
      {"one pixel wider", ann, QSize(33, 32)},    {"one pixel higher", ann, QSize(32, 33)},
      {"a ratio of 2", ann, QSize(64, 64)},
  };
  QList<QImage> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    UserPicturePlaceholderDrawer::draw(c.name, c.size);
    const QImage picture = UserPicturePlaceholderDrawer::draw(c.name, c.size);
    EXPECT_EQ(picture, outlineDrawnAnew(c.name, c.size));
    for (const QImage& before : seen) EXPECT_NE(picture, before);
    seen.append(picture);
  }

  // The room placeholders kept in the same store, of the same name and size, stay the initials.
  const QImage initials = PlaceholderDrawer::draw(ann, QSize(32, 32), QImage());
  EXPECT_NE(initials, seen.first());
  EXPECT_EQ(UserPicturePlaceholderDrawer::draw(ann, QSize(32, 32)), seen.first());

  // Another name of the same colour shares the picture: only the colour of the name shows.
  QString sameColour = QStringLiteral("Bo");
  while (PlaceholderDrawer::tagBgColor(sameColour) != PlaceholderDrawer::tagBgColor(ann)) sameColour += QLatin1Char('o');
  EXPECT_EQ(UserPicturePlaceholderDrawer::draw(sameColour, QSize(32, 32)).cacheKey(), seen.first().cacheKey());
}

}  // namespace user_picture_placeholder_drawer_test
