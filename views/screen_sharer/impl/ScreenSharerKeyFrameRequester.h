#pragma once
// Forces key frames for the viewers of a shared screen, at most one per period however many
// viewers ask: the first request of a quiet period is served at once, any number of requests
// during a period by one more key frame when it ends.
#include <QObject>

class GreenTimer;
class NetworkMessage;
class ViewContext;

namespace screen_sharer_impl {

class ScreenSharerKeyFrameRequester : public QObject {
  Q_OBJECT

 public:
  static constexpr int KeyFramePeriodMs = 4000;

  // Listens to the view context's network for the room's key-frame events; a null context
  // (tests) only takes requests by hand.
  ScreenSharerKeyFrameRequester(ViewContext* viewContext, qint64 roomId, QObject* parent);

 public slots:
  void requestKeyFrame();
  void onNetworkMessage(const NetworkMessage& message);
  void onRequestTimerTimeout();

 signals:
  void keyFrameRequested();

 private:
  void emitAndOpenPeriod();

  ViewContext* m_viewContext;
  qint64 m_roomId;
  GreenTimer* m_requestTimer;
  bool m_isKeyFrameRequestPending = false;
};

// The encoder's bit rate in kilobits per second for a picture size at a picture quality number:
// the quality's rate at 1280 x 720, scaled by the area, within 300..40000.
int bitrateForSizeInPixels(const QSize& size, int pictureQuality);

}  // namespace screen_sharer_impl
