/*
 * Paints frames, line edits, combo boxes, spin boxes and group boxes in the flat look. Each
 * constructor registers in m_duty the elements its class paints, and the style picks a drawer by
 * them. Larger controls are composed of smaller requests: a drawer fills its background, then asks
 * proxyStyle() for PE_Frame or a spin indicator, and the request comes back through the installed
 * style to the drawer registered for it. Sub-control geometry and the parts left to the platform
 * come from m_style instead. Pens and viewports may be left changed, because the style saves and
 * restores the painter around each drawer call.
 */
#include "look/mstyle/impl/FieldDrawers.h"

#include <QAbstractSpinBox>
#include <QCursor>
#include <QPainter>
#include <QPainterPath>
#include <QStyleOption>
#include <QWidget>

#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "look/mstyle/impl/DrawerSupport.h"

namespace mstyle_impl {

namespace {

const QSize kComboArrowSizeDip(8, 8);
const QSize kSpinArrowSizeDip(7, 4);

// The fill of a field: the hover tint while the pointer is over an enabled field, else the base.
QColor fieldFill(const QStyleOption* option, const MPalette* palette) {
  if (hasState(option, QStyle::State_Enabled) && hasState(option, QStyle::State_MouseOver)) {
    return palette->accentTranslucent();
  }
  return palette->qpalette().color(enabledGroup(option), QPalette::Base);
}

QColor baseFill(const QStyleOption* option, const MPalette* palette) {
  return palette->qpalette().color(enabledGroup(option), QPalette::Base);
}

void fillPath(const QPainterPath& path, const QColor& color, QPainter* painter) {
  painter->setPen(Qt::NoPen);
  painter->fillPath(path, color);
}

// A spin button's triangle: apex up or down, centred in the button.
QPainterPath spinArrowPath(const QRect& rect, const QSize& size, bool up) {
  // QRect's right() and bottom() are inclusive, so taking the same margin off both sides keeps the
  // triangle centred. A 15 by 10 button at (0, 0) with a 7 by 4 triangle gives h = 4 and v = 3,
  // hence left 4, right 10, top 3, bottom 6 and middle 4 + 7 / 2 = 7, the centre column.
  const int h = (rect.width() - size.width()) / 2;
  const int v = (rect.height() - size.height()) / 2;
  const int left = rect.left() + h;
  const int right = rect.right() - h;
  const int top = rect.top() + v;
  const int bottom = rect.bottom() - v;
  const int middle = left + (right - left + 1) / 2;
  QPainterPath path;
  if (up) {
    path.moveTo(middle, top);
    path.lineTo(right, bottom);
    path.lineTo(left, bottom);
  } else {
    path.moveTo(middle, bottom);
    path.lineTo(left, top);
    path.lineTo(right, top);
  }
  path.closeSubpath();
  return path;
}

bool isPointerOver(const QRect& rect, const QWidget* widget) {
  // Both spin buttons are painted from a copy of the same option state, so its hover flag cannot
  // tell them apart. The live cursor position is mapped into the widget's coordinates instead;
  // without a widget nothing counts as hovered.
  return widget && rect.contains(widget->mapFromGlobal(QCursor::pos()));
}

}  // namespace

FrameDrawer::FrameDrawer(QStyle* style) : StyleDrawer(style) { m_duty.setCanDrawPrimitive(QStyle::PE_Frame); }

void FrameDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option, QPainter* painter,
                                const QWidget* widget) const {
  if (!option) return;
  const MPalette* palette = paletteFor(widget);
  // A read-only field can hold the focus, but it keeps the ordinary frame colour.
  const bool focused = hasState(option, QStyle::State_HasFocus) && !hasState(option, QStyle::State_ReadOnly);
  PainterUtil::drawOnePhysicalPixelEdges(focused ? palette->accentTranslucent() : palette->frame(), painter);
}

