/*
 * Shows one publisher's shared screen in a scroll area and sends the viewer's input back. Frames
 * from the network go through a key frame gate into the decoder, and decoded pictures go on to the
 * viewport widget. Two timers watch the stream: one gives up when the publisher falls silent, the
 * other repeats an unanswered key frame request. The remote control state from the model decides
 * the sizing: fitted to the pane and zoomable, or full size while the viewer controls the screen.
 */
#include "views/screen_sharer/impl/RemoteScreenPaneImpl.h"

#include <QGestureEvent>
#include <QKeyEvent>
#include <QPinchGesture>
#include <QScrollBar>
#include <QScroller>
#include <QWheelEvent>

#include "core/time/GreenTimer.h"
#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/VideoStreamDecoder.h"
#include "model/CRoom.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "model/RoomRemoteControlSummary.h"
#include "network/Network.h"
#include "protocol/KeyFrameForScreenSharingRequiredRequest.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/RemoteUserInputEvent.h"
#include "protocol/ScreenSharingFinishedEvent.h"
#include "protocol/ScreenVideoFrameEvent.h"
#include "view_util/ViewContext.h"
#include "views/screen_capture/ScreenCaptureFrame.h"
#include "views/screen_sharer/impl/ScreenSharingUtil.h"
#include "views/screen_sharing_gui/SharedScreenViewport.h"

RemoteScreenPane* RemoteScreenPane::createImpl(qint64 roomId, qint64 screenPublisherUserId, ViewContext* viewContext,
                                               QWidget* parent) {
  return new screen_sharer_impl::RemoteScreenPaneImpl(roomId, screenPublisherUserId, viewContext, parent);
}

