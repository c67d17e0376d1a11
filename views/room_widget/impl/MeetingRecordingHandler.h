#pragma once
// Joins the profile's meeting recorder to the views of one room: while the room is recorded with
// pictures, the room widget shown last is painted at the recorder's frame rate and handed to it;
// when the recording file is finished, the recorded meeting dialog pops up. One handler per room,
// kept under the recorder so that it outlasts the room's widgets.
#include <QElapsedTimer>
#include <QMap>
#include <QObject>
#include <QPointer>

#include "views/meeting_recorder/MeetingRecorder.h"

class QImage;
class ViewContext;

namespace room_widget_impl {

class MeetingRecordingHandler;
class RoomWidgetImpl;

class HandlerInstancesHolder : public QObject {
  Q_OBJECT

 public:
  explicit HandlerInstancesHolder(QObject* parent);

  bool containsHandlerForRoom(qint64 roomId) const;
  // Null when none.
  MeetingRecordingHandler* getHandlerForRoom(qint64 roomId) const;
  // Takes the handler as a child; replaces an earlier handler of the room in the map.
  void insertHandler(qint64 roomId, MeetingRecordingHandler* handler);

 private:
  QMap<qint64, MeetingRecordingHandler*> m_handlers;
};

class MeetingRecordingHandler : public QObject {
  Q_OBJECT

 public:
  // Called once by every room widget when it is built.
  static void attach(RoomWidgetImpl* roomWidget);

  MeetingRecordingHandler(ViewContext* viewContext, qint64 roomId);
  ~MeetingRecordingHandler() override;

  qint64 roomId() const { return m_roomId; }
  // Null when none, or when it is gone.
  RoomWidgetImpl* roomWidget() const { return m_roomWidget; }
  void attachRoomWidget(RoomWidgetImpl* roomWidget);
  MeetingRecorder* recorder() const;

 public slots:
  void onMeetingRecorderStateChanged(MeetingRecorder::State state);
  void onMeetingRecordingFinished(qint64 roomId, const QString& recordedFilePathName);
  void onRoomFrameCaptured(const QImage& image);

 private:
  void createGrabber();
  void deleteGrabber();

  ViewContext* m_viewContext;
  qint64 m_roomId;
  QPointer<RoomWidgetImpl> m_roomWidget;
  QElapsedTimer m_elapsedTimer;
};

}  // namespace room_widget_impl
