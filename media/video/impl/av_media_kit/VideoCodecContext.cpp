/*
 * Opens one FFmpeg codec per VideoCodecContext and converts the media kit's packets and frames to
 * and from FFmpeg's structures. The constructor installs the log bridge, maps the codec type to an
 * FFmpeg id and, by whether the config is null, sets up a decoder or an encoder. Both setups walk
 * the same kind of list, with hardware-capable codecs first, and keep the first candidate that
 * opens. If none opens, the context pointer stays null and isOpen() is false, so callers have to
 * check it after construction.
 */
#include "media/video/impl/av_media_kit/VideoCodecContext.h"

#include <QDebug>
#include <QMap>

#include <algorithm>
#include <cstring>
#include <mutex>

extern "C" {
#include <libavutil/log.h>
#include <libavutil/opt.h>
#include <libavutil/pixdesc.h>
}

#include "core/serialization/ArgReader.h"
#include "media/video/impl/VideoHardware.h"

namespace av_media_kit_core_impl {

namespace {

// Takes the place of FFmpeg's default callback, which does its own level check, so messages above
// the current level have to be dropped here. A lower number is more severe: with the level at
// AV_LOG_ERROR (16), a warning (24) returns at once. FFmpeg may call this from several threads;
// buffer and prefix are locals, so calls share no state here.
void customLogCallback(void* avcl, int level, const char* format, va_list arguments) {
  if (level > av_log_get_level()) return;
  char buffer[1024] = {};
  int prefix = 1;
  // A line longer than the buffer is cut to 1023 bytes plus the terminator. The prefix flag of 1
  // asks for the name of the logging component in front of the text.
  av_log_format_line(avcl, level, format, arguments, buffer, sizeof(buffer), &prefix);
  // FFmpeg ends its messages with a newline, and the Qt streams add their own, so the text is
  // trimmed first.
  const QString text = QString::fromUtf8(buffer).trimmed();
  if (level <= AV_LOG_ERROR && level >= AV_LOG_FATAL)
    qCritical().noquote() << "[FFmpeg ERROR]" << text;
  else if (level == AV_LOG_WARNING)
    qWarning().noquote() << "[FFmpeg WARNING]" << text;
  else if (level == AV_LOG_INFO)
    qInfo().noquote() << "[FFmpeg INFO]" << text;
  else if (level == AV_LOG_DEBUG)
    qDebug().noquote() << "[FFmpeg DEBUG]" << text;
  else
    qDebug().noquote() << "[FFmpeg]" << text;
}

// FFmpeg's log level and callback are global to the process, while a VideoCodecContext may be
// constructed many times and on several threads. call_once sets them a single time, and a
// constructor that arrives meanwhile waits until they are in place.
void installLogBridge() {
  static std::once_flag once;
  std::call_once(once, [] {
    av_log_set_level(AV_LOG_ERROR);
    av_log_set_callback(customLogCallback);
  });
}

// Private options per encoder name, applied by setupEncoder before the encoder is opened. Values
// are text because av_opt_set parses them. An encoder with no entry keeps FFmpeg's defaults. The
// table is a function static, so the returned reference and iterators into it stay valid.
const QMap<QString, QList<QPair<QString, QString>>>& fineTuneEncodersParameters() {
  static const QMap<QString, QList<QPair<QString, QString>>> table{
      {QStringLiteral("h264_nvenc"), {{QStringLiteral("preset"), QStringLiteral("p1")}, {QStringLiteral("zerolatency"), QStringLiteral("1")}}},
      {QStringLiteral("h264_qsv"), {{QStringLiteral("preset"), QStringLiteral("veryfast")}, {QStringLiteral("low_power"), QStringLiteral("1")}}},
      {QStringLiteral("h264_amf"), {{QStringLiteral("usage"), QStringLiteral("lowlatency")}}},
      {QStringLiteral("h264_videotoolbox"), {{QStringLiteral("realtime"), QStringLiteral("1")}, {QStringLiteral("allow_sw"), QStringLiteral("0")}}},
      {QStringLiteral("h264_vaapi"), {{QStringLiteral("low_power"), QStringLiteral("1")}}},
      {QStringLiteral("libx264"), {{QStringLiteral("preset"), QStringLiteral("ultrafast")}, {QStringLiteral("tune"), QStringLiteral("zerolatency")}}},
  };
  return table;
}

// Gives the FFmpeg format with the same byte layout. RGB32 becomes BGR0 because a 32-bit
// 0xffRRGGBB value lies in little-endian memory as B, G, R, then the unused byte. AV_PIX_FMT_NONE
// means there is no counterpart, and AVFramePtr::createFrom then returns an empty handle.
AVPixelFormat ffmpegPixelFormatOf(av_media_kit::VideoFrameFormat::PixelFormat format) {
  using av_media_kit::VideoFrameFormat;
  switch (format) {
    case VideoFrameFormat::RGB32:
      return AV_PIX_FMT_BGR0;
    case VideoFrameFormat::UYVY:
      return AV_PIX_FMT_UYVY422;
    case VideoFrameFormat::YUYV:
      return AV_PIX_FMT_YUYV422;
    case VideoFrameFormat::NV12:
      return AV_PIX_FMT_NV12;
    case VideoFrameFormat::NV21:
      return AV_PIX_FMT_NV21;
    case VideoFrameFormat::YUV420P:
      return AV_PIX_FMT_YUV420P;
    default:
      return AV_PIX_FMT_NONE;
  }
}

// av_get_pix_fmt_name returns null for AV_PIX_FMT_NONE, which is a normal value here: sw_pix_fmt
// can still be unset just after a decoder opens.
const char* pixelFormatName(int format) {
  const char* name = av_get_pix_fmt_name(AVPixelFormat(format));
  return name ? name : "none";
}

}  // namespace

void Error::print() const {
  if (m_code == 0) return;
  char text[64] = {};
  av_strerror(m_code, text, sizeof(text));
  qWarning().noquote() << "FFMPEG error: " + QString::fromUtf8(text);
}

// --- handles

av_media_kit::VideoPacket AVPacketPtr::toVideoPacket() const {
  // Builds a packet that owns its bytes: the QByteArray constructors copy payload and side data,
  // so the result outlives this handle. Of the flags, only the key-frame bit is carried over. The
  // time base travels in a QSize as numerator and denominator, so 1/90000 becomes QSize(1, 90000),
  // and createFrom reads it back in the same order.
  if (!m_packet) return av_media_kit::VideoPacket();
  av_media_kit::VideoPacketExtraDataList extraData;
  for (int k = 0; k < m_packet->side_data_elems; ++k) {
    const AVPacketSideData& entry = m_packet->side_data[k];
    extraData.append(av_media_kit::VideoPacketExtraData::fromFFmpegSideData(
        int(entry.type), QByteArray(reinterpret_cast<const char*>(entry.data), qsizetype(entry.size))));
  }
  return av_media_kit::VideoPacket(QByteArray(reinterpret_cast<const char*>(m_packet->data), m_packet->size),
                                   m_packet->stream_index, (m_packet->flags & AV_PKT_FLAG_KEY) != 0,
                                   m_packet->duration, m_packet->pts, m_packet->dts,
                                   QSize(m_packet->time_base.num, m_packet->time_base.den), extraData);
}

AVPacketPtr AVPacketPtr::createFrom(const av_media_kit::VideoPacket& packet) {
  AVPacketPtr result;
  // The default constructor allocates the AVPacket, which can fail. Every failure in this function
  // is reported as an empty handle, and what the packet already owns is released by the destructor
  // of result.
  if (!result) return AVPacketPtr(nullptr);
  const QByteArray& data = packet.data();
  // The buffer has to come from av_malloc, as the packet takes it over and frees it with FFmpeg's
  // allocator. The extra padding is required by FFmpeg: its bitstream readers may read some bytes
  // past the end of the data, and those bytes must be zero.
  auto* buffer = static_cast<uint8_t*>(av_malloc(size_t(data.size()) + AV_INPUT_BUFFER_PADDING_SIZE));
  if (!buffer) return AVPacketPtr(nullptr);
  if (!data.isEmpty()) std::memcpy(buffer, data.constData(), size_t(data.size()));
  std::memset(buffer + data.size(), 0, AV_INPUT_BUFFER_PADDING_SIZE);
  // On success the packet owns the buffer, so the later error returns must not free it. On failure
  // ownership has not moved, hence the av_free in the branch below.
  const int made = av_packet_from_data(result.get(), buffer, int(data.size()));
  if (made < 0) {
    Error(made).print();
    av_free(buffer);
    return AVPacketPtr(nullptr);
  }
  result->stream_index = packet.streamIndex();
  result->flags = packet.isKeyFrame() ? (result->flags | AV_PKT_FLAG_KEY) : (result->flags & ~AV_PKT_FLAG_KEY);
  result->duration = packet.duration();
  result->pts = packet.presentationTimestamp();
  result->dts = packet.decompressionTimestamp();
  result->time_base = AVRational{packet.timeBase().width(), packet.timeBase().height()};
  for (const av_media_kit::VideoPacketExtraData& entry : packet.extraData()) {
    // Extra data of other types has no place in an AVPacket and is skipped, while a malformed
    // FFmpeg entry rejects the whole packet.
    if (entry.type() != av_media_kit::VideoPacketExtraData::Type::FFMPEGExtraData) continue;
    // The entry holds a 32-bit kind followed by the bytes, and has to be read in that order. The
    // error state is checked once after both reads, before either value is used.
    ArgReader reader(entry.data());
    const int type = reader.nextInt32();
    const QByteArray bytes = reader.nextByteArray();
    if (reader.hasError()) {
      qWarning() << "Error deserializing FFMPEG extra data";
      return AVPacketPtr(nullptr);
    }
    // The kind comes from another user: only kinds this FFmpeg knows are added.
    if (type < 0 || type >= AV_PKT_DATA_NB) {
      qWarning() << "Unknown FFMPEG side data type:" << type;
      return AVPacketPtr(nullptr);
    }
    // The spare byte keeps the allocation size above zero when the entry is empty. The size given
    // to av_packet_add_side_data remains the real one.
    auto* copy = static_cast<uint8_t*>(av_malloc(size_t(bytes.size()) + 1));
    if (!copy) return AVPacketPtr(nullptr);
    if (!bytes.isEmpty()) std::memcpy(copy, bytes.constData(), size_t(bytes.size()));
    // Ownership follows the same pattern as the payload: the packet takes the copy on success, and
    // on failure it is freed here. A second entry of the same kind replaces the first.
    const int added = av_packet_add_side_data(result.get(), AVPacketSideDataType(type), copy, size_t(bytes.size()));
    if (added < 0) {
      Error(added).print();
      av_free(copy);
      return AVPacketPtr(nullptr);
    }
  }
  return result;
}

// The frame goes first because its plane pointers may point into the picture held by m_videoFrame.
// For such a frame av_frame_free releases only the structure, and dropping the picture then gives
// up this handle's hold on the pixels. av_frame_free also nulls m_frame, so calling cleanup()
// again does nothing more.
void AVFramePtr::cleanup() {
  av_frame_free(&m_frame);
  m_videoFrame = av_media_kit::VideoFrame();
}

AVFramePtr AVFramePtr::createFrom(const av_media_kit::VideoFrame& frame) {
  AVFramePtr result;
  const av_media_kit::VideoFrameDataPtr data = frame.videoFrameData();
  // A frame without data maps to AV_PIX_FMT_NONE as well, so one test below covers both missing
  // data and an unsupported format.
  const AVPixelFormat format = data ? ffmpegPixelFormatOf(data->videoFrameFormat().pixelFormat()) : AV_PIX_FMT_NONE;
  if (!result || format == AV_PIX_FMT_NONE) return AVFramePtr(nullptr);
  // Keeps the picture alive for as long as the handle lives. The AVFrame gets bare plane pointers
  // and no buffer references, so nothing on FFmpeg's side would hold the pixels.
  result.m_videoFrame = frame;
  const av_media_kit::VideoFrameFormat videoFormat = data->videoFrameFormat();
  result->format = format;
  result->width = videoFormat.frameSize().width();
  result->height = videoFormat.frameSize().height();
  // Bounded by the picture's plane count and by the size of the frame's data and linesize arrays,
  // whichever is smaller.
  for (int i = 0; i < videoFormat.planeCount() && i < AV_NUM_DATA_POINTERS; ++i) {
    // The cast is needed only because AVFrame has no const plane pointers. The planes still belong
    // to the source picture, so code that gets this frame must not write to them.
    result->data[i] = const_cast<uint8_t*>(data->bits(i));
    result->linesize[i] = data->bytesPerLine(i);
  }
  result->pts = frame.videoFramePts();
  if (frame.isKeyVideoFrame()) {
    // FFmpeg 5.1 marks a key frame by key_frame (AV_FRAME_FLAG_KEY came later).
    result->key_frame = 1;
    // Encoders read pict_type as a request to code this picture as an intra frame.
    result->pict_type = AV_PICTURE_TYPE_I;
  }
  return result;
}

QImage AVFramePtr::toRGB32Image() const {
  // An empty handle, a frame without pixels or a size that is not positive gives a null image.
  if (!m_frame || !m_frame->data[0] || m_frame->width <= 0 || m_frame->height <= 0) return QImage();
  // Only the two packed formats whose bytes match RGB32 are accepted, since no conversion takes
  // place here. A frame in another format has to be converted by the caller first.
  if (m_frame->format != AV_PIX_FMT_BGRA && m_frame->format != AV_PIX_FMT_BGR0) return QImage();
  const uchar* planes[] = {m_frame->data[0]};
  // Computed from the line size and not from the width, as FFmpeg may pad rows for alignment. With
  // a line size of 5120 and 720 rows this is 3,686,400 bytes.
  const int sizes[] = {m_frame->linesize[0] * m_frame->height};
  const int strides[] = {m_frame->linesize[0]};
  const av_media_kit::VideoFrameDataPtr data = av_media_kit::VideoFrameData::createFrom(
      av_media_kit::VideoFrameFormat(av_media_kit::VideoFrameFormat::RGB32, QSize(m_frame->width, m_frame->height)), 1,
      planes, sizes, strides);
  return data ? data->toImage() : QImage();
}

// Asks which software formats the frames of this hardware context can be transferred to or from,
// and takes the first. FFmpeg allocates the list and ends it with AV_PIX_FMT_NONE, so an empty
// list also yields NONE. The caller of the query owns the list, hence the av_free.
AVPixelFormat AVFramePtr::findSoftwarePixelFormat(AVBufferRef* hardwareFramesContext,
                                                  AVHWFrameTransferDirection direction) {
  AVPixelFormat* formats = nullptr;
  const int result = av_hwframe_transfer_get_formats(hardwareFramesContext, direction, &formats, 0);
  if (result < 0) {
    Error(result).print();
    return AV_PIX_FMT_NONE;
  }
  const AVPixelFormat first = formats ? formats[0] : AV_PIX_FMT_NONE;
  av_free(formats);
  return first;
}

// --- codec context

VideoCodecContext::VideoCodecContext(av_media_kit::CodecType codecType, const av_media_kit::VideoEncoderConfig& config) {
  installLogBridge();
  const AVCodecID id = fromCodecType(codecType);
  // An unmapped codec type leaves the context null. Otherwise a null config selects decoding and
  // any other config selects encoding.
  if (id == AV_CODEC_ID_NONE) return;
  if (config.isNull())
    setupDecoder(id);
  else
    setupEncoder(id, config);
}

// Also releases the hardware device and frames references stored in the context. A null pointer,
// as left by a move or a failed setup, is accepted.
VideoCodecContext::~VideoCodecContext() { avcodec_free_context(&m_avCodecContext); }

AVCodecID VideoCodecContext::fromCodecType(av_media_kit::CodecType codecType) {
  switch (codecType) {
    case av_media_kit::CodecType::H264:
      return AV_CODEC_ID_H264;
    case av_media_kit::CodecType::H265:
      return AV_CODEC_ID_HEVC;
    case av_media_kit::CodecType::VP9:
      return AV_CODEC_ID_VP9;
    case av_media_kit::CodecType::AV1:
      return AV_CODEC_ID_AV1;
    default:
      return AV_CODEC_ID_NONE;
  }
}

// Lists the codecs for one id and direction, those with a hardware configuration in front.
// Prepending reverses the hardware ones: if FFmpeg yields software A, then hardware B and C, the
// list is C, B, A. The setup functions try candidates in this order, so a change here changes
// which codec is chosen.
QList<const AVCodec*> VideoCodecContext::availableCodecs(AVCodecID id, bool encoders) {
  QList<const AVCodec*> codecs;
  void* iterator = nullptr;
  while (const AVCodec* codec = av_codec_iterate(&iterator)) {
    if (codec->id != id || (encoders ? !av_codec_is_encoder(codec) : !av_codec_is_decoder(codec))) continue;
    if (avcodec_get_hw_config(codec, 0))
      codecs.prepend(codec);
    else
      codecs.append(codec);
  }
  return codecs;
}

bool VideoCodecContext::isOpen() const { return m_avCodecContext && avcodec_is_open(m_avCodecContext); }

int VideoCodecContext::setAVCodecContextOption(const QString& name, const QString& value) {
  if (!m_avCodecContext) return -1;
  // AV_OPT_SEARCH_CHILDREN extends the lookup to the codec's private options. Without it, names
  // such as preset or tune, which belong to the encoder and not to the generic context, would not
  // be found.
  const int result = av_opt_set(m_avCodecContext, name.toUtf8().constData(), value.toUtf8().constData(),
                                AV_OPT_SEARCH_CHILDREN);
  if (result == 0) return 1;
  if (result == AVERROR_OPTION_NOT_FOUND) {
    Error(result).print();
    return 1;
  }
  return 0;
}

namespace {

// FFmpeg's own codecs run in software when no device can be made. A codec of an outside library
// with hardware configurations (cuvid, qsv, vaapi, nvenc, ...) needs its device: it opens, or
// even decodes headers, on a machine without one and then fails every picture. It is tried only
// when a device of one of its configurations can be made here.
bool canRunHere(const AVCodec* codec) {
  if (!codec->wrapper_name) return true;
  bool hasHardwareConfig = false;
  for (int i = 0;; ++i) {
    const AVCodecHWConfig* config = avcodec_get_hw_config(codec, i);
    if (!config) break;
    // A configuration without a device type says nothing about whether a device is needed, so it
    // does not count as a hardware one.
    if (config->device_type == AV_HWDEVICE_TYPE_NONE) continue;
    hasHardwareConfig = true;
    AVBufferRef* device = nullptr;
    // Creating a device is the actual test, and it is released at once. The setup functions create
    // their own later, so a success here does not spare them their error handling.
    if (video_hardware::kMakesDevices &&
        av_hwdevice_ctx_create(&device, config->device_type, nullptr, nullptr, 0) >= 0) {
      av_buffer_unref(&device);
      return true;
    }
  }
  // Reached when no device could be made. A wrapper around a pure software library, such as
  // libx264, has neither hardware configurations nor these capability flags and may still run.
  return !hasHardwareConfig && !(codec->capabilities & (AV_CODEC_CAP_HARDWARE | AV_CODEC_CAP_HYBRID));
}

QStringList namesOf(const QList<const AVCodec*>& codecs) {
  QStringList names;
  for (const AVCodec* codec : codecs) names.append(QString::fromUtf8(codec->name));
  return names;
}

}  // namespace

// Tries each decoder until one opens. For each, the loop over hardware configurations picks a
// pixel format and possibly a device, which must both be on the context before avcodec_open2. A
// failed device moves on to the next configuration, and a failed open to the next decoder.
void VideoCodecContext::setupDecoder(AVCodecID id) {
  const QList<const AVCodec*> decoders = availableCodecs(id, false);
  if (decoders.isEmpty()) return;
  qDebug() << "Available Decoders:" << namesOf(decoders);
  for (const AVCodec* decoder : decoders) {
    if (!canRunHere(decoder)) {
      qDebug() << "No hardware device for decoder:" << decoder->name;
      continue;
    }
    AVCodecContext* context = avcodec_alloc_context3(decoder);
    if (!context) continue;
    // Without devices the codec's hardware configurations are passed over: it opens in software.
    for (int i = 0; video_hardware::kMakesDevices; ++i) {
      const AVCodecHWConfig* config = avcodec_get_hw_config(decoder, i);
      if (!config) break;
      context->pix_fmt = config->pix_fmt;
      // With this method the codec manages its hardware itself, so no device context is attached.
      // For cuvid decoders the hardware format just taken from the configuration is replaced by a
      // software one.
      if (config->methods & AV_CODEC_HW_CONFIG_METHOD_INTERNAL) {
        if (QString::fromUtf8(decoder->name).contains(QStringLiteral("cuvid"))) context->pix_fmt = AV_PIX_FMT_YUV420P;
        qDebug() << "Using Internal Hardware Acceleration for Decoding via codec:" << decoder->name;
        break;
      }
      if (config->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) {
        // The reference is written straight into the context, which owns it from then on and
        // releases it in avcodec_free_context.
        const int created = av_hwdevice_ctx_create(&context->hw_device_ctx, config->device_type, nullptr, nullptr, 0);
        if (created < 0) {
          // No device (no GPU, no display): try the next way, and in the end software.
          context->pix_fmt = AV_PIX_FMT_NONE;
          Error(created).print();
          continue;
        }
        qDebug() << "Using Device Hardware Acceleration for Decoding via codec:" << decoder->name;
        break;
      }
      if (config->methods & (AV_CODEC_HW_CONFIG_METHOD_HW_FRAMES_CTX | AV_CODEC_HW_CONFIG_METHOD_AD_HOC))
        context->pix_fmt = AV_PIX_FMT_NONE;
    }
    if (context->pix_fmt == AV_PIX_FMT_NONE)
      context->pix_fmt = decoder->pix_fmts ? decoder->pix_fmts[0] : AV_PIX_FMT_NONE;
    const int opened = avcodec_open2(context, decoder, nullptr);
    if (opened < 0) {
      Error(opened).print();
      avcodec_free_context(&context);
      continue;
    }
    // FFmpeg's own decoders learn the format from the stream when no hardware path was set up.
    if (context->pix_fmt == AV_PIX_FMT_NONE && decoder->wrapper_name) {
      qCritical() << "m_avCodecContext->pix_fmt == AV_PIX_FMT_NONE after avcodec_open2";
      avcodec_free_context(&context);
      continue;
    }
    qDebug().nospace() << "Performing Decoding via codec: " << decoder->name << ", hw_pix_fmt: "
                       << pixelFormatName(context->pix_fmt) << ", sw_pix_fmt: " << pixelFormatName(context->sw_pix_fmt);
    // Stored only after every check has passed, so a rejected candidate never becomes visible
    // through get() or isOpen().
    m_avCodecContext = context;
    return;
  }
}

// Follows the same search as setupDecoder, but fills in rate, size and private options first,
// because an encoder reads them when it opens. Hardware input can need either a device or a pool
// of hardware frames, and both cases are handled in the configuration loop.
void VideoCodecContext::setupEncoder(AVCodecID id, const av_media_kit::VideoEncoderConfig& config) {
  const QList<const AVCodec*> encoders = availableCodecs(id, true);
  if (encoders.isEmpty()) return;
  qDebug() << "Available Encoders:" << namesOf(encoders);
  for (const AVCodec* encoder : encoders) {
    if (!canRunHere(encoder)) {
      qDebug() << "No hardware device for encoder:" << encoder->name;
      continue;
    }
    AVCodecContext* context = avcodec_alloc_context3(encoder);
    if (!context) continue;
    const long long rate = config.averageBitRate();
    context->framerate = AVRational{config.framesPerSecond(), 1};
    // The time base is the inverse of the frame rate, so timestamps count frames: at 30 fps one
    // tick is 1/30 s. VideoEncoderConfig raises the rate to at least 1, which keeps the
    // denominator from being zero.
    context->time_base = AVRational{1, config.framesPerSecond()};
    context->width = config.frameSize().width();
    context->height = config.frameSize().height();
    // The config's rate is scaled by 8 * 1024 to bits, the inverse of the scaling in
    // VideoEncoderConfig. A rate of 625 gives 5,120,000 for the target and the maximum, and
    // 2,560,000 for the minimum and the buffer size.
    context->bit_rate = rate * 8192;
    context->rc_max_rate = rate * 8192;
    context->rc_min_rate = rate * 4096;
    context->rc_buffer_size = int(rate * 4096);
    context->max_b_frames = config.maxBFrames();
    context->gop_size = config.gopSize();
    context->profile = id == AV_CODEC_ID_H264 ? 66 : id == AV_CODEC_ID_HEVC ? 1 : 0;
    // Lent to the member only because setAVCodecContextOption works on it. It is reset to null
    // after the options are set: a candidate that fails below is freed through the local pointer,
    // and the destructor would otherwise free it again.
    m_avCodecContext = context;
    const auto& table = fineTuneEncodersParameters();
    const auto options = table.constFind(QString::fromUtf8(encoder->name));
    if (options != table.constEnd()) {
      for (const auto& option : *options) setAVCodecContextOption(option.first, option.second);
    }
    m_avCodecContext = nullptr;
    // Without devices the codec's hardware configurations are passed over: it opens in software.
    for (int i = 0; video_hardware::kMakesDevices; ++i) {
      const AVCodecHWConfig* hw = avcodec_get_hw_config(encoder, i);
      if (!hw) break;
      context->pix_fmt = hw->pix_fmt;
      if (hw->methods & AV_CODEC_HW_CONFIG_METHOD_INTERNAL) {
        qDebug() << "Using Internal Hardware Acceleration for Encoding via codec:" << encoder->name;
        break;
      }
      if (hw->methods & (AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX | AV_CODEC_HW_CONFIG_METHOD_HW_FRAMES_CTX)) {
        AVBufferRef* device = nullptr;
        const int created = av_hwdevice_ctx_create(&device, hw->device_type, nullptr, nullptr, 0);
        if (created < 0) {
          context->pix_fmt = AV_PIX_FMT_NONE;
          Error(created).print();
          continue;
        }
        // Here the context takes over the device reference, so it is not released. In the frames
        // path below the local references are dropped before the loop is left or continued.
        if (hw->methods & AV_CODEC_HW_CONFIG_METHOD_HW_DEVICE_CTX) {
          context->hw_device_ctx = device;
          qDebug() << "Using Device Hardware Acceleration for Encoding via codec:" << encoder->name;
          break;
        }
        AVBufferRef* frames = av_hwframe_ctx_alloc(device);
        if (!frames) {
          context->pix_fmt = AV_PIX_FMT_NONE;
          av_buffer_unref(&device);
          continue;
        }
        auto* framesContext = reinterpret_cast<AVHWFramesContext*>(frames->data);
        // The constraints may be null or lack a format list, in which case YUV420P and the
        // unchanged size are used. Format, software format and size all have to be set before
        // av_hwframe_ctx_init.
        AVHWFramesConstraints* constraints = av_hwdevice_get_hwframe_constraints(device, nullptr);
        framesContext->format = context->pix_fmt;
        framesContext->sw_format =
            constraints && constraints->valid_sw_formats ? constraints->valid_sw_formats[0] : AV_PIX_FMT_YUV420P;
        framesContext->width = context->width;
        framesContext->height = context->height;
        if (constraints) {
          // The inner std::max keeps the upper bound from falling below the lower one, which
          // std::clamp does not allow. A width of 100 with limits 128 and 4096 becomes 128.
          framesContext->width = std::clamp(framesContext->width, constraints->min_width, std::max(constraints->min_width, constraints->max_width));
          framesContext->height = std::clamp(framesContext->height, constraints->min_height, std::max(constraints->min_height, constraints->max_height));
        }
        av_hwframe_constraints_free(&constraints);
        if (av_hwframe_ctx_init(frames) < 0) {
          context->pix_fmt = AV_PIX_FMT_NONE;
          av_buffer_unref(&frames);
          av_buffer_unref(&device);
          continue;
        }
        // The context gets its own reference to the pool, and the pool holds one to the device, so
        // both stay alive after the two local references are released.
        context->hw_frames_ctx = av_buffer_ref(frames);
        av_buffer_unref(&frames);
        av_buffer_unref(&device);
        qDebug() << "Using Frames Hardware Acceleration for Encoding via codec:" << encoder->name;
        break;
      }
      if (hw->methods & AV_CODEC_HW_CONFIG_METHOD_AD_HOC) context->pix_fmt = AV_PIX_FMT_NONE;
    }
    if (context->pix_fmt == AV_PIX_FMT_NONE)
      context->pix_fmt = encoder->pix_fmts ? encoder->pix_fmts[0] : AV_PIX_FMT_NONE;
    const int opened = avcodec_open2(context, encoder, nullptr);
    if (opened < 0) {
      Error(opened).print();
      avcodec_free_context(&context);
      continue;
    }
    qDebug().nospace() << "Performing Encoding via codec: " << encoder->name << ", hw_pix_fmt: "
                       << pixelFormatName(context->pix_fmt);
    m_avCodecContext = context;
    return;
  }
}

}  // namespace av_media_kit_core_impl
