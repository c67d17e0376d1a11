#pragma once
// The base of the sharing control's two pop-up menus: a list of rows in a frameless pop-up with
// rounded corners and hairlines between the rows. A menu deletes itself when it closes.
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
  explicit ContextMenuRoundedCornersEffect(PileWidget* pileWidget);

  // Opaque, with the colour's channels scaled by its alpha.
  static QColor premultiplied(const QColor& color);
  // Opaque inside the rounded rectangle, transparent outside.
  static QImage createMask(const QSize& size, double devicePixelRatio, double radius);

 protected:
  void draw(QPainter* painter) override;

 private:
  PileWidget* m_pileWidget;
};

}  // namespace screen_sharing_gui_impl
