#pragma once
// The experimental camera streamer: the camera goes through the media kit's encoder in the codec,
// rate and size of the profile's settings, and each encoded packet is sent as a
// TransmitVideoFrameRequest while somebody watches or the video echo is on. GUI thread, except
// the encoding listener and the encoder, which share a thread of their own.
#include <QObject>

#include <vector>

#include "media/video/AvCodecType.h"
#include "media/video/AvVideoPacket.h"

class CameraListener;
class ConfigUpdatedEvent;
class ModelEvent;
class ProfileUpdatedEvent;
class ViewContext;

namespace av_media_kit {
class VideoEncodeThread;
class VideoFrame;
}  // namespace av_media_kit

namespace video_streamer_impl {

// One camera capture feeding one encoder thread, plus the local preview.
class CameraVideoFrameEncoder : public QObject {
  Q_OBJECT

 public:
  CameraVideoFrameEncoder(ViewContext* viewContext, av_media_kit::CodecType codecType,
                          const av_media_kit::VideoEncoderConfig& settings, QObject* parent);
  ~CameraVideoFrameEncoder() override;

  av_media_kit::CodecType codecType() const { return m_codecType; }
  CameraListener* localListener() const { return m_localListener; }
  CameraListener* encodingListener() const { return m_encodingListener; }
  av_media_kit::VideoEncodeThread* encodeThread() const { return m_encodeThread; }

 signals:
  void videoPacketsEncoded(const std::vector<av_media_kit::VideoPacket>& packets);
  void errorOccured();

 public slots:
  void updateLocalCameraListener();
  void onConfigUpdated(const ConfigUpdatedEvent& event);
  void onCameraVideoFrame(const av_media_kit::VideoFrame& frame);

 private:
  ViewContext* m_viewContext;
  av_media_kit::CodecType m_codecType;
  CameraListener* m_localListener = nullptr;
  CameraListener* m_encodingListener = nullptr;
  av_media_kit::VideoEncodeThread* m_encodeThread = nullptr;
};

class VideoStreamerImpl : public QObject {
  Q_OBJECT

 public:
  VideoStreamerImpl(ViewContext* viewContext, QObject* parent);

  // Null while idle.
  CameraVideoFrameEncoder* encoder() const { return m_encoder; }

 private slots:
  void onVideoPacketsEncoded(const std::vector<av_media_kit::VideoPacket>& packets);
  void onVideoEncoderErrorOccured();
  void onProfileUpdated(const ProfileUpdatedEvent& event);
  void onModelEvent(const ModelEvent& event);

 private:
  friend class VideoStreamerImplProbe;

  void evaluate();
  void renewVideoEncoder();
  void deleteEncoder();

  ViewContext* m_viewContext;
  CameraVideoFrameEncoder* m_encoder = nullptr;
};

}  // namespace video_streamer_impl
