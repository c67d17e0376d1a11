/*
 * Builds the frameless pop-up on which the control's menus stand, and paints its frame. The
 * constructor sets the window up once and hands all drawing of border, hairlines and corners to a
 * graphics effect, so the rows need to know nothing of them. popup() takes its size from
 * sizeHint(), which depends on the rows present, so the rows must be added before it is called.
 * The corner decision is made once, from the control's screen, and shared by the window attribute
 * and the effect.
 */
#include "views/screen_sharing_gui/impl/ContextMenuBase.h"

#include <QApplication>
#include <QCursor>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <cmath>

#include "look/DpiInfo.h"
#include "look/FontUtil.h"
#include "look/MPalette.h"
#include "views/screen_sharing_gui/impl/ScreenSharingControlImpl.h"
#include "views/screen_sharing_gui/impl/Translucency.h"
#include "widgets/event_watchers/MPaletteWatcher.h"

namespace screen_sharing_gui_impl {

namespace {
constexpr int kContextMenuWidthInDip = 240;
constexpr int kContextMenuCornerRadiusInDip = 8;
}  // namespace

// The translucency flag drives both the window attribute and the effect's corners, because
// transparent corners need a window with an alpha channel. The attribute has to be set before the
// native window exists, hence here and not in popup().
ContextMenuBase::ContextMenuBase(ScreenSharingControlImpl* control) : PileWidget(control), m_control(control) {
  setWindowFlags(Qt::Popup | Qt::FramelessWindowHint | Qt::NoDropShadowWindowHint);
  setAttribute(Qt::WA_DeleteOnClose);
  const bool isTranslucent = showsTranslucentWindows(control);
  if (isTranslucent) setAttribute(Qt::WA_TranslucentBackground);
  // The menu is the control's child: it paints in the control's colours.
  new MPaletteWatcher(this);
  QFont menuFont = QApplication::font();
  FontUtil::scaleFontSize(1.25, &menuFont);
  setFont(menuFont);
  setGraphicsEffect(new ContextMenuRoundedCornersEffect(this, isTranslucent));
  const DpiInfo dpi(this);
  viewport()->setContentsMargins(0, dpi.dipToLogicalY(4), 0, dpi.dipToLogicalY(4));
  connect(control, &QObject::destroyed, this, &QWidget::close);
}

ScreenSharingControlNeeds* ContextMenuBase::needs() const {
  return m_control->needs();
}

// Takes the first row's height for every row, so rows are expected to be equally high. Five rows
// of 30 with 4 of padding above and below and no viewport margins give a height of 158. An empty
// menu gets a small fixed size, since there is no first row to measure.
QSize ContextMenuBase::sizeHint() const {
  const DpiInfo dpi(this);
  if (itemCount() == 0) {
    return dpi.dipToLogicalSize(64, 32);
  }
  const int width = dpi.dipToLogicalX(kContextMenuWidthInDip);
  const int rowHeight = itemAt(0)->heightForWidth(width);
  const QMargins padding = viewport()->contentsMargins();
  const QMargins margins = viewportMargins();
  return QSize(width + padding.left() + padding.right() + margins.left() + margins.right(),
               padding.top() + padding.bottom() + margins.top() + margins.bottom() + itemCount() * rowHeight);
}

void ContextMenuBase::popup() {
  QScreen* screen = m_control->screen();
  const QRect area = screen ? screen->availableGeometry() : QRect();
  const QSize hint = sizeHint();
  // The menu starts at the cursor and takes at most a third of the screen's width and half its
  // height: 640 by 540 on a 1920 by 1080 area. With the cursor at y 900 and a height of 300 the
  // bottom edge is moved to 1079, which puts the top at 780. The size limit keeps such a shift
  // from pushing the top or left edge off the screen.
  QRect rect(QCursor::pos(), QSize(qMin(hint.width(), area.width() / 3), qMin(hint.height(), area.height() / 2)));
  if (rect.bottom() > area.bottom()) {
    rect.moveBottom(area.bottom());
  }
  if (rect.right() > area.right()) {
    rect.moveRight(area.right());
  }
  setGeometry(rect);
  show();
  // Showing a pop-up may place it anew.
  setGeometry(rect);
}

ContextMenuRoundedCornersEffect::ContextMenuRoundedCornersEffect(PileWidget* pileWidget, bool roundsCorners)
    : QGraphicsEffect(pileWidget), m_pileWidget(pileWidget), m_roundsCorners(roundsCorners) {}

// Integer division rounds down: red 200 at alpha 128 becomes 100. The result carries no alpha of
// its own, so it can be painted in Source mode without making a hole in the menu.
QColor ContextMenuRoundedCornersEffect::premultiplied(const QColor& color) {
  const int alpha = color.alpha();
  return QColor(color.red() * alpha / 255, color.green() * alpha / 255, color.blue() * alpha / 255);
}

QImage ContextMenuRoundedCornersEffect::createMask(const QSize& size, double devicePixelRatio, double radius) {
  QImage mask(int(std::round(size.width() * devicePixelRatio)), int(std::round(size.height() * devicePixelRatio)),
              QImage::Format_ARGB32_Premultiplied);
  // Set before the painter opens, so that the drawing below is in logical units while the image
  // has device pixels: 100 by 50 at ratio 1.5 is 150 by 75 pixels.
  mask.setDevicePixelRatio(devicePixelRatio);
  mask.fill(Qt::transparent);
  const double p = 1.0 / devicePixelRatio;
  QPainter painter(&mask);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(Qt::NoPen);
  painter.setBrush(Qt::black);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  // Inset by half a device pixel, the same rectangle as the border in draw(), so mask and border
  // follow one curve.
  painter.drawRoundedRect(QRectF(p / 2, p / 2, size.width() - p, size.height() - p), radius, radius);
  return mask;
}

// Paints in layers whose order matters: background, rows, border, hairlines, and the mask last,
// since it must cut everything beneath it.
void ContextMenuRoundedCornersEffect::draw(QPainter* painter) {
  const MPalette* palette = MPalette::instance(m_pileWidget);
  const double w = m_pileWidget->width();
  const double h = m_pileWidget->height();
  const double radius = m_roundsCorners ? DpiInfo(m_pileWidget).dipToLogicalX(kContextMenuCornerRadiusInDip) : 0.0;
  const double ratio = m_pileWidget->devicePixelRatioF();
  const double p = 1.0 / ratio;
  painter->save();
  painter->setRenderHint(QPainter::Antialiasing);
  painter->setCompositionMode(QPainter::CompositionMode_Source);
  painter->fillRect(QRectF(0, 0, w, h), premultiplied(palette->bg(0)));

  painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  // The menu with its rows, as a picture: drawing the source straight into this painter would
  // leave the painter unusable for the border and the mask.
  QPoint offset;
  const QPixmap content = sourcePixmap(Qt::LogicalCoordinates, &offset, QGraphicsEffect::NoPad);
  painter->drawPixmap(offset, content);

  painter->setCompositionMode(QPainter::CompositionMode_Source);
  painter->setPen(QPen(premultiplied(palette->frame()), p, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  painter->setBrush(Qt::NoBrush);
  painter->drawRoundedRect(QRectF(p / 2, p / 2, w - p, h - p), radius, radius);

  painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
  painter->setPen(QPen(palette->separator(), p, Qt::SolidLine, Qt::FlatCap, Qt::MiterJoin));
  const double top = m_pileWidget->viewportMargins().top();
  const double bottom = m_pileWidget->viewportMargins().bottom();
  // Starts one and a half device pixels in, which keeps the hairline clear of the border at both
  // sides.
  const auto drawLine = [&](double y) { painter->drawLine(QPointF(1.5 * p, y), QPointF(w - 1.5 * p, y)); };
  if (top > 0) {
    drawLine(top + p / 2);
  }
  // A line belongs to the top edge of a row, so the first row with a widget gets none. Items
  // without a widget are passed over and do not count as the first.
  bool seenFirstWithWidget = false;
  for (const PileWidgetItem* item : m_pileWidget->items()) {
    if (!item->widget()) {
      continue;
    }
    if (!seenFirstWithWidget) {
      seenFirstWithWidget = true;
      continue;
    }
    const double y = item->widgetGeometryInViewport().top() + top + p / 2;
    // Rows scrolled out of the viewport would otherwise draw their line over the margins or the
    // border.
    if (y > top + p / 2 && y < h - bottom - p / 2) {
      drawLine(y);
    }
  }

  if (m_roundsCorners) {
    // DestinationIn keeps what is already painted in proportion to the mask's alpha, so only the
    // corners vanish and their edges stay smooth.
    painter->setCompositionMode(QPainter::CompositionMode_DestinationIn);
    painter->drawImage(QPointF(0, 0), createMask(QSize(int(w), int(h)), ratio, radius));
  }
  painter->restore();
}

}  // namespace screen_sharing_gui_impl

#include "views/screen_sharing_gui/impl/moc_ContextMenuBase.cpp"