LineEditDrawer::LineEditDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawPrimitive(QStyle::PE_PanelLineEdit);
  m_duty.setCanDrawPrimitive(QStyle::PE_FrameLineEdit);
}

void LineEditDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  if (!option) return;
  if (element == QStyle::PE_PanelLineEdit) {
    // The field's own palette: the kit's line edits set their own base colour.
    const QPalette& fieldPalette = widget ? widget->palette() : option->palette;
    painter->fillRect(option->rect, fieldPalette.color(enabledGroup(option), QPalette::Base));
    // The frame is requested after the fill, which would otherwise cover it. It comes back to this
    // method as PE_FrameLineEdit and goes out again as PE_Frame.
    proxyStyle()->drawPrimitive(QStyle::PE_FrameLineEdit, option, painter, widget);
    return;
  }
  // An option of another type carries no line width to test, so its frame is drawn.
  const auto* frame = qstyleoption_cast<const QStyleOptionFrame*>(option);
  // A frameless field (QLineEdit::setFrame(false)) has line width 0.
  if (frame && frame->lineWidth <= 0) return;
  proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
}

ComboBoxDrawer::ComboBoxDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawComplexControl(QStyle::CC_ComboBox);
  m_duty.setCanDrawControl(QStyle::CE_ComboBoxLabel);
}

void ComboBoxDrawer::drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
  if (!option) return;
  const MPalette* palette = paletteFor(widget);
  painter->fillRect(option->rect, fieldFill(option, palette));
  proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);

  const QRect arrow = m_style->subControlRect(control, option, QStyle::SC_ComboBoxArrow, widget);
  const QSize size = dpiInfoFor(widget).dipToLogical(kComboArrowSizeDip);
  const int h = (arrow.width() - size.width()) / 2;
  const int v = (arrow.height() - size.height()) / 2;
  QPainterPath path;
  // The triangle points down, with its two upper corners at equal distances from the arrow area's
  // sides. For a 20 by 20 area at (0, 0) and an 8 by 8 arrow, h and v are 6: the corners are (6,
  // 6) and (13, 6), and the apex is (6 + 8 / 2, 13) = (10, 13).
  path.moveTo(arrow.left() + h, arrow.top() + v);
  path.lineTo(arrow.right() - h, arrow.top() + v);
  path.lineTo(arrow.left() + h + (arrow.width() - 2 * h) / 2, arrow.bottom() - v);
  path.closeSubpath();
  fillPath(path, palette->text(2), painter);
}

void ComboBoxDrawer::drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                                 const QWidget* widget) const {
  const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
  // Only a real combo box option can be copied and edited below; another type is passed on
  // unchanged, and null draws nothing.
  if (!combo) {
    if (option) m_style->drawControl(element, option, painter, widget);
    return;
  }
  // The field's frame shows the focus; the platform adds no decoration of its own to the text.
  QStyleOptionComboBox label(*combo);
  label.state &= ~QStyle::State_HasFocus;
  m_style->drawControl(element, &label, painter, widget);
}

SpinBoxDrawer::SpinBoxDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawComplexControl(QStyle::CC_SpinBox);
  m_duty.setCanDrawPrimitive(QStyle::PE_IndicatorSpinUp);
  m_duty.setCanDrawPrimitive(QStyle::PE_IndicatorSpinDown);
}