namespace screen_sharer_impl {

// ownUserId() is called while the members are still being initialised and reads m_viewContext, so
// that field must stay declared before m_sharedScreenViewport.
RemoteScreenPaneImpl::RemoteScreenPaneImpl(qint64 roomId, qint64 screenPublisherUserId, ViewContext* viewContext,
                                           QWidget* parent)
    : RemoteScreenPane(parent),
      m_roomId(roomId),
      m_screenPublisherUserId(screenPublisherUserId),
      m_viewContext(viewContext),
      m_videoStreamDecoder(VideoStreamDecoder::createImpl(this)),
      m_sharedScreenViewport(SharedScreenViewport::createImpl(ownUserId(), this)),
      m_remoteScreenTimer(new GreenTimer(this)),
      m_keyFrameRequestTimer(new GreenTimer(this)) {
  setWidget(m_sharedScreenViewport);
  setWidgetResizable(false);
  setBackgroundRole(QPalette::Dark);
  setAlignment(Qt::AlignCenter);
  m_sharedScreenViewport->setFocusPolicy(Qt::ClickFocus);
  updateRemoteControlEnabledFromModel();

  m_remoteScreenTimer->setInterval(RemoteScreenTimeoutMs);
  m_remoteScreenTimer->setSingleShot(true);
  // Runs from the start, so a pane that gets no frame at all also times out.
  m_remoteScreenTimer->start();
  m_keyFrameRequestTimer->setInterval(KeyFrameRequestRepeatMs);
  // Repeats until a key frame arrives, but is started only by requestKeyFrame().
  m_keyFrameRequestTimer->setSingleShot(false);

  Network* network = m_viewContext->network();
  connect(m_viewContext->model(), &Model::modelEvent, this, &RemoteScreenPaneImpl::onModelEvent);
  // Fires for logout as well as login. On logout the request is not sent, but the state is reset,
  // so the next login asks afresh.
  connect(network, &Network::loginStatusChanged, this, &RemoteScreenPaneImpl::forceRequestKeyFrame);
  connect(network, &Network::networkMessage, this, &RemoteScreenPaneImpl::onNetworkMessage);
  connect(m_remoteScreenTimer, &GreenTimer::timeout, this, &RemoteScreenPaneImpl::onRemoteScreenTimeout);
  connect(m_keyFrameRequestTimer, &GreenTimer::timeout, this, &RemoteScreenPaneImpl::forceRequestKeyFrame);
  connect(m_videoStreamDecoder, &VideoStreamDecoder::frameDecoded, this, &RemoteScreenPaneImpl::onVideoFrameReady);
  // Connected to the unforced request, so a burst of decoding errors sends one request and not one
  // for each error.
  connect(m_videoStreamDecoder, &VideoStreamDecoder::decodingError, this, &RemoteScreenPaneImpl::requestKeyFrame);
  connect(m_sharedScreenViewport, &SharedScreenViewport::viewerInputEvent, this,
          &RemoteScreenPaneImpl::onViewerInputEvent);
  m_videoStreamDecoder->start();
}

RemoteScreenPaneImpl::~RemoteScreenPaneImpl() = default;

qint64 RemoteScreenPaneImpl::ownUserId() const { return m_viewContext->model()->myUserId(); }

void RemoteScreenPaneImpl::onNetworkMessage(const NetworkMessage& message) {
  switch (message.type().value()) {
    case NetworkMessageType::ScreenVideoFrameEvent:
      handle(static_cast<const ScreenVideoFrameEvent&>(message));
      break;
    case NetworkMessageType::ScreenSharingFinishedEvent: {
      // Only the decoder stops here. The pane stays until m_remoteScreenTimer runs out, and that
      // is when the host is told.
      const auto& event = static_cast<const ScreenSharingFinishedEvent&>(message);
      if (event.roomId() == m_roomId && event.screenPublisherUserId() == m_screenPublisherUserId)
        m_videoStreamDecoder->stop();
      break;
    }
    default:
      break;
  }
}

void RemoteScreenPaneImpl::handle(const ScreenVideoFrameEvent& event) {
  if (event.roomId() != m_roomId || event.screenPublisherUserId() != m_screenPublisherUserId) return;
  // Any frame of the publisher shows that the sharing goes on, even one that cannot be read.
  m_remoteScreenTimer->start();
  const EncodedVideoFrame frame = ScreenSharingUtil::deserializeEncodedScreenVideoFrame(event.screenVideoFrameData());
  if (!frame.isValid()) return;
  // A frame that is not a key frame builds on earlier ones, so such frames are dropped until a key
  // frame gives the decoder a fresh start. This holds for a new pane, after a request sent for a
  // decoding error and after a change of login.
  if (m_isWaitingForKeyFrame) {
    if (!frame.isKeyFrame()) {
      requestKeyFrame();
      return;
    }
    m_isWaitingForKeyFrame = false;
    m_isKeyFrameRequestSent = false;
    m_keyFrameRequestTimer->stop();
    qDebug() << "Key frame received in room:" << m_roomId << "from user:" << m_screenPublisherUserId;
  }
  m_videoStreamDecoder->enqueueEncodedData(frame);
}

// Does nothing while a request is unanswered: if ten dependent frames arrive in a row, the first
// sends the request and the other nine are just dropped. When logged out it leaves the flags
// alone, so a later frame or the login can try again.
void RemoteScreenPaneImpl::requestKeyFrame() {
  Network* network = m_viewContext->network();
  if (m_isKeyFrameRequestSent || !network->isLoggedIn()) return;
  network->sendToServer(
      KeyFrameForScreenSharingRequiredRequest(Request::nextRequestId(), m_roomId, m_screenPublisherUserId));
  qDebug() << "Key frame request sent in room:" << m_roomId << "to user:" << m_screenPublisherUserId;
  m_isKeyFrameRequestSent = true;
  // After a decoding error this closes the gate in handle(), so frames that depend on the broken
  // one no longer reach the decoder.
  m_isWaitingForKeyFrame = true;
  m_keyFrameRequestTimer->start();
}

void RemoteScreenPaneImpl::forceRequestKeyFrame() {
  qDebug() << "Forcing key frame request in room:" << m_roomId << "to user:" << m_screenPublisherUserId;
  // Must be cleared first, or requestKeyFrame() would take the old request as still pending and
  // return. The timer starts again only if a request is really sent.
  m_isKeyFrameRequestSent = false;
  m_isWaitingForKeyFrame = true;
  m_keyFrameRequestTimer->stop();
  requestKeyFrame();
}

void RemoteScreenPaneImpl::onVideoFrameReady(const VideoFrame& frame) {
  if (!frame.isValid()) return;
  const ScreenCaptureFrame captured = ScreenSharingUtil::fromVideoFrame(frame);
  if (!captured.image.isNull()) m_sharedScreenViewport->onScreenCaptureFrameReady(captured);
}

void RemoteScreenPaneImpl::onRemoteScreenTimeout() {
  m_videoStreamDecoder->stop();
  // Must stay the last statement, since a receiver may delete the pane in response.
  emit timeout(this);
}

void RemoteScreenPaneImpl::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::RoomRemoteControlSummaryChanged) return;
  if (static_cast<const RoomRemoteControlSummaryChangedModelEvent&>(event).m_roomId != m_roomId) return;
  updateRemoteControlEnabledFromModel();
}

