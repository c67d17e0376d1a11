#pragma once
// Shows the newest picture of a preview, scaled once per picture to fit a fixed-size view.
#include <QImage>
#include <QWidget>

namespace screen_capture_impl {

class FrameView : public QWidget {
  Q_OBJECT

 public:
  explicit FrameView(QWidget* parent = nullptr);
  ~FrameView() override;

  void setFrameImage(const QImage& image);
  const QImage& frameImage() const { return m_frameImage; }
  // The copy made for the view at the last paint; null until painted after a new picture.
  const QImage& scaledFrameImage() const { return m_scaledFrameImage; }

  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage scaledToView() const;

  QImage m_frameImage;
  QImage m_scaledFrameImage;
};

}  // namespace screen_capture_impl
