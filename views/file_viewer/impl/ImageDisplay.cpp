/*
 * Shows a raster or SVG picture that can be zoomed, turned, flipped and dragged. The shared
 * transform properties hold the state and emit one change signal; the display widget answers it by
 * resizing itself and rebuilding its matrix, and the surrounding scroll area by fitting the zoom
 * again while fit mode is on. Wheel and pinch input goes through one zoom method that keeps the
 * point under the pointer in place. Raster pictures are transformed piecewise as they are painted,
 * while SVG drawing is left to a helper that gets the current placement.
 */
#include "views/file_viewer/impl/ImageDisplay.h"

#include <QGestureEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPinchGesture>
#include <QScrollBar>
#include <QScroller>

#include <cmath>


namespace file_viewer_impl {

namespace {

// Must stay in ascending order: zooming in takes the first step above the current zoom, zooming
// out searches from the end for the first step below it. From 1.3 they lead to 1.5 and 1.25.
constexpr double kImageZoomSteps[] = {0.1, 0.25, 0.5, 0.75, 1, 1.25, 1.5, 2, 2.5, 3, 3.5, 4, 4.5, 5, 6, 7, 8, 9, 10};

}  // namespace

// --- ImageTransformProperties

void ImageTransformProperties::applyStep(double target) {
  m_autoScaling = false;
  setZoomScale(target, true);
}

// At 10 or more no step is larger, so neither the zoom nor fit mode changes.
void ImageTransformProperties::zoomIn() {
  for (double step : kImageZoomSteps) {
    if (step > m_zoomScale) return applyStep(step);
  }
}

void ImageTransformProperties::zoomOut() {
  for (auto it = std::rbegin(kImageZoomSteps); it != std::rend(kImageZoomSteps); ++it) {
    if (*it < m_zoomScale) return applyStep(*it);
  }
}

void ImageTransformProperties::resetZoom() {
  // The auto-scaling flag is cleared as part of the step, so a reset while fitting still reports
  // the end of fit mode.
  const bool wasAuto = m_autoScaling;
  m_autoScaling = false;
  const double clamped = 1.0;
  if (!qFuzzyCompare(clamped, m_zoomScale)) {
    m_zoomScale = clamped;
    emit changed();
  } else if (wasAuto) {
    emit changed();
  }
}

// A zoom above the new limit is cut down to it while the current mode, manual or fitting, is kept.
// A zoom within the limit changes nothing and emits nothing.
void ImageTransformProperties::setLargestZoomScale(double zoomScale) {
  m_largestZoomScale = zoomScale;
  if (m_zoomScale > largestZoomScale()) setZoomScale(largestZoomScale(), !m_autoScaling);
}

// Emits at most one signal, and none when neither the mode nor the clamped zoom changes. That ends
// the loop with the scroll area, which calls this method from its handler of the same signal: a
// fit from 1 to 0.4 emits, the handler computes 0.4 again, and the second call stays silent.
void ImageTransformProperties::setZoomScale(double zoomScale, bool isManualZoom) {
  const bool autoScalingChanged = m_autoScaling != !isManualZoom;
  m_autoScaling = !isManualZoom;
  // std::clamp requires that the smallest zoom is not above the largest.
  const double clamped = std::clamp(zoomScale, smallestZoomScale(), largestZoomScale());
  if (!qFuzzyCompare(clamped, m_zoomScale)) {
    m_zoomScale = clamped;
    emit changed();
  } else if (autoScalingChanged) {
    emit changed();
  }
}

// The angle counts counterclockwise in degrees. An angle between quarter turns goes up to the next
// one: 100 becomes 180, and 270 wraps to 0.
void ImageTransformProperties::rotateLeft() {
  m_rotationAngle = (m_rotationAngle / 90 * 90 + 90) % 360;
  emit changed();
}

// From a quarter turn this goes one back, and adding 360 keeps the result from being negative: 0
// becomes 270. An angle in between only drops to the quarter turn below: 100 becomes 90.
void ImageTransformProperties::rotateRight() {
  if (m_rotationAngle % 90 == 0)
    m_rotationAngle = (m_rotationAngle - 90 + 360) % 360;
  else
    m_rotationAngle = m_rotationAngle / 90 * 90;
  emit changed();
}

void ImageTransformProperties::flipHorizontally() {
  m_flippedHorizontally = !m_flippedHorizontally;
  emit changed();
}

void ImageTransformProperties::flipVertically() {
  m_flippedVertically = !m_flippedVertically;
  emit changed();
}

void ImageTransformProperties::setSmoothScalingEnabled(bool isSmoothScalingEnabled) {
  if (isSmoothScalingEnabled == m_smoothScaling) return;
  m_smoothScaling = isSmoothScalingEnabled;
  emit changed();
}

// --- ImageDisplayWidget

ImageDisplayWidget::ImageDisplayWidget(const QString& imageFilePathName, ImageTransformProperties* properties,
                                       QWidget* parent)
    : QWidget(parent), m_imageFilePathName(imageFilePathName), m_properties(properties) {
  setAutoFillBackground(false);
  // Qt does not clear the background of an opaque widget, so paintEvent has to fill the area
  // itself, also where there is no picture.
  setAttribute(Qt::WA_OpaquePaintEvent);
  connect(properties, &ImageTransformProperties::changed, this, [this] { refreshSizeAndTransform(); });
}

// The size at zoom 1 in logical pixels: image pixels divided by the image's ratio and then by the
// screen's. A 400 × 200 image of ratio 2 gives 200 × 100 on a screen of ratio 1 and 100 × 50 on
// one of ratio 2.
QSize ImageDisplayWidget::sizeHint() const {
  const QSize base = baseImagePixelSize();
  const double imageDpr = baseImageDpr() > 0 ? baseImageDpr() : 1.0;
  const double ownDpr = devicePixelRatioF();
  QSize size(qRound(qRound(base.width() / imageDpr) / ownDpr), qRound(qRound(base.height() / imageDpr) / ownDpr));
  if (rotatedSideways()) size.transpose();
  return size;
}

void ImageDisplayWidget::refreshSizeAndTransform() {
  if (m_properties->isAutoScalingEnabled()) {
    QSize base = baseImagePixelSize();
    if (rotatedSideways()) base.transpose();
    // Inside the scroll area the parent is the viewport, so fitting follows the visible area.
    const QSize area = parentWidget() ? parentWidget()->size() : size();
    setFixedSize(base.scaled(area, Qt::KeepAspectRatio));
  } else {
    const QSize hint = sizeHint();
    const double zoom = m_properties->zoomScale();
    setFixedSize(qRound(hint.width() * zoom), qRound(hint.height() * zoom));
  }
  // The matrix has to be rebuilt before the repaint, which reads it.
  makeTransform();
  update();
}

// Maps image pixels to zoomed, turned pixels whose top left corner is 0, 0; the screen's ratio is
// not included. For a 400 × 200 image at zoom 0.5 and 90 degrees the target is 100 × 200, and the
// image's corner 0, 0 goes through -200, -100 and -100, -50 to -50, 100 and ends at 0, 200, the
// bottom left.
void ImageDisplayWidget::makeTransform() {
  const QSize base = baseImagePixelSize();
  if (base.width() <= 0 || base.height() <= 0) {
    m_transform = QTransform();
    return;
  }
  const double zoom = m_properties->zoomScale();
  QSize target(qRound(base.width() * zoom), qRound(base.height() * zoom));
  if (rotatedSideways()) target.transpose();
  // Each step applies after the previous one: QTransform composes right to left with *.
  QTransform transform = QTransform::fromTranslate(-base.width() / 2.0, -base.height() / 2.0);
  // Flips come before the rotation, so they mirror along the image's own axes: on an image turned
  // by 90 degrees a horizontal flip looks vertical.
  transform *= QTransform::fromScale(m_properties->isFlippedHorizontally() ? -zoom : zoom,
                                     m_properties->isFlippedVertically() ? -zoom : zoom);
  QTransform rotation;
  // Negated because QTransform turns clockwise on screen for positive angles.
  rotation.rotate(-m_properties->rotationAngle());
  transform *= rotation;
  transform *= QTransform::fromTranslate(target.width() / 2.0, target.height() / 2.0);
  m_transform = transform;
}

// --- RasterImageDisplayWidget

RasterImageDisplayWidget::RasterImageDisplayWidget(const QString& imageFilePathName, const SafePicture& picture,
                                                   ImageTransformProperties* properties, QWidget* parent)
    : ImageDisplayWidget(imageFilePathName, properties, parent),
      m_image(picture.read(SafePicture::Orientation::Applied)) {
  finishConstruction();
}

RasterImageDisplayWidget::RasterImageDisplayWidget(const QImage& image, ImageTransformProperties* properties,
                                                   QWidget* parent)
    : ImageDisplayWidget(QString(), properties, parent), m_image(image.copy()) {
  m_image.setDevicePixelRatio(image.devicePixelRatio());
  finishConstruction();
}

// Runs from the derived constructors because sizing needs the loaded image and the virtual base
// size, which the base constructor could not reach yet.
void RasterImageDisplayWidget::finishConstruction() {
  if (!m_image.isNull() && m_image.format() != QImage::Format_ARGB32_Premultiplied)
    m_image = m_image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
  setFixedSize(sizeHint());
  makeTransform();
}

void RasterImageDisplayWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (m_image.isNull()) {
    painter.fillRect(event->rect(), Qt::white);
    return;
  }
  const double d = devicePixelRatioF();
  const double i = m_image.devicePixelRatio();
  // This matrix gives device pixels, the next one the widget's logical pixels. At zoom 1 and image
  // ratio 1, an image 400 pixels wide covers 400 device pixels, or 200 logical ones on a screen of
  // ratio 2.
  const QTransform toDevice = m_transform * QTransform::fromScale(1 / i, 1 / i);
  const QTransform toLogical = m_transform * QTransform::fromScale(1 / (i * d), 1 / (i * d));
  const QTransform fromLogical = toLogical.inverted();
  const Qt::TransformationMode mode =
      m_properties->isSmoothScalingEnabled() ? Qt::SmoothTransformation : Qt::FastTransformation;
  for (const QRect& dirty : event->region()) {
    // The margin gives smooth scaling the neighbouring pixels it blends with, so that separately
    // painted areas join without seams. Qt clips the painting to the event's region.
    const QRect area = dirty.adjusted(-2, -2, 2, 2).intersected(rect());
    painter.fillRect(area, Qt::white);
    // Only the part of the image under the dirty area is transformed, which keeps the cost down at
    // high zoom. Rounding outwards includes pixels that are partly covered.
    const QRect source = fromLogical.mapRect(QRectF(area)).toAlignedRect().intersected(m_image.rect());
    if (source.isEmpty()) continue;
    // QImage::transformed drops the translation, so the place of the piece is computed from its
    // mapped rectangle.
    const QPointF position = toLogical.mapRect(QRectF(source)).topLeft();
    QImage part = m_image.copy(source);
    part.setDevicePixelRatio(1);
    QImage transformed = part.transformed(toDevice, mode);
    // Marks the result as device pixels, so the painter does not scale it a second time.
    transformed.setDevicePixelRatio(d);
    painter.drawImage(position, transformed);
  }
}

