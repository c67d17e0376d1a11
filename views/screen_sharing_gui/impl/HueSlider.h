#pragma once
// A slider over the colour wheel: its groove shows every hue, its handle the chosen one.
#include <QImage>
#include <QSlider>

namespace screen_sharing_gui_impl {

class HueSlider : public QSlider {
  Q_OBJECT

 public:
  explicit HueSlider(QWidget* parent = nullptr);

  // Fully saturated, full value, opaque.
  QColor color() const;
  int hueValue() const;
  // An achromatic colour puts the handle at the start.
  void setColor(const QColor& color);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage m_grooveBrushPatternImage;
};

class RemoteCursorPreviewWidget : public QWidget {
  Q_OBJECT

 public:
  explicit RemoteCursorPreviewWidget(QWidget* parent = nullptr);

  void setRemoteCursorStyle(int cursorSizeInDip, int highlightSpotRadiusInDip, const QColor& highlightSpotColor);
  QSize sizeHint() const override;
  QPoint cursorPos() const { return m_cursorPos; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;

 private:
  QImage m_bgImage;
  QImage m_cursorImage;
  QPoint m_cursorPos;
  int m_cursorSizeInDip = 12;
  int m_highlightSpotRadiusInDip = 0;
  QColor m_highlightSpotColor{0, 0, 0, 0};
};

}  // namespace screen_sharing_gui_impl
