#pragma once
// The toolkit keeps the four 32-bit formats in libyuv's byte order, the reverse of FFmpeg's;
// swscale reads FFmpeg's order, so it is given the FFmpeg format of the same memory layout.
extern "C" {
#include <libavutil/pixfmt.h>
}

namespace ffmpeg_toolkit_impl {

inline AVPixelFormat swscaleLayoutOf(int format) {
  switch (format) {
    case AV_PIX_FMT_ARGB:
      return AV_PIX_FMT_BGRA;
    case AV_PIX_FMT_ABGR:
      return AV_PIX_FMT_RGBA;
    case AV_PIX_FMT_BGRA:
      return AV_PIX_FMT_ARGB;
    case AV_PIX_FMT_RGBA:
      return AV_PIX_FMT_ABGR;
    default:
      return AVPixelFormat(format);
  }
}

}  // namespace ffmpeg_toolkit_impl
