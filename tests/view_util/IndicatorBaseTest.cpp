// Indicators draw onto any device and keep their image per size and density; indicator widgets
// place their image by its ratio and draw it again only when told.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QWidget>

#include "DrawerPictures.h"
#include "view_util/AbstractIndicator.h"
#include "view_util/AbstractIndicatorWidget.h"

namespace indicator_base_test {

using view_util_test::pixelColor;

// Plain coloured images are drawn through indicators and indicator widgets, and single pixels are
// read back to see where they landed. A coloured corner with an uncoloured pixel just outside it
// fixes place and size to the pixel. The subclasses count the calls of drawImage(), which tells a
// kept image from one drawn again. Sizes given to the helpers are in pixels; the ratio, set after
// filling, changes only the logical size.
QImage solidImage(const QSize& size, const QColor& color, double ratio = 1.0) {
  QImage image(size, QImage::Format_ARGB32_Premultiplied);
  image.fill(color);
  image.setDevicePixelRatio(ratio);
  return image;
}

// 80 by 80 at ratio 2 is a device of 40 by 40 logical pixels. The fill is needed because a new
// QImage has undefined contents.
QImage transparentDevice(int width, int height, double ratio = 1.0) {
  QImage device(width, height, QImage::Format_ARGB32_Premultiplied);
  device.fill(Qt::transparent);
  device.setDevicePixelRatio(ratio);
  return device;
}

// Returns the same stored image whatever size is asked for, and notes the question. The notes are
// mutable because drawImage() is const.
class CountingIndicator : public AbstractIndicator {
 public:
  QImage drawImage(const QSize& size, const DpiInfo& dpiInfo) const override {
    ++drawCount;
    lastSize = size;
    lastDpiInfo = dpiInfo;
    return image;
  }

