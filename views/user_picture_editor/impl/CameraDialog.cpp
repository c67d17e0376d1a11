#include "views/user_picture_editor/impl/CameraDialog.h"

#include <QBoxLayout>

#include "media/web_cam_kit/CameraPool.h"
#include "views/user_picture_editor/impl/CameraView.h"
#include "views/user_picture_editor/impl/Texts.h"
#include "views/user_picture_editor/impl/model/Model.h"
#include "views/user_picture_editor/impl/model/Settings.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcombo_box/MComboBox.h"

namespace user_picture_editor_impl {

CameraDialog::CameraDialog(Model* model, QWidget* parent) : QWidget(parent) {
  m_cameraView = new CameraView(model, this);
  m_cameraComboBox = new MComboBox(this);
  m_shotButton = new MButton(Texts::shot(), this);
  // Nothing to hand over until the camera has shown a picture: a shot before that would empty
  // the editor and lose the user's current picture.
  m_shotButton->setEnabled(false);
  setMinimumSize(model->settings()->filterPreviewSize());
  // The row under the square sits on the window's colour, not on the overlay's dimming.
  setAutoFillBackground(true);

  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_cameraView, 0, Qt::AlignCenter);
  auto* row = new QHBoxLayout();
  row->addWidget(m_cameraComboBox, 2);
  row->addWidget(m_shotButton, 1);
  // Extra height goes to the row, so the square stays as the width makes it.
  layout->addLayout(row, 1);

  connect(m_cameraComboBox, &QComboBox::currentIndexChanged, this, &CameraDialog::onCameraChanged);
  connect(m_shotButton, &QAbstractButton::clicked, this, &CameraDialog::onShotButtonClicked);
  connect(m_cameraView, &CameraView::frameImageChanged, this, &CameraDialog::onFrameImageChanged);

  m_cameraComboBox->clear();
  for (const CameraInfo& camera : presentCameras())
    m_cameraComboBox->addItem(camera.cameraDeviceName(), camera.cameraDeviceId());
}

CameraInfoList CameraDialog::presentCameras() {
  CameraInfoList cameras = CameraPool::availableCameras();
  cameras.removeAll(CameraInfo::DefaultCameraInfo);
  return cameras;
}

void CameraDialog::onCameraChanged(int index) {
  if (index < 0) return;
  m_cameraView->setCameraInfo(
      CameraInfo(m_cameraComboBox->itemData(index).toString(), m_cameraComboBox->itemText(index)));
}

void CameraDialog::onFrameImageChanged() { m_shotButton->setEnabled(!m_cameraView->frameImage().isNull()); }

void CameraDialog::onShotButtonClicked() {
  const QImage image = m_cameraView->frameImage();
  if (image.isNull()) return;
  emit imageShotFromCamera(image);
  deleteLater();
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_CameraDialog.cpp"
