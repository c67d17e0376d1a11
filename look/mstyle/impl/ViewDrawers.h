#pragma once
// Tab bars, tab widget panes, header views and item views: flat tab cells with faint lines, the
// selected tab in the highlight colour, accent-tinted rows of list widgets and the style's check
// mark in item views.
#include "look/mstyle/impl/StyleDrawer.h"

class QStyleOptionTab;

namespace mstyle_impl {

class TabBarDrawer : public StyleDrawer {
 public:
  explicit TabBarDrawer(QStyle* style);
  void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
  void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

 private:
  void drawTabBarTab(const QStyleOptionTab* tab, QPainter* painter, const QWidget* widget) const;
  void drawTabBarTabLabel(const QStyleOptionTab* tab, QPainter* painter, const QWidget* widget) const;
};

class TabWidgetDrawer : public StyleDrawer {
 public:
  explicit TabWidgetDrawer(QStyle* style);
  void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

// Sections, labels and sort arrows stay the platform's; only the area after the last section is
// filled with the base colour.
class HeaderDrawer : public StyleDrawer {
 public:
  explicit HeaderDrawer(QStyle* style);
  void drawControl(QStyle::ControlElement element, const QStyleOption* option, QPainter* painter,
                   const QWidget* widget) const override;
};

class ViewItemDrawer : public StyleDrawer {
 public:
  explicit ViewItemDrawer(QStyle* style);
  void drawPrimitive(QStyle::PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace mstyle_impl
