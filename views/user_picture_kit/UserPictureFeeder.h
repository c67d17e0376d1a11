#pragma once
// The decorated picture of one user for one widget: the stored picture or the camera image, with
// the marks chosen in UserPictureOptions. It follows everything that changes that picture (the
// stored picture, the user, presence, intercom state, camera frames, ping times, the widget's size,
// the options), draws each new state on the global thread pool and announces the result with
// userPictureChanged(). GUI thread only.
#include <QImage>
#include <QObject>

#include "views/user_picture_kit/UserPictureOptions.h"

class QWidget;
class ViewContext;

class UserPictureFeeder : public QObject {
  Q_OBJECT

 public:
  // The widget's contents size and DPI set the picture's size; roomId -1 shows the user outside a
  // room. The parent owns the feeder (widgets pass themselves for both).
  static UserPictureFeeder* createImpl(qint64 userId, qint64 roomId, ViewContext* viewContext, QWidget* widget,
                                       QObject* parent);

  // Different options are drawn on the next turn of the event loop.
  virtual void setUserPictureOptions(const UserPictureOptions& options) = 0;
  virtual UserPictureOptions userPictureOptions() const = 0;
  // Null until the first drawing arrives.
  virtual QImage userPicture() const = 0;

 signals:
  void userPictureChanged();

 protected:
  explicit UserPictureFeeder(QObject* parent) : QObject(parent) {}
};
