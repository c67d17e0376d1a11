#pragma once
// Helpers of the style's tests: the style installed on the test's application for one scope,
// palettes in a known scheme, and pictures of what widgets and single style calls paint.
#include <QColor>
#include <QImage>
#include <QPointer>
#include <QStyle>
#include <QWidget>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "look/MPalette.h"
#include "look/mstyle/MStyle.h"

namespace mstyle_test {

// Installs a new MStyle over Fusion (created by name, as the client does on this platform) on the
// application, and puts the program's previous style back when it goes.
class ScopedMStyle {
 public:
  ScopedMStyle();
  ~ScopedMStyle();
  ScopedMStyle(const ScopedMStyle&) = delete;
  ScopedMStyle& operator=(const ScopedMStyle&) = delete;

  MStyle* style() const { return m_style; }

 private:
  QPointer<QStyle> m_previous;
  QObject* m_previousParent = nullptr;
  MStyle* m_style = nullptr;
};

// The style installed, and a host window carrying a palette, for tests of single drawers.
class StyleFixture : public ::testing::Test {
 protected:
  explicit StyleFixture(bool dark = false);

  MStyle* style() const { return m_scope.style(); }
  // What one style call paints on a transparent image of the size, at the run's ratio.
  QImage drawn(const QSize& size, const std::function<void(const QStyle*, QPainter*)>& paint) const;

  ScopedMStyle m_scope;
  std::unique_ptr<MPalette> m_palette;
  std::unique_ptr<QWidget> m_host;
};

// A light or dark palette of the default tint.
std::unique_ptr<MPalette> makePalette(bool dark);

// A top-level container carrying the palette for its tree, with the Qt palette the palette
// watcher would give its window.
std::unique_ptr<QWidget> makeHost(MPalette* palette, const QSize& size);

// The widget as painted, children included; with its window background when `withBackground`.
QImage paintedImage(QWidget* widget, bool withBackground = false);
// What `paint` draws on a transparent image of the logical size at the run's ratio.
QImage paintedImage(const QSize& size, const std::function<void(QPainter*)>& paint, double ratio = 0.0);

// The colour at a logical point of an image of any ratio.
QColor pixelAt(const QImage& image, const QPoint& logicalPoint);
// `above` composited over `below`.
QColor over(const QColor& below, const QColor& above);
// True when the colours differ by at most `tolerance` in every channel.
bool isNear(const QColor& a, const QColor& b, int tolerance = 3);
// The most opaque pixel (the first of them, row by row): where a drawing shows its own colour.
QColor strongestPixel(const QImage& image, const QRect& logicalArea = QRect());
// The darkest opaque pixel of a logical area: where antialiased text shows its full colour on a
// light fill.
QColor darkestPixel(const QImage& image, const QRect& logicalArea);
// True when the image has no pixel that is not fully transparent.
bool isBlank(const QImage& image);

// The logical x of the leftmost and rightmost columns in [fromX, toX) of rows [fromY, toY) that
// hold a pixel differing from `background` by more than 40 in a channel; -1 when there is none.
int firstInkColumn(const QImage& image, const QColor& background, const QRect& area);
int lastInkColumn(const QImage& image, const QColor& background, const QRect& area);

}  // namespace mstyle_test
