#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QPaintEngine>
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

// Records the lines a painter is asked to draw.
class LineRecorder : public QPaintDevice {
 public:
  class Engine : public QPaintEngine {
   public:
    Engine() : QPaintEngine(AllFeatures) {}
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawLines(const QLineF* lines, int count) override {
      for (int i = 0; i < count; ++i) {
        recorded.append(lines[i]);
        penWidths.append(painter()->pen().widthF());
      }
    }
    Type type() const override { return User; }
    QList<QLineF> recorded;
    QList<double> penWidths;
  };
  QPaintEngine* paintEngine() const override { return &m_engine; }
  int metric(PaintDeviceMetric metric) const override {
    switch (metric) {
      case PdmWidth: return 100;
      case PdmHeight: return 30;
      case PdmDevicePixelRatio: return 1;
      case PdmDevicePixelRatioScaled: return int(devicePixelRatioFScale());
      case PdmDpiX: case PdmDpiY: case PdmPhysicalDpiX: case PdmPhysicalDpiY: return 96;
      default: return 0;
    }
  }
  mutable Engine m_engine;
};

TEST(PainterUtilTest, EdgeLinesRunHalfAPixelInside) {
  LineRecorder device;
  QPainter painter(&device);
  PainterUtil::drawOnePhysicalPixelEdges(Qt::black, &painter);
  painter.end();
  ASSERT_EQ(device.m_engine.recorded.size(), 4);
  EXPECT_EQ(device.m_engine.recorded[0], QLineF(0.5, 0.5, 99.5, 0.5));
  EXPECT_EQ(device.m_engine.recorded[1], QLineF(0.5, 0.5, 0.5, 29.5));
  EXPECT_EQ(device.m_engine.recorded[2], QLineF(99.5, 0.5, 99.5, 29.5));
  EXPECT_EQ(device.m_engine.recorded[3], QLineF(0.5, 29.5, 99.5, 29.5));
  EXPECT_EQ(device.m_engine.penWidths, QList<double>(4, 1.0));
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