  // An odd side on a device of even size leaves an odd gap, so centring has to round.
  QImage image = solidImage(QSize(31, 31), Qt::red);
  mutable int drawCount = 0;
  mutable QSize lastSize;
  mutable DpiInfo lastDpiInfo;
};

TEST(IndicatorBaseTest, RefreshAnnouncesOnlyWhatWasDrawn) {
  CountingIndicator indicator;
  QSignalSpy changed(&indicator, &AbstractIndicator::changed);
  // Nothing has been drawn yet, so nobody can be showing an outdated image and no signal is sent.
  indicator.refresh();
  EXPECT_EQ(changed.count(), 0);

  QImage device = transparentDevice(40, 40);
  indicator.draw(&device);
  indicator.refresh();
  EXPECT_EQ(changed.count(), 1);
  // The refresh before has already announced the change; another signal needs another draw first.
  indicator.refresh();
  EXPECT_EQ(changed.count(), 1);
}

TEST(IndicatorBaseTest, TheImageIsKeptPerSizeAndDensity) {
  CountingIndicator indicator;
  QImage device = transparentDevice(40, 40);
  indicator.draw(&device);
  indicator.draw(&device);
  EXPECT_EQ(indicator.drawCount, 1);
  EXPECT_EQ(indicator.lastSize, QSize(40, 40));

  QImage wider = transparentDevice(48, 40);
  indicator.draw(&wider);
  EXPECT_EQ(indicator.drawCount, 2);
  EXPECT_EQ(indicator.lastSize, QSize(48, 40));

  // Same pixels, another density: a new image.
  QImage denser = transparentDevice(48, 40, 2.0);
  indicator.draw(&denser);
  EXPECT_EQ(indicator.drawCount, 3);
  EXPECT_EQ(indicator.lastDpiInfo.devicePixelRatio(), 2.0);
  indicator.draw(&denser);
  EXPECT_EQ(indicator.drawCount, 3);

  // Drops the kept image, so the same size and density lead to a fourth call.
  indicator.refresh();
  indicator.draw(&denser);
  EXPECT_EQ(indicator.drawCount, 4);
}

TEST(IndicatorBaseTest, TheImageIsCentredInTheDevicesPixelsRoundingHalvesUp) {
  CountingIndicator indicator;
  QImage device = transparentDevice(40, 40);
  indicator.draw(&device);
  // (40 - 31) / 2 = 4.5 goes to 5.
  EXPECT_EQ(pixelColor(device, 4, 4).alpha(), 0);
  EXPECT_EQ(pixelColor(device, 5, 5), QColor(Qt::red));
  // The image covers 5 to 5 + 31 - 1 = 35, which leaves five pixels free before it and four after.
  EXPECT_EQ(pixelColor(device, 35, 35), QColor(Qt::red));
  EXPECT_EQ(pixelColor(device, 36, 36).alpha(), 0);
}

// A device of ratio 2 is 40 logical pixels wide in 80 pixels; a 31-logical-pixel image, whatever
// its own ratio, covers 62 of them centred on whole pixels: 9 .. 70.
TEST(IndicatorBaseTest, OnADenserImageTheImageKeepsItsLogicalSizeAndIsCentred) {
  struct Case {
    const char* name;
    QImage image;
  };
  const Case cases[] = {
      {"image at ratio 2", solidImage(QSize(62, 62), Qt::red, 2.0)},
      {"image at ratio 1", solidImage(QSize(31, 31), Qt::red, 1.0)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    CountingIndicator indicator;
    indicator.image = c.image;
    QImage device = transparentDevice(80, 80, 2.0);
    indicator.draw(&device);
    // The size asked for is logical: 80 pixels at ratio 2 are 40.
    EXPECT_EQ(indicator.lastSize, QSize(40, 40));
    EXPECT_EQ(indicator.lastDpiInfo.devicePixelRatio(), 2.0);
    // The gap is counted in device pixels: (80 - 62) / 2 = 9, with nothing to round. Rounding the
    // logical 4.5 up to 5 first would start the image at 10.
    EXPECT_EQ(pixelColor(device, 8, 8).alpha(), 0);
    EXPECT_EQ(pixelColor(device, 9, 9), QColor(Qt::red));
    EXPECT_EQ(pixelColor(device, 70, 70), QColor(Qt::red));
    EXPECT_EQ(pixelColor(device, 71, 71).alpha(), 0);
  }
}

// Makes its image for the density it is asked for, as real indicators do.
class DensityAwareIndicator : public AbstractIndicator {
 public:
  QImage drawImage(const QSize& size, const DpiInfo& dpiInfo) const override {
    lastSize = size;
    const double ratio = dpiInfo.devicePixelRatio();
    // At ratio 2 this is 62 by 62 pixels, which is still 31 by 31 logical ones.
    return solidImage(QSize(31, 31) * ratio, Qt::red, ratio);
  }

  mutable QSize lastSize;
};

// The owner draws the indicator onto itself while painting.
class IndicatorOwnerWidget : public QWidget {
 public:
  // The indicator is not owned and has to outlive the widget; the test declares it first for that
  // reason.
  explicit IndicatorOwnerWidget(AbstractIndicator* indicator) : m_indicator(indicator) {}

 protected:
  // A widget can be painted on only inside its paintEvent(), so draw(this) belongs here.
  void paintEvent(QPaintEvent*) override { m_indicator->draw(this); }

 private:
  AbstractIndicator* m_indicator;
};

TEST(IndicatorBaseDpiTest, AnIndicatorPaintedOnAWidgetIsCentredAtItsLogicalSize) {
  DensityAwareIndicator indicator;
  IndicatorOwnerWidget owner(&indicator);
  owner.resize(40, 40);
  const QImage painted = owner.grab().toImage();
  // Depends on the screen the test runs on, so the expected pixels are computed from it instead of
  // written down.
  const double ratio = owner.devicePixelRatioF();
  ASSERT_EQ(painted.size(), QSize(40, 40) * ratio);
  EXPECT_EQ(indicator.lastSize, QSize(40, 40));

  // 4.5 logical pixels from the edge: 5 device pixels at ratio 1, 9 at ratio 2.
  const int first = qRound(9 * ratio * 0.5);
  // At ratio 1 the image runs from 5 to 35, at ratio 2 from 9 to 9 + 62 - 1 = 70.
  const int last = first + int(31 * ratio) - 1;
  // grab() shows the window background around the image.
  EXPECT_NE(pixelColor(painted, first - 1, first - 1), QColor(Qt::red));
  EXPECT_EQ(pixelColor(painted, first, first), QColor(Qt::red));
  EXPECT_EQ(pixelColor(painted, last, last), QColor(Qt::red));
  EXPECT_NE(pixelColor(painted, last + 1, last + 1), QColor(Qt::red));
}

class CountingIndicatorWidget : public AbstractIndicatorWidget {
 public:
  using AbstractIndicatorWidget::AbstractIndicatorWidget;

  QImage drawImage() override {
    ++drawCount;
    return image;
  }

  // The widget as painted, at ratio 1.
  QImage painted() {
    QImage target = transparentDevice(width(), height());
    // DrawChildren without DrawWindowBackground keeps the window's background out, so pixels the
    // image doesn't cover stay transparent and can be tested by their alpha.
    render(&target, QPoint(), QRegion(), QWidget::DrawChildren);
    return target;
  }

  // Null until a test sets it, which the test about null images relies on.
  QImage image;
  int drawCount = 0;
};

TEST(IndicatorBaseTest, TheWidgetPlacesItsImageByTheImagesRatio) {
  CountingIndicatorWidget widget;
  EXPECT_EQ(widget.minimumSize(), DpiInfo(&widget).dipToLogical(QSize(16, 16)));
  widget.resize(22, 22);
  // 44 pixels at ratio 2 are 22 logical ones, exactly the widget's size, so both corners are red.
  widget.image = solidImage(QSize(44, 44), Qt::red, 2.0);
  QImage painted = widget.painted();
  EXPECT_EQ(pixelColor(painted, 0, 0), QColor(Qt::red));
  EXPECT_EQ(pixelColor(painted, 21, 21), QColor(Qt::red));

  // A ratio below 1 counts as 1: 10 pixels wide, centred at 6.
  widget.image = solidImage(QSize(10, 10), Qt::blue, 0.5);
  // Assigning the member tells the widget nothing; without this call it would go on painting the
  // red image it keeps.
  widget.refresh();
  painted = widget.painted();
  EXPECT_EQ(pixelColor(painted, 5, 5).alpha(), 0);
  // (22 - 10) / 2 = 6, and the last blue pixel is 6 + 10 - 1 = 15.
  EXPECT_EQ(pixelColor(painted, 6, 6), QColor(Qt::blue));
  EXPECT_EQ(pixelColor(painted, 15, 15), QColor(Qt::blue));
  EXPECT_EQ(pixelColor(painted, 16, 16).alpha(), 0);
}

TEST(IndicatorBaseTest, ANullImageIsAskedForAgainOnlyAfterRefreshOrResize) {
  CountingIndicatorWidget widget;
  widget.resize(22, 22);
  const QImage painted = widget.painted();
  EXPECT_EQ(widget.drawCount, 1);
  EXPECT_EQ(pixelColor(painted, 11, 11).alpha(), 0);
  // The null image counts as an answer and is kept like any other, so painting again doesn't ask
  // again.
  widget.painted();
  EXPECT_EQ(widget.drawCount, 1);
  widget.refresh();
  widget.painted();
  EXPECT_EQ(widget.drawCount, 2);
  // A change of the width alone is enough.
  widget.resize(30, 22);
  widget.painted();
  EXPECT_EQ(widget.drawCount, 3);
}

}  // namespace indicator_base_test
