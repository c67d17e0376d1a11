#pragma once
#include <QObject>

#include <memory>
#include <vector>

#include "media/video/AvCodecType.h"
#include "media/video/AvVideoFrame.h"
#include "media/video/AvVideoPacket.h"

namespace av_media_kit {

class FFmpegVideoDecoder;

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
  std::unique_ptr<FFmpegVideoDecoder> m_decoder;
};

// A libavcodec decoder that hands back every picture as 32-bit RGB.
class FFmpegVideoDecoder {
 public:
  explicit FFmpegVideoDecoder(CodecType codecType);
  ~FFmpegVideoDecoder();
  FFmpegVideoDecoder(const FFmpegVideoDecoder&) = delete;
  FFmpegVideoDecoder& operator=(const FFmpegVideoDecoder&) = delete;

  bool isValid() const;
  // A null packet drains the decoder. False on any failure; frames appended before it stay.
  bool decode(const VideoPacket& packet, std::vector<VideoFrame>* frames);

 private:
  struct Private;
  std::unique_ptr<Private> d;
};

}  // namespace av_media_kit
