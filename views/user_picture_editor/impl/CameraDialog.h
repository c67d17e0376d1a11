#pragma once
// Takes the new picture with a camera: the chosen camera's live square, a list of the cameras
// present and a button that hands over the picture as shown and closes the dialog.
#include <QImage>
#include <QWidget>

#include "media/web_cam_kit/CameraInfoList.h"

class MButton;
class MComboBox;

namespace user_picture_editor_impl {

class CameraView;
class Model;

class CameraDialog : public QWidget {
  Q_OBJECT

 public:
  CameraDialog(Model* model, QWidget* parent = nullptr);

  CameraView* cameraView() const { return m_cameraView; }
  MComboBox* cameraComboBox() const { return m_cameraComboBox; }
  MButton* shotButton() const { return m_shotButton; }

  // The cameras connected now, without the pool's stand-in for "whichever camera is there".
  static CameraInfoList presentCameras();

 signals:
  void imageShotFromCamera(const QImage& image);

 private slots:
  void onCameraChanged(int index);
  void onShotButtonClicked();

 private:
  void onFrameImageChanged();

  CameraView* m_cameraView;
  MComboBox* m_cameraComboBox;
  MButton* m_shotButton;
};

}  // namespace user_picture_editor_impl
