#pragma once
// A square live picture of one camera, or the camera-unavailable picture until a frame arrives.
#include <QImage>
#include <QWidget>

#include "media/video/AvVideoFrame.h"
#include "media/web_cam_kit/CameraInfo.h"

class CameraListener;

namespace user_picture_editor_impl {

class Model;

class CameraView : public QWidget {
  Q_OBJECT

 public:
  CameraView(Model* model, QWidget* parent = nullptr);

  // The same camera again keeps the running stream; another one restarts it.
  void setCameraInfo(const CameraInfo& camera);
  const CameraInfo& cameraInfo() const { return m_cameraInfo; }
  CameraListener* cameraListener() const { return m_cameraListener; }
  // The latest frame at the view's height; null until the first frame.
  const QImage& frameImage() const { return m_frameImage; }
  const QImage& stubImage() const { return m_stubImage; }

  QSize sizeHint() const override;
  bool hasHeightForWidth() const override { return true; }
  int heightForWidth(int width) const override { return width; }

 signals:
  void frameImageChanged();

 public slots:
  void setImageFromCamera(const av_media_kit::VideoFrame& frame);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void recreateCameraListener();
  void rebuildStubImage();

  Model* m_model;
  CameraListener* m_cameraListener = nullptr;
  CameraInfo m_cameraInfo;
  QImage m_stubImage;
  QImage m_frameImage;
};

}  // namespace user_picture_editor_impl
