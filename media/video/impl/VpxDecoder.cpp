#include "media/video/impl/VpxDecoder.h"

#include <QDebug>
#include <QImage>

#include <libyuv/convert_argb.h>
#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

#include "media/video/EncodedVideoFrame.h"

namespace video_stream_kit_impl {

namespace {

QImage toImage(const vpx_image_t* picture, const QSize& fallbackSize) {
  if (picture->fmt != VPX_IMG_FMT_I420) {
    qCritical() << "Unsupported decoded image format:" << int(picture->fmt);
    QImage black(fallbackSize, QImage::Format_RGB32);
    black.fill(0);
    return black;
  }
  const int width = int(picture->d_w);
  const int height = int(picture->d_h);
  QImage image(width, height, QImage::Format_ARGB32);
  if (image.isNull()) return image;
  libyuv::I420ToARGB(picture->planes[VPX_PLANE_Y], picture->stride[VPX_PLANE_Y], picture->planes[VPX_PLANE_U],
                     picture->stride[VPX_PLANE_U], picture->planes[VPX_PLANE_V], picture->stride[VPX_PLANE_V],
                     image.bits(), int(image.bytesPerLine()), width, height);
  return image;
}

}  // namespace

VpxDecoder::VpxDecoder() {
  auto* context = new vpx_codec_ctx_t{};
  vpx_codec_dec_cfg_t configuration{};
  configuration.threads = 1;
  if (vpx_codec_dec_init(context, vpx_codec_vp9_dx(), &configuration, 0) != VPX_CODEC_OK) {
    qCritical() << "Failed to init VPX decoder:" << vpx_codec_error(context);
    delete context;
    return;
  }
  // Decode every spatial layer that arrives.
  vpx_codec_control(context, VP9_DECODE_SVC_SPATIAL_LAYER, 3);
  m_codec = context;
}

VpxDecoder::~VpxDecoder() {
  if (m_codec) {
    vpx_codec_destroy(m_codec);
    delete m_codec;
  }
}

QString VpxDecoder::codecErrorMessage() const {
  QString text = QString::fromUtf8(vpx_codec_error(m_codec));
  if (const char* detail = vpx_codec_error_detail(m_codec)) text += QStringLiteral(": ") + QString::fromUtf8(detail);
  return text;
}

bool VpxDecoder::decodeFrame(const EncodedVideoFrame& frame, QList<VideoFrame>* out) {
  out->clear();
  if (!m_codec) {
    qCritical() << "Decoder is NULL";
    return false;
  }
  if (!frame.isValid()) return false;
  bool first = true;
  for (const EncodedVideoFrameSVCLayer& layer : frame.layers()) {
    const vpx_codec_err_t result =
        vpx_codec_decode(m_codec, reinterpret_cast<const uint8_t*>(layer.data().constData()),
                         unsigned(layer.data().size()), nullptr, 1);
    if (result != VPX_CODEC_OK) {
      qCritical() << "Failed to decode frame layer data:" << codecErrorMessage();
      if (first) return false;
      break;
    }
    first = false;
  }
  vpx_codec_iter_t iterator = nullptr;
  while (const vpx_image_t* picture = vpx_codec_get_frame(m_codec, &iterator)) {
    QImage image = toImage(picture, frame.originalSize());
    // A receiver given only the lower layers still shows the sender's full size.
    if (!image.isNull() && image.size() != frame.originalSize())
      image = image.scaled(frame.originalSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    out->append(VideoFrame(frame.sequenceNumber(), image));
  }
  return true;
}

}  // namespace video_stream_kit_impl
