#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "widgets/svg_icon_widget/SvgIconWidget.h"

namespace {

using namespace widgets_test;

class CountingIconWidget : public SvgIconWidget {
 public:
  using SvgIconWidget::SvgIconWidget;
  int paints = 0;

 protected:
  void paintEvent(QPaintEvent* event) override {
    ++paints;
    SvgIconWidget::paintEvent(event);
  }
};

// The middle of the glyph's dot.
QColor dotColour(QWidget* widget) { return pixelAt(paintedImage(widget), QPoint(widget->width() / 2, widget->height() / 2)); }

TEST(SvgIconWidgetTest, ANullIconPaintsNothingButHasASize) {
  QWidget host;
  SvgIconWidget widget(&host);
  EXPECT_EQ(widget.sizeHint(), DpiInfo(&widget).dipToLogical(QSize(16, 16)));
  EXPECT_EQ(widget.minimumSizeHint(), widget.sizeHint());
  widget.resize(widget.sizeHint());
  EXPECT_EQ(dotColour(&widget).alpha(), 0);
  widget.setSizeHintInDip(QSize(24, 12));
  EXPECT_EQ(widget.sizeHint(), DpiInfo(&widget).dipToLogical(QSize(24, 12)));
}

TEST(SvgIconWidgetTest, TintedFromThePaletteOrAColour) {
  auto palette = makePalette(false);
  auto host = makeHost(palette.get());
  SvgIconWidget widget(glyphIcon(), host.get());
  widget.resize(32, 32);
  EXPECT_TRUE(isNear(dotColour(&widget), palette->text(0)));
  widget.setContrastLevel(2);
  EXPECT_TRUE(isNear(dotColour(&widget), palette->text(2)));
  widget.setColor(Qt::red);
  EXPECT_TRUE(isNear(dotColour(&widget), Qt::red));
  widget.setColor(QColor());
  palette->setDarkColors(QColor(0x808080));
  EXPECT_TRUE(isNear(dotColour(&widget), palette->text(2)));  // white at the level's alpha

  // Not monochrome: the drawing's own colours.
  widget.setSvgIcon(coloredIcon());
  widget.setMonochrome(false);
  EXPECT_EQ(pixelAt(paintedImage(&widget), QPoint(16, 4)).rgb(), QColor(0xe02020).rgb());
}

TEST(SvgIconWidgetTest, DisabledIsGreyAt40PercentAndEnablingRestores) {
  QWidget host;
  SvgIconWidget widget(glyphIcon(), &host);
  widget.resize(32, 32);
  widget.setColor(QColor(0, 0, 200));
  widget.setEnabled(false);
  const QColor disabled = dotColour(&widget);
  EXPECT_NEAR(disabled.alpha(), 102, 2);
  EXPECT_EQ(disabled.red(), disabled.blue());  // no saturation left
  widget.setEnabled(true);
  EXPECT_TRUE(isNear(dotColour(&widget), QColor(0, 0, 200)));
}

TEST(SvgIconWidgetTest, KeepsTheAspectRatioWhenAsked) {
  QWidget host;
  SvgIconWidget widget(coloredIcon(), &host);
  widget.setMonochrome(false);
  widget.resize(64, 16);
  EXPECT_EQ(pixelAt(paintedImage(&widget), QPoint(2, 2)).rgb(), QColor(0xe02020).rgb());  // stretched
  widget.setIconAspectRatioMode(Qt::KeepAspectRatio);
  EXPECT_EQ(pixelAt(paintedImage(&widget), QPoint(2, 2)).alpha(), 0);
  EXPECT_EQ(pixelAt(paintedImage(&widget), QPoint(32, 2)).rgb(), QColor(0xe02020).rgb());
}

TEST(SvgIconWidgetTest, EqualValuesDoNotRepaint) {
  QWidget host;
  host.resize(50, 50);
  auto* widget = new CountingIconWidget(glyphIcon(), &host);
  widget->resize(20, 20);
  widget->setColor(Qt::blue);
  host.show();
  QApplication::processEvents();
  const int paints = widget->paints;
  ASSERT_GT(paints, 0);
  widget->setColor(Qt::blue);
  widget->setContrastLevel(0);
  widget->setSvgIcon(glyphIcon());
  widget->setMonochrome(true);
  QApplication::processEvents();
  EXPECT_EQ(widget->paints, paints);
  widget->setColor(Qt::green);
  QApplication::processEvents();
  EXPECT_EQ(widget->paints, paints + 1);
}

}  // namespace