// Called from the constructor and on each change of this room's summary. The grant is looked up
// for this publisher and this viewer, so control of another member's screen has no effect here.
void RemoteScreenPaneImpl::updateRemoteControlEnabledFromModel() {
  CRoom* room = m_viewContext->model()->roomPool()->getOrCreateCRoom(m_roomId);
  const bool isEnabled = room->roomRemoteControlSummary()->isRemoteControlEnabled(m_screenPublisherUserId, ownUserId());
  // Pinching zooms only while the picture is fitted; under control it is shown at full size.
  if (isEnabled)
    viewport()->ungrabGesture(Qt::PinchGesture);
  else
    viewport()->grabGesture(Qt::PinchGesture);
  // Must come before adjustWidgetSize(), which reads this state to choose between full and fitted
  // size.
  m_sharedScreenViewport->setRemoteControlEnabled(isEnabled);
  adjustWidgetSize();
}

void RemoteScreenPaneImpl::onViewerInputEvent(const RemoteViewerInputEvent& event) {
  const qint64 myUserId = ownUserId();
  // Somebody who watches their own shared screen must not send input back to themselves.
  if (myUserId == m_screenPublisherUserId) return;
  m_viewContext->network()->sendToServer(
      RemoteUserInputEvent(m_roomId, myUserId, m_screenPublisherUserId, event.toByteArray()));
}

// Under remote control the widget takes its full size and m_zoom is ignored but kept. Otherwise a
// picture larger than the pane is shrunk to fit and then zoomed: 1920x1080 in a pane of 800x600
// fits as 800x450, and zoom 1.5 makes it 1200x675. A smaller picture is not enlarged to fit.
void RemoteScreenPaneImpl::adjustWidgetSize() {
  QSize size = m_sharedScreenViewport->sizeHint();
  if (m_sharedScreenViewport->isRemoteControlEnabled()) {
    m_sharedScreenViewport->resize(size);
    return;
  }
  // The room without scroll bars: the fitted size must not change when they come and go.
  const QSize visible = maximumViewportSize();
  if (size.width() > visible.width() || size.height() > visible.height())
    size = size.scaled(visible, Qt::KeepAspectRatio);
  m_sharedScreenViewport->resize(qMax(SmallestWidgetSize, qRound(size.width() * m_zoom)),
                                 qMax(SmallestWidgetSize, qRound(size.height() * m_zoom)));
}

// Direction 0 returns to the fitted size; a positive or negative one moves by ZoomStep and stops
// at the limits, so 2.98 goes up to 3.0 and not 3.03.
void RemoteScreenPaneImpl::nextZoom(int direction) {
  if (direction == 0)
    m_zoom = LowestZoom;
  else if (direction > 0)
    m_zoom = qMin(m_zoom + ZoomStep, HighestZoom);
  else
    m_zoom = qMax(m_zoom - ZoomStep, LowestZoom);
  adjustWidgetSize();
}

