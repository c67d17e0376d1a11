#include "views/screen_sharing_gui/impl/Utils.h"

#include <QPainter>

#include <cmath>

#include "look/DpiInfo.h"
#include "views/screen_sharing_gui/impl/config/ScreenSharingConfig.h"

namespace screen_sharing_gui_impl {

namespace {

// The arrow's tip is the picture's centre and the arrow fills its lower-right quarter; the
// polygons are relative to the tip in units of a 1440-unit square.
QImage pointerPicture(const QSize& size) {
  static const QPolygonF outer({{0, 0}, {0, 577.4}, {128.9, 448.5}, {190.9, 598.5}, {285.0, 551.4}, {221.7, 399.6}, {399.5, 399.6}});
  static const QPolygonF inner({{27.8, 66.9}, {27.8, 510.5}, {138.7, 399.6}, {205.2, 560.4}, {249.6, 538.2}, {180.3, 371.9}, {332.8, 371.9}});
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.scale(size.width() / 1440.0, size.height() / 1440.0);
  painter.translate(720, 720);
  painter.setBrush(Qt::black);
  painter.drawPolygon(outer);
  painter.setBrush(Qt::white);
  painter.drawPolygon(inner);
  return picture;
}

}  // namespace

QImage Utils::createRemoteCursorImage(int cursorSizeInDip, int highlightSpotRadiusInDip, const QColor& highlightSpotColor,
                                      const DpiInfo& dpiInfo) {
  const double dpr = dpiInfo.devicePixelRatio();
  const QSize logical = dpiInfo.dipToLogicalSize(2 * cursorSizeInDip);
  const QSize pointer(qRound(logical.width() * dpr), qRound(logical.height() * dpr));
  const int radius = qRound(dpiInfo.dipToLogicalX(highlightSpotRadiusInDip) * dpr);
  const int side = qMax(pointer.width(), 2 * radius);
  QImage image(side, side, QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  if (side > 0) {
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    if (highlightSpotRadiusInDip > 0 && highlightSpotColor.alpha() > 0) {
      painter.setPen(Qt::NoPen);
      painter.setBrush(highlightSpotColor);
      painter.drawEllipse(QRect(side / 2 - radius, side / 2 - radius, 2 * radius, 2 * radius));
    }
    if (!pointer.isEmpty()) {
      painter.drawImage(QPoint((side - pointer.width()) / 2, (side - pointer.height()) / 2), pointerPicture(pointer));
    }
  }
  image.setDevicePixelRatio(dpr);
  return image;
}

QImage Utils::createRemoteCursorImage(const DpiInfo& dpiInfo) {
  ScreenSharingConfig::registerInApplicationConfig();
  const ScreenSharingConfig& config = ScreenSharingConfig::getFrom(ApplicationConfig::global());
  return createRemoteCursorImage(config.m_cursorSizeInDip, config.m_cursorHighlightSpotRadiusInDip, config.m_cursorHighlightSpotColor,
                                 dpiInfo);
}

}  // namespace screen_sharing_gui_impl
