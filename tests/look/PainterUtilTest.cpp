#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QWidget>

#include "look/ImageUtil.h"
#include "look/PainterUtil.h"
#include "support/Screenshot.h"

namespace {

// Draws edges in its paint event, as panes and bars do: all four edges of the box when set,
// else the top and bottom edges of the whole widget.
class EdgeWidget : public QWidget {
 public:
  QRect box;

 protected:
  void paintEvent(QPaintEvent*) override {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);  // switched off for the edges
    if (box.isNull()) {
      PainterUtil::drawOnePhysicalPixelEdges(Qt::red, Qt::TopEdge | Qt::BottomEdge, &painter);
    } else {
      painter.setViewport(box);
      PainterUtil::drawOnePhysicalPixelEdges(Qt::blue, &painter);
    }
  }
};

// Runs at ratio 1 and again at 2: every edge is exactly one device pixel, never blurred over two.
TEST(PainterUtilDpiTest, EdgesAreOnePhysicalPixelWide) {
  const double ratio = qApp->devicePixelRatio();
  EdgeWidget bar;
  bar.resize(100, 30);
  const QImage image = bar.grab().toImage();
  ASSERT_EQ(image.size(), QSize(100, 30) * ratio);
  const int w = image.width();
  const int h = image.height();
  for (int x = 0; x < w; ++x) {
    EXPECT_EQ(image.pixel(x, 0), 0xFFFF0000u) << x;
    EXPECT_EQ(image.pixel(x, h - 1), 0xFFFF0000u) << x;
    EXPECT_NE(image.pixel(x, 1), 0xFFFF0000u) << x;
    EXPECT_NE(image.pixel(x, h - 2), 0xFFFF0000u) << x;
  }
  EXPECT_NE(image.pixel(0, h / 2), 0xFFFF0000u);

  EdgeWidget pane;
  pane.resize(40, 20);
  pane.box = QRect(10, 5, 20, 10);
  const QImage boxed = pane.grab().toImage();
  const QRect box(QPoint(10, 5) * ratio, QSize(20, 10) * ratio);
  const QRgb blue = 0xFF0000FFu;
  EXPECT_EQ(boxed.pixel(box.left(), box.center().y()), blue);
  EXPECT_EQ(boxed.pixel(box.right(), box.center().y()), blue);
  EXPECT_EQ(boxed.pixel(box.center().x(), box.top()), blue);
  EXPECT_EQ(boxed.pixel(box.center().x(), box.bottom()), blue);
  EXPECT_NE(boxed.pixel(box.left() + 1, box.center().y()), blue);
  EXPECT_NE(boxed.pixel(box.left() - 1, box.center().y()), blue);
  EXPECT_NE(boxed.pixel(box.center().x(), box.top() + 1), blue);
  writeScreenshot(&pane, QStringLiteral("edges"));
}

