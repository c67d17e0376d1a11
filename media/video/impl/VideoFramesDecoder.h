#pragma once
// The codec behind a stream decoder.
#include <QList>
#include <QSize>

#include "media/video/VideoCodecType.h"
#include "media/video/impl/VideoFramesEncoder.h"

class EncodedVideoFrame;
class VideoFrame;

namespace video_stream_kit_impl {

class VideoFramesDecoder {
 public:
  virtual ~VideoFramesDecoder() = default;
  virtual bool isValid() const = 0;
  virtual VideoCodecType codecType() const = 0;
  // Clears out, decodes one frame and appends every picture the library hands back.
  virtual DecoderResult decodeFrame(const EncodedVideoFrame& frame, QList<VideoFrame>* out) = 0;

  // Null for None and unknown types.
  static VideoFramesDecoder* createDecoder(VideoCodecType codecType);
};

// The size a decoded picture is shown at. The original size is another user's number: it is
// taken only up to MaxOriginalSide on a side and at most MaxUpscale times the decoded size;
// otherwise the decoded size stays (and the lie is logged).
constexpr int MaxOriginalSide = 8192;
constexpr int MaxUpscale = 4;
QSize acceptedOriginalSize(const QSize& originalSize, const QSize& decodedSize);

}  // namespace video_stream_kit_impl