void SpinBoxDrawer::drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                       QPainter* painter, const QWidget* widget) const {
  const auto* spinBox = qstyleoption_cast<const QStyleOptionSpinBox*>(option);
  if (!spinBox) return;
  // One copy serves both buttons: only its rectangle changes between the requests, so state and
  // palette stay those of the spin box.
  QStyleOptionSpinBox button(*spinBox);
  const MPalette* palette = paletteFor(widget);
  painter->setPen(Qt::NoPen);
  painter->fillRect(spinBox->rect, baseFill(spinBox, palette));

  if (spinBox->frame) {
    painter->save();
    // PE_Frame follows the viewport, so it is narrowed to the frame's part. Without the restore,
    // the buttons below would be mapped into this viewport too.
    painter->setViewport(m_style->subControlRect(control, spinBox, QStyle::SC_SpinBoxFrame, widget));
    proxyStyle()->drawPrimitive(QStyle::PE_Frame, spinBox, painter, widget);
    painter->restore();
  }
  // Leaving here also skips the dividing line, as there is no button column to set off.
  if (spinBox->buttonSymbols == QAbstractSpinBox::NoButtons) return;

  // The plus and minus indicators are not among the duties registered above, so the style resolves
  // those requests elsewhere.
  const bool plusMinus = spinBox->buttonSymbols == QAbstractSpinBox::PlusMinus;
  const QRect up = m_style->subControlRect(control, spinBox, QStyle::SC_SpinBoxUp, widget);
  const QRect down = m_style->subControlRect(control, spinBox, QStyle::SC_SpinBoxDown, widget);
  button.rect = up;
  proxyStyle()->drawPrimitive(plusMinus ? QStyle::PE_IndicatorSpinPlus : QStyle::PE_IndicatorSpinUp, &button,
                              painter, widget);
  button.rect = down;
  proxyStyle()->drawPrimitive(plusMinus ? QStyle::PE_IndicatorSpinMinus : QStyle::PE_IndicatorSpinDown, &button,
                              painter, widget);

  // One vertical line between the text and the button column, over the full height.
  painter->save();
  // The viewport starts at the button column, which makes its left edge the place of the dividing
  // line.
  painter->setViewport(QRect(QPoint(up.left(), spinBox->rect.top()), spinBox->rect.bottomRight()));
  PainterUtil::drawOnePhysicalPixelEdges(palette->frame(), Qt::LeftEdge, painter);
  painter->restore();
}

void SpinBoxDrawer::drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                                  const QWidget* widget) const {
  if (!option) return;
  const MPalette* palette = paletteFor(widget);
  // The spin box has already been filled with the base colour, so a hovered button's tint lands on
  // top of that.
  painter->fillRect(option->rect,
                    isPointerOver(option->rect, widget) ? palette->accentTranslucent() : baseFill(option, palette));
  const QSize size = dpiInfoFor(widget).dipToLogical(kSpinArrowSizeDip);
  // Testing for the up indicator is enough, because the only other primitive registered is the
  // down indicator.
  fillPath(spinArrowPath(option->rect, size, element == QStyle::PE_IndicatorSpinUp), palette->text(1), painter);
}

GroupBoxDrawer::GroupBoxDrawer(QStyle* style) : StyleDrawer(style) {
  m_duty.setCanDrawComplexControl(QStyle::CC_GroupBox);
  m_duty.setCanDrawPrimitive(QStyle::PE_FrameGroupBox);
}

void GroupBoxDrawer::drawComplexControl(QStyle::ComplexControl control, const QStyleOptionComplex* option,
                                        QPainter* painter, const QWidget* widget) const {
  const auto* groupBox = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
  if (!groupBox) {
    if (option) m_style->drawComplexControl(control, option, painter, widget);
    return;
  }
  QStyleOptionGroupBox titled(*groupBox);
  // The title colour is changed on a copy, since the caller's option is const; the platform then
  // draws the box with it.
  titled.textColor = paletteFor(widget)->qpalette().color(enabledGroup(groupBox), QPalette::Text);
  m_style->drawComplexControl(control, &titled, painter, widget);
}

void GroupBoxDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption* option, QPainter* painter,
                                   const QWidget* widget) const {
  if (!option) return;
  // The viewport is not put back here: MStyleImpl::drawPrimitive restores the painter after the
  // drawer returns.
  painter->setViewport(option->rect);
  proxyStyle()->drawPrimitive(QStyle::PE_Frame, option, painter, widget);
}

}  // namespace mstyle_impl
