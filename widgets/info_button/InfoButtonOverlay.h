#pragma once
// The help bubble of an InfoButton: a framed tool-tip coloured child of the button's window,
// about twice as wide as high, above and to the left of the button. It holds the mouse grab, so
// the next press anywhere closes it (and travels on); it follows the button when the button or
// the window moves or resizes, and goes with the button.
#include <QPointer>
#include <QSize>
#include <QWidget>

class InfoButton;

class InfoButtonOverlay : public QWidget {
  Q_OBJECT

 public:
  // Built and armed; the caller places and shows it.
  explicit InfoButtonOverlay(InfoButton* button);
  ~InfoButtonOverlay() override;

  // The size at which a height-for-width widget has about this width-to-height ratio; (-1, -1)
  // (logged) for a widget without height-for-width or with a height below 1.
  static QSize sizeForAspectRatio(qreal aspectRatio, QWidget* target);

  // Places the bubble at its button (hides QWidget::updateGeometry).
  void updateGeometry();

  bool eventFilter(QObject* watched, QEvent* event) override;

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  QPointer<InfoButton> m_button;
  // Compared with watched objects only: a button being destroyed is no longer an InfoButton, and
  // reading it through the typed pointer would downcast it.
  const QObject* m_buttonObject = nullptr;
};
