#pragma once
// The latest picture of the user's own camera while it streams, for the views that show it in
// place of the user's picture. The streamer hands over every captured frame; a frame not followed
// by another within 1000 ms expires, and from then on the holder announces a null frame once a
// second, so readers fall back to the ordinary picture when the camera stops. One holder per view
// context; GUI thread only.
#include <QImage>
#include <QObject>

class GreenTimer;
class ViewContext;

class LocalCameraVideoFrameHolder : public QObject {
  Q_OBJECT

 public:
  static constexpr int kExpiryMillis = 1000;

  // The context's holder, made as its child on first use.
  static LocalCameraVideoFrameHolder* instance(ViewContext* viewContext);
  ~LocalCameraVideoFrameHolder() override;

  // Null when no camera picture is current.
  const QImage& videoFrame() const { return m_videoFrame; }
  // Stores the frame and restarts the expiry.
  void setVideoFrame(const QImage& videoFrame);

 signals:
  // The frame was replaced, set or cleared.
  void changed();

 private:
  explicit LocalCameraVideoFrameHolder(QObject* parent);

  QImage m_videoFrame;
  GreenTimer* m_expiryTimer;
};
