/*
 * Encodes video frames to VP9 through libvpx. configure opens a fresh codec context with the
 * settings of VpxEncoderConfigurator, and encodeFrame scales and converts the picture to I420,
 * runs the codec and collects the output. Packets passed to encoderCallback during
 * vpx_codec_encode are gathered in m_encodedFrames as layers of one frame, while frame packets
 * fetched afterwards each become a frame with one layer. In both cases the sequence number travels
 * through the codec as the timestamp and finds the frame's entry in m_pending again.
 */
#include "media/video/impl/VpxEncoder.h"

#include <QDebug>
#include <QImage>

#include <cstring>

#include <libyuv/convert.h>
#include <vpx/vp8cx.h>
#include <vpx/vpx_encoder.h>

#include "media/video/VideoFrame.h"
#include "media/video/impl/VpxEncoderConfigurator.h"

namespace video_stream_kit_impl {

namespace {

using ToI420 = int (*)(const uint8_t*, int, uint8_t*, int, uint8_t*, int, uint8_t*, int, int, int);

struct I420Source {
  ToI420 convert = libyuv::ARGBToI420;
  int bytesPerPixel = 4;
};

// Pairs a Qt format with the libyuv converter for its byte order, since the two libraries name
// formats differently: Format_RGB32 lies in memory as B, G, R, A on little-endian machines, which
// libyuv calls ARGB, and Format_RGB888 is RAW there. A format without a case is converted to
// ARGB32 first, which replaces the caller's image.
I420Source i420SourceFor(QImage* image) {
  switch (image->format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied:
      return {libyuv::ARGBToI420, 4};
    case QImage::Format_RGB888:
      return {libyuv::RAWToI420, 3};
    case QImage::Format_RGBX8888:
    case QImage::Format_RGBA8888:
    case QImage::Format_RGBA8888_Premultiplied:
      return {libyuv::ABGRToI420, 4};
    case QImage::Format_BGR888:
      return {libyuv::RGB24ToI420, 3};
    default:
      *image = image->convertToFormat(QImage::Format_ARGB32);
      return {libyuv::ARGBToI420, 4};
  }
}

}  // namespace

VpxEncoder::VpxEncoder()
    : m_configurator(std::make_unique<VpxEncoderConfigurator>()), m_statistics(std::make_unique<EncoderStatistics>()) {}

VpxEncoder::~VpxEncoder() { cleanup(); }

// Leaves m_codec null, which makes isValid false, so a second call finds nothing to free. Entries
// still waiting for output go too, because the context that would have produced it is gone.
void VpxEncoder::cleanup() {
  m_pending.clear();
  if (m_codec) {
    vpx_codec_destroy(m_codec);
    delete m_codec;
    m_codec = nullptr;
  }
  if (m_image) {
    vpx_img_free(m_image);
    m_image = nullptr;
  }
}

QString VpxEncoder::codecErrorMsg() const {
  if (!m_codec) return QString();
  QString text = QString::fromUtf8(vpx_codec_error(m_codec));
  if (const char* detail = vpx_codec_error_detail(m_codec)) text += QStringLiteral(": ") + QString::fromUtf8(detail);
  return text;
}

VideoFramesEncoderConfig VpxEncoder::config() const {
  return isValid() ? m_configurator->appliedConfig() : VideoFramesEncoderConfig();
}

int VpxEncoder::spatialLayerCount() const {
  return isValid() && m_configurator->appliedConfig().isSvcEnabled() ? m_configurator->spatialLayerCount() : 1;
}

// The flag stays set until an encode succeeds, so a failed frame does not lose the request, and
// several requests before one frame give one key frame.
void VpxEncoder::forceKeyFrame() { m_forceKeyFrame |= VPX_EFLAG_FORCE_KF; }

bool VpxEncoder::configure(const VideoFramesEncoderConfig& config) {
  // An unchanged config keeps the running stream and its reference frames. Any other config opens
  // a new context, whose first frame is a key frame.
  if (isValid() && config == this->config()) return true;
  cleanup();
  if (config.frameSize().width() <= 0 || config.frameSize().height() <= 0) {
    qCritical() << "Invalid frame size ";
    return false;
  }
  if (initContextWithConfig(config)) return true;
  // Logged before cleanup, as codecErrorMsg reads its text from the context.
  qCritical() << "Failed to init vpx encoder:" << codecErrorMsg();
  cleanup();
  return false;
}

bool VpxEncoder::initContextWithConfig(const VideoFramesEncoderConfig& config) {
  if (m_codec) {
    vpx_codec_destroy(m_codec);
    delete m_codec;
  }
  m_codec = new vpx_codec_ctx_t;
  // A zeroed context has a null priv, by which configureEncoder knows that it must open the codec
  // rather than update it.
  std::memset(m_codec, 0, sizeof(vpx_codec_ctx_t));
  if (!updateContextConfig(config)) return false;
  // Controls need an open codec, so the callback is registered after updateContextConfig. The
  // codec holds on to this object's address until the context is destroyed.
  vpx_codec_priv_output_cx_pkt_cb_pair_t callback{&VpxEncoder::encoderCallback, this};
  return vpx_codec_control_(m_codec, VP9E_REGISTER_CX_CALLBACK, &callback) == VPX_CODEC_OK;
}

bool VpxEncoder::updateContextConfig(const VideoFramesEncoderConfig& config) {
  if (!m_configurator->setConfig(config)) {
    qCritical() << "Failed to set configurator config";
    return false;
  }
  if (!m_configurator->configureEncoder(m_codec)) {
    qCritical() << "Failed to update encoder configuration:" << codecErrorMsg();
    return false;
  }
  return true;
}

bool VpxEncoder::initVpxImage(const VideoFrame& frame) {
  QImage image = frame.frameImage();
  const I420Source source = i420SourceFor(&image);
  const QSize target = m_configurator->appliedConfig().frameSize();
  const int width = target.width();
  const int height = target.height();
  if (image.size() != target) image = image.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  // Rows are brought to a multiple of 64 bytes and to an even count. With 4 bytes per pixel,
  // 100x75 gives a stride of 448 and 76 rows; the added row stays zero, and only height rows are
  // converted.
  const int stride = (source.bytesPerPixel * width + 63) / 64 * 64;
  const int rows = (height + 1) / 2 * 2;
  const uchar* pixels = image.constBits();
  int bytesPerLine = int(image.bytesPerLine());
  QByteArray repacked;
  if (bytesPerLine != stride || image.height() != rows) {
    repacked = QByteArray(qsizetype(stride) * rows, '\0');
    for (int row = 0; row < height; ++row)
      std::memcpy(repacked.data() + qsizetype(row) * stride, image.constScanLine(row), size_t(source.bytesPerPixel) * width);
    pixels = reinterpret_cast<const uchar*>(repacked.constData());
    bytesPerLine = stride;
  }
  // The I420 image is reused from frame to frame until the target size changes or cleanup frees
  // it.
  if (m_image && (int(m_image->d_w) != width || int(m_image->d_h) != height)) {
    vpx_img_free(m_image);
    m_image = nullptr;
  }
  if (!m_image) {
    m_image = vpx_img_alloc(nullptr, VPX_IMG_FMT_I420, unsigned(width), unsigned(height), 64);
    if (!m_image) return false;
  }
  source.convert(pixels, bytesPerLine, m_image->planes[VPX_PLANE_Y], m_image->stride[VPX_PLANE_Y],
                 m_image->planes[VPX_PLANE_U], m_image->stride[VPX_PLANE_U], m_image->planes[VPX_PLANE_V],
                 m_image->stride[VPX_PLANE_V], width, height);
  vpx_img_set_rect(m_image, 0, 0, unsigned(width), unsigned(height));
  // Matches the BT.601 studio range that libyuv's converters write and that configureEncoder sets
  // for the stream.
  m_image->cs = VPX_CS_BT_601;
  m_image->range = VPX_CR_STUDIO_RANGE;
  return true;
}

EncoderResult VpxEncoder::encodeFrame(const VideoFrame& frame, QList<EncodedVideoFrame>* out) {
  out->clear();
  m_encodedFrames.clear();
  if (!frame.isValid()) {
    qCritical() << "VideoFrame is invalid";
    return EncoderResult::Error;
  }
  if (!isValid()) {
    qCritical() << "Encoder is invalid";
    return EncoderResult::Error;
  }
  m_statistics->encodeBegin();
  if (!initVpxImage(frame)) {
    qCritical() << "Failed to init vpx yuv image";
    return EncoderResult::Error;
  }
  // The duration of 1 is one tick, which is one frame period in the configurator's timebase.
  // encoderCallback runs inside this call and fills m_encodedFrames.
  const vpx_codec_err_t result =
      vpx_codec_encode(m_codec, m_image, vpx_codec_pts_t(frame.sequenceNumber()), 1, m_forceKeyFrame, VPX_DL_REALTIME);
  m_statistics->encodeFinish();
  if (result != VPX_CODEC_OK) {
    qCritical() << "Failed to encode frame: " << codecErrorMsg();
    return EncoderResult::Error;
  }
  // Queued only after a successful encode, so a failed frame leaves no entry behind. The lookups
  // by sequence number follow in the two loops below.
  m_pending.enqueue(InnerCodecQueueData(frame));
  m_forceKeyFrame = 0;
  for (const EncodedFrameData& encoded : m_encodedFrames) {
    const InnerCodecQueueData entry = m_pending.dequeue(encoded.sequenceNumber);
    if (entry.sequenceNumber() == 0) continue;
    EncodedVideoFrame encodedFrame(VideoCodecType::VP9, entry.sequenceNumber(), entry.size(), encoded.layers,
                                   encoded.isKeyFrame);
    encodedFrame.setUserData(entry.userData());
    out->append(encodedFrame);
  }
  vpx_codec_iter_t iterator = nullptr;
  while (const vpx_codec_cx_pkt_t* packet = vpx_codec_get_cx_data(m_codec, &iterator)) {
    if (packet->kind != VPX_CODEC_CX_FRAME_PKT) continue;
    const QSize resolution(int(packet->data.frame.width[0]), int(packet->data.frame.height[0]));
    const EncodedVideoFrameSVCLayer layer(
        resolution, m_configurator->encoderConfig().rc_target_bitrate,
        QByteArray(static_cast<const char*>(packet->data.frame.buf), qsizetype(packet->data.frame.sz)));
    const InnerCodecQueueData entry = m_pending.dequeue(unsigned(packet->data.frame.pts));
    if (entry.sequenceNumber() == 0) continue;
    EncodedVideoFrame encodedFrame(VideoCodecType::VP9, entry.sequenceNumber(), entry.size(), {layer},
                                   (packet->data.frame.flags & VPX_FRAME_IS_KEY) != 0);
    encodedFrame.setUserData(entry.userData());
    out->append(encodedFrame);
  }
  m_statistics->onFramesEncoded(*out);
  return out->isEmpty() ? EncoderResult::NoFrames : EncoderResult::Ok;
}

void VpxEncoder::encoderCallback(vpx_codec_cx_pkt* packet, void* user) {
  if (packet->kind != VPX_CODEC_CX_FRAME_PKT) return;
  static_cast<VpxEncoder*>(user)->onSvcLayerEncoded(packet);
}

void VpxEncoder::onSvcLayerEncoded(const vpx_codec_cx_pkt* packet) {
  const unsigned sequenceNumber = unsigned(packet->data.frame.pts);
  // Packets in a row with the same number are layers of one picture. A new number starts a new
  // frame, and layers keep the order in which they arrive.
  if (m_encodedFrames.isEmpty() || m_encodedFrames.last().sequenceNumber != sequenceNumber)
    m_encodedFrames.append(EncodedFrameData());
  // Takes the highest layer flagged as encoded, from 4 down to 1, or 0 if none of those is. The
  // index selects the bitrate and size reported for this layer.
  int layerIndex = 0;
  for (int index = 4; index >= 1; --index) {
    if (packet->data.frame.spatial_layer_encoded[index]) {
      layerIndex = index;
      break;
    }
  }
  const unsigned bitrate = m_configurator->encoderConfig().ss_target_bitrate[layerIndex];
  const QSize resolution(int(packet->data.frame.width[layerIndex]), int(packet->data.frame.height[layerIndex]));
  const QByteArray data(static_cast<const char*>(packet->data.frame.buf), int(packet->data.frame.sz));
  EncodedFrameData& last = m_encodedFrames.last();
  last.sequenceNumber = sequenceNumber;
  last.isKeyFrame = (packet->data.frame.flags & VPX_FRAME_IS_KEY) != 0;
  last.byteCount += data.size();
  last.layers.append(EncodedVideoFrameSVCLayer(resolution, bitrate, data));
}

}  // namespace video_stream_kit_impl
