#include "media/video/impl/ffmpeg_toolkit/LibyuvConversions.h"

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
}

#include <libyuv.h>

namespace ffmpeg_toolkit_impl {

namespace {

// The planes of both frames, in libyuv's argument order.
struct Planes {
  Planes(const AVFrame* s, AVFrame* d)
      : w(s->width), h(s->height), sd(s->data), ss(s->linesize), dd(d->data), ds(d->linesize) {}
  const int w;
  const int h;
  uint8_t* const* sd;
  const int* ss;
  uint8_t* const* dd;
  const int* ds;
};

int fromI420(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV422P:
      return libyuv::I420ToI422(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.dd[1],
                                p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_YUV444P:
      return libyuv::I420ToI444(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.dd[1],
                                p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_NV12:
      return libyuv::I420ToNV12(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.dd[1],
                                p.ds[1], p.w, p.h);
    case AV_PIX_FMT_NV21:
      return libyuv::I420ToNV21(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.dd[1],
                                p.ds[1], p.w, p.h);
    case AV_PIX_FMT_YUYV422:
      return libyuv::I420ToYUY2(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_UYVY422:
      return libyuv::I420ToUYVY(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::I420ToARGB(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_RGBA:
      return libyuv::I420ToRGBA(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_ABGR:
      return libyuv::I420ToABGR(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_BGRA:
      return libyuv::I420ToBGRA(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_RGB24:
      return libyuv::I420ToRAW(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_BGR24:
      return libyuv::I420ToRGB24(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

int fromI422(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::I422ToI420(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.dd[1],
                                p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_YUV444P:
      return libyuv::I422ToI444(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.dd[1],
                                p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_NV21:
      return libyuv::I422ToNV21(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.dd[1],
                                p.ds[1], p.w, p.h);
    case AV_PIX_FMT_YUYV422:
      return libyuv::I422ToYUY2(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_UYVY422:
      return libyuv::I422ToUYVY(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::I422ToARGB(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_RGBA:
      return libyuv::I422ToRGBA(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_ABGR:
      return libyuv::I422ToABGR(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_BGRA:
      return libyuv::I422ToBGRA(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

int fromI444(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::I444ToI420(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.dd[1],
                                p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_NV12:
      return libyuv::I444ToNV12(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.dd[1],
                                p.ds[1], p.w, p.h);
    case AV_PIX_FMT_NV21:
      return libyuv::I444ToNV21(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.dd[1],
                                p.ds[1], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::I444ToARGB(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_ABGR:
      return libyuv::I444ToABGR(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.sd[2], p.ss[2], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

int fromNV12(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::NV12ToI420(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2],
                                p.ds[2], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::NV12ToARGB(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_ABGR:
      return libyuv::NV12ToABGR(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_RGB24:
      return libyuv::NV12ToRAW(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_BGR24:
      return libyuv::NV12ToRGB24(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

int fromNV21(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::NV21ToI420(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2],
                                p.ds[2], p.w, p.h);
    case AV_PIX_FMT_NV12:
      return libyuv::NV21ToNV12(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::NV21ToARGB(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_ABGR:
      return libyuv::NV21ToABGR(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_RGB24:
      return libyuv::NV21ToRAW(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_BGR24:
      return libyuv::NV21ToRGB24(p.sd[0], p.ss[0], p.sd[1], p.ss[1], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

int fromYUY2(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::YUY2ToI420(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_YUV422P:
      return libyuv::YUY2ToI422(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_NV12:
      return libyuv::YUY2ToNV12(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::YUY2ToARGB(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

int fromUYVY(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::UYVYToI420(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_YUV422P:
      return libyuv::UYVYToI422(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_NV12:
      return libyuv::UYVYToNV12(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::UYVYToARGB(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

int fromARGB(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::ARGBToI420(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_YUV422P:
      return libyuv::ARGBToI422(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_YUV444P:
      return libyuv::ARGBToI444(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_NV12:
      return libyuv::ARGBToNV12(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.w, p.h);
    case AV_PIX_FMT_NV21:
      return libyuv::ARGBToNV21(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.w, p.h);
    case AV_PIX_FMT_YUYV422:
      return libyuv::ARGBToYUY2(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_UYVY422:
      return libyuv::ARGBToUYVY(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_RGBA:
      return libyuv::ARGBToRGBA(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_ABGR:
      return libyuv::ARGBToABGR(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_BGRA:
      return libyuv::ARGBToBGRA(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_RGB24:
      return libyuv::ARGBToRAW(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_BGR24:
      return libyuv::ARGBToRGB24(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

// ABGR is ARGB with red and blue exchanged: to the 24-bit formats libyuv's ARGB routines of the
// other 24-bit order serve.
int fromABGR(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::ABGRToI420(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_NV12:
      return libyuv::ABGRToNV12(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.w, p.h);
    case AV_PIX_FMT_NV21:
      return libyuv::ABGRToNV21(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::ABGRToARGB(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_RGB24:
      return libyuv::ARGBToRGB24(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_BGR24:
      return libyuv::ARGBToRAW(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

int fromBGRA(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::BGRAToI420(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::BGRAToARGB(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

int fromRGBA(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::RGBAToI420(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::RGBAToARGB(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

// FFmpeg's RGB24 is libyuv's RAW.
int fromRAW(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::RAWToI420(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::RAWToARGB(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_RGBA:
      return libyuv::RAWToRGBA(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_BGR24:
      return libyuv::RAWToRGB24(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

// FFmpeg's BGR24 is libyuv's RGB24; exchanging the outer bytes is the same routine both ways.
int fromRGB24(int to, const Planes& p) {
  switch (to) {
    case AV_PIX_FMT_YUV420P:
      return libyuv::RGB24ToI420(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.dd[1], p.ds[1], p.dd[2], p.ds[2], p.w, p.h);
    case AV_PIX_FMT_ARGB:
      return libyuv::RGB24ToARGB(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    case AV_PIX_FMT_RGB24:
      return libyuv::RAWToRGB24(p.sd[0], p.ss[0], p.dd[0], p.ds[0], p.w, p.h);
    default:
      return -1;
  }
}

}  // namespace

int convertWithLibyuv(const AVFrame* source, AVFrame* target) {
  const Planes planes(source, target);
  const int to = target->format;
  switch (source->format) {
    case AV_PIX_FMT_YUV420P:
      return fromI420(to, planes);
    case AV_PIX_FMT_YUV422P:
      return fromI422(to, planes);
    case AV_PIX_FMT_YUV444P:
      return fromI444(to, planes);
    case AV_PIX_FMT_NV12:
      return fromNV12(to, planes);
    case AV_PIX_FMT_NV21:
      return fromNV21(to, planes);
    case AV_PIX_FMT_YUYV422:
      return fromYUY2(to, planes);
    case AV_PIX_FMT_UYVY422:
      return fromUYVY(to, planes);
    case AV_PIX_FMT_ARGB:
      return fromARGB(to, planes);
    case AV_PIX_FMT_ABGR:
      return fromABGR(to, planes);
    case AV_PIX_FMT_BGRA:
      return fromBGRA(to, planes);
    case AV_PIX_FMT_RGBA:
      return fromRGBA(to, planes);
    case AV_PIX_FMT_RGB24:
      return fromRAW(to, planes);
    case AV_PIX_FMT_BGR24:
      return fromRGB24(to, planes);
    default:
      return -1;
  }
}

}  // namespace ffmpeg_toolkit_impl
