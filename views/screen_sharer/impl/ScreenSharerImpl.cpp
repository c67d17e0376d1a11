/*
 * Runs one sharing session: the control window says what to capture, the frame producer takes
 * pictures, the encoder packs them and the results go to the server. Answers from the server are
 * counted against frames sent, so capture slows down when the network does. Input from viewers
 * comes back through checks on grant and presence before it reaches the control. A session can end
 * by the switch, the window closing, a lost permission, the desktop or deletion, and these paths
 * share finishScreenSharing() and the producer's Stopped signal, so each must take care to finish
 * only once.
 */
#include "views/screen_sharer/impl/ScreenSharerImpl.h"

#include <QDebug>
#include <QGuiApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QScreen>
#include <QWidget>

#include <memory>

#include "config/Profile.h"
#include "core/internationalization/TrCommon.h"
#include "engine/permission_watchers/PermissionWatcher.h"
#include "engine/permission_watchers/ShareScreenPermissionWatcher.h"
#include "look/DpiInfo.h"
#include "media/screen_remote_control/RemoteViewerInputEvent.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/VideoStreamEncoder.h"
#include "media/video/VideoStreamEncoderConfig.h"
#include "model/Model.h"
#include "model/RoomDisplayNameWatcher.h"
#include "network/Network.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/NotifyScreenSharingFinishedCommand.h"
#include "protocol/RemoteUserInputEvent.h"
#include "protocol/Request.h"
#include "protocol/SendScreenVideoFrameRequest.h"
#include "protocol/SendScreenVideoFrameResponse.h"
#include "view_util/MainWidgetUiConfig.h"
#include "view_util/ViewContext.h"
#include "views/screen_sharer/impl/ScreenSharerKeyFrameRequester.h"
#include "views/screen_sharer/impl/ScreenSharingControlNeedsImpl.h"
#include "views/screen_sharer/impl/ScreenSharingUtil.h"
#include "views/screen_sharer/impl/Texts.h"
#include "views/screen_sharing_gui/ScreenSharingControl.h"
#include "widgets/widget_util/WidgetUtil.h"

ScreenSharer* ScreenSharer::createImpl(qint64 roomId, ViewContext* viewContext, QObject* parent) {
  return new screen_sharer_impl::ScreenSharerImpl(roomId, viewContext, parent);
}

