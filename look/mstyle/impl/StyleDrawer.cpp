/*
 * Empty defaults, so that a drawer overrides only the kinds of call it claims; a claim without a
 * matching override paints nothing.
 */
#include "look/mstyle/impl/StyleDrawer.h"

namespace mstyle_impl {

void StyleDrawer::drawComplexControl(QStyle::ComplexControl, const QStyleOptionComplex*, QPainter*,
                                     const QWidget*) const {}

void StyleDrawer::drawControl(QStyle::ControlElement, const QStyleOption*, QPainter*, const QWidget*) const {}

void StyleDrawer::drawPrimitive(QStyle::PrimitiveElement, const QStyleOption*, QPainter*, const QWidget*) const {}

}  // namespace mstyle_impl
