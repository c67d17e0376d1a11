#include "media/video/FfmpegToolkit.h"

#include <QDebug>

#include <algorithm>
#include <cstring>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/dict.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/hwcontext.h>
#include <libavutil/imgutils.h>
#include <libavutil/mem.h>
#include <libswscale/swscale.h>
}

#include "core/serialization/ArgList.h"
#include "media/video/impl/VideoHardware.h"
#include "media/video/impl/ffmpeg_toolkit/LibyuvConversions.h"
#include "media/video/impl/ffmpeg_toolkit/SwscaleLayout.h"

namespace ffmpeg_toolkit {

using ffmpeg_toolkit_impl::swscaleLayoutOf;

namespace {

AVPixelFormat negotiateFormat(AVCodecContext* context, const AVPixelFormat* formats) {
  const auto* device = static_cast<const AVHWDeviceContextPtr*>(context->opaque);
  const auto offered = [formats](int format) {
    for (const AVPixelFormat* f = formats; *f != AV_PIX_FMT_NONE; ++f) {
      if (*f == format) return true;
    }
    return false;
  };
  if (device && device->hasDevice() && offered(device->pixelFormat())) return AVPixelFormat(device->pixelFormat());
  if (offered(AV_PIX_FMT_BGRA)) return AV_PIX_FMT_BGRA;
  if (offered(AV_PIX_FMT_YUV420P)) return AV_PIX_FMT_YUV420P;
  return avcodec_default_get_format(context, formats);
}

}  // namespace

const char* AVError::errorMessage(int code) {
  thread_local char buffer[64];
  std::memset(buffer, 0, sizeof(buffer));
  av_strerror(code, buffer, sizeof(buffer) - 1);
  return buffer;
}

// --- AVDictionaryPtr

AVDictionaryPtr::~AVDictionaryPtr() { av_dict_free(&m_dictionary); }

AVDictionaryPtr::AVDictionaryPtr(const AVDictionaryPtr& other) { av_dict_copy(&m_dictionary, other.m_dictionary, 0); }

AVDictionaryPtr& AVDictionaryPtr::operator=(const AVDictionaryPtr& other) {
  if (this == &other) return *this;
  av_dict_free(&m_dictionary);
  av_dict_copy(&m_dictionary, other.m_dictionary, 0);
  return *this;
}

int AVDictionaryPtr::count() const { return av_dict_count(m_dictionary); }
int AVDictionaryPtr::insert(const char* key, const char* value) { return av_dict_set(&m_dictionary, key, value, 0); }
int AVDictionaryPtr::insert(const char* key, int value) { return av_dict_set_int(&m_dictionary, key, value, 0); }

const char* AVDictionaryPtr::find(const char* key) const {
  const AVDictionaryEntry* entry = av_dict_get(m_dictionary, key, nullptr, 0);
  return entry ? entry->value : nullptr;
}

// --- AVHWDeviceContextPtr

AVHWDeviceContextPtr::AVHWDeviceContextPtr(const AVCodec* codec) {
  if (!codec || codec->type != AVMEDIA_TYPE_VIDEO) return;
  const AVHWDeviceType type =
      video_hardware::kMakesDevices ? av_hwdevice_iterate_types(AV_HWDEVICE_TYPE_NONE) : AV_HWDEVICE_TYPE_NONE;
  if (type == AV_HWDEVICE_TYPE_NONE) {
    qDebug() << "Hardware acceleration not supported.";
    return;
  }
  const AVCodecHWConfig* chosen = nullptr;
  for (int i = 0;; ++i) {
    const AVCodecHWConfig* config = avcodec_get_hw_config(codec, i);
    if (!config) break;
    if (config->device_type == type && (config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX)) {
      chosen = config;
      break;
    }
  }
  if (!chosen) {
    qDebug().noquote() << "Video codec doesn't support HW type: " + QString::fromUtf8(av_hwdevice_get_type_name(type));
    return;
  }
  AVBufferRef* reference = nullptr;
  const int result = av_hwdevice_ctx_create(&reference, type, nullptr, nullptr, 0);
  if (result < 0) {
    // No device (a build with VA-API on a machine without a GPU): the codec runs in software.
    qCritical() << "Can't initialize AVHardwareAccelerationContext:" << AVError::errorMessage(result);
    return;
  }
  m_deviceRef = reference;
  m_deviceContext = reinterpret_cast<AVHWDeviceContext*>(reference->data);
  m_pixelFormat = chosen->pix_fmt;
}

AVHWDeviceContextPtr::~AVHWDeviceContextPtr() {
  av_buffer_unref(&m_deviceRef);
  m_deviceContext = nullptr;
}

AVHWDeviceContextPtr::AVHWDeviceContextPtr(AVHWDeviceContextPtr&& other) noexcept
    : m_deviceRef(other.m_deviceRef), m_deviceContext(other.m_deviceContext), m_pixelFormat(other.m_pixelFormat) {
  other.m_deviceRef = nullptr;
  other.m_deviceContext = nullptr;
  other.m_pixelFormat = -1;
}

AVHWDeviceContextPtr& AVHWDeviceContextPtr::operator=(AVHWDeviceContextPtr&& other) noexcept {
  if (this == &other) return *this;
  std::swap(m_deviceRef, other.m_deviceRef);
  std::swap(m_deviceContext, other.m_deviceContext);
  std::swap(m_pixelFormat, other.m_pixelFormat);
  return *this;
}

// --- AVCodecContextPtr

AVCodecContextPtr::AVCodecContextPtr(const AVCodec* codec) : m_context(avcodec_alloc_context3(codec)) {
  if (m_context) m_context->get_format = negotiateFormat;
}

AVCodecContextPtr::~AVCodecContextPtr() { avcodec_free_context(&m_context); }

AVCodecContextPtr::AVCodecContextPtr(AVCodecContextPtr&& other) noexcept : m_context(other.m_context) {
  other.m_context = nullptr;
}

AVCodecContextPtr& AVCodecContextPtr::operator=(AVCodecContextPtr&& other) noexcept {
  std::swap(m_context, other.m_context);
  return *this;
}

bool AVCodecContextPtr::isEncoder() const { return m_context && m_context->codec && av_codec_is_encoder(m_context->codec); }
bool AVCodecContextPtr::isDecoder() const { return m_context && m_context->codec && av_codec_is_decoder(m_context->codec); }
bool AVCodecContextPtr::isOpened() const { return m_context && avcodec_is_open(m_context); }

bool AVCodecContextPtr::open(AVDictionaryPtr& options) {
  if (!m_context) {
    qCritical() << "AVCodecContext is NULL";
    return false;
  }
  const int result = avcodec_open2(m_context, m_context->codec, options.address());
  if (result == 0) return true;
  const QString name = m_context->codec ? QString::fromUtf8(m_context->codec->name) : QString();
  qCritical().noquote() << QStringLiteral("Failed to open \"%1\" codec context for %2: %3.")
                               .arg(name, isEncoder() ? QStringLiteral("encoding") : QStringLiteral("decoding"),
                                    QString::fromUtf8(AVError::errorMessage(result)));
  return false;
}

// --- AVFramePtr

AVFramePtr::AVFramePtr(Empty) : m_frame(av_frame_alloc()) {
  if (!m_frame) qCritical() << "Failed to alloc frame";
}

AVFramePtr::AVFramePtr(int width, int height, int format) : m_frame(av_frame_alloc()) {
  if (!m_frame) return;
  m_frame->width = width;
  m_frame->height = height;
  m_frame->format = format;
  const int result = av_frame_get_buffer(m_frame, 0);
  if (result < 0) {
    qCritical() << "Failed to alloc frame buffer:" << AVError::errorMessage(result);
    av_frame_free(&m_frame);
  }
}

AVFramePtr::AVFramePtr(const QSize& size, int format) : AVFramePtr(size.width(), size.height(), format) {}

AVFramePtr::AVFramePtr(const QImage& image) : AVFramePtr(image.width(), image.height(), AV_PIX_FMT_ARGB) {
  if (!m_frame || !m_frame->data[0]) return;
  const int rowBytes = std::min(int(image.bytesPerLine()), m_frame->linesize[0]);
  for (int row = 0; row < m_frame->height; ++row) {
    uint8_t* target = m_frame->data[0] + qsizetype(row) * m_frame->linesize[0];
    if (row < image.height()) {
      std::memcpy(target, image.constScanLine(row), size_t(rowBytes));
      std::memset(target + rowBytes, 0, size_t(m_frame->linesize[0] - rowBytes));
    } else {
      std::memset(target, 0, size_t(m_frame->linesize[0]));
    }
  }
}

AVFramePtr::~AVFramePtr() { av_frame_free(&m_frame); }

AVFramePtr::AVFramePtr(AVFramePtr&& other) noexcept : m_frame(other.m_frame) { other.m_frame = nullptr; }

AVFramePtr& AVFramePtr::operator=(AVFramePtr&& other) noexcept {
  std::swap(m_frame, other.m_frame);
  return *this;
}

AVFramePtr AVFramePtr::scaled(const QSize& size) const {
  if (!m_frame || !m_frame->data[0]) return AVFramePtr();
  const AVPixelFormat format = swscaleLayoutOf(m_frame->format);
  SwsContext* scaler = sws_getContext(m_frame->width, m_frame->height, format, size.width(), size.height(), format,
                                      SWS_BILINEAR, nullptr, nullptr, nullptr);
  if (!scaler) return AVFramePtr();
  AVFramePtr result(size, m_frame->format);
  int error = result ? 0 : AVERROR(ENOMEM);
  if (result) {
    const int rows = sws_scale(scaler, m_frame->data, m_frame->linesize, 0, m_frame->height, result->data,
                               result->linesize);
    if (rows != size.height()) error = rows < 0 ? rows : AVERROR(EINVAL);
  }
  sws_freeContext(scaler);
  if (error != 0) {
    qCritical().noquote().nospace() << "Failed to scale frame from " << m_frame->width << "x" << m_frame->height
                                    << " to " << size.width() << "x" << size.height() << ": "
                                    << AVError::errorMessage(error);
    return AVFramePtr();
  }
  return result;
}

AVFramePtr AVFramePtr::toFormat(int format) const {
  if (!m_frame || !m_frame->data[0]) return AVFramePtr();
  AVFramePtr result(m_frame->width, m_frame->height, format);
  if (!result) return AVFramePtr();
  if (format == m_frame->format) {
    if (av_frame_copy(result.get(), m_frame) < 0) return AVFramePtr();
    return result;
  }
  if (ffmpeg_toolkit_impl::convertWithLibyuv(m_frame, result.get()) == 0) return result;
  const AVPixelFormat from = swscaleLayoutOf(m_frame->format);
  const AVPixelFormat to = swscaleLayoutOf(format);
  if (!sws_isSupportedInput(from) || !sws_isSupportedOutput(to)) return AVFramePtr();
  SwsContext* scaler = sws_getContext(m_frame->width, m_frame->height, from, m_frame->width, m_frame->height, to, 0,
                                      nullptr, nullptr, nullptr);
  if (!scaler) return AVFramePtr();
  const int rows = sws_scale(scaler, m_frame->data, m_frame->linesize, 0, m_frame->height, result->data, result->linesize);
  sws_freeContext(scaler);
  if (rows < 0) {
    qCritical() << "Failed to convert frame from" << m_frame->format << "to" << format
                << "format:" << AVError::errorMessage(rows);
    return AVFramePtr();
  }
  return result;
}

QImage AVFramePtr::toImage() const {
  if (!m_frame || !m_frame->data[0]) return QImage();
  if (m_frame->format != AV_PIX_FMT_ARGB) {
    const AVFramePtr converted = toFormat(AV_PIX_FMT_ARGB);
    return converted ? converted.toImage() : QImage();
  }
  return QImage(m_frame->data[0], m_frame->width, m_frame->height, m_frame->linesize[0], QImage::Format_RGB32).copy();
}

// --- AVPacketPtr

AVPacketPtr::AVPacketPtr() : m_packet(av_packet_alloc()) {
  if (!m_packet) qCritical() << "Failed to alloc video packet";
}

AVPacketPtr::~AVPacketPtr() { av_packet_free(&m_packet); }

AVPacketPtr::AVPacketPtr(AVPacketPtr&& other) noexcept : m_packet(other.m_packet) { other.m_packet = nullptr; }

AVPacketPtr& AVPacketPtr::operator=(AVPacketPtr&& other) noexcept {
  std::swap(m_packet, other.m_packet);
  return *this;
}

ArgList AVPacketPtr::toArgs() const {
  ArgList args;
  if (!m_packet) return args;
  args.appendInt64(m_packet->pts);
  args.appendInt64(m_packet->dts);
  args.appendByteArray(QByteArray::fromRawData(reinterpret_cast<const char*>(m_packet->data), m_packet->size));
  args.appendInt32(m_packet->stream_index);
  args.appendInt32(m_packet->flags);
  args.appendInt64(m_packet->duration);
  args.appendInt64(m_packet->pos);
  args.appendSize(QSize(m_packet->time_base.num, m_packet->time_base.den));
  args.appendInt32(m_packet->side_data_elems);
  for (int k = 0; k < m_packet->side_data_elems; ++k) {
    const AVPacketSideData& entry = m_packet->side_data[k];
    args.appendInt32(int(entry.type));
    args.appendByteArray(QByteArray(reinterpret_cast<const char*>(entry.data), qsizetype(entry.size)));
  }
  return args;
}

AVPacketPtr AVPacketPtr::fromArgs(const ArgList& args) {
  AVPacketPtr packet;
  if (!packet) return AVPacketPtr();
  long long pts = 0, dts = 0, duration = 0, pos = 0;
  QByteArray payload;
  QSize timeBase;
  int sideDataCount = 0;
  bool ok = args.getInt64(0, &pts) && args.getInt64(1, &dts) && args.getByteArray(2, &payload) &&
            args.getInt32(3, &packet->stream_index) && args.getInt32(4, &packet->flags) &&
            args.getInt64(5, &duration) && args.getInt64(6, &pos) && args.getSize(7, &timeBase) &&
            args.getInt32(8, &sideDataCount);
  if (ok) {
    packet->pts = pts;
    packet->dts = dts;
    packet->duration = duration;
    packet->pos = pos;
    packet->time_base = AVRational{timeBase.width(), timeBase.height()};
  }
  for (int k = 0; ok && k < sideDataCount; ++k) {
    int type = 0;
    QByteArray bytes;
    // The kind comes from another user: only kinds this FFmpeg knows become side data.
    ok = args.getInt32(9 + 2LL * k, &type) && args.getByteArray(10 + 2LL * k, &bytes) && type >= 0 &&
         type < AV_PKT_DATA_NB;
    if (!ok) break;
    uint8_t* target = av_packet_new_side_data(packet.get(), AVPacketSideDataType(type), size_t(bytes.size()));
    ok = target != nullptr;
    if (ok && !bytes.isEmpty()) std::memcpy(target, bytes.constData(), size_t(bytes.size()));
  }
  if (!ok) return AVPacketPtr();
  auto* buffer = static_cast<uint8_t*>(av_malloc(size_t(payload.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
  if (!buffer) return AVPacketPtr();
  std::memset(buffer + payload.size(), 0, AV_INPUT_BUFFER_PADDING_SIZE);
  const int result = av_packet_from_data(packet.get(), buffer, int(payload.size()));
  if (result < 0) {
    av_free(buffer);
    qCritical() << "Failed to set packet data:" << AVError::errorMessage(result);
    return AVPacketPtr();
  }
  if (!payload.isEmpty()) std::memcpy(packet->data, payload.constData(), size_t(payload.size()));
  return packet;
}

}  // namespace ffmpeg_toolkit
