// The accent frame and the icon tag that views draw while painting.
#include <gtest/gtest.h>

#include <QWidget>

#include <memory>

#include "DrawerPictures.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "support/Screenshot.h"
#include "view_util/ViewUtil.h"
#include "view_util/ViewUtilResources.h"
#include "view_util/impl/AccentFrame.h"

namespace view_util_drawing_test {

using view_util_test::drawerSheet;
using view_util_test::pixelColor;

// Draws nothing but the accent frame, so whatever is visible in its picture belongs to the frame.
// The margins are fixed at construction.
class AccentFramedWidget : public QWidget {
 public:
  explicit AccentFramedWidget(const QMargins& margins) : m_margins(margins) {}

  // Renders the widget without showing it. The image takes the current size, so resize the widget
  // first.
  QImage painted() {
    QImage image(size(), QImage::Format_ARGB32_Premultiplied);
    // A new QImage has uninitialised pixels. Starting from transparent lets paintedBounds tell
    // painted pixels by their alpha.
    image.fill(Qt::transparent);
    // Passing DrawChildren alone leaves out DrawWindowBackground, which is on by default and would
    // cover the image behind the frame.
    render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
  }

 protected:
  // Qt allows painting on a widget only during its paint event, so the frame has to be drawn from
  // here.
  void paintEvent(QPaintEvent*) override { ViewUtil::drawAccentRect(this, m_margins); }

 private:
  QMargins m_margins;
};

// The smallest rectangle holding every painted pixel.
QRect paintedBounds(const QImage& image) {
  // Starts as a null rectangle, and uniting that with the first painted pixel gives just the
  // pixel. A fully transparent image therefore returns a null rectangle.
  QRect bounds;
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (pixelColor(image, x, y).alpha() != 0) bounds |= QRect(x, y, 1, 1);
    }
  }
  return bounds;
}

TEST(ViewUtilDrawingTest, TheFrameRunsInsideTheWidgetInsetByTheMargins) {
  // A pen of 2 at 72 DPI: corners (1, 1) and (98, 38); with margins of 4, (5, 5) and (94, 34).
  EXPECT_EQ(view_util_impl::accentFrameRect(QSize(100, 40), 2, QMargins()), QRect(QPoint(1, 1), QPoint(98, 38)));
  // A QRect made from two points includes both, so the right edge is 99 - 4 - 1 = 94 and the
  // bottom is 39 - 4 - 1 = 34.
  EXPECT_EQ(view_util_impl::accentFrameRect(QSize(100, 40), 2, QMargins(4, 4, 4, 4)),
            QRect(QPoint(5, 5), QPoint(94, 34)));

  // The last set has four different margins, so mixed-up sides show: its inside runs from x 2 to
  // 89 and from y 6 to 36.
  for (const QMargins& margins : {QMargins(), QMargins(4, 4, 4, 4), QMargins(2, 6, 10, 3)}) {
    AccentFramedWidget widget(margins);
    widget.resize(100, 40);
    const QRect inside = widget.rect().marginsRemoved(margins);
    const QRect bounds = paintedBounds(widget.painted());
    // An odd pen width may blend half a pixel beyond the inset.
    EXPECT_TRUE(inside.adjusted(-1, -1, 1, 1).contains(bounds)) << bounds.x() << "," << bounds.y();
    // QRect::contains is false for a null rectangle, so a frame that painted nothing fails here.
    EXPECT_TRUE(widget.rect().contains(bounds));
    // Containment alone would accept a frame that is too small, so the left and bottom edges must
    // also lie within a pixel of the inset.
    EXPECT_LE(qAbs(bounds.left() - inside.left()), 1);
    EXPECT_LE(qAbs(bounds.bottom() - inside.bottom()), 1);
  }
}

TEST(ViewUtilDrawingTest, ThePenFollowsThePaletteOfTheSubtree) {
  for (bool dark : {false, true}) {
    // Declared before the host, so it is destroyed after the host and the widget that use it.
    MPalette palette;
    if (dark) palette.setDarkColors(QColor(0x808080));
    QWidget host;
    palette.setInstanceOn(&host);
    auto* widget = new AccentFramedWidget(QMargins());
    // The parent must be set before the pen is asked for, since the palette was put on the host
    // and not on the widget. The host also deletes the widget.
    widget->setParent(&host);
    widget->resize(100, 40);
    const QPen pen = ViewUtil::accentPen(widget);
    EXPECT_EQ(pen.color(), palette.accent().lighter(150));
    EXPECT_EQ(pen.width(), DpiInfo(widget).dipToLogicalX(2));
    EXPECT_EQ(pen.style(), Qt::DotLine);
    EXPECT_EQ(pen.capStyle(), Qt::RoundCap);
    EXPECT_EQ(pen.joinStyle(), Qt::RoundJoin);
    const QImage painted = widget->painted();
    // The dots are blended at their ends; their middles have the pen's colour.
    bool sawPenColor = false;
    // The line is dotted, so a fixed x could fall into a gap. The search runs along the top edge
    // and stops at the first matching pixel.
    for (int x = 0; x < 100 && !sawPenColor; ++x) {
      const QColor c = pixelColor(painted, x, 1);
      sawPenColor = c.alpha() > 200 && qAbs(c.red() - pen.color().red()) < 8 &&
                    qAbs(c.green() - pen.color().green()) < 8 && qAbs(c.blue() - pen.color().blue()) < 8;
    }
    EXPECT_TRUE(sawPenColor) << dark;
    writeScreenshot(drawerSheet({painted}, dark), dark ? QStringLiteral("accent-frame-dark") : QStringLiteral("accent-frame-light"));
  }
}

TEST(ViewUtilDrawingTest, TheIconTagRingsTheIcon) {
  // At 72 DPI a dip is one logical pixel, so 18 dips at ratio 2 give 36 device pixels. At 96 DPI
  // they give 18 * 96 / 72 = 24.
  const QImage tag = ViewUtil::drawIconTag(18, ViewUtilResources::global().adminTagIcon, DpiInfo(72, 72, 2.0));
  EXPECT_EQ(tag.size(), QSize(36, 36));
  EXPECT_EQ(tag.devicePixelRatio(), 2.0);
  // Shadow 3, stroke 2: the white ring at 3..4, the icon's disc from 5.
  EXPECT_EQ(pixelColor(tag, 4, 18), QColor(Qt::white));
  // The disc starts at 5, so 6 is its second pixel and clear of the blended border with the ring.
  EXPECT_EQ(pixelColor(tag, 6, 18), QColor(0x006000));
  // At 96 DPI and ratio 1: 18 dips are 24 pixels.
  EXPECT_EQ(ViewUtil::drawIconTag(18, ViewUtilResources::global().adminTagIcon, DpiInfo(96, 96, 1.0)).size(),
            QSize(24, 24));
}

}  // namespace view_util_drawing_test
