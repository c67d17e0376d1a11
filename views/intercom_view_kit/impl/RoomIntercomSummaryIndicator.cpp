/*
 * Turns a room's summary into a strip of four equal cells and keeps the result as an image between
 * paints. A change of the summary, the size or the centring drops the image and emits changed();
 * the next render() draws it anew from the watcher's current data. One DrawContext is passed down
 * from render() through makeImage() to the icon and tag drawing, each step filling in what the
 * next one reads. RoomIntercomSummaryWidget hosts the indicator, repaints on changed() and takes
 * its size hint from the same calculation that render() uses.
 */
#include "views/intercom_view_kit/impl/RoomIntercomSummaryIndicator.h"

#include <QPainter>

#include <cmath>

#include "look/Glyphs.h"
#include "look/TagDrawer.h"
#include "model/Model.h"
#include "model/RoomIntercomSummaryWatcher.h"
#include "views/intercom_view_kit/RoomIntercomSummaryWidget.h"

namespace intercom_view_kit_impl {

namespace {

// One table row per cell, left to right. The pointers to the glyph function and to the summary's
// getter let a single loop draw all four directions.
struct SummaryDirection {
  const SvgIcon& (*glyph)();
  const FlatSet<qint64>& (RoomIntercomSummary::*userIds)() const;
  QRgb tint;
};

// Incoming directions (listen, watch) green, outgoing ones (talk, stream) red.
const SummaryDirection kSummaryDirections[] = {
    {&Glyphs::headphonesFilled, &RoomIntercomSummary::listenInRoomUserIds, qRgb(52, 110, 0)},
    {&Glyphs::microphoneFilled, &RoomIntercomSummary::talkToRoomUserIds, qRgb(161, 18, 0)},
    {&Glyphs::eyeFilled, &RoomIntercomSummary::watchVideoInRoomUserIds, qRgb(52, 110, 0)},
    {&Glyphs::videoFilled, &RoomIntercomSummary::streamVideoToRoomUserIds, qRgb(161, 18, 0)},
};

// In logical pixels; the device pixel ratio is applied later, when the image is made.
struct SummaryStripSize {
  int width;
  int height;
  int iconSize;
};

// Each cell is one icon wide plus half of b, which gives the count tag room to stick out. With an
// icon of 16 logical pixels, b is 22, the width (11 + 16) * 4 = 108 and the height 16 + 11 = 27,
// or 16 + 22 = 38 with centring on.
SummaryStripSize summaryStripSize(const DpiInfo& dpi, int sizeInDip, bool isVerticallyCentred) {
  const int a = dpi.dipToLogicalY(sizeInDip);
  const int b = a + 6;
  return {int(std::lround((0.5 * b + a) * 4)), isVerticallyCentred ? a + b : a + b / 2, a};
}

int roundedToInt(double value) {
  return int(std::lround(value));
}

}  // namespace

RoomIntercomSummaryIndicator::RoomIntercomSummaryIndicator(qint64 roomId, Model* model, QObject* parent)
    : QObject(parent), m_roomId(roomId), m_model(model) {
  connect(RoomIntercomSummaryWatcher::instance(roomId, model), &RoomIntercomSummaryWatcher::changed, this,
          &RoomIntercomSummaryIndicator::refresh);
}

void RoomIntercomSummaryIndicator::setIndicatorSizeInDip(int size) {
  if (m_indicatorSizeInDip == size) return;
  m_indicatorSizeInDip = size;
  // The image has to be dropped before changed() goes out, so that a listener which paints at once
  // does not get the old one.
  m_cachedImage = QImage();
  emit changed();
}

void RoomIntercomSummaryIndicator::setVerticalCentringEnabled(bool enabled) {
  if (m_isVerticalCentringEnabled == enabled) return;
  m_isVerticalCentringEnabled = enabled;
  m_cachedImage = QImage();
  emit changed();
}

QSize RoomIntercomSummaryIndicator::minimumSize(const DpiInfo& dpiInfo) const {
  const SummaryStripSize size = summaryStripSize(dpiInfo, m_indicatorSizeInDip, m_isVerticalCentringEnabled);
  return QSize(size.width, size.height);
}

void RoomIntercomSummaryIndicator::refresh() {
  m_cachedImage = QImage();
  emit changed();
}

void RoomIntercomSummaryIndicator::render(QPainter* painter) {
  const DpiInfo dpi(painter->device());
  const SummaryStripSize size = summaryStripSize(dpi, m_indicatorSizeInDip, m_isVerticalCentringEnabled);
  // Compared in logical units, since the image itself is stored in device pixels.
  if (m_cachedImage.isNull() || m_cachedImage.deviceIndependentSize() != QSizeF(size.width, size.height)) {
    DrawContext context;
    context.painter = painter;
    context.dpiInfo = dpi;
    context.imageSize = QSize(size.width, size.height);
    context.iconSize = size.iconSize;
    makeImage(&context);
  }
  m_cachedImage.setDevicePixelRatio(dpi.devicePixelRatio());
  painter->drawImage(QPoint(0, 0), m_cachedImage);
}

void RoomIntercomSummaryIndicator::makeImage(DrawContext* context) {
  const double ratio = context->dpiInfo.devicePixelRatio();
  // At a ratio of 2, a strip of 108 by 27 becomes an image of 216 by 54. Setting the ratio on it
  // lets the painter below keep working in logical coordinates.
  m_cachedImage = QImage(roundedToInt(context->imageSize.width() * ratio),
                         roundedToInt(context->imageSize.height() * ratio), QImage::Format_ARGB32_Premultiplied);
  // A new QImage holds undefined pixels, so it is cleared to transparent first.
  m_cachedImage.fill(0);
  m_cachedImage.setDevicePixelRatio(ratio);

  const qint64 myUserId = m_model->myUserId();
  const RoomIntercomSummary summary = RoomIntercomSummaryWatcher::instance(m_roomId, m_model)->roomIntercomSummary();
  QPainter painter(&m_cachedImage);
  // Replaces the caller's painter with the local one, which ends with this method; the context
  // must not be used for drawing afterwards.
  context->painter = &painter;
  for (int i = 0; i < 4; ++i) {
    const SummaryDirection& direction = kSummaryDirections[i];
    const FlatSet<qint64>& userIds = (summary.*direction.userIds)();
    context->icon = direction.glyph();
    context->count = int(userIds.size());
    context->tint = HslFilter(0, 0, 0, QColor(direction.tint));
    context->mine = userIds.contains(myUserId);
    drawIcon(context);
    // Translations add up, so each step moves one cell on, 27 for a width of 108. The last cell
    // needs no further move.
    if (i < 3) painter.translate(context->imageSize.width() / 4, 0);
  }
}

// Three looks: tinted when my user is in the set, plain when only others are, and at a tenth of
// the opacity when it is empty. save() and restore() keep that opacity from reaching the next
// cell.
void RoomIntercomSummaryIndicator::drawIcon(DrawContext* context) const {
  QPainter* painter = context->painter;
  painter->save();
  const double ratio = context->dpiInfo.devicePixelRatio();
  const int s = roundedToInt(context->iconSize * ratio);
  QImage image = context->icon.toImage(QSize(s, s), Qt::IgnoreAspectRatio);
  image.setDevicePixelRatio(ratio);
  if (context->mine)
    context->tint.apply(&image);
  else if (context->count == 0)
    painter->setOpacity(0.1);
  // Placed half an icon down, at 8 for an icon of 16, while the tag starts nearer the top.
  painter->drawImage(QPoint(0, context->iconSize / 2), image);
  if (context->count > 0) drawCountTag(context);
  painter->restore();
}

// Calculates in device pixels and converts only the final position to logical ones. With s = 16
// the tag is 20 high and at most 24 wide; for an image of 20 by 20, x is max(16 - 10, 24 - 20) = 6
// and y is max(-2, 0) = 0.
void RoomIntercomSummaryIndicator::drawCountTag(DrawContext* context) const {
  const double ratio = context->dpiInfo.devicePixelRatio();
  const int s = roundedToInt(context->iconSize * ratio);
  const bool isSmall = s <= 20;
  TagDrawer tag;
  tag.setHeight(isSmall ? s + 4 : s + 6);
  tag.setMaxWidth(s + s / 2);
  tag.setMarginSize(0);
  tag.setShadowSize(isSmall ? 2 : 3);
  tag.setStrokeSize(isSmall ? 1 : 2);
  tag.bgColor = QColor(0, 114, 184);
  tag.setText(QString::number(context->count));
  QImage image = tag.toImage();
  image.setDevicePixelRatio(ratio);
  // Measured from the finished image, because the width depends on the digits of the count.
  const int tw = image.width();
  const int th = image.height();
  const int x = qMax(s - tw / 2, s + s / 2 - tw);
  const int y = qMax((s - th) / 2, 0);
  context->painter->drawImage(QPoint(roundedToInt(x / ratio), roundedToInt(y / ratio)), image);
}

}  // namespace intercom_view_kit_impl

