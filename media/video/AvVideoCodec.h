#pragma once
// The media kit's synchronous codecs: packets to pictures and pictures to packets, through FFmpeg.
#include <vector>

#include "media/video/AvCodecType.h"
#include "media/video/AvVideoFrame.h"
#include "media/video/AvVideoPacket.h"

namespace av_media_kit {

class VideoDecoder {
 public:
  virtual ~VideoDecoder() = default;
  virtual CodecType codecType() const = 0;
  virtual bool isValid() = 0;
  // A null packet drains the decoder. False on any failure; pictures appended before it stay.
  virtual bool decode(const VideoPacket& packet, std::vector<VideoFrame>* frames) = 0;

  static VideoDecoder* createImpl(CodecType codecType);
};

class VideoEncoder {
 public:
  virtual ~VideoEncoder() = default;
  virtual CodecType codecType() const = 0;
  virtual VideoEncoderConfig config() const = 0;
  virtual bool isValid() = 0;
  // A null frame flushes the encoder.
  virtual bool encode(const VideoFrame& frame, std::vector<VideoPacket>* packets) = 0;

  static VideoEncoder* createImpl(CodecType codecType, const VideoEncoderConfig& config);
};

}  // namespace av_media_kit
