/*
 * Paints the remote control cursor image: an optional round highlight spot with an arrow over it,
 * both centred. One overload takes the sizes and colour from the global configuration and hands
 * them to the other, which works in device pixels. The arrow therefore points at the image's
 * centre whatever the sizes.
 */
#include "media/screen_sharing_gui/impl/Utils.h"

#include <QPainter>
#include <QPainterPath>

#include <cmath>

#include "look/DpiInfo.h"
#include "media/screen_sharing_gui/impl/config/ScreenSharingConfig.h"

namespace screen_sharing_gui_impl {

namespace {

// The arrow fills the lower-right quarter of its picture, so that its tip is the centre.
QImage pointerPicture(const QSize& size) {
  QImage picture(size, QImage::Format_ARGB32_Premultiplied);
  picture.fill(Qt::transparent);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.translate(size.width() / 2.0, size.height() / 2.0);
  // Maps a 12 by 19 grid onto that quarter: in a 48 by 48 picture, x is scaled by 24 / 12 = 2 and
  // y by 24 / 19.
  painter.scale(size.width() / 2.0 / 12.0, size.height() / 2.0 / 19.0);
  QPainterPath arrow;
  arrow.moveTo(0.5, 0.5);
  arrow.lineTo(0.5, 16.5);
  arrow.lineTo(4.5, 12.8);
  arrow.lineTo(7.3, 18.5);
  arrow.lineTo(9.8, 17.3);
  arrow.lineTo(7.1, 11.8);
  arrow.lineTo(12.0, 11.8);
  arrow.closeSubpath();
  painter.setPen(QPen(Qt::white, 1.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(Qt::black);
  painter.drawPath(arrow);
  return picture;
}

}  // namespace

QImage Utils::createRemoteCursorImage(int cursorSizeInDip, int highlightSpotRadiusInDip, const QColor& highlightSpotColor,
                                      const DpiInfo& dpiInfo) {
  const double dpr = dpiInfo.devicePixelRatio();
  // Doubled because the arrow spans only half of its picture each way.
  const QSize logical = dpiInfo.dipToLogicalSize(2 * cursorSizeInDip);
  const QSize pointer(qRound(logical.width() * dpr), qRound(logical.height() * dpr));
  const int radius = qRound(dpiInfo.dipToLogicalX(highlightSpotRadiusInDip) * dpr);
  // A pointer 48 wide and a radius of 30 give 60, leaving 6 on either side of the pointer.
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
  // Set last: an earlier ratio would make the painter scale the device pixel coordinates above.
  image.setDevicePixelRatio(dpr);
  return image;
}

QImage Utils::createRemoteCursorImage(const DpiInfo& dpiInfo) {
  // The settings are read on each call, so a later change needs a new image.
  ScreenSharingConfig::registerInApplicationConfig();
  const ScreenSharingConfig& config = ScreenSharingConfig::getFrom(ApplicationConfig::global());
  return createRemoteCursorImage(config.m_cursorSizeInDip, config.m_cursorHighlightSpotRadiusInDip, config.m_cursorHighlightSpotColor,
                                 dpiInfo);
}

}  // namespace screen_sharing_gui_impl
