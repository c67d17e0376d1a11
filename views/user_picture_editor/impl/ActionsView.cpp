#include "views/user_picture_editor/impl/ActionsView.h"

#include <QBoxLayout>
#include <QDir>
#include <QFileDialog>

#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "views/user_picture_editor/UserPictureEditorNeeds.h"
#include "views/user_picture_editor/impl/CameraDialog.h"
#include "views/user_picture_editor/impl/OutsidePicture.h"
#include "views/user_picture_editor/impl/Texts.h"
#include "views/user_picture_editor/impl/UserPictureDeleteConfirmDialog.h"
#include "views/user_picture_editor/impl/model/AdjustmentsModel.h"
#include "views/user_picture_editor/impl/model/FiltersModel.h"
#include "views/user_picture_editor/impl/model/Model.h"
#include "views/user_picture_editor/impl/model/PictureModel.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/overlay_widget/OverlayWidget.h"

namespace user_picture_editor_impl {

ActionsView::ActionsView(UserPictureEditorNeeds* needs, Model* model, QWidget* parent)
    : QWidget(parent), m_needs(needs), m_model(model) {
  m_fileChooser = [](const QString& caption, const QString& folder, const QString& filter) {
    return QFileDialog::getOpenFileName(nullptr, caption, folder, filter);
  };
  m_openFileButton = new MButton(Glyphs::browseFiles(), this);
  m_cameraButton = new MButton(Glyphs::camera(), this);
  m_resetButton = new MButton(Glyphs::history(), this);
  m_deleteButton = new MButton(Glyphs::trashCan(), this);
  m_saveButton = new MButton(Glyphs::saveFile(), this);
  for (MButton* button : {m_openFileButton, m_cameraButton, m_resetButton, m_deleteButton, m_saveButton}) {
    button->setStyle(MButtonStyleBase::global());
    button->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
  }
  connectControls();
  createLayout();
  updateControlsState();
  m_cameraButton->setEnabled(availableCameraCount() > 0);
  connect(model, &Model::modelEvent, this, &ActionsView::onModelEvent);
  connect(needs, &UserPictureEditorNeeds::canUpdateUserPictureChanged, this, &ActionsView::updateControlsState);
}

int ActionsView::availableCameraCount() { return int(CameraDialog::presentCameras().size()); }

void ActionsView::connectControls() {
  connect(m_openFileButton, &QAbstractButton::clicked, this, &ActionsView::onLoadPictureButtonClicked);
  connect(m_cameraButton, &QAbstractButton::clicked, this, &ActionsView::onLoadPictureButtonClicked);
  connect(m_resetButton, &QAbstractButton::clicked, this, [this] {
    m_model->adjustmentsModel()->reset();
    m_model->filtersModel()->reset();
  });
  connect(m_deleteButton, &QAbstractButton::clicked, this, &ActionsView::onDeletePictureButtonClicked);
  connect(m_saveButton, &QAbstractButton::clicked, this, &ActionsView::onSavePictureButtonClicked);
}

void ActionsView::createLayout() {
  auto* layout = new QHBoxLayout(this);
  layout->setSpacing(DpiInfo(this).dipToLogicalX(8));
  layout->addWidget(m_openFileButton, 0, Qt::AlignLeft);
  layout->addWidget(m_cameraButton, 0, Qt::AlignLeft);
  layout->addStretch();
  layout->addWidget(m_resetButton, 0, Qt::AlignRight);
  layout->addWidget(m_deleteButton, 0, Qt::AlignRight);
  layout->addWidget(m_saveButton, 0, Qt::AlignRight);
}

void ActionsView::updateControlsState() {
  const PictureModel* picture = m_model->pictureModel();
  const bool edited = m_model->adjustmentsModel()->isModified() || m_model->filtersModel()->isModified();
  const bool hasPicture = !picture->scaledPicture().isNull();
  const bool allowed = m_needs->canUpdateUserPicture();
  m_resetButton->setEnabled(edited);
  m_deleteButton->setEnabled(allowed && hasPicture);
  m_saveButton->setEnabled(allowed && hasPicture && (edited || picture->isModified()));
  for (MButton* button : {m_resetButton, m_deleteButton, m_saveButton}) button->clearFocus();
}

void ActionsView::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::FilterChangedModelEvent) updateControlsState();
}

void ActionsView::onLoadPictureButtonClicked() {
  if (sender() != m_openFileButton) {
    openCameraDialog();
    return;
  }
  const QString path = m_fileChooser(Texts::openImage(), QDir::homePath(),
                                     Texts::imageFiles() + QStringLiteral(" (*.png *.jpg *.jpeg *.bmp)"));
  if (path.isEmpty()) return;
  // A file that cannot be read keeps the user's current work and says why.
  const OutsidePicture picture = OutsidePicture::fromFile(path);
  if (picture.isAccepted())
    m_model->pictureModel()->setPicture(picture.image);
  else
    m_model->rejectOutsidePicture(picture.error);
}

void ActionsView::openCameraDialog() {
  // The cameras may have gone since the bar was built.
  if (availableCameraCount() == 0) {
    m_cameraButton->setEnabled(false);
    return;
  }
  auto* dialog = new CameraDialog(m_model, this);
  dialog->setWindowTitle(Texts::cameraTitle());
  connect(dialog, &CameraDialog::imageShotFromCamera, m_model->pictureModel(), &PictureModel::setPicture,
          Qt::DirectConnection);
  OverlayWidget::showNeatly(dialog, window());
  auto* overlay = qobject_cast<OverlayWidget*>(dialog->parentWidget());
  if (overlay == nullptr) return;
  overlay->setHostedWidgetAlwaysMaximized(false);
  overlay->setCloseOnClickOnDimmedArea(true);
  overlay->setHostedWidgetMargin(DpiInfo(overlay).dipToLogicalX(4));
}

void ActionsView::onDeletePictureButtonClicked() {
  auto* dialog = new UserPictureDeleteConfirmDialog(m_needs, this);
  dialog->popup();
}

void ActionsView::onSavePictureButtonClicked() {
  const PictureModel* picture = m_model->pictureModel();
  m_needs->updateUserPicture(picture->editedPicture().copy(picture->cropArea()));
}

}  // namespace user_picture_editor_impl

#include "views/user_picture_editor/impl/moc_ActionsView.cpp"
