#pragma once
// The running screen sharing of a room: toggling makes a sharer or deletes the one that runs, and
// every start and end is announced, also when the sharer ends by itself. While no screen sharing
// is registered, toggling does nothing.
#include <QObject>
#include <QPointer>

class ViewContext;

namespace room_widget_impl {

class ScreenSharerHolder : public QObject {
  Q_OBJECT

 public:
  ScreenSharerHolder(qint64 roomId, ViewContext* viewContext, QObject* parent);
  ~ScreenSharerHolder() override;

  // Null while the room is not being shared.
  QObject* screenSharer() const { return m_screenSharer; }
  void toggleScreenSharing();

 signals:
  void screenSharingToggled(bool isScreenSharerExists);

 private:
  void onScreenSharerDestroyed();

  qint64 m_roomId;
  ViewContext* m_viewContext;
  QPointer<QObject> m_screenSharer;
};

}  // namespace room_widget_impl
