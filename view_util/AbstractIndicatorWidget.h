#pragma once
// A widget that shows an indicator image centred in itself. The image is made at the next paint
// after construction, a resize or refresh(); subclasses make it at the widget's current size and
// device pixel ratio.
#include <QImage>
#include <QWidget>

class AbstractIndicatorWidget : public QWidget {
 public:
  explicit AbstractIndicatorWidget(QWidget* parent = nullptr);

  // Change signals of what the image shows connect here.
  void refresh();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

  // A null image shows nothing.
  virtual QImage drawImage() = 0;

 private:
  QImage m_cachedImage;
  bool m_isDirty = true;
};
