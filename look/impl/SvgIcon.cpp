/*
 * Keeps an SVG as its bytes and renders it on demand, so each image is drawn at its own size.
 * Loading parses the data once to reject invalid input, and each toImage() call parses it again.
 */
#include "look/SvgIcon.h"

#include <QDebug>
#include <QPainter>
#include <QSvgRenderer>

#include "core/misc/FileUtil.h"
#include "look/DpiInfo.h"
#include "look/impl/SvgIconEngine.h"

SvgIcon SvgIcon::fromData(const QByteArray& svg) {
  QSvgRenderer renderer(svg);
  if (!renderer.isValid()) {
    qCritical() << "Invaid svg data";
    return SvgIcon();
  }
  return SvgIcon(svg);
}

SvgIcon SvgIcon::fromFile(const QString& path) {
  QByteArray bytes;
  if (!FileUtil::readAll(path, &bytes)) {
    qCritical() << "Cannot read svg file:" << path;
    return SvgIcon();
  }
  return fromData(bytes);
}

// On failure the icon keeps the data it had.
bool SvgIcon::load(const QString& path) {
  const SvgIcon icon = fromFile(path);
  if (icon.isNull()) return false;
  m_data = icon.m_data;
  return true;
}

QImage SvgIcon::toImage(const QSize& pixelSize, Qt::AspectRatioMode mode) const {
  QImage image(pixelSize, QImage::Format_ARGB32_Premultiplied);
  // Cleared first, since this image is also what a failed render returns.
  image.fill(0);
  QSvgRenderer renderer(m_data);
  if (!renderer.isValid()) {
    qCritical() << "Cannot render svg. Blank QImage will be returned.";
    return image;
  }
  renderer.setAspectRatioMode(mode);
  QPainter painter(&image);
  renderer.render(&painter);
  return image;
}

QImage SvgIcon::toImage(const QSizeF& sizeInDips, const DpiInfo& dpiInfo, Qt::AspectRatioMode mode) const {
  const QSizeF logical = dpiInfo.dipToLogical(sizeInDips);
  const double ratio = dpiInfo.devicePixelRatio();
  // Rendered at device pixels and tagged with the ratio afterwards: 16 logical units at ratio 1.5
  // become 24 pixels.
  QImage image = toImage(QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio)), mode);
  image.setDevicePixelRatio(ratio);
  return image;
}

QIcon SvgIcon::toIcon(MPalette* palette) const {
  if (isNull()) return QIcon();
  // QIcon takes ownership of the engine.
  return QIcon(new look_impl::SvgIconEngine(m_data, palette));
}
