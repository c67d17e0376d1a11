#include "look/mstyle/impl/ButtonDrawers.h"

#include <QPainter>
#include <QStyleOption>

#include <cmath>

#include "look/MPalette.h"
#include "look/mstyle/impl/DrawerSupport.h"
#include "look/mstyle/impl/Resources.h"

namespace mstyle_impl {

namespace {

const QSize kIndicatorSizeDip(14, 14);
constexpr int kIndicatorLabelGapDip = 4;

// A combo box passes itself for the rows of its menu-like pop-up list, whose current row is
// marked as a checked menu item: there, too, a box around the mark would frame every row.
bool isInsideMenu(const QWidget* widget) {
  return widget && (widget->inherits("QMenu") || widget->inherits("QComboBox"));
}

// The colour of a check mark or a radio dot.
QColor markColor(const QStyleOption* option, const MPalette* palette) {
  if (hasState(option, QStyle::State_Selected)) return palette->qpalette().color(QPalette::HighlightedText);
  return palette->text(hasState(option, QStyle::State_Enabled) ? 0 : 2);
}

// The indicator at the left, vertically centred, and the label to its right; the label in the
// palette's colours, greyed when disabled even in an active window.
void drawIndicatorButton(const QStyleOption* option, QStyle::PrimitiveElement indicator, QStyle::ControlElement label,
                         QPainter* painter, const QWidget* widget, const QStyle* style) {
  const auto* button = qstyleoption_cast<const QStyleOptionButton*>(option);
  if (!button) return;
  const DpiInfo dpiInfo = dpiInfoFor(widget);
  QStyleOptionButton copy(*button);
  const QRect& rect = button->rect;
  const QSize indicatorSize = dpiInfo.dipToLogical(kIndicatorSizeDip);
  copy.rect = QRect(QPoint(rect.left(), rect.top() + (rect.height() - indicatorSize.height()) / 2), indicatorSize);
  style->drawPrimitive(indicator, &copy, painter, widget);

  copy.rect = QRect(QPoint(rect.left() + indicatorSize.width() + dpiInfo.dipToLogicalX(kIndicatorLabelGapDip), rect.top()),
                    rect.bottomRight());
  copy.palette = paletteFor(widget)->qpalette();
  if (!hasState(button, QStyle::State_Enabled)) {
    copy.palette.setBrush(QPalette::WindowText, QBrush(copy.palette.color(QPalette::Disabled, QPalette::WindowText)));
  }
  style->drawControl(label, &copy, painter, widget);
}

}  // namespace

CheckBoxDrawer::CheckBoxDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawPrimitive(QStyle::PE_IndicatorCheckBox);
  m_duty.setCanDrawControl(QStyle::CE_CheckBox);
}

void CheckBoxDrawer::drawControl(QStyle::ControlElement, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  drawIndicatorButton(option, QStyle::PE_IndicatorCheckBox, QStyle::CE_CheckBoxLabel, painter, widget, proxyStyle());
}

void CheckBoxDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  if (!option) return;
  const MPalette* palette = paletteFor(widget);
  const QRect& rect = option->rect;
  if (!isInsideMenu(widget)) {
    const bool hovered = hasState(option, QStyle::State_Enabled) && hasState(option, QStyle::State_MouseOver);
    painter->fillRect(rect, hovered ? palette->accentTranslucent()
                                    : palette->qpalette().color(enabledGroup(option), QPalette::Base));
    painter->save();
    painter->setViewport(rect);
    proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
    painter->restore();
  }
  const SvgIcon& checkMark = Resources::global().checkMark;
  if (!hasState(option, QStyle::State_On) || checkMark.isNull() || rect.isEmpty()) return;
  const double ratio = dpiInfoFor(widget).devicePixelRatio();
  QImage mark = checkMark.toImage(QSize(int(std::lround(rect.width() * ratio)), int(std::lround(rect.height() * ratio))),
                                  Qt::IgnoreAspectRatio);
  mark.setDevicePixelRatio(ratio);
  painter->drawImage(rect.topLeft(), tinted(mark, markColor(option, palette)));
}

RadioButtonDrawer::RadioButtonDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawPrimitive(QStyle::PE_IndicatorRadioButton);
  m_duty.setCanDrawControl(QStyle::CE_RadioButton);
}

void RadioButtonDrawer::drawControl(QStyle::ControlElement, const QStyleOption* option, QPainter* painter,
                                    const QWidget* widget) const {
  drawIndicatorButton(option, QStyle::PE_IndicatorRadioButton, QStyle::CE_RadioButtonLabel, painter, widget,
                      proxyStyle());
}

void RadioButtonDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option, QPainter* painter,
                                      const QWidget* widget) const {
  if (!option) return;
  const MPalette* palette = paletteFor(widget);
  // One physical pixel: the circle sits that far inside the rectangle and its outline is that wide.
  const double pixel = 1.0 / painterPixelRatio(painter);
  const QRectF circle = QRectF(option->rect).adjusted(pixel, pixel, -pixel, -pixel);
  if (!isInsideMenu(widget)) {
    painter->setPen(QPen(palette->frame(), pixel));
    painter->setBrush(palette->bg(0));
    painter->drawEllipse(circle);
    // The hover tint shows on disabled buttons as well.
    if (hasState(option, QStyle::State_MouseOver)) {
      painter->setPen(Qt::NoPen);
      painter->setBrush(palette->accentTranslucent());
      painter->drawEllipse(circle);
    }
  }
  if (!hasState(option, QStyle::State_On)) return;
  const double dx = circle.width() / 4;
  const double dy = circle.height() / 4;
  painter->setPen(Qt::NoPen);
  painter->setBrush(markColor(option, palette));
  painter->drawEllipse(circle.adjusted(dx, dy, -dx, -dy));
}

PushButtonDrawer::PushButtonDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawControl(QStyle::CE_PushButton);
}

void PushButtonDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  m_style->drawControl(element, option, painter, widget);
}

}  // namespace mstyle_impl
