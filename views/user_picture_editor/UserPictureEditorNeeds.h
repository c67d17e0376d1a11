#pragma once
// What the user picture editor needs from its host: the stored picture, a way to store or delete
// it, and whether that is possible now. The host owns the object (and usually makes it a child of
// the editor so that it lives as long as the editor).
#include <QImage>
#include <QObject>

class UserPictureEditorNeeds : public QObject {
  Q_OBJECT

 public:
  using QObject::QObject;
  ~UserPictureEditorNeeds() override = default;

  // A null image when the user has no picture.
  virtual QImage userPicture() const = 0;
  // A null image deletes the stored picture.
  virtual void updateUserPicture(const QImage& picture) = 0;
  virtual bool canUpdateUserPicture() const = 0;

 signals:
  // The stored picture was created, changed or deleted.
  void userPictureUpdated();
  // canUpdateUserPicture() may answer differently now.
  void canUpdateUserPictureChanged();
};
