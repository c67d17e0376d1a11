/*
 * Checks the conversions of DpiInfo between dips and logical pixels, its equality, hash and text,
 * and the DPI and ratio it reads from paint devices. A dip equals a logical pixel at 72 DPI, so a
 * conversion multiplies or divides by DPI / 72. The conversion tests build DpiInfo from plain
 * numbers and mostly give the two axes different DPIs, so that swapped axes fail. The device tests
 * compare DpiInfo made from an image, pixmap, picture or widget with the metrics the same device
 * reports, which metricsOf collects.
 */
#include <gtest/gtest.h>

#include "support/QtGuiPrinters.h"

#include <QApplication>
#include <QImage>
#include <QPicture>
#include <QPixmap>
#include <QVBoxLayout>
#include <QWidget>

#include <functional>
#include <memory>

#include "look/DpiInfo.h"

// Found by GoogleTest beside DpiInfo, so failures show the values rather than bytes.
void PrintTo(const DpiInfo& dpiInfo, std::ostream* out) { *out << dpiInfo.toString().toStdString(); }

namespace {

struct DipCase {
  int dpi;
  int dips;
  int logical;
};

// Halves round away from zero: 3 dips at 96 DPI are 4, -3 are -4; at 108 DPI 1 dip is 1.5 -> 2.
const DipCase kDipCases[] = {
    {72, 22, 22}, {72, -7, -7}, {96, 1, 1}, {96, 3, 4},   {96, 10, 13}, {96, 22, 29},
    {96, -3, -4}, {108, 1, 2},  {108, -1, -2}, {144, 5, 10}, {144, -5, -10}, {0, 22, 0},
};

TEST(DpiInfoTest, IntegerDipsRoundHalvesAwayFromZeroInBothDirections) {
  for (const DipCase& c : kDipCases) {
    SCOPED_TRACE(testing::Message() << c.dips << " dips at " << c.dpi << " DPI");
    // The DPI of the case is put on one axis and 72 on the other, so each check also shows that
    // the other axis returns the dips unchanged. A DPI of 0 turns 22 dips into 0.
    const DpiInfo horizontal(c.dpi, 72, 2.0);
    const DpiInfo vertical(72, c.dpi, 2.0);
    EXPECT_EQ(horizontal.dipToLogicalX(c.dips), c.logical);
    EXPECT_EQ(horizontal.dipToLogicalY(c.dips), c.dips);
    EXPECT_EQ(vertical.dipToLogicalY(c.dips), c.logical);
    EXPECT_EQ(vertical.dipToLogicalX(c.dips), c.dips);
    EXPECT_EQ(horizontal.dipToLogicalSize(c.dips), QSize(c.logical, c.dips));
    EXPECT_EQ(vertical.dipToLogicalSize(c.dips), QSize(c.dips, c.logical));
  }
}

TEST(DpiInfoTest, DefaultLeavesDipsUnchanged) {
  const DpiInfo dpi;
  EXPECT_EQ(dpi, DpiInfo(72, 72, 1.0));
  EXPECT_EQ(dpi.dipToLogicalX(22), 22);
  EXPECT_EQ(dpi.dipToLogical(QRect(3, 4, 22, 180)), QRect(3, 4, 22, 180));
  EXPECT_EQ(dpi.dipToLogicalMargins(5), QMargins(5, 5, 5, 5));
}

// Horizontal parts go through the X DPI (96), vertical parts through the Y DPI (144).
TEST(DpiInfoTest, CompositeConversionsSplitByAxis) {
  const DpiInfo dpi(96, 144, 1.0);
  EXPECT_EQ(dpi.dipToLogical(QSize(3, 3)), QSize(4, 6));
  EXPECT_EQ(dpi.dipToLogical(QSizeF(3, 3)), QSizeF(4, 6));
  EXPECT_EQ(dpi.dipToLogical(QPoint(3, 3)), QPoint(4, 6));
  EXPECT_EQ(dpi.dipToLogical(QPointF(1.5, 1.5)), QPointF(2, 3));
  EXPECT_EQ(dpi.dipToLogical(QRect(3, 3, 3, 3)), QRect(4, 6, 4, 6));
  EXPECT_EQ(dpi.dipToLogical(QRectF(3, 3, 3, 3)), QRectF(4, 6, 4, 6));
  EXPECT_EQ(dpi.dipToLogical(QMargins(3, 3, 3, 3)), QMargins(4, 6, 4, 6));
  EXPECT_EQ(dpi.dipToLogical(QMarginsF(3, 3, 3, 3)), QMarginsF(4, 6, 4, 6));
  // With two arguments the first is horizontal and the second vertical: 3 * 96 / 72 = 4 and 5 *
  // 144 / 72 = 10.
  EXPECT_EQ(dpi.dipToLogicalSize(3, 5), QSize(4, 10));
  EXPECT_EQ(dpi.dipToLogicalSizeF(3), QSizeF(4, 6));
  EXPECT_EQ(dpi.dipToLogicalSize(3.0, 5.0), QSizeF(4, 10));
  EXPECT_EQ(dpi.dipToLogicalMargins(3, 5), QMargins(4, 10, 4, 10));
  // The order is left, top, right, bottom: 1 * 4/3 = 1.33 becomes 1, 2 * 2 = 4, 3 * 4/3 = 4 and 4
  // * 2 = 8.
  EXPECT_EQ(dpi.dipToLogicalMargins(1, 2, 3, 4), QMargins(1, 4, 4, 8));
  EXPECT_EQ(dpi.dipToLogicalMarginsF(3.0), QMarginsF(4, 6, 4, 6));
  EXPECT_EQ(dpi.dipToLogicalMargins(3.0, 5.0), QMarginsF(4, 10, 4, 10));
  // The floating-point variants do not round: 1.5 * 4/3 = 2, 1.0 * 2 = 2, 0.75 * 4/3 = 1 and 0.5 *
  // 2 = 1.
  EXPECT_EQ(dpi.dipToLogicalMarginsF(1.5, 1.0, 0.75, 0.5), QMarginsF(2, 2, 1, 1));
  EXPECT_DOUBLE_EQ(dpi.dipToLogicalX(1.5), 2.0);
  EXPECT_DOUBLE_EQ(dpi.dipToLogicalY(1.5), 3.0);
}

// The width, not the right edge, is converted: 1,1 1x1 at 108 DPI is 2,2 2x2 (right edge 3).
TEST(DpiInfoTest, RectangleConvertsWidthNotRightEdge) {
  const QRect rect = DpiInfo(108, 108, 1.0).dipToLogical(QRect(1, 1, 1, 1));
  EXPECT_EQ(rect, QRect(2, 2, 2, 2));
  // QRect::right() is left + width - 1, here 2 + 2 - 1 = 3. Converting the old right edge, 1,
  // would give 2 and so a width of 1.
  EXPECT_EQ(rect.right(), 3);
}

TEST(DpiInfoTest, LogicalToDipTruncatesTowardZero) {
  const DpiInfo dpi(96, 144, 1.0);
  EXPECT_EQ(dpi.logicalToDipX(100), 75);
  // -1 * 72 / 96 is -0.75, which truncates to 0; rounding as in the other direction would give -1.
  EXPECT_EQ(dpi.logicalToDipX(-1), 0);
  EXPECT_EQ(dpi.logicalToDipY(100), 50);
  EXPECT_EQ(dpi.logicalToDip(QSize(100, 100)), QSize(75, 50));
  EXPECT_EQ(dpi.logicalToDip(QRect(4, 6, 4, 6)), QRect(3, 3, 3, 3));
  // A DPI of 0 gives 0 here, although the conversion divides by the DPI.
  EXPECT_EQ(DpiInfo(0, 0, 1.0).logicalToDipX(100), 0);
}

TEST(DpiInfoTest, EqualityHashAndText) {
  const DpiInfo one(72, 72, 1.0);
  const DpiInfo two(72, 72, 2.0);
  // The two differ in the device pixel ratio alone, so the ratio has to take part in both the
  // comparison and the hash.
  EXPECT_NE(one, two);
  EXPECT_NE(qHash(one), qHash(two));
  EXPECT_EQ(qHash(one, 7), one.hashCode(7));
  EXPECT_EQ(qHash(one), qHash(DpiInfo()));
  EXPECT_EQ(DpiInfo(96, 97, 1.25).toString(),
            QStringLiteral("DpiInfo[m_logicalDpiX=96, m_logicalDpiY=97, m_devicePixelRatio=1.25]"));
}

TEST(DpiInfoTest, LogicalSizeClampsTheRatio) {
  QImage image(200, 100, QImage::Format_ARGB32);
  image.setDevicePixelRatio(2.0);
  EXPECT_EQ(DpiInfo::logicalSize(image), QSize(100, 50));
  image.setDevicePixelRatio(0.0);
  // A ratio of 0 counts as 0.1, so 200 / 0.1 = 2000 and there is no division by zero. Below, 20
  // counts as 10: 200 / 10 = 20.
  EXPECT_EQ(DpiInfo::logicalSize(image), QSize(2000, 1000));
  image.setDevicePixelRatio(20.0);
  EXPECT_EQ(DpiInfo::logicalSize(image), QSize(20, 10));
  image.setDevicePixelRatio(3.0);
  // The result is truncated: 200 / 3 = 66.67 becomes 66, and 100 / 3 = 33.33 becomes 33.
  EXPECT_EQ(DpiInfo::logicalSize(QPixmap::fromImage(image)), QSize(66, 33));
}

TEST(DpiInfoTest, PhoneDpiIsAtLeastNormal) { EXPECT_GE(DpiInfo::mobilePhoneDpi(), DpiInfo::NormalDpi); }

// Runs again at device pixel ratio 2: a widget's DpiInfo carries the screen's ratio.
TEST(DpiInfoDpiTest, WidgetValueCarriesTheDeviceRatio) {
  QWidget widget;
  const DpiInfo dpi(&widget);
  EXPECT_EQ(dpi.logicalDpiX(), widget.logicalDpiX());
  EXPECT_EQ(dpi.logicalDpiY(), widget.logicalDpiY());
  EXPECT_EQ(dpi.devicePixelRatio(), qApp->devicePixelRatio());
  // The estimate is the logical DPI times the device ratio, so 96 DPI at ratio 2 gives 192.
  // Without a widget the result has to be the same as for this one.
  EXPECT_EQ(DpiInfo::estimatedDpi(&widget), qRound(widget.logicalDpiX() * qApp->devicePixelRatio()));
  EXPECT_EQ(DpiInfo::estimatedDpi(nullptr), DpiInfo::estimatedDpi(&widget));
}

// What a device reports through its own metrics, read one by one.
DpiInfo metricsOf(const QPaintDevice& device) {
  return DpiInfo(device.logicalDpiX(), device.logicalDpiY(), device.devicePixelRatio());
}

TEST(DpiInfoTest, ImageDevicesKeepTheirOwnRatioAndDpi) {
  for (const double ratio : {1.0, 1.5, 2.0}) {
    SCOPED_TRACE(testing::Message() << "ratio " << ratio);
    QImage image(30, 20, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    // 5000 dots per metre are 127 DPI and 4000 are about 102, so exchanging X and Y would be
    // noticed.
    image.setDotsPerMeterX(5000);
    image.setDotsPerMeterY(4000);
    EXPECT_EQ(DpiInfo(&image), metricsOf(image));
    EXPECT_EQ(DpiInfo(&image).devicePixelRatio(), ratio);
    QPixmap pixmap(30, 20);
    pixmap.setDevicePixelRatio(ratio);
    EXPECT_EQ(DpiInfo(&pixmap), metricsOf(pixmap));
    EXPECT_EQ(DpiInfo(&pixmap).devicePixelRatio(), ratio);
  }
  QPicture picture;
  EXPECT_EQ(DpiInfo(&picture), metricsOf(picture));
}

// A widget deep in a window, in a window not yet shown, in a native child, or alone, reads
// the DPI and ratio its own metrics give. Runs again at device pixel ratio 2.
TEST(DpiInfoDpiTest, WidgetsReadWhatTheirOwnMetricsGive) {
  // The pointers are not owned here: they point to descendants of window, which deletes them when
  // the Tree goes out of scope.
  struct Tree {
    QWidget window;
    QWidget* native = nullptr;
    QWidget* leaf = nullptr;
    QWidget* nativeLeaf = nullptr;
  };
  // Builds a chain of six nested widgets, the innermost being leaf, and beside it a native child
  // with nativeLeaf two levels below. Each parent gets its layout before parent->layout() is used.
  const auto build = [](Tree& tree) {
    QWidget* parent = &tree.window;
    for (int depth = 0; depth < 6; ++depth) {
      auto* child = new QWidget(parent);
      new QVBoxLayout(parent);
      parent->layout()->addWidget(child);
      parent = child;
    }
    tree.leaf = parent;
    tree.native = new QWidget(&tree.window);
    // The attribute gives this child a native window of its own, so nativeLeaf has a native widget
    // between itself and the top-level window.
    tree.native->setAttribute(Qt::WA_NativeWindow);
    tree.nativeLeaf = new QWidget(new QWidget(tree.native));
  };
  struct WidgetCase {
    const char* name;
    bool shown;
    std::function<const QWidget*(const Tree&)> device;
  };
  // Each case picks its widget through a function, because the tree is built anew for the case and
  // has no widgets yet when this table is made.
  const WidgetCase cases[] = {
      {"window not shown", false, [](const Tree& t) { return &t.window; }},
      {"leaf of a window not shown", false, [](const Tree& t) { return t.leaf; }},
      {"shown window", true, [](const Tree& t) { return &t.window; }},
      {"leaf of a shown window", true, [](const Tree& t) { return t.leaf; }},
      {"native child", true, [](const Tree& t) { return t.native; }},
      {"leaf under a native child", true, [](const Tree& t) { return t.nativeLeaf; }},
  };
  for (const WidgetCase& c : cases) {
    SCOPED_TRACE(c.name);
    Tree tree;
    build(tree);
    if (c.shown) tree.window.show();
    const QWidget* device = c.device(tree);
    EXPECT_EQ(DpiInfo(device), metricsOf(*device));
    EXPECT_EQ(DpiInfo(device).devicePixelRatio(), qApp->devicePixelRatio());
  }
  // A window of its own inside another window stops the walk at itself.
  QWidget owner;
  // Qt::Tool makes the widget a window although it has a parent, so toolLeaf has two windows above
  // it, and the nearer one counts.
  auto* tool = new QWidget(&owner, Qt::Tool);
  auto* toolLeaf = new QWidget(new QWidget(tool));
  owner.show();
  tool->show();
  EXPECT_EQ(DpiInfo(toolLeaf), metricsOf(*toolLeaf));
  EXPECT_EQ(DpiInfo(tool), metricsOf(*tool));
}

}  // namespace
