#pragma once
// The full-screen overlay of one screen during a snip: the screen's frozen picture under a light
// veil, clear inside the selection, which is outlined in red. Deletes itself when closed; Escape
// closes it.
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QWidget>

class QScreen;

class ScreenSnippingWidget : public QWidget {
 public:
  // A null screen means the primary screen.
  explicit ScreenSnippingWidget(QScreen* screen);
  ~ScreenSnippingWidget() override;

  // The screen's picture at device resolution, with the screen's device pixel ratio.
  const QPixmap& screenshot() const { return m_screenshot; }
  // The screen's geometry in global coordinates.
  const QRect& screenRect() const { return m_screenRect; }
  // In widget coordinates, possibly outside the widget when the selection began on another screen.
  const QPoint& pressPoint() const { return m_pressPoint; }
  const QPoint& currentPoint() const { return m_currentPoint; }
  // Between the press and the current point, cut to this overlay.
  QRect selectedRect() const;

  static QPixmap grabScreen(QScreen* screen);
  // The rectangle with both points inside, whichever way the mouse went.
  static QRect rectBetween(const QPoint& a, const QPoint& b);

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void enterEvent(QEnterEvent* event) override;
  void leaveEvent(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPixmap m_screenshot;
  QRect m_screenRect;
  QPoint m_pressPoint;
  QPoint m_currentPoint;
};
