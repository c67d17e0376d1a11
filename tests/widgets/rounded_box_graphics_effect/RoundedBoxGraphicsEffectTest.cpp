/*
 * Renders small widget trees and reads single pixels to check that a graphics effect rounds a
 * widget's corners, clips its children with it and paints a background and a border. The picture
 * tests put a box into a white parent of 200 by 200, attach an effect with adjustable values, grab
 * the parent and compare colours; white at a corner means the parent shows through. The effect's
 * values have to be set before the grab, as that is when it paints. A last test reads the default
 * values from the plain effect class.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>

#include "helpers/WidgetsTestSupport.h"
#include "look/DpiInfo.h"
#include "support/Screenshot.h"
#include "widgets/rounded_box_graphics_effect/RoundedBoxGraphicsEffect.h"

namespace {

using namespace widgets_test;

// Feeds the effect's virtual getters from plain fields. Writing a field requests no repaint, so it
// counts from the next grab on.
class BoxEffect : public RoundedBoxGraphicsEffect {
 public:
  using RoundedBoxGraphicsEffect::RoundedBoxGraphicsEffect;
  double radius = 6;
  // A default QColor is invalid, so no border colour is set until a test assigns one.
  QColor border;
  double width = 0;
  QColor background = QColor(0, 0, 0, 0);
  double borderRadiusInDip() const override { return radius; }
  QColor borderColor() const override { return border; }
  double borderWidth() const override { return width; }
  QColor backgroundColor() const override { return background; }
};

QWidget* filledWidget(QWidget* parent, const QColor& color) {
  auto* widget = new QWidget(parent);
  widget->setAutoFillBackground(true);
  QPalette palette = widget->palette();
  palette.setColor(QPalette::Window, color);
  widget->setPalette(palette);
  return widget;
}

class RoundedBoxGraphicsEffectTest : public testing::Test {
 protected:
  RoundedBoxGraphicsEffectTest() {
    m_parent.resize(200, 200);
    m_parent.setAutoFillBackground(true);
    QPalette palette = m_parent.palette();
    palette.setColor(QPalette::Window, Qt::white);
    m_parent.setPalette(palette);
  }

  // QWidget::grab() renders the parent with its children, so the window need not be shown.
  QImage picture() { return m_parent.grab().toImage(); }

  QWidget m_parent;
};

TEST_F(RoundedBoxGraphicsEffectTest, CutsTheCornersOfTheWidgetAndItsChildren) {
  QWidget* box = filledWidget(&m_parent, Qt::red);
  box->setGeometry(20, 20, 100, 60);
  QWidget* child = filledWidget(box, Qt::blue);
  child->setGeometry(0, 50, 100, 10);  // along the bottom edge, corners included
  auto* effect = new BoxEffect(box);
  EXPECT_EQ(box->graphicsEffect(), effect);
  EXPECT_EQ(effect->parent(), box);
  const QImage image = picture();
  writeScreenshot(image, QStringLiteral("rounded"));
  // The box covers x 20 to 119 and y 20 to 79, so these two points are its outermost corner
  // pixels.
  EXPECT_EQ(pixelAt(image, QPoint(20, 20)).rgb(), QColor(Qt::white).rgb());   // top-left corner cut
  EXPECT_EQ(pixelAt(image, QPoint(119, 79)).rgb(), QColor(Qt::white).rgb());  // child's corner cut too
  EXPECT_EQ(pixelAt(image, QPoint(70, 40)).rgb(), QColor(Qt::red).rgb());
  EXPECT_EQ(pixelAt(image, QPoint(70, 75)).rgb(), QColor(Qt::blue).rgb());
  EXPECT_EQ(pixelAt(image, QPoint(20, 50)).rgb(), QColor(Qt::red).rgb());  // straight edges kept
}

TEST_F(RoundedBoxGraphicsEffectTest, BackgroundAndBorder) {
  auto* box = new QWidget(&m_parent);  // paints nothing itself
  box->setGeometry(10, 10, 80, 80);
  auto* effect = new BoxEffect(box);
  effect->background = Qt::green;
  effect->border = Qt::blue;
  // Multiplying by the ratio keeps the border 4 logical pixels wide on any screen.
  effect->width = 4 * box->devicePixelRatioF();  // device pixels
  const QImage image = picture();
  EXPECT_EQ(pixelAt(image, QPoint(50, 50)).rgb(), QColor(Qt::green).rgb());
  EXPECT_EQ(pixelAt(image, QPoint(11, 50)).rgb(), QColor(Qt::blue).rgb());
  EXPECT_EQ(pixelAt(image, QPoint(50, 88)).rgb(), QColor(Qt::blue).rgb());
  EXPECT_EQ(pixelAt(image, QPoint(10, 10)).rgb(), QColor(Qt::white).rgb());
}

TEST_F(RoundedBoxGraphicsEffectTest, APartlyHiddenWidgetShowsItsVisiblePart) {
  QWidget* box = filledWidget(&m_parent, Qt::red);
  box->setGeometry(-50, 150, 150, 100);  // out to the left and below
  new BoxEffect(box);
  const QImage image = picture();
  // The box spans x -50 to 99 and y 150 to 249. This point is a corner of the visible part but not
  // of the box, so it must stay red: the rounding follows the whole box.
  EXPECT_EQ(pixelAt(image, QPoint(0, 199)).rgb(), QColor(Qt::red).rgb());
  EXPECT_EQ(pixelAt(image, QPoint(60, 175)).rgb(), QColor(Qt::red).rgb());
  EXPECT_EQ(pixelAt(image, QPoint(99, 150)).rgb(), QColor(Qt::white).rgb());  // the visible top-right corner is cut
}

TEST(RoundedBoxGraphicsEffectDefaultsTest, DefaultValues) {
  QWidget widget;
  auto* effect = new RoundedBoxGraphicsEffect(&widget);  // the widget owns it
  EXPECT_EQ(effect->borderRadiusInDip(), 10.0);
  EXPECT_FALSE(effect->borderColor().isValid());
  EXPECT_EQ(effect->borderWidth(), 0.0);
  EXPECT_EQ(effect->backgroundColor(), QColor(0, 0, 0, 0));
  EXPECT_EQ(effect->widget(), &widget);
}

}  // namespace
