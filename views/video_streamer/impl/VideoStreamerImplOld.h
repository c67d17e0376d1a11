#pragma once
// Streams the camera as scalable VP9 through the video stream kit, one TransmitSvcVideoFrameRequest
// per encoded frame, and paces itself by the server's acknowledgements: too many frames in flight
// or server times drifting apart from the send times first drop the upper layers, then halve the
// resolution and bit rate; a calm connection climbs back step by step. GUI thread only.
#include <QList>
#include <QObject>

#include "media/video/VideoStreamEncoderConfig.h"

class CameraListener;
class EncodedVideoFrame;
class ModelEvent;
class NetworkMessage;
class ProfileUpdatedEvent;
class VideoStreamEncoder;
class ViewContext;

namespace av_media_kit {
class VideoFrame;
}

namespace video_streamer_impl {

class VideoStreamerImplOld : public QObject {
  Q_OBJECT

 public:
  struct VideoFrameTransitionTimings {
    qint32 requestId = 0;
    // Monotonic milliseconds: only its spacing and its age are read.
    qint64 sendTime = 0;
    qint64 serverTime = 0;
  };

  static constexpr int MaxFramesInFlight = 30;
  static constexpr int StatsWindowSize = 32;
  static constexpr qint64 StaleStatsMillis = 5000;
  static constexpr double CongestionThreshold = 0.1;
  static constexpr double SmoothingWeight = 0.05;
  static constexpr qint64 DecreaseHoldOffMillis = 3000;
  static constexpr qint64 CalmBeforeIncreaseMillis = 10000;
  static constexpr qint64 IncreaseHoldOffMillis = 5000;
  static constexpr unsigned MinBitrate = 128;

  VideoStreamerImplOld(ViewContext* viewContext, QObject* parent);

  static const VideoStreamEncoderConfig& topConfig();

  VideoStreamEncoder* encoder() const { return m_encoder; }
  CameraListener* cameraListener() const { return m_cameraListener; }
  int skippedLayers() const { return m_skippedLayers; }
  qsizetype framesInFlightCount() const { return m_framesInFlight.size(); }
  qsizetype statsWindowSize() const { return m_statsWindow.size(); }
  double delayGrowth() const { return m_delayGrowth; }

 private slots:
  void onCameraFrame(const av_media_kit::VideoFrame& frame);
  void onFrameEncoded(const EncodedVideoFrame& frame);
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onModelEvent(const ModelEvent& event);
  void onNetworkMessage(const NetworkMessage& message);
  void onNetworkStateChanged();
  void initStats();
  void updateStats();
  void resetStats();
  void tryDecreaseQuality();
  void tryIncreaseQuality();

 private:
  // Elapsed time on the monotonic clock, which tests move with the wall clock's manual stand-in.
  class Stopwatch {
   public:
    void restart();
    qint64 elapsed() const;

   private:
    qint64 m_startMillis = 0;
  };

  friend class VideoStreamerImplOldProbe;

  void startVideoStream();
  void stopVideoStream();
  void renewCameraListener();
  void removeCameraListener();
  bool isSomebodyWatching() const;
  // The configuration one step down (factor 0.5) or up (factor 2) from the encoder's current one.
  static VideoStreamEncoderConfig steppedConfig(const VideoStreamEncoderConfig& current, double factor);

  ViewContext* m_viewContext;
  VideoStreamEncoder* m_encoder;
  CameraListener* m_cameraListener = nullptr;
  unsigned m_nextSequenceNumber = 1;
  int m_skippedLayers = 0;
  QList<VideoFrameTransitionTimings> m_framesInFlight;
  QList<VideoFrameTransitionTimings> m_statsWindow;
  Stopwatch m_decreaseStepTimer;
  Stopwatch m_increaseStepTimer;
  Stopwatch m_congestionTimer;
  double m_delayGrowth = 0.0;
};

}  // namespace video_streamer_impl
