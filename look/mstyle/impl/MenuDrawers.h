#pragma once
// Qt's menus and menu bars in the flat look: a window-coloured panel with a faint border, the
// active row highlighted across its width, a 16 dip icon column, shortcuts flush right, a small
// triangle for sub-menus and a thin separator line.
#include <QMargins>
#include <QSize>

#include "look/mstyle/impl/StyleDrawer.h"

class QStyleOptionMenuItem;

namespace mstyle_impl {

// In dip: between a row's rectangle and its highlight, and further on to the row's contents.
inline constexpr QMargins MenuItemMargins(1, 1, 1, 1);
inline constexpr QMargins MenuItemPaddings(4, 4, 2, 4);

class MenuDrawer : public StyleDrawer {
 public:
  explicit MenuDrawer(QStyle* style);
  void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

  // The size of a normal, default or sub-menu row for its contents.
  static QSize sizeFromContents(const QStyleOptionMenuItem* option, const QSize& contentsSize, const QWidget* widget);

 private:
  void drawMenuItem(const QStyleOptionMenuItem* item, QPainter* painter, const QWidget* widget) const;
};

class MenuBarDrawer : public StyleDrawer {
 public:
  explicit MenuBarDrawer(QStyle* style);
  void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

}  // namespace mstyle_impl