// --- SvgImageDisplayWidget

SvgImageDisplayWidget::SvgImageDisplayWidget(const QString& imageFilePathName, SafePicture svg,
                                             ImageTransformProperties* properties, QWidget* parent)
    : ImageDisplayWidget(imageFilePathName, properties, parent),
      m_isValid(svg.isValidSvg()),
      m_defaultSize(svg.svgDefaultSize()) {
  // The zoom scales the drawing's base pixels, which are the device's.
  properties->setLargestZoomScale(svg.largestSvgScale() / devicePixelRatioF());
  // The picture is moved away here, so its validity, default size and largest scale have to be
  // read before.
  m_drawing = new SvgDrawingAside(std::move(svg), this);
  setFixedSize(sizeHint());
  makeTransform();
}

// The base is in device pixels: a default size of 100 × 50 on a screen of ratio 2 gives 200 × 100.
// An invalid drawing has an empty base, which yields an identity matrix and is skipped by fitting.
QSize SvgImageDisplayWidget::baseImagePixelSize() const {
  if (!m_isValid) return {0, 0};
  const double dpr = devicePixelRatioF();
  return QSize(qRound(m_defaultSize.width() * dpr), qRound(m_defaultSize.height() * dpr));
}

SvgPlacement SvgImageDisplayWidget::placement() const {
  return SvgPlacement{size(),
                      devicePixelRatioF(),
                      m_transform,
                      m_properties->rotationAngle(),
                      m_properties->isFlippedHorizontally(),
                      m_properties->isFlippedVertically()};
}

