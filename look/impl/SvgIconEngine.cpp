#include "look/impl/SvgIconEngine.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

#include "look/HslFilter.h"
#include "look/MPalette.h"

namespace look_impl {

namespace {

QColor tintOfMode(const MPalette* palette, QIcon::Mode mode) {
  switch (mode) {
    case QIcon::Disabled:
      return palette->text(2);
    case QIcon::Selected:
      return palette->qpalette().brush(QPalette::HighlightedText).color();
    case QIcon::Normal:
    case QIcon::Active:
      break;
  }
  return palette->text(0);
}

}  // namespace

SvgIconEngine::IconData::~IconData() { delete renderer; }

SvgIconEngine::SvgIconEngine(const QByteArray& svg, MPalette* palette) : m_data(std::make_shared<IconData>()) {
  m_data->renderer = new QSvgRenderer(svg);
  m_data->palette = palette;
  if (m_data->renderer->isValid()) {
    m_data->renderer->setAspectRatioMode(Qt::KeepAspectRatio);
    m_data->key = QString::fromLatin1(QCryptographicHash::hash(svg, QCryptographicHash::Md5));
  } else {
    m_data->key = QStringLiteral("NULL");
  }
}

SvgIconEngine::SvgIconEngine(const SvgIconEngine& other) : QIconEngine(other), m_data(other.m_data) {}

SvgIconEngine& SvgIconEngine::operator=(const SvgIconEngine& other) {
  m_data = other.m_data;
  return *this;
}

SvgIconEngine::~SvgIconEngine() = default;

void SvgIconEngine::paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) {
  const qreal scale = painter->device()->devicePixelRatio();
  const QPixmap pixmap = renderPixmap(rect.size(), QSize(qRound(rect.width() * scale), qRound(rect.height() * scale)),
                                      mode, scale);
  painter->drawPixmap(QRectF(rect), pixmap, QRectF(pixmap.rect()));
}

QSize SvgIconEngine::actualSize(const QSize& size, QIcon::Mode, QIcon::State) {
  if (!m_data->renderer->isValid()) return size;
  return m_data->renderer->defaultSize().scaled(size, Qt::KeepAspectRatio);
}

QPixmap SvgIconEngine::pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) {
  return scaledPixmap(size, mode, state, 1.0);
}

void SvgIconEngine::addPixmap(const QPixmap&, QIcon::Mode, QIcon::State) {
  qCritical() << "SvgIconEngine::addPixmap is not supported";
}

void SvgIconEngine::addFile(const QString&, const QSize&, QIcon::Mode, QIcon::State) {
  qCritical() << "SvgIconEngine::addFile is not supported";
}

QString SvgIconEngine::key() const { return m_data->key; }

QIconEngine* SvgIconEngine::clone() const { return new SvgIconEngine(*this); }

bool SvgIconEngine::read(QDataStream&) {
  qCritical() << "SvgIconEngine::read is not supported";
  return false;
}

bool SvgIconEngine::write(QDataStream&) const {
  qCritical() << "SvgIconEngine::write is not supported";
  return false;
}

QList<QSize> SvgIconEngine::availableSizes(QIcon::Mode, QIcon::State) { return {}; }

QString SvgIconEngine::iconName() { return QString(); }

bool SvgIconEngine::isNull() { return !m_data->renderer->isValid(); }

QPixmap SvgIconEngine::scaledPixmap(const QSize& size, QIcon::Mode mode, QIcon::State, qreal scale) {
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  // Before Qt 6.8, QIcon::pixmap passes the size already multiplied by the scale.
  return renderPixmap(QSizeF(size) / scale, size, mode, scale);
#else
  return renderPixmap(size, QSize(qRound(size.width() * scale), qRound(size.height() * scale)), mode, scale);
#endif
}

QPixmap SvgIconEngine::renderPixmap(const QSizeF& logicalSize, const QSize& pixelSize, QIcon::Mode mode, qreal scale) {
  if (!m_data->renderer->isValid()) return QPixmap();
  const MPalette* palette = m_data->palette ? m_data->palette.data() : MPalette::instance(QCoreApplication::instance());
  QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  image.setDevicePixelRatio(scale);
  {
    QPainter painter(&image);
    m_data->renderer->render(&painter, QRectF(QPointF(0, 0), logicalSize));
  }
  // The first rendering decides for every later one, at any size.
  if (m_data->grayscaleState == IconData::Unknown)
    m_data->grayscaleState = image.isGrayscale() ? IconData::Grayscale : IconData::Colored;
  if (m_data->grayscaleState == IconData::Grayscale) HslFilter(0, 0, 0, tintOfMode(palette, mode)).apply(&image);
  return QPixmap::fromImage(image);
}

}  // namespace look_impl