bool RemoteScreenPaneImpl::viewportEvent(QEvent* event) {
  switch (event->type()) {
    case QEvent::Resize:
    case QEvent::LayoutRequest:
      // The fitted size depends on the pane's size and on the picture's size hint, so both kinds
      // of event recompute it before the base class handles them.
      adjustWidgetSize();
      break;
    case QEvent::Gesture:
      gestureEvent(static_cast<QGestureEvent*>(event));
      return true;
    default:
      break;
  }
  return RemoteScreenPane::viewportEvent(event);
}

void RemoteScreenPaneImpl::keyPressEvent(QKeyEvent* event) {
  if (event->modifiers() & Qt::ControlModifier) {
    const QString text = event->text();
    const int direction = text == QLatin1String("+") ? 1 : text == QLatin1String("-") ? -1 : 0;
    // Direction 0 stands both for "0" and for text that means nothing here, so "0" is tested by
    // itself; other text goes to the base class.
    if (direction != 0 || text == QLatin1String("0")) {
      nextZoom(direction);
      return;
    }
  }
  RemoteScreenPane::keyPressEvent(event);
}

void RemoteScreenPaneImpl::wheelEvent(QWheelEvent* event) {
  if (!(event->modifiers() & Qt::ControlModifier)) {
    RemoteScreenPane::wheelEvent(event);
    return;
  }
  event->accept();
  const int delta = event->angleDelta().y();
  // A purely sideways wheel move has a delta of 0, which nextZoom() would take as a reset.
  if (delta != 0) nextZoom(delta > 0 ? 1 : -1);
}

void RemoteScreenPaneImpl::gestureEvent(QGestureEvent* event) {
  // Ignored gestures can travel on to the parent widgets; only the pinch is accepted again below.
  for (QGesture* gesture : event->gestures()) event->ignore(gesture);
  auto* pinch = static_cast<QPinchGesture*>(event->gesture(Qt::PinchGesture));
  if (!pinch) return;
  // A scroller still in motion would work against the scroll positions set below. The check comes
  // first because QScroller::scroller() creates a scroller where there is none.
  if (QScroller::hasScroller(viewport())) QScroller::scroller(viewport())->stop();
  pinch->setGestureCancelPolicy(QGesture::CancelAllInContext);
  event->accept(pinch);
  const double oldZoom = m_zoom;
  // The change is added, not multiplied: a scale factor of 1.1 takes zoom 2.0 to 2.1. At a limit
  // the bounded value equals the old one and the function returns below.
  const double newZoom = qBound(LowestZoom, oldZoom + pinch->scaleFactor() - 1.0, HighestZoom);
  if (qFuzzyCompare(newZoom, oldZoom)) return;
  m_zoom = newZoom;
  // Keep the picture's point under the pinch where it is.
  const QPoint before = m_sharedScreenViewport->pos();
  adjustWidgetSize();
  const double ratio = newZoom / oldZoom;
  const QPoint centre = viewport()->mapFromGlobal(pinch->centerPoint()).toPoint();
  // The scroll value is the scaled offset of the point inside the picture less its place in the
  // pane. With the pinch at 300, the picture at -100 and ratio 1.5, the offset 400 becomes 600 and
  // the bar goes to 300, so the point stays at 300. The old position has to be taken before the
  // resize, which can move the widget.
  horizontalScrollBar()->setValue(qRound((centre.x() - before.x()) * ratio) - centre.x());
  verticalScrollBar()->setValue(qRound((centre.y() - before.y()) * ratio) - centre.y());
}

}  // namespace screen_sharer_impl

#include "views/screen_sharer/moc_RemoteScreenPane.cpp"
#include "views/screen_sharer/impl/moc_RemoteScreenPaneImpl.cpp"
