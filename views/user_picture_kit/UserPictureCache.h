#pragma once
// The plain pictures of users for one profile, at any size, corner radius, device pixel ratio and
// outline colour. An answer comes at once: the finished picture, or the first time a transparent
// image of the right size while the picture is built on the global thread pool;
// userPictureChanged() tells when to ask again. GUI thread only.
#include <QColor>
#include <QImage>
#include <QObject>
#include <QSize>

class ViewContext;

class UserPictureCache : public QObject {
  Q_OBJECT

 public:
  // The profile's cache, made as a child of the context on first use.
  static UserPictureCache* instance(ViewContext* viewContext);

  // size in logical pixels; a corner radius of 0 or less gives square corners, one of at least
  // half the shorter side a circle; an invalid outline colour draws no outline.
  virtual QImage userPicture(qint64 userId, const QSize& size, double cornerRadius, double devicePixelRatio,
                             const QColor& outlineColor) = 0;

 signals:
  // Pictures of the user were built or dropped: views showing the user repaint and ask again.
  void userPictureChanged(qint64 userId);

 protected:
  explicit UserPictureCache(QObject* parent) : QObject(parent) {}
};