// The edges as hairlines half a physical pixel inside the viewport, with square caps: what the
// filled edges must cover, pixel for pixel.
void hairlineEdges(const QColor& color, Qt::Edges edges, QPainter* painter) {
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing, false);
  painter->setViewTransformEnabled(false);
  const double p = 1.0 / painter->device()->devicePixelRatio();
  painter->setPen(QPen(QBrush(color), p, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
  const QRect viewport = painter->viewport();
  const double x0 = viewport.x() + p / 2;
  const double y0 = viewport.y() + p / 2;
  const double x1 = x0 + viewport.width() - p;
  const double y1 = y0 + viewport.height() - p;
  if (edges & Qt::TopEdge) painter->drawLine(QPointF(x0, y0), QPointF(x1, y0));
  if (edges & Qt::LeftEdge) painter->drawLine(QPointF(x0, y0), QPointF(x0, y1));
  if (edges & Qt::RightEdge) painter->drawLine(QPointF(x1, y0), QPointF(x1, y1));
  if (edges & Qt::BottomEdge) painter->drawLine(QPointF(x0, y1), QPointF(x1, y1));
  painter->restore();
}

// Every side set, translucent and opaque colours (a translucent one shows a pixel blended twice
// or a piece of a column missed), viewports of one device pixel to taller than a column's piece,
// at whole and fractional densities; each painter clipped to its viewport, as a widget's is.
TEST(PainterUtilTest, EdgesCoverWhatHairlinesHalfAPixelInsideCover) {
  const QList<QRect> viewports = {QRect(0, 0, 800, 600), QRect(3, 7, 101, 57), QRect(7, 3, 333, 129),
                                  QRect(0, 0, 1, 1),     QRect(0, 0, 1, 500), QRect(0, 0, 500, 1),
                                  QRect(5, 5, 2, 300),   QRect(1, 2, 3, 2),   QRect(11, 0, 40, 599)};
  for (const double ratio : {1.0, 2.0, 3.0, 1.5, 1.25}) {
    for (const QColor& color : {QColor(0, 0, 0, 0x15), QColor(10, 20, 30)}) {
      for (const QRect& viewport : viewports) {
        for (int sides = 1; sides < 16; ++sides) {
          const Qt::Edges edges = Qt::Edges::fromInt(sides);
          // A margin beyond the viewport shows a pixel drawn outside it.
          const QSize canvas(viewport.right() + 9, viewport.bottom() + 9);
          QImage expected(canvas * ratio, QImage::Format_ARGB32_Premultiplied);
          expected.fill(QColor(250, 240, 230));
          expected.setDevicePixelRatio(ratio);
          QImage actual = expected;
          QPainter hairlines(&expected);
          hairlines.setViewport(viewport);
          hairlines.setViewTransformEnabled(false);
          hairlines.setClipRect(hairlines.viewport());
          hairlineEdges(color, edges, &hairlines);
          hairlines.end();
          QPainter filled(&actual);
          filled.setViewport(viewport);
          filled.setViewTransformEnabled(false);
          filled.setClipRect(filled.viewport());
          PainterUtil::drawOnePhysicalPixelEdges(color, edges, &filled);
          filled.end();
          ASSERT_TRUE(actual == expected) << "ratio " << ratio << " alpha " << color.alpha() << " viewport "
                                          << viewport.x() << "," << viewport.y() << " " << viewport.width() << "x"
                                          << viewport.height() << " sides " << sides;
        }
      }
    }
  }
}

TEST(PainterUtilTest, ImageInTheCentreOfWidgetsAndImages) {
  QImage marker(40, 40, QImage::Format_ARGB32_Premultiplied);
  marker.fill(Qt::red);
  QImage target(100, 50, QImage::Format_ARGB32_Premultiplied);
  target.fill(Qt::transparent);
  PainterUtil::drawImageInCenter(marker, &target);
  EXPECT_EQ(ImageUtil::tightImageRect(target), QRect(30, 5, 40, 40));

  QImage doubled(200, 100, QImage::Format_ARGB32_Premultiplied);
  doubled.setDevicePixelRatio(2.0);
  doubled.fill(Qt::transparent);
  PainterUtil::drawImageInCenter(marker, &doubled);
  EXPECT_EQ(ImageUtil::tightImageRect(doubled), QRect(60, 10, 80, 80));

  QImage small(20, 20, QImage::Format_ARGB32_Premultiplied);
  small.fill(Qt::transparent);
  PainterUtil::drawImageInCenter(marker, &small);
  EXPECT_EQ(ImageUtil::tightImageRect(small), QRect(0, 0, 20, 20));
}

TEST(PainterUtilTest, ResponsiveTextFitsOrGivesUpAfterTenSteps) {
  QImage image(200, 60, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  QPainter painter(&image);
  painter.setPen(Qt::black);
  const QFont before(QStringLiteral("DejaVu Sans"), 9);
  painter.setFont(before);
  const QRect box(10, 10, 120, 30);
  PainterUtil::drawResponsiveText(box, Qt::AlignCenter, QStringLiteral("Fits"), &painter);
  EXPECT_EQ(painter.font(), before);
  const QRect ink = ImageUtil::tightImageRect(image);
  EXPECT_TRUE(box.contains(ink)) << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height();
  EXPECT_GT(ink.height(), 15);

  image.fill(Qt::transparent);
  PainterUtil::drawResponsiveText(QRect(0, 0, 100, 9), Qt::AlignCenter, QStringLiteral("x"), &painter);
  PainterUtil::drawResponsiveText(QRect(0, 0, 9, 100), Qt::AlignCenter, QStringLiteral("x"), &painter);
  EXPECT_TRUE(ImageUtil::tightImageRect(image).isEmpty());
  painter.end();
}

}  // namespace
