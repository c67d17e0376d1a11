#pragma once
// The boxes a formula is laid out into: each has a width, a height above its baseline (ascent) and
// a depth below it (descent), and draws itself at a baseline point.
#include <QColor>
#include <QFont>
#include <QPainterPath>
#include <QString>

#include <memory>
#include <vector>

class QPainter;

namespace tex::impl {

struct Box {
  virtual ~Box() = default;
  // y is the baseline.
  virtual void draw(QPainter& painter, double x, double y) const = 0;

  double width = 0;
  double ascent = 0;
  double descent = 0;
};

// Text in one font.
struct GlyphBox : Box {
  GlyphBox(const QString& text, const QFont& font, const QColor& color);
  void draw(QPainter& painter, double x, double y) const override;

  QString text;
  QFont font;
  QColor color;
};

// A filled rectangle from the baseline's ascent above to its descent below.
struct RuleBox : Box {
  RuleBox(double width, double ascent, double descent, const QColor& color);
  void draw(QPainter& painter, double x, double y) const override;

  QColor color;
};

// A path in coordinates relative to the baseline point, stroked or filled.
struct PathBox : Box {
  void draw(QPainter& painter, double x, double y) const override;

  QPainterPath path;
  QColor color;
  double penWidth = 1;
  bool filled = false;
};

// Empty room.
struct SpaceBox : Box {
  explicit SpaceBox(double width) { this->width = width; }
  void draw(QPainter&, double, double) const override {}
};

// Children placed at offsets from the box's baseline point (dy down).
struct ListBox : Box {
  struct Child {
    double dx;
    double dy;
    std::unique_ptr<Box> box;
  };

  void draw(QPainter& painter, double x, double y) const override;
  // Places the child and grows the box to hold it (the box's width becomes at least dx + width).
  void place(std::unique_ptr<Box> box, double dx, double dy);
  // Appends at the current width on the baseline.
  void append(std::unique_ptr<Box> box);

  std::vector<Child> children;
};

}  // namespace tex::impl
