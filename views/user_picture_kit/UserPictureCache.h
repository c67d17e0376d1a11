#pragma once
// The plain pictures of users for one profile, at any size, corner radius, device pixel ratio and
// outline colour. An answer comes at once: the finished picture, or the first time a transparent
// image of the right size while the picture is built on the global thread pool;
// userPictureChanged() tells when to ask again, and so do the calls a view of one user registers
// for that user alone. GUI thread only.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QList>
#include <QObject>
#include <QSize>

#include <functional>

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

  // Calls call whenever pictures of the user were built or dropped, until the receiver goes. For
  // the views of one user each, which may be thousands: userPictureChanged() would wake every one
  // of them for each user's change.
  void callOnUserPictureChanged(qint64 userId, QObject* receiver, const std::function<void()>& call);
  // How many of those calls were made since the start, for the tests of its cost.
  qint64 userCallCount() const { return m_userCallCount; }

 signals:
  // Pictures of the user were built or dropped: views showing the user repaint and ask again.
  void userPictureChanged(qint64 userId);

 protected:
  explicit UserPictureCache(QObject* parent) : QObject(parent) {}
  // Emits userPictureChanged() and makes the user's calls.
  void announceUserPictureChanged(qint64 userId);

 private:
  struct UserCall {
    QObject* receiver;
    std::function<void()> call;
  };
  void forgetUserCalls(qint64 userId, QObject* receiver);

  QHash<qint64, QList<UserCall>> m_userCallsByUserId;
  qint64 m_userCallCount = 0;
};
