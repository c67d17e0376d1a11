/*
 * Declares the viewer's pane for one publisher's screen, which joins a key frame gate, a decoder,
 * a zoomable viewport widget and two timers. Frames enter through onNetworkMessage() and leave as
 * pictures on the viewport, while viewer input goes the other way to the server.
 */
#pragma once
#include "views/screen_sharer/RemoteScreenPane.h"

class GreenTimer;
class ModelEvent;
class QGestureEvent;
class RemoteViewerInputEvent;
class ScreenVideoFrameEvent;
class SharedScreenViewport;
class VideoFrame;
class VideoStreamDecoder;

namespace screen_sharer_impl {

class RemoteScreenPaneImpl : public RemoteScreenPane {
  Q_OBJECT

 public:
  // Counted from the last frame of this publisher in this room, readable or not.
  static constexpr qint64 RemoteScreenTimeoutMs = 15000;
  static constexpr qint64 KeyFrameRequestRepeatMs = 5000;
  static constexpr double ZoomStep = 0.05;
  // The zoom multiplies the fitted size, so 1.0 is the whole picture in view and there is no
  // zooming out beyond it.
  static constexpr double LowestZoom = 1.0;
  static constexpr double HighestZoom = 3.0;
  static constexpr int SmallestWidgetSize = 40;

  RemoteScreenPaneImpl(qint64 roomId, qint64 screenPublisherUserId, ViewContext* viewContext, QWidget* parent);
  ~RemoteScreenPaneImpl() override;

  qint64 screenPublisherUserId() const override { return m_screenPublisherUserId; }
  void onNetworkMessage(const NetworkMessage& message) override;

  SharedScreenViewport* sharedScreenViewport() const { return m_sharedScreenViewport; }
  VideoStreamDecoder* videoStreamDecoder() const { return m_videoStreamDecoder; }
  double zoom() const { return m_zoom; }
  bool isWaitingForKeyFrame() const { return m_isWaitingForKeyFrame; }
  bool isKeyFrameRequestSent() const { return m_isKeyFrameRequestSent; }

  void adjustWidgetSize();
  void nextZoom(int direction);

 protected:
  bool viewportEvent(QEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void wheelEvent(QWheelEvent* event) override;

 private slots:
  void onModelEvent(const ModelEvent& event);
  void onVideoFrameReady(const VideoFrame& frame);
  void onViewerInputEvent(const RemoteViewerInputEvent& event);
  void onRemoteScreenTimeout();
  void requestKeyFrame();
  void forceRequestKeyFrame();

 private:
  void handle(const ScreenVideoFrameEvent& event);
  void gestureEvent(QGestureEvent* event);
  void updateRemoteControlEnabledFromModel();
  qint64 ownUserId() const;

  qint64 m_roomId;
  qint64 m_screenPublisherUserId;
  ViewContext* m_viewContext;
  VideoStreamDecoder* m_videoStreamDecoder;
  SharedScreenViewport* m_sharedScreenViewport;
  GreenTimer* m_remoteScreenTimer;
  GreenTimer* m_keyFrameRequestTimer;
  // Kept while remote control is on, though the size does not depend on it then.
  double m_zoom = LowestZoom;
  // Holds back further requests until a key frame arrives or forceRequestKeyFrame() clears it.
  bool m_isKeyFrameRequestSent = false;
  // Starts true because a new decoder has no earlier picture for dependent frames to build on.
  bool m_isWaitingForKeyFrame = true;
};

}  // namespace screen_sharer_impl
