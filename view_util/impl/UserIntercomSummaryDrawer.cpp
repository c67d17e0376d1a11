/*
 * Draws small icons for the audio and camera traffic a user has in one room: green for receiving,
 * red for streaming, dark when the user is not the active one. The activities are found by looking
 * the room up in the four room sets of the summary. Both createImage overloads place them from
 * left to right and leave the outlined glyph to createIconImage. One overload compares the user
 * ids given to the constructor to decide on the colour, the other is told by its caller.
 */
#include "view_util/UserIntercomSummaryDrawer.h"

#include <QPainter>
#include <QSize>

#include <algorithm>

#include "look/Glyphs.h"
#include "look/HslFilter.h"
#include "look/SvgIcon.h"

const QColor UserIntercomSummaryDrawer::colorGreen(0x008000u);
const QColor UserIntercomSummaryDrawer::colorRed(0xB00000u);
const QColor UserIntercomSummaryDrawer::colorDark(0x003040u);

UserIntercomSummaryDrawer::UserIntercomSummaryDrawer(qint64 roomId, qint64 userId, qint64 activeUserId,
                                                     const UserIntercomSummary& summary)
    : m_roomId(roomId), m_userId(userId), m_activeUserId(activeUserId), m_summary(summary) {}

// Gives each glyph twice, first in its active colour and then in the dark one, so callers can
// depend on the order. Size is in logical units: 16 at a ratio of 1.5 makes images of 24 by 24
// pixels.
QList<QImage> UserIntercomSummaryDrawer::createAllIcons(int size, double ratio) {
  const int side = qRound(size * ratio);
  const QSize pixelSize(side, side);
  const QList<std::pair<const SvgIcon*, QColor>> glyphs{
      {&Glyphs::headphonesFilled(), colorGreen}, {&Glyphs::headphonesFilled(), colorDark},
      {&Glyphs::microphoneFilled(), colorRed},   {&Glyphs::microphoneFilled(), colorDark},
      {&Glyphs::eyeFilled(), colorGreen},        {&Glyphs::eyeFilled(), colorDark},
      {&Glyphs::videoFilled(), colorRed},        {&Glyphs::videoFilled(), colorDark},
  };
  QList<QImage> icons;
  for (const auto& [icon, color] : glyphs) {
    QImage image = createIconImage(*icon, pixelSize, color);
    image.setDevicePixelRatio(ratio);
    icons.append(image);
  }
  return icons;
}

QImage UserIntercomSummaryDrawer::createIconImage(const SvgIcon& icon, const QSize& size, const QColor& color) {
  QImage result(size, QImage::Format_ARGB32_Premultiplied);
  result.fill(Qt::transparent);
  // Two pixels smaller each way to leave room for a one-pixel outline: a 20-pixel icon holds an
  // 18-pixel glyph.
  const QImage glyph = icon.toImage(QSize(size.width() - 2, size.height() - 2), Qt::IgnoreAspectRatio);
  // The transparent image keeps its full size, so a glyph that fails to render leaves a blank slot
  // and does not shift its neighbours.
  if (glyph.isNull())
    return result;
  const QImage silhouette = HslFilter(0, 0, 0, Qt::white).apply(glyph);
  QPainter painter(&result);
  // Nine copies at offsets 0 to 2 spread the white silhouette one pixel in every direction around
  // (1, 1). The coloured glyph goes there last; drawn earlier, it would be covered.
  for (int dy = 0; dy <= 2; ++dy) {
    for (int dx = 0; dx <= 2; ++dx) painter.drawImage(dx, dy, silhouette);
  }
  painter.drawImage(1, 1, HslFilter(0, 0, 0, color).apply(silhouette));
  return result;
}

// The order of these checks is the order of the icons in the image. The result holds from zero to
// four entries.
QList<UserIntercomSummaryDrawer::Activity> UserIntercomSummaryDrawer::activities() const {
  QList<Activity> result;
  if (m_summary.roomIdsToReceiveAudioFrom().contains(m_roomId))
    result.append({&Glyphs::headphonesFilled(), colorGreen});
  if (m_summary.roomIdsToStreamAudioTo().contains(m_roomId))
    result.append({&Glyphs::microphoneFilled(), colorRed});
  if (m_summary.roomIdsToReceiveCameraFrom().contains(m_roomId))
    result.append({&Glyphs::eyeFilled(), colorGreen});
  if (m_summary.roomIdsToStreamCameraTo().contains(m_roomId))
    result.append({&Glyphs::videoFilled(), colorRed});
  return result;
}

// Here size is that of the whole image, which stays the same however many activities there are;
// with none it is fully transparent. Each icon gets a quarter of the width, rounded down before
// scaling: a width of 50 at ratio 2 gives 24-pixel slots in a 100-pixel image.
QImage UserIntercomSummaryDrawer::createImage(const QSize& size, double ratio) const {
  if (size.width() <= 0 || size.height() <= 0)
    return QImage();
  const double d = std::max(ratio, 1.0);
  const QSize iconSize(qRound((size.width() / 4) * d), qRound(size.height() * d));
  QImage image(qRound(size.width() * d), qRound(size.height() * d), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    // Source mode copies the pixels with their alpha instead of blending, which is enough on an
    // empty canvas with icons side by side.
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    const bool isActive = m_userId == m_activeUserId;
    int x = 0;
    for (const Activity& activity : activities()) {
      painter.drawImage(x, 0, createIconImage(*activity.icon, iconSize, isActive ? activity.activeColor : colorDark));
      x += iconSize.width();
    }
  }
  // Set after painting, because a painter on an image with a ratio works in logical units, while x
  // counts device pixels.
  image.setDevicePixelRatio(d);
  return image;
}

// Here size is that of one icon, and the image widens with the activities: three of them at 16 by
// 16 and ratio 2 give 96 by 32 pixels. With no activity the image is null, not blank.
QImage UserIntercomSummaryDrawer::createImage(const QSize& size, double ratio, bool active) const {
  const QList<Activity> shown = activities();
  if (shown.isEmpty() || size.width() <= 0 || size.height() <= 0)
    return QImage();
  const double d = std::max(ratio, 1.0);
  const QSize iconSize(qRound(size.width() * d), qRound(size.height() * d));
  QImage image(int(iconSize.width() * shown.size()), iconSize.height(), QImage::Format_ARGB32_Premultiplied);
  image.fill(Qt::transparent);
  {
    QPainter painter(&image);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    int x = 0;
    for (const Activity& activity : shown) {
      painter.drawImage(x, 0, createIconImage(*activity.icon, iconSize, active ? activity.activeColor : colorDark));
      x += iconSize.width();
    }
  }
  image.setDevicePixelRatio(d);
  return image;
}
