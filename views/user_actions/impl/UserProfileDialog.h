#pragma once
// A user's profile: the picture (with an edit overlay and a drop target for a new picture), the
// button to the user's account settings menu, and the profile fields with Save and Revert. The user
// himself and active administrators edit; others who may see the profile read it. Closing with
// unsaved edits asks whether to save them.
#include <QWidget>

#include "view_util/InteractiveAction.h"
#include "widgets/mmenu/MMenu.h"
#include "widgets/mscroll_area/MScrollArea.h"

class MButton;
class UserProfileFieldsForm;
class UserProperties;

namespace user_actions_impl {

class OpenUserProfileAction : public InteractiveAction {
 public:
  OpenUserProfileAction(qint64 userId, ViewContext* viewContext, QObject* parent);

  // Hidden by the permission; enabled only while the user is in the local data.
  void refresh() override;
  void onTriggered() override;

 private:
  qint64 m_userId;
};

class UserProfileFieldsWidget : public QWidget {
  Q_OBJECT

 public:
  UserProfileFieldsWidget(qint64 userId, ViewContext* viewContext, QWidget* parent);

  bool hasUnsavedChanges() const;
  UserProperties toUserProfileFields() const;
  void loadFrom(const UserProperties& properties);
  void setReadOnly(bool readOnly);

  UserProfileFieldsForm* form() const { return m_form; }
  MButton* saveButton() const { return m_saveButton; }
  MButton* revertButton() const { return m_revertButton; }

 public slots:
  void saveChanges();
  void refresh();
  void onUserDataModified();

 private:
  void connectControls();

  qint64 m_userId;
  ViewContext* m_viewContext;
  UserProfileFieldsForm* m_form;
  MButton* m_saveButton;
  MButton* m_revertButton;
};

class UserPictureControlWidget : public QWidget {
  Q_OBJECT

 public:
  UserPictureControlWidget(qint64 userId, ViewContext* viewContext, QWidget* parent);

  bool isPermissonGranted() const;
  MButton* editButton() const { return m_editButton; }
  QSize sizeHint() const override;

 public slots:
  void updateEditButton();
  void onEditButtonClicked();
  void onUserPictureChanged(qint64 userId);

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void dragEnterEvent(QDragEnterEvent* event) override;
  void dropEvent(QDropEvent* event) override;

 private:
  qint64 m_userId;
  ViewContext* m_viewContext;
  MButton* m_editButton;
};

class UnsavedChangesBox : public MMenu {
  Q_OBJECT

 public:
  UnsavedChangesBox(const QString& title, const QString& text, QWidget* parent);

 signals:
  void done(bool save);
};

class UserProfileDialog : public QWidget {
  Q_OBJECT

 public:
  UserProfileDialog(qint64 userId, ViewContext* viewContext);

  static UserProfileDialog* popup(qint64 userId, ViewContext* viewContext);

  UserProfileFieldsWidget* fieldsWidget() const { return m_fieldsWidget; }
  UserPictureControlWidget* pictureControl() const { return m_pictureControl; }
  MButton* accountSettingsButton() const { return m_accountSettingsButton; }
  QSize sizeHint() const override;

 public slots:
  void onUnsavedChangesBoxDone(bool save);

 protected:
  void closeEvent(QCloseEvent* event) override;

 private:
  UserProfileFieldsWidget* m_fieldsWidget;
  UserPictureControlWidget* m_pictureControl;
  MButton* m_accountSettingsButton;
};

class UserProfileWidgetScrollArea : public MScrollArea {
 public:
  explicit UserProfileWidgetScrollArea(QWidget* content);

  QSize minimumSizeHint() const override;

 protected:
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
};

}  // namespace user_actions_impl