QRect SvgImageDisplayWidget::shownRect() const { return visibleRegion().boundingRect(); }

// An invalid drawing counts as shown, since its white area is all there will be. With no visible
// part the whole widget has to be covered.
bool SvgImageDisplayWidget::isDrawingShown() const {
  return !m_isValid || m_drawing->covers(placement(), shownRect().isEmpty() ? rect() : shownRect());
}

void SvgImageDisplayWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.setClipRect(event->rect());
  if (!m_isValid) {
    painter.fillRect(event->rect(), Qt::white);
    return;
  }
  const QRect shown = shownRect();
  m_drawing->paint(&painter, event->rect(), placement(), shown.isEmpty() ? event->rect() : shown);
}

// --- ImageDisplayAreaWidget

ImageDisplayAreaWidget::ImageDisplayAreaWidget(ImageDisplayWidget* displayWidget, QWidget* parent)
    : MScrollArea(displayWidget, parent) {
  setAlignment(Qt::AlignCenter);
  QScroller::ungrabGesture(viewport());
  viewport()->grabGesture(Qt::PinchGesture);
  viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
  // The display widget connected its handler earlier, so it runs first. After a rotation it
  // resizes with the old zoom; the fit made here then sets the new zoom and triggers a second
  // refresh.
  connect(displayWidget->imageTransformProperties(), &ImageTransformProperties::changed, this,
          [this] { fitWidgetToViewportIfAutoScalingEnabled(); });
}

