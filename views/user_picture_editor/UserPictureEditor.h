#pragma once
// The user picture editor: the user makes a new picture from the stored one, a file, the
// clipboard or a drop, pans, zooms and rotates it under a square crop area, adjusts its colours,
// picks a filter, and saves the cropped result or deletes the stored picture through the host's
// UserPictureEditorNeeds.
#include <QWidget>

class QImage;
class UserPictureEditorNeeds;

class UserPictureEditor : public QWidget {
 public:
  // The caller (or the parent) owns the editor; `needs` must outlive it.
  static UserPictureEditor* createInstance(UserPictureEditorNeeds* needs, QWidget* parent = nullptr);

  // Starts over with this picture: adjustments, filter and crop position go back to their
  // defaults. A null picture empties the editor.
  virtual void setUserPicture(const QImage& picture) = 0;

 protected:
  using QWidget::QWidget;
};
