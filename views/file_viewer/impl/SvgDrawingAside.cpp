/*
 * Paints an SVG from one kept image and has a pool thread make the next. paint() notes the wanted
 * placement, shows what it can and calls ask() when the shown part is not covered. ask() starts a
 * drawing or, while one runs, leaves its target in m_next. onDrawn() keeps a result that still
 * fits, updates the display, which leads back to paint(), and then starts the waiting target. The
 * pool task works on its own copy of the target and a shared, constant SVG, so the members stay
 * with the object's own thread.
 */
#include "views/file_viewer/impl/SvgDrawingAside.h"

#include <QFutureWatcher>
#include <QPainter>
#include <QThreadPool>
#include <QWidget>
#include <QtConcurrent/QtConcurrentRun>

#include <cmath>

namespace file_viewer_impl {

namespace {

// Rounds outwards, so partly touched pixels count. At ratio 1.5, x 3 and width 5 span 4.5 to 12,
// which becomes pixels from 4 with width 8.
QRect deviceRectOf(const QRect& logical, double devicePixelRatio) {
  return QRectF(logical.x() * devicePixelRatio, logical.y() * devicePixelRatio, logical.width() * devicePixelRatio,
                logical.height() * devicePixelRatio)
      .toAlignedRect();
}

// Widened before multiplying: 60000 × 60000 is 3,600,000,000 and would overflow an int.
qint64 pixelsOf(const QRect& area) { return qint64(area.width()) * area.height(); }

}  // namespace

bool SvgPlacement::isTurnedAs(const SvgPlacement& other) const {
  return rotationAngle == other.rotationAngle && flippedHorizontally == other.flippedHorizontally &&
         flippedVertically == other.flippedVertically;
}

QRect SvgPlacement::deviceRect() const {
  return QRect(0, 0, int(std::ceil(widgetSize.width() * devicePixelRatio)),
               int(std::ceil(widgetSize.height() * devicePixelRatio)));
}

SvgDrawingAside::SvgDrawingAside(SafePicture svg, QWidget* display)
    : QObject(display), m_svg(std::make_shared<const SafePicture>(std::move(svg))), m_display(display) {}

SvgDrawingAside::~SvgDrawingAside() = default;

QImage SvgDrawingAside::drawn(const SafePicture& svg, const SvgPlacement& placement, const QRect& deviceArea) {
  QImage image(deviceArea.size(), QImage::Format_ARGB32_Premultiplied);
  // An empty area or a failed allocation gives a null image, which onDrawn() does not keep.
  if (image.isNull()) return image;
  const double ratio = placement.devicePixelRatio;
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::white);
  QPainter painter(&image);
  // As the widget drew it on itself: the transform maps base pixels to device pixels, the painter
  // works in logical ones.
  const QTransform toLogical = placement.transform * QTransform::fromScale(1 / ratio, 1 / ratio);
  // Moves the part's corner to the image's origin. At ratio 2 with the part starting at 100, a
  // point at device pixel 300 is logical 150, shifted to 100, and lands on image pixel 200, which
  // is 300 - 100.
  painter.setTransform(toLogical * QTransform::fromTranslate(-deviceArea.left() / ratio, -deviceArea.top() / ratio));
  // The rectangle is the whole widget taken back to base pixels, whichever part is drawn; the
  // shift above selects the part.
  svg.drawSvg(&painter, toLogical.inverted().mapRect(QRectF(QRect(QPoint(), placement.widgetSize))));
  return image;
}

// The null test comes first because before the first drawing m_kept holds a default placement,
// which must not pass for a match.
bool SvgDrawingAside::keeps(const SvgPlacement& placement) const {
  return !m_kept.image.isNull() && m_kept.target.placement == placement;
}

bool SvgDrawingAside::covers(const SvgPlacement& placement, const QRect& shown) const {
  const QRect shownDevice = deviceRectOf(shown, placement.devicePixelRatio).intersected(placement.deviceRect());
  return keeps(placement) && m_kept.target.deviceArea.contains(shownDevice);
}

void SvgDrawingAside::paint(QPainter* painter, const QRect& exposed, const SvgPlacement& placement,
                            const QRect& shown) {
  // Set on each paint, even when nothing is asked for, since onDrawn() judges results against it.
  m_wanted = placement;
  const bool kept = keeps(placement);
  const QRect exposedDevice = deviceRectOf(exposed, placement.devicePixelRatio).intersected(placement.deviceRect());
  // The kept image is opaque, so white is needed just where it leaves some of the exposed part
  // open, or where it belongs to another placement.
  if (!kept || !m_kept.target.deviceArea.contains(exposedDevice)) painter->fillRect(exposed, Qt::white);
  if (kept) {
    painter->drawImage(QPointF(m_kept.target.deviceArea.topLeft()) / placement.devicePixelRatio, m_kept.image);
  } else if (!m_kept.image.isNull() && m_kept.target.placement.isTurnedAs(placement)) {
    paintScaled(painter, placement);
  }
  // Asks for the shown part, not the exposed one, so a narrow repaint strip does not lead to a
  // drawing of that strip alone.
  if (!covers(placement, shown)) ask(placement, shown);
}

