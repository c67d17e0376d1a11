#pragma once
#include <QObject>

#include <memory>
#include <vector>

#include "media/video/AvCodecType.h"
#include "media/video/AvVideoCodec.h"
#include "media/video/AvVideoFrame.h"
#include "media/video/AvVideoPacket.h"

namespace av_media_kit {

// Lives on the decode thread; makes its decoder on the first packet and keeps it, valid or not.
class VideoDecodeWorker : public QObject {
  Q_OBJECT

 public:
  explicit VideoDecodeWorker(CodecType codecType);
  ~VideoDecodeWorker() override;

  CodecType codecType() const { return m_codecType; }
  void decode(const VideoPacket& packet);

 signals:
  void videoFramesDecoded(const std::vector<av_media_kit::VideoFrame>& frames);
  void errorOccured();

 private:
  CodecType m_codecType;
  std::unique_ptr<VideoDecoder> m_decoder;
};

// Lives on the encode thread; makes its encoder on the first picture and keeps it, valid or not.
class VideoEncodeWorker : public QObject {
  Q_OBJECT

 public:
  VideoEncodeWorker(CodecType codecType, const VideoEncoderConfig& config);
  ~VideoEncodeWorker() override;

  CodecType codecType() const { return m_codecType; }
  const VideoEncoderConfig& config() const { return m_config; }
  void encode(const VideoFrame& frame);

 signals:
  void videoPacketsEncoded(const std::vector<av_media_kit::VideoPacket>& packets);
  void errorOccured();

 private:
  CodecType m_codecType;
  VideoEncoderConfig m_config;
  std::unique_ptr<VideoEncoder> m_encoder;
};

}  // namespace av_media_kit