ImageDisplayWidget* ImageDisplayAreaWidget::imageDisplayWidget() const {
  // The cast holds as long as the constructor's display widget stays the area's widget.
  return static_cast<ImageDisplayWidget*>(widget());
}

// Compares both sizes in device pixels. A 400 × 200 image in a 400 × 100 viewport gets zoom 0.5;
// turned sideways it is 200 × 400 and gets 0.25. The call also switches fit mode on.
void ImageDisplayAreaWidget::fitWidgetToViewport() {
  ImageDisplayWidget* display = imageDisplayWidget();
  QSizeF base = display->baseImagePixelSize();
  if (display->imageTransformProperties()->rotationAngle() % 180 != 0) base.transpose();
  if (base.width() <= 0 || base.height() <= 0) return;
  const double dpr = viewport()->devicePixelRatioF();
  const QSizeF area(qRound(viewport()->width() * dpr), qRound(viewport()->height() * dpr));
  const QSizeF scaled = base.scaled(area, Qt::KeepAspectRatio);
  display->imageTransformProperties()->setZoomScale(scaled.width() / base.width(), false);
}

void ImageDisplayAreaWidget::fitWidgetToViewportIfAutoScalingEnabled() {
  if (imageDisplayWidget()->imageTransformProperties()->isAutoScalingEnabled()) fitWidgetToViewport();
}

// Switching off keeps the zoom reached by fitting and ends only the mode.
void ImageDisplayAreaWidget::setStretchingOnEntireViewportEnabled(bool enabled) {
  ImageTransformProperties* properties = imageDisplayWidget()->imageTransformProperties();
  if (enabled)
    fitWidgetToViewport();
  else
    properties->setZoomScale(properties->zoomScale(), true);
}

// Keeps the image point under the given viewport point in place. With the widget at x = -50 and
// the point at 100, the offset in the widget is 150; from zoom 1 to 2 it becomes 300, so the bar
// goes to 200.
void ImageDisplayAreaWidget::changeZoomAtPoint(double zoomDelta, const QPoint& point) {
  ImageTransformProperties* properties = imageDisplayWidget()->imageTransformProperties();
  const double oldZoom = properties->zoomScale();
  const double newZoom = std::round((oldZoom + zoomDelta) * 100) / 100;
  if (qFuzzyCompare(newZoom, oldZoom)) return;
  // Read before the zoom is set, because that resizes and moves the widget.
  const QPoint relative = point - imageDisplayWidget()->pos();
  properties->setZoomScale(newZoom, true);
  // Uses the zoom actually stored, which the limits may have cut.
  const double factor = properties->zoomScale() / oldZoom;
  horizontalScrollBar()->setValue(qRound(relative.x() * factor) - point.x());
  verticalScrollBar()->setValue(qRound(relative.y() * factor) - point.y());
}

