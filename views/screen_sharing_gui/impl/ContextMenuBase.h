#pragma once
// The base of the sharing control's two pop-up menus: a list of rows in a frameless pop-up with
// rounded corners and hairlines between the rows. A menu deletes itself when it closes. On a
// screen that shows no translucent windows (X11 without a compositing manager) the corners it
// would leave transparent would show black: there the menu is opaque, with square corners.
#include <QGraphicsEffect>

#include "widgets/pile_widget/PileWidget.h"

class ScreenSharingControlNeeds;

namespace screen_sharing_gui_impl {

class ScreenSharingControlImpl;

class ContextMenuBase : public PileWidget {
  Q_OBJECT

 public:
  explicit ContextMenuBase(ScreenSharingControlImpl* control);

  QSize sizeHint() const override;
  // At the mouse cursor, kept inside the available area of the control's screen.
  void popup();
  ScreenSharingControlNeeds* needs() const;

 protected:
  ScreenSharingControlImpl* m_control;
};

class ContextMenuRoundedCornersEffect : public QGraphicsEffect {
  Q_OBJECT

 public:
  // Without rounded corners it paints the same menu square and opaque.
  ContextMenuRoundedCornersEffect(PileWidget* pileWidget, bool roundsCorners = true);
  bool roundsCorners() const { return m_roundsCorners; }

  // Opaque, with the colour's channels scaled by its alpha.
  static QColor premultiplied(const QColor& color);
  // Opaque inside the rounded rectangle, transparent outside.
  static QImage createMask(const QSize& size, double devicePixelRatio, double radius);

 protected:
  void draw(QPainter* painter) override;

 private:
  PileWidget* m_pileWidget;
  bool m_roundsCorners;
};

}  // namespace screen_sharing_gui_impl