namespace screen_sharer_impl {

namespace {

constexpr double kScreenFrameRate = 20.0;
constexpr int kDefaultControlWidthInDip = 800;
constexpr int kDefaultControlHeightInDip = 600;

}  // namespace

ScreenSharerImpl::ScreenSharerImpl(qint64 roomId, ViewContext* viewContext, QObject* parent)
    : ScreenSharer(parent), m_roomId(roomId), m_viewContext(viewContext) {
  m_screenSharingControlNeeds = new ScreenSharingControlNeedsImpl(roomId, viewContext, this);
  m_keyFrameRequester = new ScreenSharerKeyFrameRequester(viewContext, roomId, this);
  // Has no parent, so it is a window of its own and the destructor must delete it. If the user
  // closes it first, it deletes itself and onScreenSharingControlDestroyed() ends the session.
  m_screenSharingControl = ScreenSharingControl::createImpl(m_screenSharingControlNeeds, nullptr);
  m_screenSharingControl->setAttribute(Qt::WA_DeleteOnClose);
  m_screenCaptureFrameProducer = ScreenCaptureFrameProducer::createImpl(this);
  m_videoStreamEncoder = VideoStreamEncoder::createImpl(this);
  Model* model = viewContext->model();
  auto* permissionWatcher = new ShareScreenPermissionWatcher(roomId, model->myUserId(), model->engine(), this);

  connect(permissionWatcher, &PermissionWatcher::changed, this, &ScreenSharerImpl::onScreenSharePermissionChanged);
  ScreenSharingControl* control = m_screenSharingControl;
  connect(control, &QObject::destroyed, this, &ScreenSharerImpl::onScreenSharingControlDestroyed);
  connect(control, &ScreenSharingControl::screenSharingEnabledChanged, this, &ScreenSharerImpl::onScreenSharingEnabledChanged);
  connect(control, &ScreenSharingControl::controlCaptureRectChanged, this, &ScreenSharerImpl::onScreenCaptureParamsChanged);
  connect(control, &ScreenSharingControl::screenSharingPictureQualityChanged, this,
          &ScreenSharerImpl::onScreenCaptureParamsChanged);
  connect(control, &ScreenSharingControl::draggingOrResizingStateChanged, this,
          &ScreenSharerImpl::onScreenSharingControlDraggingOrResizingStateChanged);
  // The control is wired to itself here: picking a target at once starts capturing it, which then
  // comes back through the other signals.
  connect(control, &ScreenSharingControl::captureTargetSelected, control, &ScreenSharingControl::startCapturingTarget);
  connect(m_screenCaptureFrameProducer, &ScreenCaptureFrameProducer::screenCaptureFrameReady, this,
          &ScreenSharerImpl::onScreenCaptureFrameReady);
  connect(m_screenCaptureFrameProducer, &ScreenCaptureFrameProducer::stateChanged, this,
          &ScreenSharerImpl::onScreenCaptureFrameProducerStateChanged);
  connect(m_screenCaptureFrameProducer, &ScreenCaptureFrameProducer::stoppedByDesktop, this,
          &ScreenSharerImpl::onScreenCaptureStoppedByDesktop);
  connect(m_videoStreamEncoder, &VideoStreamEncoder::frameEncoded, this, &ScreenSharerImpl::onEncodedVideoFrameReady);
  connect(RoomDisplayNameWatcher::instance(roomId, model), &RoomDisplayNameWatcher::changed, this,
          &ScreenSharerImpl::updateRoomName);
  connect(viewContext->network(), &Network::networkMessage, this, &ScreenSharerImpl::onIncomingMessage);
  connect(viewContext->network(), &Network::loginStatusChanged, this, &ScreenSharerImpl::onLoginStatusChanged);
  // Queued, so the encoder is called from the event loop and not from inside the code that asked
  // for the key frame.
  connect(m_keyFrameRequester, &ScreenSharerKeyFrameRequester::keyFrameRequested, m_videoStreamEncoder,
          &VideoStreamEncoder::forceKeyFrame, Qt::QueuedConnection);
  connect(m_screenSharingControlNeeds, &ScreenSharingControlNeedsImpl::remoteControlEnabledViewerLeft, this,
          &ScreenSharerImpl::onRemoteControlEnabledViewerLeft);
  // Comes after the connections, so that signals the control emits for the restored quality and
  // geometry reach their slots.
  configure();
}

ScreenSharerImpl::~ScreenSharerImpl() {
  // Paused (the control being dragged) counts as sharing: the server and the viewers must hear
  // that it ended.
  disconnect(m_screenCaptureFrameProducer, nullptr, this, nullptr);
  if (m_screenCaptureFrameProducer->state() != ScreenCaptureFrameProducer::Stopped) {
    m_screenCaptureFrameProducer->stop();
    // Called by hand because the disconnect above keeps the producer's Stopped from reaching this
    // object; with both, the sharing would be finished twice.
    finishScreenSharing();
  }
  if (ScreenSharingControl* control = m_screenSharingControl) {
    // Cleared and disconnected before the delete, or destroyed would run the closing path from
    // inside the destructor. The control must also go before m_screenSharingControlNeeds, which it
    // was given and which, as a child, lives until the QObject destructor.
    m_screenSharingControl = nullptr;
    disconnect(control, nullptr, this, nullptr);
    delete control;
  }
}

void ScreenSharerImpl::configure() {
  const RoomWidgetPrefs prefs = MainWidgetUiConfig::getFrom(m_viewContext->profile()).roomWidgetPrefs(m_roomId);
  m_screenSharingControl->setScreenSharingPictureQuality(
      ScreenSharingPictureQuality::fromInt(prefs.screenSharingPictureQuality()));
  m_screenSharingControl->setGeometry(adjustedScreenSharingControlGeo(prefs.screenSharingFrameGeometry()));
  updateRoomName();
  WidgetUtil::fitToDesktop(m_screenSharingControl);
}

void ScreenSharerImpl::updateRoomName() {
  // The control can be gone while this object still waits for its deferred deletion, and the
  // room's name can change in that time.
  if (m_screenSharingControl) {
    m_screenSharingControl->setScreenCaptureFrameTitle(m_viewContext->model()->roomDisplayName(m_roomId));
  }
}

// Takes the window of the nearest ancestor that is a widget, then that of the main widget. The
// result can be null, so callers must allow for it.
QWidget* ScreenSharerImpl::window() const {
  for (QObject* ancestor = parent(); ancestor; ancestor = ancestor->parent()) {
    if (ancestor->isWidgetType()) {
      return static_cast<QWidget*>(ancestor)->window();
    }
  }
  QWidget* host = m_viewContext->mainWidget();
  return host ? host->window() : nullptr;
}

// Prefers the saved rectangle, cut to the virtual desktop that spans the screens. With one
// 1920x1080 screen, a saved 800x600 at (1600, 100) comes back as 320x600. If nothing of it is
// visible, as after a monitor is unplugged, the default size is centred on the host window.
QRect ScreenSharerImpl::adjustedScreenSharingControlGeo(const QRect& geometry) const {
  QScreen* primary = QGuiApplication::primaryScreen();
  if (!geometry.isNull() && primary) {
    const QRect visible = geometry.intersected(primary->virtualGeometry());
    if (visible.isValid()) {
      return visible;
    }
  }
  QWidget* hostWindow = window();
  if (!hostWindow) {
    return QRect();
  }
  QScreen* screen = hostWindow->screen() ? hostWindow->screen() : primary;
  const QRect available = screen ? screen->availableGeometry() : QRect();
  const QSize preferred = DpiInfo(hostWindow).dipToLogical(QSize(kDefaultControlWidthInDip, kDefaultControlHeightInDip));
  // The default must not exceed the screen's available area, which leaves out space such as task
  // bars.
  const int width = qMin(preferred.width(), available.width());
  const int height = qMin(preferred.height(), available.height());
  const QRect host = hostWindow->geometry();
  // Centres on the host: for a host at x 100 with width 1000 and a control 800 wide, the left edge
  // is 100 + (1000 - 800) / 2 = 200.
  return QRect(host.left() + (host.width() - width) / 2, host.top() + (host.height() - height) / 2, width, height);
}

int ScreenSharerImpl::bitrateForSizeInPixels(const QSize& size) const {
  const int quality = m_screenSharingControl ? m_screenSharingControl->screenSharingPictureQuality().toInt()
                                             : ScreenSharingPictureQuality().toInt();
  // The qualified name is needed because this member hides the free function of the same name.
  return screen_sharer_impl::bitrateForSizeInPixels(size, quality);
}

// Size is in physical pixels, and the bitrate is derived from it and the chosen quality, so a
// change of either calls for a new config.
VideoStreamEncoderConfig ScreenSharerImpl::screenEncoderConfig(const QSize& size) const {
  return VideoStreamEncoderConfig(VideoCodecType::VP9, size, kScreenFrameRate, unsigned(bitrateForSizeInPixels(size)), -1,
                                  false, true);
}

void ScreenSharerImpl::onScreenSharingEnabledChanged(bool isEnabled) {
  if (isEnabled) {
    if (!m_screenSharingControl) {
      return;
    }
    // The target is set before the start, so the first picture already comes from the right place.
    m_screenCaptureFrameProducer->setScreenCaptureTarget(m_screenSharingControl->captureTarget());
    m_screenCaptureFrameProducer->start();
    m_videoStreamEncoder->start();
    return;
  }
  if (m_screenCaptureFrameProducer->isRunning()) {
    // A running producer is finished here and then stopped quietly; a stop that was heard would
    // finish the sharing a second time.
    finishScreenSharing();
    stopCapturingQuietly();
    return;
  }
  // A paused producer that stops reports it, and that finishes the sharing.
  m_screenCaptureFrameProducer->stop();
  m_videoStreamEncoder->stop();
}

void ScreenSharerImpl::onScreenCaptureParamsChanged() {
  if (!m_screenSharingControl) {
    return;
  }
  Profile* profile = m_viewContext->profile();
  MainWidgetUiConfig config = MainWidgetUiConfig::getFrom(profile);
  const RoomWidgetPrefs old = config.roomWidgetPrefs(m_roomId);
  // A maximized frame keeps the old saved geometry, so the user's normal size is not overwritten
  // by the full screen.
  const QRect geometry = m_screenSharingControl->isScreenCaptureFrameMaximized() ? old.screenSharingFrameGeometry()
                                                                                 : m_screenSharingControl->geometry();
  // The room's preferences are replaced as a whole, so the sidebar values are carried over from
  // the old ones or they would be lost.
  config.setRoomWidgetPrefs(RoomWidgetPrefs(m_roomId, geometry,
                                            qint8(m_screenSharingControl->screenSharingPictureQuality().toInt()),
                                            old.isRoomSidebarVisible(), old.roomSidebarWidthInDip()));
  config.saveTo(profile);

  const ScreenCaptureTarget target = m_screenSharingControl->captureTarget();
  if (target.type() != ScreenCaptureTarget::ScreenSubRect) {
    return;
  }
  const QRect rect = target.screenSubRect();
  // The rectangle is in logical units while the encoder works in pixels: 800x600 at ratio 1.5 is
  // encoded as 1200x900.
  const qreal ratio = m_screenSharingControl->devicePixelRatioF();
  const QSize size(qRound(rect.width() * ratio), qRound(rect.height() * ratio));
  m_videoStreamEncoder->setConfig(screenEncoderConfig(size));
  m_screenCaptureFrameProducer->setScreenCaptureTarget(ScreenCaptureTarget(rect));
}

void ScreenSharerImpl::onScreenCaptureFrameReady(const ScreenCaptureFrame& frame) {
  // Drops the picture before encoding when too many sent frames are unanswered. The test is
  // "greater than", so a picture still passes with exactly MaxPendingFrameRequests waiting and is
  // dropped at one more.
  if (m_pendingFrameRequestIds.size() > MaxPendingFrameRequests) {
    return;
  }
  if (m_screenSharingControl && m_screenSharingControl->captureTarget().type() != ScreenCaptureTarget::ScreenSubRect) {
    // For a whole screen or a window the size is known only from the picture, and a window can
    // change size between pictures, so the config follows each one.
    m_videoStreamEncoder->setConfig(screenEncoderConfig(frame.image.size()));
    // A screen or a window gives the encoder its settings only with the first picture, so it could
    // not start with the sharing.
    if (!m_videoStreamEncoder->isStarted() && m_screenCaptureFrameProducer->isRunning()) {
      m_videoStreamEncoder->start();
    }
  }
  m_videoStreamEncoder->enqueueFrame(ScreenSharingUtil::toVideoFrame(frame));
}

void ScreenSharerImpl::onEncodedVideoFrameReady(const EncodedVideoFrame& frame) {
  // The encoder may still deliver a picture after it was stopped; sending that would put a frame
  // after the notice that the sharing ended.
  if (!m_viewContext->network()->isLoggedIn() || !m_videoStreamEncoder->isStarted()) {
    return;
  }
  const int requestId = Request::nextRequestId();
  m_viewContext->network()->sendToServer(
      SendScreenVideoFrameRequest(requestId, m_roomId, ScreenSharingUtil::serializeEncodedScreenVideoFrame(frame)));
  m_pendingFrameRequestIds.append(requestId);
}

void ScreenSharerImpl::onIncomingMessage(const NetworkMessage& message) {
  if (message.type() == NetworkMessageType::SendScreenVideoFrameResponse) {
    // The answer's outcome is not looked at: any answer frees the place of its frame. An id that
    // is not in the list changes nothing.
    m_pendingFrameRequestIds.removeAll(static_cast<const SendScreenVideoFrameResponse&>(message).requestId());
  } else if (message.type() == NetworkMessageType::RemoteUserInputEvent) {
    handleRemoteUserInput(message);
  }
}

// Here the slave is the user who shares and the master is the viewer who controls. Input that
// fails a check is dropped; only a viewer id that differs from the master is logged.
void ScreenSharerImpl::handleRemoteUserInput(const NetworkMessage& message) {
  const auto& input = static_cast<const RemoteUserInputEvent&>(message);
  const qint64 masterUserId = input.masterUserId();
  // The server's word is not enough: the master must hold a grant, still be in the room, and
  // speak in its own name inside the event as well.
  if (m_isInputDropped || input.roomId() != m_roomId || input.slaveUserId() != m_viewContext->model()->myUserId() ||
      !m_screenSharingControlNeeds->remoteControlEnabledUserIds().contains(masterUserId) ||
      !m_screenSharingControlNeeds->isViewerInRoom(masterUserId)) {
    return;
  }
  const std::unique_ptr<RemoteViewerInputEvent> event(RemoteViewerInputEvent::createFromByteArray(input.eventData()));
  if (!event) {
    return;
  }
  if (event->viewerId() != masterUserId) {
    qWarning() << "Remote input of user" << masterUserId << "names viewer" << event->viewerId() << ": dropped";
    return;
  }
  if (m_screenSharingControl) {
    m_screenSharingControl->remoteViewerInputEvent(*event);
  }
}

void ScreenSharerImpl::onLoginStatusChanged(bool isLoggedIn) {
  if (isLoggedIn) {
    // Viewers may have missed frames while the connection was down and need a key frame to start
    // again.
    m_keyFrameRequester->requestKeyFrame();
  }
  // Cleared on login and logout alike. Answers lost with the connection would otherwise hold their
  // places and could keep onScreenCaptureFrameReady() dropping pictures.
  m_pendingFrameRequestIds.clear();
}

// Capture rests while the frame is being moved. Only a paused producer is started again, so
// dragging the control before sharing was switched on does not start it.
void ScreenSharerImpl::onScreenSharingControlDraggingOrResizingStateChanged(bool isDraggingOrResizing) {
  if (isDraggingOrResizing) {
    m_screenCaptureFrameProducer->pause();
  } else if (m_screenCaptureFrameProducer->isPaused()) {
    m_screenCaptureFrameProducer->start();
  }
}

void ScreenSharerImpl::finishScreenSharing() {
  // Grants go first, so that nobody keeps control of a screen that is no longer shared.
  m_screenSharingControlNeeds->disableRemoteControlForAllUsers();
  m_viewContext->network()->sendToServer(NotifyScreenSharingFinishedCommand(m_roomId));
}

// For callers that finish the sharing themselves. The flag silences only a Stopped that is emitted
// inside stop(), because the rollback restores the old value on return.
void ScreenSharerImpl::stopCapturingQuietly() {
  const QScopedValueRollback<bool> quiet(m_isStoppingQuietly, true);
  m_screenCaptureFrameProducer->stop();
  m_videoStreamEncoder->stop();
}

void ScreenSharerImpl::onScreenCaptureFrameProducerStateChanged(ScreenCaptureFrameProducer::State state) {
  if (state != ScreenCaptureFrameProducer::Stopped || m_isStoppingQuietly) {
    return;
  }
  // Switching the control off can lead back into onScreenSharingEnabledChanged(false). The
  // producer is no longer running then, so that path stops the encoder and leaves the finishing to
  // the call below.
  if (m_screenSharingControl) {
    m_screenSharingControl->setScreenSharingEnabled(false);
  }
  finishScreenSharing();
}

void ScreenSharerImpl::onScreenCaptureStoppedByDesktop(ScreenCaptureFrameProducer::DesktopStop reason) {
  if (m_isEndedByDesktop) {
    return;
  }
  m_isEndedByDesktop = true;
  // Everything ends here rather than at the producer's Stopped, since switching the control off
  // would show its frame once more before it goes. The room sees the sharer go.
  m_isInputDropped = true;
  // A viewer id of -1 means that nobody holds control.
  if (m_screenSharingControl && m_screenSharingControl->remoteControlViewerUserId() != -1) {
    withdrawRemoteControlHolder();
  }
  finishScreenSharing();
  stopCapturingQuietly();
  if (m_screenSharingControl) {
    // Hidden and not closed; the destructor deletes it once the deferred deletion runs.
    m_screenSharingControl->hide();
  }
  // Not a box that waits: this comes from inside a capture tick.
  const QString& text = reason == ScreenCaptureFrameProducer::EndedByDesktop ? texts::screenSharingEndedByDesktop()
                                                                              : texts::screenSharingRefusedByDesktop();
  // The box belongs to the host window and not to this object, so it stays open after the sharer
  // is gone and frees itself when closed.
  auto* box = new QMessageBox(QMessageBox::Information, texts::screenSharing(), text, QMessageBox::Ok, window());
  box->setObjectName(QStringLiteral("screenSharingStoppedByDesktopMessage"));
  box->button(QMessageBox::Ok)->setText(TrCommon::ok());
  box->setAttribute(Qt::WA_DeleteOnClose);
  box->open();
  // Deferred because the producer that is emitting this signal is a child of this object, and
  // deleting it now would pull it away from under its own call.
  deleteLater();
}

void ScreenSharerImpl::withdrawRemoteControlHolder() {
  if (m_screenSharingControl) {
    m_screenSharingControl->setRemoteControlEnabledForViewer(-1);
  }
}

void ScreenSharerImpl::onScreenSharePermissionChanged() {
  // Relies on sender(), so this must run as a slot: called directly it finds no watcher and
  // returns. A change that leaves the permission undenied is ignored, and m_isInputDropped also
  // stops a second run.
  const auto* watcher = qobject_cast<const PermissionWatcher*>(sender());
  if (!watcher || !watcher->permission().isDenied() || m_isInputDropped) {
    return;
  }
  // Control ends at once, not at the deferred deletion: the keys the holder pressed go up now.
  m_isInputDropped = true;
  withdrawRemoteControlHolder();
  if (m_screenCaptureFrameProducer->state() != ScreenCaptureFrameProducer::Stopped) {
    // Stopping reports Stopped, which withdraws the grants and finishes the sharing.
    m_screenCaptureFrameProducer->stop();
    m_videoStreamEncoder->stop();
  } else if (!m_screenSharingControlNeeds->remoteControlEnabledUserIds().isEmpty()) {
    // With the producer already stopped no Stopped signal will follow, so grants given before
    // sharing began are withdrawn directly.
    m_screenSharingControlNeeds->disableRemoteControlForAllUsers();
  }
  deleteLater();
}

void ScreenSharerImpl::onScreenSharingControlDestroyed() {
  // By the time destroyed is emitted only the QObject part of the control is left, so the pointer
  // must be cleared before anything below could use it.
  m_screenSharingControl = nullptr;
  finishScreenSharing();
  stopCapturingQuietly();
  deleteLater();
}

void ScreenSharerImpl::onRemoteControlEnabledViewerLeft(qint64 userId) {
  // A viewer can have a grant without holding control at the moment; only the departure of the
  // actual holder takes control away.
  if (m_screenSharingControl && m_screenSharingControl->remoteControlViewerUserId() == userId) {
    withdrawRemoteControlHolder();
  }
}

}  // namespace screen_sharer_impl

#include "views/screen_sharer/impl/moc_ScreenSharerImpl.cpp"
