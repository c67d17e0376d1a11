#pragma once
#include <QList>

#include "media/video/impl/InnerCodecQueue.h"
#include "media/video/impl/VideoFramesDecoder.h"

struct vpx_codec_ctx;

namespace video_stream_kit_impl {

// The VP9 decoder of scalable frames over libvpx. Used on one thread only.
class VpxDecoder : public VideoFramesDecoder {
 public:
  VpxDecoder();
  ~VpxDecoder() override;
  VpxDecoder(const VpxDecoder&) = delete;
  VpxDecoder& operator=(const VpxDecoder&) = delete;

  bool init();
  bool isValid() const override { return m_codec != nullptr; }
  VideoCodecType codecType() const override { return VideoCodecType::VP9; }
  // Feeds the layers, lowest first, and appends the picture(s) libvpx hands back, shown at the
  // frame's original size (within bounds). Error when the first layer does not decode; a later
  // layer that fails leaves the picture of the layers below it.
  DecoderResult decodeFrame(const EncodedVideoFrame& frame, QList<VideoFrame>* out) override;
  void cleanup();

 private:
  QString codecErrorMsg() const;

  vpx_codec_ctx* m_codec = nullptr;
  InnerCodecQueue m_pending;
  long long m_framesDecoded = 0;
  double m_decodeTimeEma = 0.0;
};

}  // namespace video_stream_kit_impl
