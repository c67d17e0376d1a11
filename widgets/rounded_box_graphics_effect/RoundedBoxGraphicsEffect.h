#pragma once
// Shows a widget with all its children inside a box with rounded corners, on a background colour
// and with an optional border along the rounded outline. Subclasses give radius, colours and
// border. Only the visible region of the widget is rendered, into a reused surface, and the
// corners are cut with a small nine-part mask.
#include <QGraphicsEffect>
#include <QImage>
#include <QPixmap>

#include "look/DpiInfo.h"

class QRegion;

class RoundedBoxGraphicsEffect : public QGraphicsEffect {
 public:
  // Becomes the widget's graphics effect and a child of it.
  explicit RoundedBoxGraphicsEffect(QWidget* widget);
  ~RoundedBoxGraphicsEffect() override;

  QWidget* widget() const { return m_widget; }

  virtual double borderRadiusInDip() const;
  // Invalid: no border line.
  virtual QColor borderColor() const;
  // In device pixels.
  virtual double borderWidth() const;
  virtual QColor backgroundColor() const;

  // Drawing step with a pen (none for an invalid colour) and a fill (none for an invalid colour),
  // the rectangle shrunk by half the pen width.
  static void drawRoundedRect(QPainter* painter, const QRectF& rect, double radius, const QColor& penColor,
                              double penWidth, const QColor& fillColor);

 protected:
  void draw(QPainter* painter) override;
  // Renders the widget's part in the region, without the window background.
  virtual void renderTarget(QPainter* painter, const QRegion& region) const;

 private:
  QRegion visibleRegion() const;
  void ensureMask();

  QWidget* m_widget;
  DpiInfo m_dpiInfo;
  QImage m_surface;
  QPixmap m_mask;
};
