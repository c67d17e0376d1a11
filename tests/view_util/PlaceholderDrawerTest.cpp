// Placeholder pictures: the initials of a name on a round tag of the name's colour, also for names
// of emoji, of one letter, of other scripts and beyond the basic plane.
#include <gtest/gtest.h>

#include <QFont>
#include <QGuiApplication>
#include <QHash>

#include <set>

#include "DrawerPictures.h"
#include "support/LogCapture.h"
#include "support/Screenshot.h"
#include "view_util/PlaceholderDrawer.h"

namespace placeholder_drawer_test {

using view_util_test::drawerSheet;
using view_util_test::pixelColor;
using view_util_test::placeholderDrawnAnew;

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

// The room list's 46 device-independent pixels at ratios 1, 1.5 and 2, a wide tag, and a narrow one
// that squeezes its initials.
const QList<QSize> kSizes{QSize(46, 46), QSize(69, 69), QSize(92, 92), QSize(96, 32), QSize(20, 20)};

TEST(PlaceholderDrawerTest, APlaceholderDrawnAgainHasTheSamePixelsAndShares) {
  const QStringList names{
      QStringLiteral("Alpha Beta Gamma"),
      QStringLiteral("Quarterly planning of the infrastructure migration and its very long follow-up"),
      QStringLiteral("WWW Wide Wings"),
      QStringLiteral("سارة أحمد"),
      QStringLiteral("דנה כהן"),
      QStringLiteral("👩‍💻 Dev Ops Crew"),
      QStringLiteral("🎉"),
      QStringLiteral("𝐀𝐁𝐂𝐃"),
      QStringLiteral("北京 会议"),
      QString(),
  };
  for (const QString& name : names) {
    for (const QSize& size : kSizes) {
      SCOPED_TRACE(name.toStdString() + " " + std::to_string(size.width()) + "x" + std::to_string(size.height()));
      const QImage expected = placeholderDrawnAnew(name, size);
      const QImage first = PlaceholderDrawer::draw(name, size, QImage());
      const QImage again = PlaceholderDrawer::draw(name, size, QImage());
      EXPECT_EQ(first, expected);
      EXPECT_EQ(again, expected);
      EXPECT_EQ(again.cacheKey(), first.cacheKey());
    }
  }
}

TEST(PlaceholderDrawerTest, AnythingThePictureDependsOnGivesItsOwnPicture) {
  // Two names of the same initials and different colours.
  const QString ann = QStringLiteral("Ann");
  QString other = QStringLiteral("Ann!");
  while (PlaceholderDrawer::tagBgColor(other) == PlaceholderDrawer::tagBgColor(ann)) other += QLatin1Char('!');
  ASSERT_EQ(PlaceholderDrawer::abbreviated(other), PlaceholderDrawer::abbreviated(ann));
  // A name of other initials in the same colour.
  QString sameColour = QStringLiteral("Bo");
  while (PlaceholderDrawer::tagBgColor(sameColour) != PlaceholderDrawer::tagBgColor(ann)) sameColour += QLatin1Char('o');

  struct Case {
    const char* what;
    QString name;
    QSize size;
  };
  const QList<Case> cases{
      {"the first", ann, QSize(46, 46)},          {"another colour", other, QSize(46, 46)},
      {"other initials", sameColour, QSize(46, 46)}, {"one pixel wider", ann, QSize(47, 46)},
      {"one pixel higher", ann, QSize(46, 47)},   {"a ratio of 2", ann, QSize(92, 92)},
  };
  QList<QImage> seen;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlaceholderDrawer::draw(c.name, c.size, QImage());
    const QImage picture = PlaceholderDrawer::draw(c.name, c.size, QImage());
    EXPECT_EQ(picture, placeholderDrawnAnew(c.name, c.size));
    for (const QImage& before : seen) EXPECT_NE(picture, before);
    seen.append(picture);
  }

  // The application's font changing (as a font setting does) while the pictures are kept.
  const QFont applicationFont = QGuiApplication::font();
  QFont italic = applicationFont;
  italic.setItalic(true);
  QGuiApplication::setFont(italic);
  const QImage slanted = PlaceholderDrawer::draw(ann, QSize(46, 46), QImage());
  EXPECT_EQ(slanted, placeholderDrawnAnew(ann, QSize(46, 46)));
  EXPECT_NE(slanted, seen.first());
  QGuiApplication::setFont(applicationFont);
  EXPECT_EQ(PlaceholderDrawer::draw(ann, QSize(46, 46), QImage()), seen.first());

  // A photo is drawn under the initials, never the kept picture of the colour.
  QImage photo(46, 46, QImage::Format_ARGB32_Premultiplied);
  photo.fill(QColor(0x2040C0));
  EXPECT_EQ(pixelColor(PlaceholderDrawer::draw(ann, QSize(46, 46), photo), 4, 23), QColor(0x2040C0));
}

}  // namespace placeholder_drawer_test
