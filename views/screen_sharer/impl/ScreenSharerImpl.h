#pragma once
// The sharing user's side of screen sharing in one room (see ScreenSharer.h).
#include <QList>
#include <QPointer>
#include <QRect>

#include "views/screen_capture/ScreenCaptureFrameProducer.h"
#include "views/screen_sharer/ScreenSharer.h"

class EncodedVideoFrame;
class NetworkMessage;
class ScreenSharingControl;
class VideoStreamEncoder;
class VideoStreamEncoderConfig;
class QWidget;

namespace screen_sharer_impl {

class ScreenSharerKeyFrameRequester;
class ScreenSharingControlNeedsImpl;

class ScreenSharerImpl : public ScreenSharer {
  Q_OBJECT

 public:
  // More pending frame requests than this drop captured pictures.
  static constexpr int MaxPendingFrameRequests = 5;

  ScreenSharerImpl(qint64 roomId, ViewContext* viewContext, QObject* parent);
  ~ScreenSharerImpl() override;

  qint64 roomId() const { return m_roomId; }
  ScreenSharingControl* screenSharingControl() const { return m_screenSharingControl; }
  ScreenSharingControlNeedsImpl* screenSharingControlNeeds() const { return m_screenSharingControlNeeds; }
  ScreenCaptureFrameProducer* screenCaptureFrameProducer() const { return m_screenCaptureFrameProducer; }
  VideoStreamEncoder* videoStreamEncoder() const { return m_videoStreamEncoder; }
  ScreenSharerKeyFrameRequester* keyFrameRequester() const { return m_keyFrameRequester; }
  const QList<int>& pendingFrameRequestIds() const { return m_pendingFrameRequestIds; }

  // The control window's geometry for a stored one: the stored rectangle within the desktop, or
  // 800 x 600 units centred on the main window.
  QRect adjustedScreenSharingControlGeo(const QRect& geometry) const;
  // At the control's current picture quality.
  int bitrateForSizeInPixels(const QSize& size) const;
  VideoStreamEncoderConfig screenEncoderConfig(const QSize& size) const;

 private slots:
  void configure();
  void updateRoomName();
  void onScreenSharingEnabledChanged(bool isEnabled);
  void onScreenCaptureParamsChanged();
  void onScreenCaptureFrameReady(const ScreenCaptureFrame& frame);
  void onEncodedVideoFrameReady(const EncodedVideoFrame& frame);
  void onIncomingMessage(const NetworkMessage& message);
  void onLoginStatusChanged(bool isLoggedIn);
  void onScreenSharingControlDraggingOrResizingStateChanged(bool isDraggingOrResizing);
  void onScreenCaptureFrameProducerStateChanged(ScreenCaptureFrameProducer::State state);
  void onScreenCaptureStoppedByDesktop(ScreenCaptureFrameProducer::DesktopStop reason);
  void onScreenSharePermissionChanged();
  void onScreenSharingControlDestroyed();
  void onRemoteControlEnabledViewerLeft(qint64 userId);

 private:
  void finishScreenSharing();
  // Stops capturing and encoding without finishing the sharing once more.
  void stopCapturingQuietly();
  // The holder of remote control (if any) lets go of everything at once.
  void withdrawRemoteControlHolder();
  void handleRemoteUserInput(const NetworkMessage& message);
  QWidget* window() const;

  qint64 m_roomId;
  ViewContext* m_viewContext;
  ScreenSharingControlNeedsImpl* m_screenSharingControlNeeds;
  ScreenSharingControl* m_screenSharingControl;
  ScreenCaptureFrameProducer* m_screenCaptureFrameProducer;
  VideoStreamEncoder* m_videoStreamEncoder;
  ScreenSharerKeyFrameRequester* m_keyFrameRequester;
  QList<int> m_pendingFrameRequestIds;
  bool m_isStoppingQuietly = false;
  // Set once the sharer may no longer share: no input reaches the desktop any more.
  bool m_isInputDropped = false;
  // The desktop refused or ended the capture: the user is told once, and the sharer ends.
  bool m_isEndedByDesktop = false;
};

}  // namespace screen_sharer_impl