bool ImageDisplayAreaWidget::viewportEvent(QEvent* event) {
  if (event->type() == QEvent::Gesture) {
    gestureEvent(static_cast<QGestureEvent*>(event));
    return true;
  }
  return MScrollArea::viewportEvent(event);
}

void ImageDisplayAreaWidget::gestureEvent(QGestureEvent* event) {
  // All gestures are refused first, so only the pinch accepted below is kept.
  for (QGesture* gesture : event->gestures()) event->ignore(gesture);
  auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
  if (!pinch) return;
  // A scroll still running would move the picture while it is being zoomed.
  if (QScroller::hasScroller(viewport())) QScroller::scroller(viewport())->stop();
  pinch->setGestureCancelPolicy(QGesture::CancelAllInContext);
  event->accept(pinch);
  const double zoom = imageDisplayWidget()->imageTransformProperties()->zoomScale();
  if (pinch->state() == Qt::GestureStarted) {
    m_zoomAtPinchStart = zoom;
    // The limits are turned into factors of the starting zoom: starting at 0.5 with a limit of 10,
    // the pinch may reach 20.
    m_largestPinchFactor = imageDisplayWidget()->imageTransformProperties()->largestZoomScale() / zoom;
    m_smallestPinchFactor = imageDisplayWidget()->imageTransformProperties()->smallestZoomScale() / zoom;
  }
  if (pinch->changeFlags() & QPinchGesture::ScaleFactorChanged) {
    const double factor = qBound(m_smallestPinchFactor, pinch->totalScaleFactor(), m_largestPinchFactor);
    // The total factor counts from the start of the pinch, so the target is start times factor and
    // the delta is what is left to it: start 0.5, factor 3 and a current zoom of 1.2 give 0.3.
    changeZoomAtPoint(factor * m_zoomAtPinchStart - zoom, pinch->centerPoint().toPoint());
  }
}

void ImageDisplayAreaWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(viewport());
  for (const QRect& area : event->region()) painter.fillRect(area, Qt::black);
}

void ImageDisplayAreaWidget::resizeEvent(QResizeEvent* event) {
  MScrollArea::resizeEvent(event);
  // The fit needs the viewport's new size, so the base class handles the resize first.
  fitWidgetToViewportIfAutoScalingEnabled();
}

void ImageDisplayAreaWidget::mousePressEvent(QMouseEvent* event) {
  if (event->button() != Qt::LeftButton || event->source() == Qt::MouseEventSynthesizedByQt) return;
  m_lastMousePosition = event->position().toPoint();
}

void ImageDisplayAreaWidget::mouseMoveEvent(QMouseEvent* event) {
  if (!(event->buttons() & Qt::LeftButton) || event->source() == Qt::MouseEventSynthesizedByQt) return;
  const QPoint position = event->position().toPoint();
  // The bars move against the pointer so that the picture follows it: 10 pixels to the right lower
  // the value by 10.
  horizontalScrollBar()->setValue(horizontalScrollBar()->value() + m_lastMousePosition.x() - position.x());
  verticalScrollBar()->setValue(verticalScrollBar()->value() + m_lastMousePosition.y() - position.y());
  m_lastMousePosition = position;
}

// Without Ctrl the wheel scrolls. With it, a usual notch of 120 changes the zoom by 0.15, and with
// Shift as well each event changes it by 0.01.
void ImageDisplayAreaWidget::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) return MScrollArea::wheelEvent(event);
  double delta = 0;
  if (event->modifiers() & Qt::ShiftModifier)
    delta = event->angleDelta().y() >= 0 ? 0.01 : -0.01;
  else
    delta = event->angleDelta().y() * 0.125 / 100;
  changeZoomAtPoint(delta, event->position().toPoint());
}

}  // namespace file_viewer_impl

#include "views/file_viewer/impl/moc_ImageDisplay.cpp"
