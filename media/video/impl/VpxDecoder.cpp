/*
 * Turns encoded VP9 frames into ARGB images through libvpx and picks the decoder class for a codec
 * type. decodeFrame feeds the layers of one frame to the codec, queues the frame's number, size
 * and user data in m_pending, and gives each picture that comes out the oldest queued entry.
 * argbImageOf converts the picture, which is then scaled to the size acceptedOriginalSize allows.
 * init must have succeeded first, since decodeFrame returns an error while m_codec is null.
 */
#include "media/video/impl/VpxDecoder.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QImage>

#include <cstring>

#include <libyuv/convert_argb.h>
#include <vpx/vp8dx.h>
#include <vpx/vpx_decoder.h>

#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/impl/FFMPEGDecoder.h"

namespace video_stream_kit_impl {

// The original size comes with the encoded frame, not from the picture, and decides how large an
// image decodeFrame allocates. It is taken only if both sides are positive, within MaxOriginalSide
// and at most MaxUpscale times the decoded side. Otherwise the decoded size is used, or 16x16 if
// that is out of range too.
QSize acceptedOriginalSize(const QSize& originalSize, const QSize& decodedSize) {
  const bool withinLimit = originalSize.width() > 0 && originalSize.height() > 0 &&
                           originalSize.width() <= MaxOriginalSide && originalSize.height() <= MaxOriginalSide;
  // Widened to 64 bits so that the product does not overflow int.
  const bool nearDecoded = originalSize.width() <= qint64(decodedSize.width()) * MaxUpscale &&
                           originalSize.height() <= qint64(decodedSize.height()) * MaxUpscale;
  if (withinLimit && nearDecoded) return originalSize;
  qWarning() << "Refusing original frame size" << originalSize << "for a picture of" << decodedSize;
  if (decodedSize.width() > 0 && decodedSize.height() > 0 && decodedSize.width() <= MaxOriginalSide &&
      decodedSize.height() <= MaxOriginalSide)
    return decodedSize;
  return QSize(16, 16);
}

// The caller owns the returned object, and gets null for a codec type that has no case here.
VideoFramesDecoder* VideoFramesDecoder::createDecoder(VideoCodecType codecType) {
  switch (codecType.value()) {
    case VideoCodecType::VP9:
      return new VpxDecoder();
    case VideoCodecType::FFMPEG_H264:
    case VideoCodecType::FFMPEG_HEVC:
    case VideoCodecType::FFMPEG_VP9:
      return new FFMPEGDecoder(codecType);
    default:
      return nullptr;
  }
}

namespace {

QImage argbImageOf(const vpx_image_t* picture) {
  const int width = int(picture->d_w);
  const int height = int(picture->d_h);
  // Rounds the row up to a multiple of 64 bytes: a width of 100 takes 400 bytes and gets 448,
  // while 480 takes 1920 and stays there.
  const int stride = (4 * width + 63) / 64 * 64;
  QImage image(width, height, QImage::Format_ARGB32);
  if (image.isNull()) return image;
  // QImage rows are 4-byte aligned; a 64-byte aligned stride needs an image over our own buffer.
  if (image.bytesPerLine() != stride) {
    auto* buffer = new uchar[size_t(stride) * size_t((height + 1) / 2 * 2)]();
    // The image does not copy the buffer; the cleanup function frees it when the last QImage
    // sharing it goes.
    image = QImage(buffer, width, height, stride, QImage::Format_ARGB32, [](void* data) { delete[] static_cast<uchar*>(data); }, buffer);
  }
  libyuv::I420ToARGB(picture->planes[VPX_PLANE_Y], picture->stride[VPX_PLANE_Y], picture->planes[VPX_PLANE_U],
                     picture->stride[VPX_PLANE_U], picture->planes[VPX_PLANE_V], picture->stride[VPX_PLANE_V],
                     image.bits(), stride, width, height);
  return image;
}

}  // namespace

VpxDecoder::VpxDecoder() {
  if (!init()) qCritical() << "Failed to init VPX decoder";
}

VpxDecoder::~VpxDecoder() { cleanup(); }

bool VpxDecoder::init() {
  auto* context = new vpx_codec_ctx_t;
  std::memset(context, 0, sizeof(vpx_codec_ctx_t));
  vpx_codec_dec_cfg_t configuration{};
  configuration.threads = 1;
  const vpx_codec_flags_t flags = vpx_codec_get_caps(vpx_codec_vp9_dx()) & 0x20000;
  // The ABI version of the headers at hand (libvpx 1.12).
  if (vpx_codec_dec_init_ver(context, vpx_codec_vp9_dx(), &configuration, flags, VPX_DECODER_ABI_VERSION) !=
      VPX_CODEC_OK) {
    qCritical() << "Failed to init VPX decoder:" << vpx_codec_error(context);
    delete context;
    return false;
  }
  // Decode every spatial layer that arrives.
  vpx_codec_control_(context, VP9_DECODE_SVC_SPATIAL_LAYER, 3);
  m_codec = context;
  return true;
}

void VpxDecoder::cleanup() {
  if (m_codec) {
    vpx_codec_destroy(m_codec);
    delete m_codec;
    m_codec = nullptr;
  }
  m_pending.clear();
  m_framesDecoded = 0;
  m_decodeTimeEma = 0.0;
}

QString VpxDecoder::codecErrorMsg() const {
  QString text = QString::fromUtf8(vpx_codec_error(m_codec));
  if (const char* detail = vpx_codec_error_detail(m_codec)) text += QStringLiteral(": ") + QString::fromUtf8(detail);
  return text;
}

DecoderResult VpxDecoder::decodeFrame(const EncodedVideoFrame& frame, QList<VideoFrame>* out) {
  out->clear();
  if (!m_codec) {
    qCritical() << "Decoder is NULL";
    return DecoderResult::Error;
  }
  if (!frame.isValid()) return DecoderResult::Error;
  QElapsedTimer timer;
  timer.start();
  bool first = true;
  for (const EncodedVideoFrameSVCLayer& layer : frame.layers()) {
    const vpx_codec_err_t result =
        vpx_codec_decode(m_codec, reinterpret_cast<const uint8_t*>(layer.data().constData()),
                         unsigned(layer.data().size()), nullptr, 1);
    if (result != VPX_CODEC_OK) {
      qCritical() << "Failed to decode frame layer data:" << codecErrorMsg();
      if (first) return DecoderResult::Error;
      break;
    }
    first = false;
  }
  // A frame whose first layer fails has returned before this point. An entry left by it would be
  // paired with the next picture and shift all that follow.
  m_pending.enqueue(InnerCodecQueueData(frame));
  const long long before = m_framesDecoded;
  vpx_codec_iter_t iterator = nullptr;
  while (const vpx_image_t* picture = vpx_codec_get_frame(m_codec, &iterator)) {
    ++m_framesDecoded;
    const InnerCodecQueueData entry = m_pending.dequeueFirst();
    if (entry.sequenceNumber() == 0) continue;
    QImage image;
    if (picture->fmt == VPX_IMG_FMT_I420) {
      image = argbImageOf(picture);
      // A receiver given only the lower layers still shows the sender's full size.
      const QSize shown = acceptedOriginalSize(entry.size(), image.size());
      if (image.size() != shown) image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    } else {
      // An unsupported format still yields a black image, so the frame's number and user data
      // reach the receiver.
      qCritical() << "Unsupported decoded image format:" << int(picture->fmt);
      image = QImage(acceptedOriginalSize(entry.size(), QSize(int(picture->d_w), int(picture->d_h))),
                     QImage::Format_RGB32);
      image.fill(0);
    }
    out->append(VideoFrame(entry.sequenceNumber(), image, entry.userData()));
  }
  const double elapsed = double(timer.nsecsElapsed());
  // The first measurement seeds the average, with 0.0 meaning none yet. After that a new value
  // weighs 1 percent: 20 ms on an average of 10 ms gives 10.1 ms.
  m_decodeTimeEma = m_decodeTimeEma == 0.0 ? elapsed : 0.01 * elapsed + 0.99 * m_decodeTimeEma;
  // One call can add several pictures, so each count it passed is checked; going from 99 to 100
  // logs once.
  for (long long count = before + 1; count <= m_framesDecoded; ++count) {
    if (count % 100 != 0) continue;
    qDebug().noquote().nospace() << "VPX decoder statistics: {" << "\n    frames decoded: " << m_framesDecoded
                                 << "\n    EMA decode time: " << m_decodeTimeEma * 0.000001 << " ms" << "\n}";
  }
  return out->isEmpty() ? DecoderResult::NoFrames : DecoderResult::Ok;
}

}  // namespace video_stream_kit_impl
