#pragma once
#include <QList>

#include "media/video/VideoFrame.h"

class EncodedVideoFrame;
struct vpx_codec_ctx;

namespace video_stream_kit_impl {

// The VP9 decoder of scalable frames over libvpx. Used on one thread only.
class VpxDecoder {
 public:
  VpxDecoder();
  ~VpxDecoder();
  VpxDecoder(const VpxDecoder&) = delete;
  VpxDecoder& operator=(const VpxDecoder&) = delete;

  bool isValid() const { return m_codec != nullptr; }
  // Feeds the layers, lowest first, and appends the picture(s) libvpx hands back, scaled to the
  // frame's original size. False when the first layer does not decode (or the decoder is
  // invalid); a later layer that fails leaves the picture of the layers below it.
  bool decodeFrame(const EncodedVideoFrame& frame, QList<VideoFrame>* out);

 private:
  QString codecErrorMessage() const;

  vpx_codec_ctx* m_codec = nullptr;
};

}  // namespace video_stream_kit_impl
