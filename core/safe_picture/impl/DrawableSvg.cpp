#include "core/safe_picture/impl/DrawableSvg.h"

#include <QImageIOHandler>
#include <QImageReader>
#include <QPainter>
#include <QSvgRenderer>

#include <cmath>
#include <limits>

#include "core/safe_picture/SafePicture.h"
#include "core/safe_picture/impl/SvgDrawing.h"
#include "core/safe_picture/impl/SvgRewrite.h"
#include "core/safe_picture/impl/SvgWork.h"

namespace safe_picture_impl {

namespace {

// The size a reader decodes at: the default size; for one past the reader's allocation limit
// (which no reader decodes), the largest of its shape within the limit.
QSize sizeToTell(const QSize& size) {
  const qint64 limit = qint64(QImageReader::allocationLimit()) << 20;
  const double bytes = double(size.width()) * size.height() * 4;
  if (limit <= 0 || bytes <= double(limit)) return size;
  const double scale = std::sqrt(double(limit) / bytes);
  return QSize(int(size.width() * scale), int(size.height() * scale));
}

std::unique_ptr<QSvgRenderer> rendererOf(const QByteArray& text) {
  auto renderer = std::make_unique<QSvgRenderer>();
  // No timer for an animation, and no thread of its own: it may be drawn and destroyed on any.
  renderer->setFramesPerSecond(0);
  renderer->load(text);
  renderer->moveToThread(nullptr);
  return renderer;
}

}  // namespace

DrawableSvg::DrawableSvg(const QByteArray& text, std::unique_ptr<QSvgRenderer> renderer, double largestScale)
    : m_text(text), m_renderer(std::move(renderer)), m_largestScale(largestScale) {}

DrawableSvg::~DrawableSvg() = default;

std::unique_ptr<DrawableSvg> DrawableSvg::of(const RewrittenSvg& rewritten) {
  if (rewritten.text.isEmpty()) return nullptr;
  std::unique_ptr<QSvgRenderer> renderer = rendererOf(rewritten.text);
  // One that Qt draws nothing of costs nothing more at any size.
  double largestScale = std::numeric_limits<double>::infinity();
  const QSize defaultSize = renderer->defaultSize();
  if (renderer->isValid() && !defaultSize.isEmpty()) {
    const QSize size = sizeToTell(defaultSize);
    const qint64 left = SafePicture::MaxSvgWork - rewritten.work;
    // Animations are drawn as they stand at the start, as a reader draws them.
    renderer->setCurrentFrame(0);
    const SvgDrawing drawing = drawingOf(*renderer, size, left);
    const qint64 atSize = workOf(drawing.atSize);
    if (atSize > left) return nullptr;
    // Drawn smaller, the work only shrinks. Drawn larger, pens drawn pixel by pixel here widen.
    SvgDrawingTally larger = drawing.atSize;
    larger += drawing.widened;
    const double scale =
        std::min(double(size.width()) / defaultSize.width(), double(size.height()) / defaultSize.height());
    largestScale = scale * largestScaleWithin(larger, left);
  }
  return std::unique_ptr<DrawableSvg>(new DrawableSvg(rewritten.text, std::move(renderer), largestScale));
}

bool DrawableSvg::isValid() const { return m_renderer->isValid(); }

QSize DrawableSvg::defaultSize() const { return isValid() ? m_renderer->defaultSize() : QSize(); }

void DrawableSvg::render(QPainter* painter, const QRectF& bounds) const { m_renderer->render(painter, bounds); }

QImage DrawableSvg::image() const {
  const QSize size = m_renderer->defaultSize();
  QImage image;
  if (!m_renderer->isValid() || size.isEmpty() ||
      !QImageIOHandler::allocateImage(size, QImage::Format_ARGB32_Premultiplied, &image))
    return QImage();
  image.fill(Qt::transparent);
  m_renderer->setCurrentFrame(0);
  QPainter painter(&image);
  m_renderer->render(&painter);
  painter.end();
  return image;
}

}  // namespace safe_picture_impl
