#pragma once
// The bar of icon buttons at the bottom of the editor: open a file, take a camera shot, reset the
// edits, delete the stored picture, save the edited picture.
#include <QWidget>

#include <functional>

#include "views/user_picture_editor/impl/model/ModelEvent.h"

class MButton;
class UserPictureEditorNeeds;

namespace user_picture_editor_impl {

class Model;

class ActionsView : public QWidget {
  Q_OBJECT

 public:
  // Asks the user for a file to open: caption, starting folder, filter; an empty path cancels.
  using FileChooser = std::function<QString(const QString&, const QString&, const QString&)>;

  ActionsView(UserPictureEditorNeeds* needs, Model* model, QWidget* parent = nullptr);

  MButton* openFileButton() const { return m_openFileButton; }
  MButton* cameraButton() const { return m_cameraButton; }
  MButton* resetButton() const { return m_resetButton; }
  MButton* deleteButton() const { return m_deleteButton; }
  MButton* saveButton() const { return m_saveButton; }

  // The system's open-file dialog unless replaced.
  void setFileChooser(const FileChooser& chooser) { m_fileChooser = chooser; }

  // The cameras present now.
  static int availableCameraCount();

 private:
  void connectControls();
  void createLayout();
  void updateControlsState();
  void onModelEvent(const ModelEvent& event);
  void onLoadPictureButtonClicked();
  void openCameraDialog();
  void onDeletePictureButtonClicked();
  void onSavePictureButtonClicked();

  UserPictureEditorNeeds* m_needs;
  Model* m_model;
  MButton* m_openFileButton;
  MButton* m_cameraButton;
  MButton* m_resetButton;
  MButton* m_deleteButton;
  MButton* m_saveButton;
  FileChooser m_fileChooser;
};

}  // namespace user_picture_editor_impl
