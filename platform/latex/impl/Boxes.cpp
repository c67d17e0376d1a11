/*
 * Measures the boxes of a formula and paints them. Leaf boxes draw at a baseline point; a list box
 * passes that point, shifted by each child's offset, down the tree. Sizes must be final before a
 * box is placed, as its parent reads them only then.
 */
#include "platform/latex/impl/Boxes.h"

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>

namespace tex::impl {

GlyphBox::GlyphBox(const QString& text, const QFont& font, const QColor& color)
    : text(text), font(font), color(color) {
  const QFontMetricsF metrics(font);
  // The rectangle is relative to the baseline with y pointing down: ink from -7 to 2 gives an
  // ascent of 7, unless the x-height is greater, and a descent of 2.
  const QRectF ink = metrics.tightBoundingRect(text);
  width = metrics.horizontalAdvance(text);
  // Ink, but never less than the x-height above and nothing below for glyphs without descenders,
  // so that scripts and fractions of small letters keep a steady look.
  ascent = std::max(-ink.top(), metrics.xHeight());
  descent = std::max(ink.bottom(), 0.0);
}

void GlyphBox::draw(QPainter& painter, double x, double y) const {
  painter.setFont(font);
  painter.setPen(color);
  painter.drawText(QPointF(x, y), text);
}

RuleBox::RuleBox(double width, double ascent, double descent, const QColor& color) : color(color) {
  this->width = width;
  this->ascent = ascent;
  this->descent = descent;
}

void RuleBox::draw(QPainter& painter, double x, double y) const {
  painter.fillRect(QRectF(x, y - ascent, width, ascent + descent), color);
}

void PathBox::draw(QPainter& painter, double x, double y) const {
  // Restored at the end, so that the shifted origin, pen and brush don't carry over to boxes drawn
  // later.
  painter.save();
  painter.translate(x, y);
  if (filled) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
  } else {
    painter.setPen(QPen(color, penWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
  }
  painter.drawPath(path);
  painter.restore();
}

void ListBox::draw(QPainter& painter, double x, double y) const {
  for (const Child& child : children) child.box->draw(painter, x + child.dx, y + child.dy);
}

void ListBox::place(std::unique_ptr<Box> box, double dx, double dy) {
  width = std::max(width, dx + box->width);
  // Moving a child down takes from its ascent and adds to its descent: with ascent 5, descent 2
  // and dy 3 it needs 2 above and 5 below. The box only grows, and its measures are read before
  // the child is moved into the list.
  ascent = std::max(ascent, box->ascent - dy);
  descent = std::max(descent, box->descent + dy);
  children.push_back({dx, dy, std::move(box)});
}

void ListBox::append(std::unique_ptr<Box> box) {
  // The old width is the new child's left edge, so appended children stand side by side.
  const double dx = width;
  place(std::move(box), dx, 0);
}

}  // namespace tex::impl
