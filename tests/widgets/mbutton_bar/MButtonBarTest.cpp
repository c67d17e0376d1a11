/*
 * Checks a bar that takes buttons over as its children, gives them a common style, reports clicks
 * by position and paints a rounded background behind them. The fixture makes a light palette, a
 * host and an empty bar for each test; tests that need both palettes build their own set in a
 * loop. Painting is checked at single pixels chosen to avoid the buttons, and the corner radius
 * also through the function that computes it.
 */
#include <gtest/gtest.h>

#include <QLayout>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>

#include <memory>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "support/Screenshot.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleLight.h"
#include "widgets/mbutton_bar/MButtonBar.h"
#include "widgets/mbutton_bar/impl/MButtonBarPainting.h"

namespace mbutton_bar_test {

using namespace widgets_test;

class MButtonBarTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_palette = makePalette(false);
    m_host = makeHost(m_palette.get(), QSize(300, 100));
    m_bar = new MButtonBar(m_host.get());
  }

  // The bar is sized to its buttons before the host is shown, so clicks and paintings meet the
  // final geometry.
  void addThree() {
    for (const char* text : {"Day", "Week", "Month"}) m_bar->addButton(QString::fromLatin1(text));
    m_bar->adjustSize();
    m_host->show();
  }

  // Members are destroyed in reverse order: the host goes first and takes the bar along as its
  // child, and the palette they use goes last. m_bar is therefore a plain pointer that must not be
  // deleted here.
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
  MButtonBar* m_bar = nullptr;
};

TEST_F(MButtonBarTest, AddedButtonsAreTakenOverAndRestyled) {
  QWidget elsewhere;
  auto* button = new MButton(QStringLiteral("Moved"), &elsewhere);
  // The button already has a parent. Adding it must move it to the bar, or it would be destroyed
  // together with the other widget.
  m_bar->addButton(button);
  MButton* created = m_bar->addButton(QStringLiteral("Created"));
  EXPECT_EQ(button->parent(), m_bar);
  EXPECT_EQ(created->parent(), m_bar);
  EXPECT_EQ(created->text(), "Created");
  EXPECT_EQ(m_bar->buttons(), QList<MButton*>({button, created}));
  for (MButton* b : m_bar->buttons()) EXPECT_EQ(b->style(), MButtonStyleButtonBar::global());
  ASSERT_NE(m_bar->layout(), nullptr);
  EXPECT_EQ(m_bar->layout()->count(), 2);
  const DpiInfo dpiInfo(m_bar);
  EXPECT_EQ(m_bar->layout()->spacing(), dpiInfo.dipToLogicalX(3));
  EXPECT_EQ(m_bar->layout()->contentsMargins(), dpiInfo.dipToLogicalMargins(2));
}

TEST_F(MButtonBarTest, ClicksAreReportedByIndex) {
  addThree();
  QSignalSpy clicked(m_bar, &MButtonBar::buttonClicked);
  QTest::mouseClick(m_bar->buttons().at(1), Qt::LeftButton);
  ASSERT_EQ(clicked.count(), 1);
  // takeFirst() also empties the spy, so the next count covers only the click that follows.
  EXPECT_EQ(clicked.takeFirst().at(0).toInt(), 1);

  // Indices shift when a button goes.
  MButton* formerSecond = m_bar->buttons().at(1);
  // The button is simply deleted, without telling the bar. The bar has to notice by itself, and
  // the pointer to its neighbour is fetched beforehand because the positions shift.
  delete m_bar->buttons().at(0);
  QTest::mouseClick(formerSecond, Qt::LeftButton);
  ASSERT_EQ(clicked.count(), 1);
  EXPECT_EQ(clicked.takeFirst().at(0).toInt(), 0);

  // A button that has left the bar is no longer one of its buttons.
  QWidget elsewhere;
  // Moving the button to another parent is enough to leave the bar; its clicks must no longer be
  // reported there under an old index.
  formerSecond->setParent(&elsewhere);
  elsewhere.show();
  QTest::mouseClick(formerSecond, Qt::LeftButton);
  EXPECT_EQ(clicked.count(), 0);
}

TEST_F(MButtonBarTest, FilledWithLevel3InLightAndLevel5InDark) {
  for (bool dark : {false, true}) {
    auto palette = makePalette(dark);
    auto host = makeHost(palette.get(), QSize(300, 100));
    auto* bar = new MButtonBar(host.get());
    bar->addButton(QStringLiteral("One"));
    bar->addButton(QStringLiteral("Two"));
    bar->adjustSize();
    host->show();
    const QImage image = paintedImage(bar);
    // In the top margin, clear of the corners and of the buttons.
    EXPECT_TRUE(isNear(pixelAt(image, QPoint(bar->width() / 2, 1)), palette->bg(dark ? 5 : 3)))
        << (dark ? "dark" : "light");
    // Guards the check above: if the two levels looked alike, a bar filled with the wrong one
    // would pass.
    EXPECT_FALSE(isNear(palette->bg(3), palette->bg(5)));
  }
}

