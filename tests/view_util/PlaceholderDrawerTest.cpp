// Placeholder pictures: the initials of a name on a round tag of the name's colour, also for names
// of emoji, of one letter, of other scripts and beyond the basic plane.
#include <gtest/gtest.h>

#include <QHash>

#include <set>

#include "DrawerPictures.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "view_util/PlaceholderDrawer.h"

namespace placeholder_drawer_test {

using view_util_test::drawerSheet;
using view_util_test::pixelColor;

const QList<QRgb> kTagColors{0xA695E7, 0x7BC862, 0xFAA774, 0x6EC9CB, 0x65AADD, 0xE17076, 0xEE7AAE,
                             0xEEBA7A, 0x627BC8, 0x62C8AF, 0x9865DD, 0x7EB77F, 0x7E9AB7, 0xB77EB6,
                             0xB79C7E, 0x95969E, 0x9E9D95, 0x1B9AAA, 0xC17767, 0xB1C167};

TEST(PlaceholderDrawerTest, Abbreviations) {
  const QList<std::pair<QString, QString>> table{
      {QStringLiteral("Alpha Beta Gamma Delta"), QStringLiteral("ABG")},
      {QStringLiteral("alpha beta"), QStringLiteral("ab")},
      {QStringLiteral("Project X"), QStringLiteral("PX")},
      {QStringLiteral("Room 101"), QStringLiteral("R10")},
      {QStringLiteral("R&D Team"), QStringLiteral("RDT")},
      {QStringLiteral("dev-team"), QStringLiteral("d")},
      {QString(), QString()},
      {QStringLiteral("   "), QString()},
      // One letter, whatever its case.
      {QStringLiteral("q"), QStringLiteral("q")},
      {QStringLiteral("Z"), QStringLiteral("Z")},
      {QStringLiteral("7"), QStringLiteral("7")},
      // Emoji are symbols: left out, and a name of emoji only has no initials.
      {QStringLiteral("🎉 Party"), QStringLiteral("P")},
      {QStringLiteral("🎉🎂"), QString()},
      {QStringLiteral("team 🚀 rocket"), QStringLiteral("tr")},
      {QStringLiteral("👩‍💻 Dev Ops Crew"), QStringLiteral("DOC")},
      // Other scripts, non-breaking space and line breaks as word gaps.
      {QStringLiteral("Ünïcödé Straße"), QStringLiteral("ÜS")},
      {QStringLiteral("北京 会议"), QStringLiteral("北会")},
      {QStringLiteral("Иван\u00A0Петров"), QStringLiteral("ИП")},
      {QStringLiteral("blue\nteam\u0085x"), QStringLiteral("btx")},
      {QStringLiteral("A1b2C3d4"), QStringLiteral("A12")},
      // Capitals beyond the basic plane stay whole.
      {QStringLiteral("𝐀𝐁𝐂𝐃"), QStringLiteral("𝐀𝐁𝐂")},
      {QStringLiteral("𝐀x"), QStringLiteral("𝐀")},
  };
  for (const auto& [name, expected] : table) EXPECT_EQ(PlaceholderDrawer::abbreviated(name), expected) << name.toStdString();
}

TEST(PlaceholderDrawerTest, TheTagColourFollowsFromTheWholeName) {
  std::set<size_t> indexes;
  for (int i = 0; i < 60; ++i) {
    const QString name = QStringLiteral("Room %1").arg(i);
    const size_t index = qHash(QStringView(name), size_t(0)) % 20;
    EXPECT_EQ(PlaceholderDrawer::tagBgColor(name), QColor(kTagColors.at(qsizetype(index)))) << i;
    EXPECT_EQ(PlaceholderDrawer::tagBgColor(name), PlaceholderDrawer::tagBgColor(QString(name)));
    indexes.insert(index);
  }
  // Different indexes are different colours.
  EXPECT_GT(indexes.size(), 10u);
  EXPECT_EQ(std::set<QRgb>(kTagColors.begin(), kTagColors.end()).size(), 20u);
}

TEST(PlaceholderDrawerTest, ANegativeSizeIsLoggedAndGivesNoPicture) {
  LogCapture log;
  EXPECT_TRUE(PlaceholderDrawer::draw(QStringLiteral("Team"), QSize(-1, 10), QImage()).isNull());
  EXPECT_TRUE(log.contains(QtWarningMsg, QStringLiteral("Wrong imageSize:")));
}

TEST(PlaceholderDrawerTest, TheTagIsCentredInTheNamesColour) {
  const QString name = QStringLiteral("Alpha Beta Gamma");
  const QImage picture = PlaceholderDrawer::draw(name, QSize(90, 40), QImage());
  ASSERT_EQ(picture.size(), QSize(90, 40));
  const QColor color = PlaceholderDrawer::tagBgColor(name);
  // The pill is wider than high and centred: the same empty width on both sides of row 20.
  int left = 0;
  while (left < 90 && pixelColor(picture, left, 20).alpha() == 0) ++left;
  int right = 89;
  while (right >= 0 && pixelColor(picture, right, 20).alpha() == 0) --right;
  ASSERT_LT(left, right);
  EXPECT_GT(right - left + 1, 40);
  EXPECT_LE(qAbs(left - (89 - right)), 1);
  EXPECT_EQ(pixelColor(picture, left + 3, 20), color);
  EXPECT_EQ(pixelColor(picture, 45, 1), color);

  // Emoji only: the plain disc; one letter: white initials on the disc.
  const QImage party = PlaceholderDrawer::draw(QStringLiteral("🎉"), QSize(40, 40), QImage());
  EXPECT_EQ(pixelColor(party, 20, 20), PlaceholderDrawer::tagBgColor(QStringLiteral("🎉")));
  const QImage letter = PlaceholderDrawer::draw(QStringLiteral("q"), QSize(40, 40), QImage());
  int white = 0;
  for (int y = 10; y < 30; ++y) {
    for (int x = 10; x < 30; ++x) white += pixelColor(letter, x, y) == QColor(Qt::white) ? 1 : 0;
  }
  EXPECT_GT(white, 5);
  EXPECT_EQ(pixelColor(letter, 3, 20), PlaceholderDrawer::tagBgColor(QStringLiteral("q")));

  // A picture fills the tag under the initials instead of the colour.
  QImage photo(40, 40, QImage::Format_ARGB32_Premultiplied);
  photo.fill(QColor(0x2040C0));
  const QImage withPhoto = PlaceholderDrawer::draw(QStringLiteral("Ann Lee"), QSize(40, 40), photo);
  EXPECT_EQ(pixelColor(withPhoto, 4, 20), QColor(0x2040C0));
  EXPECT_EQ(pixelColor(withPhoto, 0, 0).alpha(), 0);
}

TEST(PlaceholderDrawerTest, PicturesOfPlaceholders) {
  QImage photo(64, 64, QImage::Format_ARGB32_Premultiplied);
  photo.fill(QColor(0x2040C0));
  QList<QImage> images;
  for (const QString& name : {QStringLiteral("Alpha Beta Gamma"), QStringLiteral("Project X"), QStringLiteral("R&D Team"),
                              QStringLiteral("dev-team"), QStringLiteral("Room 101"), QStringLiteral("🎉 Party"),
                              QStringLiteral("🎉"), QStringLiteral("q"), QStringLiteral("Z"), QStringLiteral("北京 会议"),
                              QStringLiteral("Иван Петров")})
    images.append(PlaceholderDrawer::draw(name, QSize(44, 44), QImage()));
  images.append(PlaceholderDrawer::draw(QStringLiteral("Ann Lee"), QSize(44, 44), photo));
  images.append(PlaceholderDrawer::draw(QStringLiteral("Alpha Beta Gamma"), QSize(96, 32), QImage()));
  for (bool dark : {false, true}) {
    EXPECT_FALSE(
        writeScreenshot(drawerSheet(images, dark), dark ? QStringLiteral("placeholders-dark") : QStringLiteral("placeholders-light"))
            .isEmpty());
  }
}

}  // namespace placeholder_drawer_test
