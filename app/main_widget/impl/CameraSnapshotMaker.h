#pragma once
#include <QObject>

class CameraListener;
class ProfileUpdatedEvent;
class ViewContext;

namespace av_media_kit {
class VideoFrame;
}

namespace main_widget_impl {

// While periodic camera shots are on, sends the server a small square JPEG of the camera at the
// chosen interval, which other clients show as the user's picture. While they are off, every change
// of the profile tells the server that there is no shot (an empty snapshot), so other clients drop
// an old one.
class CameraSnapshotMaker : public QObject {
  Q_OBJECT

 public:
  CameraSnapshotMaker(ViewContext* viewContext, QObject* parent);

  // The listener that brings the camera's pictures, or null while the shots are off.
  CameraListener* cameraListener() const { return m_cameraListener; }

 public slots:
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onVideoFrameReady(const av_media_kit::VideoFrame& frame);

 private:
  void renewCameraListener();

  ViewContext* m_viewContext;
  CameraListener* m_cameraListener = nullptr;
};

}  // namespace main_widget_impl