// --- RoomIntercomSummaryWidget ---

RoomIntercomSummaryWidget::RoomIntercomSummaryWidget(qint64 roomId, Model* model, QWidget* parent)
    : QWidget(parent), m_indicator(new intercom_view_kit_impl::RoomIntercomSummaryIndicator(roomId, model, this)) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  // A new summary never alters the strip's size, so a repaint is enough here; the two setters
  // below also call updateGeometry(), as they change the size hint. QWidget::update is overloaded,
  // hence qOverload.
  connect(m_indicator, &intercom_view_kit_impl::RoomIntercomSummaryIndicator::changed, this,
          qOverload<>(&QWidget::update));
}

void RoomIntercomSummaryWidget::setIndicatorSizeInDip(int size) {
  m_indicator->setIndicatorSizeInDip(size);
  updateGeometry();
  update();
}

void RoomIntercomSummaryWidget::setVerticalCentringEnabled(bool enabled) {
  m_indicator->setVerticalCentringEnabled(enabled);
  updateGeometry();
  update();
}

QSize RoomIntercomSummaryWidget::sizeHint() const {
  return m_indicator->minimumSize(DpiInfo(this));
}

QSize RoomIntercomSummaryWidget::minimumSizeHint() const {
  return sizeHint();
}

void RoomIntercomSummaryWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  m_indicator->render(&painter);
}

#include "views/intercom_view_kit/impl/moc_RoomIntercomSummaryIndicator.cpp"