TEST_F(MButtonBarTest, AnEmptyBarPaintsNothing) {
  m_bar->resize(60, 20);
  const QImage image = paintedImage(m_bar);
  EXPECT_EQ(pixelAt(image, QPoint(30, 10)).alpha(), 0);
}

struct RadiusCase {
  QRect geometry;
  int leftMargin;
  double radius;
};

// The radius is the smaller of two values: 6 dips plus the left margin, and half the shorter side
// in whole pixels. For 200 x 40 with margin 2 that is min(8, 20) = 8; for 200 x 13 it is min(8, 6)
// = 6. An empty rectangle gives 0, not the 8 of its margin.
TEST(MButtonBarRadiusTest, ConcentricWithTheButtonsButAtMostHalfTheSide) {
  const RadiusCase cases[] = {
      {QRect(0, 0, 200, 40), 2, 8.0},  // 6 dip of the buttons + their 2 px margin
      {QRect(0, 0, 200, 10), 2, 5.0},  // half the height
      {QRect(0, 0, 200, 13), 2, 6.0},  // half of 13, in whole pixels
      {QRect(0, 0, 12, 40), 0, 6.0},
      {QRect(0, 0, 0, 0), 2, 0.0},
  };
  for (const RadiusCase& c : cases) {
    EXPECT_DOUBLE_EQ(mbutton_bar_impl::backgroundCornerRadius(c.geometry, c.leftMargin, DpiInfo()), c.radius)
        << c.geometry.width() << "x" << c.geometry.height();
  }
}

TEST_F(MButtonBarTest, ALowBarHasRoundEnds) {
  addThree();
  // The fixed height of 10 is below what the buttons ask for and brings the radius down to 5.
  m_bar->setFixedSize(120, 10);
  const QImage image = paintedImage(m_bar);
  // With a radius of 5 (not 8) this pixel near the corner is inside the fill, the corner itself
  // outside.
  EXPECT_TRUE(isNear(pixelAt(image, QPoint(2, 1)), m_palette->bg(3), 16));
  // Not compared with exactly 0, since antialiasing may leave a trace of the fill in the corner
  // pixel.
  EXPECT_LT(pixelAt(image, QPoint(0, 0)).alpha(), 64);
}

TEST_F(MButtonBarTest, LooksOfTheBar) {
  // Indexed by the loop's bool: 0 holds the light bar, 1 the dark one.
  QImage halves[2];
  for (bool dark : {false, true}) {
    auto palette = makePalette(dark);
    auto host = makeHost(palette.get(), QSize(300, 100));
    auto* bar = new MButtonBar(host.get());
    for (const char* text : {"Day", "Week", "Month"}) bar->addButton(QString::fromLatin1(text))->setCheckable(true);
    bar->buttons().at(1)->setChecked(true);
    bar->adjustSize();
    host->show();
    const QImage image = paintedImage(bar);
    const double ratio = image.devicePixelRatio();
    // The image size is in device pixels, so the border of 8 logical units on each side is
    // multiplied by the ratio before it is added.
    halves[dark] = QImage(image.size() + QSize(16, 16) * ratio, QImage::Format_ARGB32_Premultiplied);
    halves[dark].setDevicePixelRatio(ratio);
    halves[dark].fill(palette->bg(0));
    // The temporary painter ends with this statement, so the image is free again before it is read
    // below.
    QPainter(&halves[dark]).drawImage(QPoint(8, 8), image);
  }
  const double ratio = halves[0].devicePixelRatio();
  QImage picture(QSize(halves[0].width() * 2, halves[0].height()), QImage::Format_ARGB32_Premultiplied);
  picture.setDevicePixelRatio(ratio);
  QPainter painter(&picture);
  painter.drawImage(QPoint(0, 0), halves[0]);
  // The position is in logical units while width() counts device pixels, hence the division.
  painter.drawImage(QPointF(halves[0].width() / ratio, 0), halves[1]);
  // Painting has to be finished before the picture is saved and compared.
  painter.end();
  writeScreenshot(picture, "mbutton-bar");
  expectLooksLike(picture, "mbutton-bar");
}

}  // namespace mbutton_bar_test
