#pragma once
// An SVG of the viewer drawn on the pool into an image that is kept for one zoom, turn and size of
// it, so that painting only shows that image. Drawing an SVG from outside may cost up to
// SafePicture's bound each time (a thick stroke with round ends took a tenth of a second and more
// at every paint); here it costs that once per zoom, off the GUI thread, while the drawing for an
// earlier zoom, scaled, or white stands in.
#include <QImage>
#include <QObject>
#include <QRect>
#include <QSize>
#include <QTransform>

#include <memory>
#include <optional>

#include "core/safe_picture/SafePicture.h"

class QPainter;
class QWidget;
template <typename T>
class QFutureWatcher;

namespace file_viewer_impl {

// Where an SVG is drawn: on a display widget of that size (logical pixels), at that device pixel
// ratio, through the transform from the SVG's base pixels to device pixels, with the turn and the
// flips the transform holds.
struct SvgPlacement {
  QSize widgetSize;
  double devicePixelRatio = 1;
  QTransform transform;
  int rotationAngle = 0;
  bool flippedHorizontally = false;
  bool flippedVertically = false;

  bool operator==(const SvgPlacement& other) const = default;
  // Only the size differs: a drawing for the one, scaled, stands for the other.
  bool isTurnedAs(const SvgPlacement& other) const;
  // The widget's device pixels.
  QRect deviceRect() const;
};

class SvgDrawingAside : public QObject {
 public:
  // The widget is updated when a drawing for it comes. svg: one that Qt's renderer takes.
  SvgDrawingAside(SafePicture svg, QWidget* display);
  ~SvgDrawingAside() override;

  // The most that is kept drawn: a larger zoom keeps the part of the widget around what is shown.
  static constexpr qint64 MaxKeptPixels = 16 * 1024 * 1024;

  // Paints the exposed part of the widget (logical pixels) for the placement from what is kept,
  // and asks the pool for a drawing of the part around `shown` when what is kept does not cover it.
  void paint(QPainter* painter, const QRect& exposed, const SvgPlacement& placement, const QRect& shown);
  // Whether what is kept is drawn for the placement and covers `shown`.
  bool covers(const SvgPlacement& placement, const QRect& shown) const;
  // Drawings started so far, and the pixels of the one kept.
  int drawingCount() const { return m_drawingCount; }
  qint64 keptPixels() const { return qint64(m_kept.image.width()) * m_kept.image.height(); }

 private:
  // A part of the widget's device pixels at a placement.
  struct Target {
    SvgPlacement placement;
    QRect deviceArea;
  };
  struct Drawing {
    Target target;
    QImage image;
  };

  // The SVG drawn at the placement into a part of the widget's device pixels, as the widget would
  // draw it there itself: on white.
  static QImage drawn(const SafePicture& svg, const SvgPlacement& placement, const QRect& deviceArea);
  bool keeps(const SvgPlacement& placement) const;
  void ask(const SvgPlacement& placement, const QRect& shown);
  void start(const Target& target);
  void onDrawn(const Drawing& drawing);
  void paintScaled(QPainter* painter, const SvgPlacement& placement) const;
  static QRect areaToDraw(const SvgPlacement& placement, const QRect& shownDevice);

  // Shared with the drawing in flight, which may outlive the widget.
  std::shared_ptr<const SafePicture> m_svg;
  QWidget* m_display;
  Drawing m_kept;
  // What the widget shows now, as it last asked.
  SvgPlacement m_wanted;
  // Drawn one at a time: Qt's renderer is not for two threads at once.
  QFutureWatcher<Drawing>* m_inFlight = nullptr;
  Target m_inFlightTarget;
  std::optional<Target> m_next;
  int m_drawingCount = 0;
};

}  // namespace file_viewer_impl