void SvgDrawingAside::paintScaled(QPainter* painter, const SvgPlacement& placement) const {
  const SvgPlacement& from = m_kept.target.placement;
  // Keeps the divisions below from dividing by zero.
  if (from.widgetSize.isEmpty()) return;
  const double scaleX = double(placement.widgetSize.width()) / from.widgetSize.width();
  const double scaleY = double(placement.widgetSize.height()) / from.widgetSize.height();
  const QRectF area = QRectF(m_kept.target.deviceArea);
  const double ratio = from.devicePixelRatio;
  // From a widget 400 wide to one 800 wide, scaleX is 2: an area starting at device pixel 100 with
  // ratio 2 is logical 50 and is painted at 100.
  const QRectF target(area.x() / ratio * scaleX, area.y() / ratio * scaleY, area.width() / ratio * scaleX,
                      area.height() / ratio * scaleY);
  painter->save();
  painter->setRenderHint(QPainter::SmoothPixmapTransform);
  painter->drawImage(target, m_kept.image, QRectF(m_kept.image.rect()));
  painter->restore();
}

QRect SvgDrawingAside::areaToDraw(const SvgPlacement& placement, const QRect& shownDevice) {
  const QRect whole = placement.deviceRect();
  // 4000 × 4000 is 16,000,000 pixels, below the limit of 16,777,216, so the whole widget is drawn
  // and panning needs nothing further.
  if (pixelsOf(whole) <= MaxKeptPixels) return whole;
  // Some room around what is shown, so that panning a little needs no new drawing.
  const int marginX = shownDevice.width() / 4;
  // With 1600 × 1200 shown, the margins are 400 and 300, giving at most 2400 × 1800.
  const int marginY = shownDevice.height() / 4;
  const QRect around = shownDevice.adjusted(-marginX, -marginY, marginX, marginY).intersected(whole);
  // The shown part is returned uncut even if it exceeds the limit: with less, covers() would stay
  // false and each paint would ask again.
  return pixelsOf(around) <= MaxKeptPixels ? around : shownDevice;
}

void SvgDrawingAside::ask(const SvgPlacement& placement, const QRect& shown) {
  const QRect shownDevice = deviceRectOf(shown, placement.devicePixelRatio).intersected(placement.deviceRect());
  if (shownDevice.isEmpty()) return;
  // One target waits at most, and a newer one replaces it. Five zoom steps during one drawing
  // leave just the fifth waiting. If the running drawing will do, the waiting target is dropped.
  if (m_inFlight) {
    const bool coming = m_inFlightTarget.placement == placement && m_inFlightTarget.deviceArea.contains(shownDevice);
    if (coming)
      m_next.reset();
    else
      m_next = Target{placement, areaToDraw(placement, shownDevice)};
    return;
  }
  start(Target{placement, areaToDraw(placement, shownDevice)});
}

void SvgDrawingAside::start(const Target& target) {
  ++m_drawingCount;
  m_inFlightTarget = target;
  m_inFlight = new QFutureWatcher<Drawing>(this);
  // Connected before setFuture(), so that the end of a very quick drawing is not missed.
  connect(m_inFlight, &QFutureWatcherBase::finished, this, [this] {
    const QFuture<Drawing> future = m_inFlight->future();
    // A future that ended without a result would have nothing to read, so a null image stands in
    // and onDrawn() can still clear the way for the next.
    onDrawn(future.resultCount() > 0 ? future.result() : Drawing{m_inFlightTarget, QImage()});
  });
  // Captures the shared SVG and the target by value and not this object, so the task can finish
  // after the object is gone.
  m_inFlight->setFuture(QtConcurrent::run(QThreadPool::globalInstance(), [svg = m_svg, target] {
    return Drawing{target, drawn(*svg, target.placement, target.deviceArea)};
  }));
}

void SvgDrawingAside::onDrawn(const Drawing& drawing) {
  // Called from the watcher's own signal, so deleting it at once would destroy the sender while it
  // is still emitting.
  m_inFlight->deleteLater();
  m_inFlight = nullptr;
  // One for a placement that is no longer shown is dropped.
  if (drawing.target.placement == m_wanted && !drawing.image.isNull()) {
    // Replaced only here, so the earlier drawing goes on standing in when a result is outdated or
    // null.
    m_kept = drawing;
    m_display->update();
  }
  if (!m_next) return;
  const Target next = *m_next;
  m_next.reset();
  // The waiting target can be stale: on a zoom back to the kept placement, paint() finds it
  // covered, asks nothing and leaves m_next as it was.
  if (next.placement == m_wanted) start(next);
}

}  // namespace file_viewer_impl
