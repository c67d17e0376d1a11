#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

#include "helpers/WidgetsTestSupport.h"
#include "look/FontUtil.h"
#include "support/Screenshot.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/title_label/TitleLabel.h"

namespace title_label_test {

TEST(TitleLabelTest, TheLevelChoosesHowManyStepsTheFontGrows) {
  auto palette = widgets_test::makePalette(false);
  auto host = widgets_test::makeHost(palette.get());
  struct Case {
    int level;
    int steps;
  };
  const Case cases[] = {{-1, 4}, {0, 4}, {1, 3}, {2, 2}, {3, 1}, {7, 1}};
  for (const Case& c : cases) {
    EXPECT_EQ(TitleLabel::fontStepsOfLevel(c.level), c.steps) << c.level;
    TitleLabel label(c.level, QStringLiteral("Title"), host.get());
    QWidget plain(host.get());
    FontUtil::stepFontSize(c.steps, &plain);
    EXPECT_EQ(label.font(), plain.font()) << c.level;
    // The label's minimum height follows its new font.
    EXPECT_EQ(label.minimumHeight(), int(std::ceil(QFontMetricsF(label.font()).height()))) << c.level;
  }
  TitleLabel level0(0, host.get());
  TitleLabel level3(3, host.get());
  EXPECT_GT(level0.font().pointSizeF(), level3.font().pointSizeF());
  EXPECT_GT(level3.font().pointSizeF(), host->font().pointSizeF());
  EXPECT_EQ(TitleLabel(host.get()).font(), level0.font());
  EXPECT_EQ(TitleLabel(QStringLiteral("Text"), host.get()).text(), QStringLiteral("Text"));
  EXPECT_TRUE(level3.text().isEmpty());
}

TEST(TitleLabelTest, IsElidedInTheTitleColourAndRecolouredOnEveryPaletteChange) {
  auto palette = widgets_test::makePalette(false);
  auto host = widgets_test::makeHost(palette.get());
  TitleLabel label(1, QStringLiteral("Permissions"), host.get());
  EXPECT_TRUE(label.isTextElidingEnabled());
  EXPECT_EQ(label.textColor(), palette->accentStrong());

  label.setTextColor(Qt::green);
  EXPECT_EQ(label.textColor(), QColor(Qt::green));
  palette->setDarkColors(QColor(0x808080));
  EXPECT_EQ(label.textColor(), palette->accentStrong());
  palette->setLightColors(QColor(0x808080));
  EXPECT_EQ(label.textColor(), palette->accentStrong());
}

TEST(TitleLabelTest, ATitleLongerThanItsWidthEndsInDots) {
  auto palette = widgets_test::makePalette(false);
  auto host = widgets_test::makeHost(palette.get(), QSize(300, 100));
  const QString text = QStringLiteral("A title much longer than its place");
  TitleLabel title(2, text, host.get());
  ASSERT_GT(title.sizeHint().width(), 150);
  title.resize(150, title.sizeHint().height());
  // The same text in plain labels of the title's font and colour, cut with and without dots.
  auto paintedAs = [&](bool eliding) {
    MLabel plain(text, host.get());
    plain.setFont(title.font());
    plain.setTextColor(title.textColor());
    plain.setTextElidingEnabled(eliding);
    plain.resize(title.size());
    return widgets_test::paintedImage(&plain);
  };
  const QImage painted = widgets_test::paintedImage(&title);
  EXPECT_EQ(painted, paintedAs(true));
  EXPECT_NE(painted, paintedAs(false));
  // Eliding also lets the title shrink below its text in a layout.
  EXPECT_LT(title.minimumSizeHint().width(), 150);
}

TEST(TitleLabelTest, PicturesOfTheLevelsAndOfAnElidedTitle) {
  for (bool dark : {false, true}) {
    auto palette = widgets_test::makePalette(dark);
    auto host = widgets_test::makeHost(palette.get(), QSize(260, 180));
    QList<QImage> pictures;
    for (int level = 0; level <= 3; ++level) {
      auto* label = new TitleLabel(level, QStringLiteral("Title level %1").arg(level), host.get());
      label->resize(label->sizeHint());
      pictures.append(widgets_test::paintedImage(label));
    }
    auto* elided = new TitleLabel(2, QStringLiteral("A title much longer than its place"), host.get());
    elided->resize(150, elided->sizeHint().height());
    pictures.append(widgets_test::paintedImage(elided));

    const double ratio = pictures[0].devicePixelRatio();
    QImage picture(QSize(260, 180) * ratio, QImage::Format_ARGB32_Premultiplied);
    picture.setDevicePixelRatio(ratio);
    picture.fill(palette->bg(0));
    QPainter painter(&picture);
    int y = 4;
    for (const QImage& image : pictures) {
      painter.drawImage(QPoint(4, y), image);
      y += int(image.deviceIndependentSize().height()) + 4;
    }
    painter.end();
    const QString name = dark ? QStringLiteral("title-labels-dark") : QStringLiteral("title-labels-light");
    writeScreenshot(picture, name);
    expectLooksLike(picture, name);
  }
}

}  // namespace title_label_test
