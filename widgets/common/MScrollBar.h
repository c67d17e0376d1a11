#pragma once
// The scroll bar of the client: 8 dips thick, transparent, lying over the content rather than
// beside it, painting only a rounded handle that widens and darkens while the pointer is over
// the bar. Made with a scroll area as parent, it keeps that area's viewport full size.
#include <QColor>
#include <QScrollBar>

class MScrollBar : public QScrollBar {
 public:
  explicit MScrollBar(QWidget* parent = nullptr);
  MScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);
  ~MScrollBar() override;

  // An invalid colour: black over a bright background, white over a dark one.
  void setHandleColor(const QColor& color);
  // When not hovered; hovering adds 0.125.
  void setHandleOpacity(double opacity);
  const QColor& handleColor() const { return m_handleColor; }
  double handleOpacity() const { return m_handleOpacity; }
  bool isHovered() const { return m_isHovered; }
  // In bar coordinates; empty when there is nothing to scroll.
  QRectF handleRect() const;

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void applyStyleSheet();

  bool m_isHovered = false;
  QColor m_handleColor;
  double m_handleOpacity = 0.125;
};
