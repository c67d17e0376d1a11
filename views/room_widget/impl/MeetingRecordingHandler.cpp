/*
 * Feeds pictures of a room's view to the meeting recorder while that room is being recorded, and
 * opens a dialog when the file is finished. There is one handler per room, kept by a holder that
 * is a child of the recorder, so handlers outlast the room widgets that attach to them. Recorder
 * state changes create and delete a grabber on the attached widget, whose images go to the
 * recorder stamped with the handler's elapsed time.
 */
#include "views/room_widget/impl/MeetingRecordingHandler.h"

#include <QImage>

#include <algorithm>

#include "views/room_widget/impl/RoomWidgetImpl.h"
#include "views/room_widget/impl/WidgetContentGrabber.h"
#include "views/room_widget/impl/recorded_meeting_dialog/RecordedMeetingDialog.h"

namespace room_widget_impl {

HandlerInstancesHolder::HandlerInstancesHolder(QObject* parent) : QObject(parent) {}

bool HandlerInstancesHolder::containsHandlerForRoom(qint64 roomId) const { return m_handlers.contains(roomId); }

MeetingRecordingHandler* HandlerInstancesHolder::getHandlerForRoom(qint64 roomId) const {
  return m_handlers.value(roomId, nullptr);
}

void HandlerInstancesHolder::insertHandler(qint64 roomId, MeetingRecordingHandler* handler) {
  // The holder takes ownership. Inserting a second handler for a room would replace the map entry
  // without deleting the first, so attach looks for one beforehand.
  handler->setParent(this);
  m_handlers.insert(roomId, handler);
}

void MeetingRecordingHandler::attach(RoomWidgetImpl* roomWidget) {
  MeetingRecorder* recorder = MeetingRecorder::instance(roomWidget->viewContext());
  auto* holder = recorder->findChild<HandlerInstancesHolder*>(QString(), Qt::FindDirectChildrenOnly);
  // Made on first use and found again as the recorder's direct child, which saves a global table.
  if (!holder) holder = new HandlerInstancesHolder(recorder);
  MeetingRecordingHandler* handler = holder->getHandlerForRoom(roomWidget->roomId());
  if (!handler) {
    handler = new MeetingRecordingHandler(roomWidget->viewContext(), roomWidget->roomId());
    holder->insertHandler(roomWidget->roomId(), handler);
  }
  handler->attachRoomWidget(roomWidget);
}

MeetingRecordingHandler::MeetingRecordingHandler(ViewContext* viewContext, qint64 roomId)
    : m_viewContext(viewContext), m_roomId(roomId) {
  MeetingRecorder* meetingRecorder = recorder();
  connect(meetingRecorder, &MeetingRecorder::stateChanged, this, &MeetingRecordingHandler::onMeetingRecorderStateChanged);
  connect(meetingRecorder, &MeetingRecorder::recordingToFileFinished, this,
          &MeetingRecordingHandler::onMeetingRecordingFinished);
}

MeetingRecordingHandler::~MeetingRecordingHandler() { deleteGrabber(); }

MeetingRecorder* MeetingRecordingHandler::recorder() const { return MeetingRecorder::instance(m_viewContext); }

void MeetingRecordingHandler::attachRoomWidget(RoomWidgetImpl* roomWidget) {
  // Attaching the same widget again must not interrupt a running grabber.
  if (m_roomWidget == roomWidget) return;
  // The widget left behind would otherwise keep feeding the recorder a second picture stream.
  deleteGrabber();
  m_roomWidget = roomWidget;
  const MeetingRecorder* meetingRecorder = recorder();
  if (meetingRecorder->state() == MeetingRecorder::Recording && meetingRecorder->recordingRoomId() == m_roomId) {
    // A recording that began before this handler existed gets its frame times from now on.
    if (!m_elapsedTimer.isValid()) m_elapsedTimer.start();
    createGrabber();
  }
}

void MeetingRecordingHandler::onMeetingRecorderStateChanged(MeetingRecorder::State state) {
  // The recorder serves all rooms, so each handler hears of every change and picks out its own
  // room's.
  if (recorder()->recordingRoomId() != m_roomId) return;
  if (state == MeetingRecorder::Recording) {
    createGrabber();
    m_elapsedTimer.restart();
  } else {
    deleteGrabber();
  }
}

void MeetingRecordingHandler::onMeetingRecordingFinished(qint64 roomId, const QString& recordedFilePathName) {
  if (roomId != m_roomId) return;
  deleteGrabber();
  RecordedMeetingDialog::popup(roomId, recordedFilePathName, m_viewContext);
}

void MeetingRecordingHandler::onRoomFrameCaptured(const QImage& image) {
  recorder()->addNextVideoFrame(image, m_elapsedTimer.isValid() ? m_elapsedTimer.elapsed() : 0);
}

void MeetingRecordingHandler::createGrabber() {
  // The grabber is looked up among the widget's direct children instead of being kept in a field,
  // which also prevents a second one when several paths ask for it.
  if (!m_roomWidget || m_roomWidget->findChild<WidgetContentGrabber*>(QString(), Qt::FindDirectChildrenOnly)) return;
  const MeetingRecorder::VideoStreamConfig config = recorder()->getVideoStreamConfig();
  if (!config.enabled) return;
  // The interval is a whole division: a rate of 25 gives 40, 30 gives 33. A rate of 0 is raised to
  // 1, which avoids dividing by zero and gives 1000.
  auto* grabber = new WidgetContentGrabber(m_roomWidget, 1000 / std::max(config.frameRate, 1), m_roomWidget);
  connect(grabber, &WidgetContentGrabber::widgetContentGrabbed, this, &MeetingRecordingHandler::onRoomFrameCaptured);
}

void MeetingRecordingHandler::deleteGrabber() {
  if (!m_roomWidget) return;
  // Deleted at once, so that a createGrabber right after it does not find the old one and stop.
  // Without a grabber, findChild gives null and delete does nothing, so repeated calls are fine.
  delete m_roomWidget->findChild<WidgetContentGrabber*>(QString(), Qt::FindDirectChildrenOnly);
}

}  // namespace room_widget_impl

#include "views/room_widget/impl/moc_MeetingRecordingHandler.cpp"
