/*
 * Implements the FFmpeg encoder and decoder, which mirror each other. A picture is scaled to fit,
 * converted to YUV 4:2:0 and sent, and the packets that come back are serialised whole into one
 * layer; the decoder rebuilds the packet from that layer and turns its pictures into images. In
 * both directions the sequence number travels as the pts and finds the waiting entry in m_pending,
 * which restores the size and user data FFmpeg does not carry. The encoder has to be configured
 * before use, while the decoder opens itself when constructed.
 */
#include <QDebug>
#include <QImage>

#include <algorithm>
#include <climits>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
#include <libavutil/mem.h>
}

#include "core/serialization/ArgList.h"
#include "media/video/EncodedVideoFrame.h"
#include "media/video/VideoFrame.h"
#include "media/video/impl/FFMPEGDecoder.h"
#include "media/video/impl/FFMPEGEncoder.h"

namespace video_stream_kit_impl {

namespace {

// The plain VP9 type is not an FFmpeg one, so it ends in AV_CODEC_ID_NONE like None does, and the
// callers refuse it.
AVCodecID ffmpegCodecIdOf(VideoCodecType codecType) {
  switch (codecType.value()) {
    case VideoCodecType::FFMPEG_H264:
      return AV_CODEC_ID_H264;
    case VideoCodecType::FFMPEG_HEVC:
      return AV_CODEC_ID_HEVC;
    case VideoCodecType::FFMPEG_VP9:
      return AV_CODEC_ID_VP9;
    default:
      return AV_CODEC_ID_NONE;
  }
}

// Rounds a positive size up to a multiple of 16: 1080 gives 1095 / 16 = 68, so 1088, while 1280
// stays 1280.
int roundUpTo16(int value) { return (value + 15) / 16 * 16; }

// About 1.07 billion frames, which is more than 200 days at 60 fps, and still fits the int of
// gop_size.
constexpr int NoKeyFrameDistanceGop = 1 << 30;

}  // namespace

// --- encoder

FFMPEGEncoder::FFMPEGEncoder() : m_statistics(std::make_unique<EncoderStatistics>()) {}

FFMPEGEncoder::~FFMPEGEncoder() = default;

bool FFMPEGEncoder::isValid() const { return m_context.isOpened(); }

// Drops the codec and the entries still waiting for packets that will not come. The settings, the
// statistics and a pending key frame request survive.
void FFMPEGEncoder::reset() {
  m_pending.clear();
  m_codec = nullptr;
  m_context = ffmpeg_toolkit::AVCodecContextPtr();
  m_hwDevice = ffmpeg_toolkit::AVHWDeviceContextPtr();
}

bool FFMPEGEncoder::configure(const VideoFramesEncoderConfig& config) {
  // Equal settings alone are not enough: m_config is stored before the codec opens, so after a
  // failed attempt the same settings must be able to try again.
  if (config == m_config && isValid()) return true;
  reset();
  m_config = config;
  const AVCodecID id = ffmpegCodecIdOf(config.codecType());
  if (id == AV_CODEC_ID_NONE) {
    qCritical() << "Unknown codec type:" << config.codecType();
    return false;
  }
  m_codec = avcodec_find_encoder(id);
  if (!m_codec) {
    qCritical() << "FFMPEG" << config.codecType() << "encoder not found";
    return false;
  }
  m_context = ffmpeg_toolkit::AVCodecContextPtr(m_codec);
  m_hwDevice = ffmpeg_toolkit::AVHWDeviceContextPtr(m_codec);
  if (!m_context) return false;
  AVCodecContext* context = m_context.get();
  // The target is in kilobits and FFmpeg wants bits: 2000 becomes 2000000. Widening before the
  // multiplication keeps large rates from overflowing.
  context->bit_rate = int64_t(config.targetBitrate()) * 1000;
  context->width = roundUpTo16(config.frameSize().width());
  context->height = roundUpTo16(config.frameSize().height());
  context->flags = AV_CODEC_FLAG_LOW_DELAY;
  // The time base is the frame rate turned over, 30/1 giving 1/30 s, so a pts that rises by one
  // per picture advances by one frame's duration.
  context->time_base = AVRational{config.frameRate().den(), config.frameRate().num()};
  // The distance is unsigned and gop_size is an int: 0 is raised to 1 and values above INT_MAX are
  // cut to it.
  const unsigned distance = config.keyFrameDistance();
  // FFmpeg's encoders read a GOP size of 0 as "every picture a key frame" (x264 does so), the
  // opposite of no fixed distance: that is asked for as a distance too long to be reached.
  context->gop_size = distance == VideoFramesEncoderConfig::NoFixedKeyFrameDistance
                          ? NoKeyFrameDistanceGop
                          : int(std::clamp<unsigned>(distance, 1u, unsigned(INT_MAX)));
  context->pix_fmt = AV_PIX_FMT_YUV420P;
  // Without B-frames packets leave in the order the pictures went in. m_pending relies on that,
  // because looking up a number discards the older entries.
  context->max_b_frames = 0;
  context->rc_buffer_size = 0;
  context->debug = 0;
  context->thread_count = 4;
  context->thread_type = FF_THREAD_FRAME;
  if (m_hwDevice.hasDevice()) {
    context->opaque = &m_hwDevice;
    // The context gets a reference of its own and releases it itself; opaque above is a bare
    // pointer to the member, which must outlive the context's use of it.
    context->hw_device_ctx = av_buffer_ref(m_hwDevice.deviceRef());
  }
  ffmpeg_toolkit::AVDictionaryPtr options;
  // The options trade compression for speed and keep the encoder from holding pictures back:
  // zerolatency for H.264 and HEVC, a lag of 0 frames for VP9.
  switch (m_codec->id) {
    case AV_CODEC_ID_H264:
      options.insert("preset", "ultrafast");
      options.insert("tune", "zerolatency");
      break;
    case AV_CODEC_ID_HEVC:
      options.insert("preset", "veryfast");
      options.insert("tune", "zerolatency");
      break;
    case AV_CODEC_ID_VP9:
      options.insert("deadline", "realtime");
      if (config.tuneForScreenSharing()) options.insert("tune-content", "screen");
      options.insert("cpu-used", 8);
      options.insert("lag-in-frames", 0);
      options.insert("crf", 24);
      break;
    default:
      break;
  }
  // Stored before opening, so lastOptions() shows what was asked for even when the open fails.
  m_lastOptions = options;
  return m_context.open(options);
}

EncoderResult FFMPEGEncoder::encodeFrame(const VideoFrame& frame, QList<EncodedVideoFrame>* out) {
  out->clear();
  if (!frame.isValid() || !isValid()) return EncoderResult::Error;
  m_statistics->encodeBegin();
  AVCodecContext* context = m_context.get();
  QImage image = frame.frameImage();
  const QSize contextSize(context->width, context->height);
  // Pictures are shrunk to fit but not enlarged. With a 1280x720 context a 1920x1200 picture takes
  // the smaller ratio, 0.6, and becomes 1152x720.
  if (image.width() > contextSize.width() || image.height() > contextSize.height()) {
    const QSize target = image.size().scaled(contextSize, Qt::KeepAspectRatio);
    image = image.scaled(target, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  }
  if (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32 &&
      image.format() != QImage::Format_ARGB32_Premultiplied)
    image = image.convertToFormat(QImage::Format_RGB32);
  const ffmpeg_toolkit::AVFramePtr argb(image);
  if (!argb) return EncoderResult::Error;
  ffmpeg_toolkit::AVFramePtr yuv = argb.toFormat(AV_PIX_FMT_YUV420P);
  if (!yuv) return EncoderResult::Error;
  // The packet made from this picture brings the number back as its pts, which is the key into
  // m_pending.
  yuv->pts = frame.sequenceNumber();
  if (m_forceKeyFrame) {
    // FFmpeg 5.1 has no AV_FRAME_FLAG_KEY: the key mark is the frame's key_frame field.
    yuv->key_frame = 1;
    yuv->pict_type = AV_PICTURE_TYPE_I;
  }
  const int sent = avcodec_send_frame(context, yuv.get());
  if (sent < 0) {
    qCritical() << "Failed to send frame to encoder:" << ffmpeg_toolkit::AVError::errorMessage(sent);
    return EncoderResult::Error;
  }
  // The measured time covers scaling, colour conversion and the send, but not fetching the packets
  // below.
  m_statistics->encodeFinish();
  // Cleared once the picture has been accepted, so a request survives a failed call and applies to
  // the next picture.
  m_forceKeyFrame = false;
  // Queued after the send succeeded; a refused picture would otherwise leave an entry no packet
  // ever claims.
  m_pending.enqueue(InnerCodecQueueData(frame));
  EncoderResult result = EncoderResult::Ok;
  // One send can yield no packet or several, so packets are fetched until the encoder asks for
  // more input. EAGAIN is that normal end, and NoFrames then means nothing has come out yet.
  for (;;) {
    ffmpeg_toolkit::AVPacketPtr packet;
    if (!packet) break;
    const int received = avcodec_receive_packet(context, packet.get());
    if (received == AVERROR(EAGAIN)) {
      result = out->isEmpty() ? EncoderResult::NoFrames : EncoderResult::Ok;
      break;
    }
    if (received < 0) {
      qCritical() << "Failed to receive packet from encoder:" << ffmpeg_toolkit::AVError::errorMessage(received);
      break;
    }
    const InnerCodecQueueData entry = m_pending.dequeue(unsigned(packet->pts));
    // The size is that of the source picture, before any shrinking, so that the decoder can scale
    // back to it.
    const EncodedVideoFrameSVCLayer layer(entry.size(), m_config.targetBitrate(), packet.toArgs().data());
    EncodedVideoFrame encoded(m_config.codecType(), unsigned(packet->pts), entry.size(), {layer},
                              (packet->flags & AV_PKT_FLAG_KEY) != 0);
    encoded.setUserData(entry.userData());
    out->append(encoded);
  }
  m_statistics->onFramesEncoded(*out);
  return result;
}

// --- decoder

FFMPEGDecoder::FFMPEGDecoder(VideoCodecType codecType) : m_codecType(codecType) { init(); }

bool FFMPEGDecoder::isValid() const { return m_context.isOpened(); }

// Each early return leaves the context unopened, which isValid() reports; nothing here is tried
// again later.
void FFMPEGDecoder::init() {
  const AVCodecID id = ffmpegCodecIdOf(m_codecType);
  if (id == AV_CODEC_ID_NONE) {
    qCritical() << "Unknown codec type:" << m_codecType;
    return;
  }
  m_codec = avcodec_find_decoder(id);
  if (!m_codec) {
    qCritical() << "FFMPEG" << m_codecType << "decoder not found.";
    return;
  }
  m_context = ffmpeg_toolkit::AVCodecContextPtr(m_codec);
  m_hwDevice = ffmpeg_toolkit::AVHWDeviceContextPtr(m_codec);
  if (!m_context) return;
  AVCodecContext* context = m_context.get();
  context->flags = AV_CODEC_FLAG_LOW_DELAY;
  context->debug = 0;
  context->thread_count = 4;
  // Skipping the loop filter and the alpha plane saves time at some cost in picture quality. With
  // cropping off, pictures arrive at their coded size and decodeFrame() brings them to the shown
  // size.
  context->skip_loop_filter = AVDISCARD_ALL;
  context->skip_alpha = 1;
  context->apply_cropping = 0;
  if (m_hwDevice.hasDevice()) {
    context->opaque = &m_hwDevice;
    context->hw_device_ctx = av_buffer_ref(m_hwDevice.deviceRef());
  }
  ffmpeg_toolkit::AVDictionaryPtr options;
  m_context.open(options);
}

DecoderResult FFMPEGDecoder::decodeFrame(const EncodedVideoFrame& frame, QList<VideoFrame>* out) {
  out->clear();
  if (frame.isNull() || !isValid()) return DecoderResult::Error;
  if (frame.layers().isEmpty()) return DecoderResult::NoFrames;
  ArgList args;
  // The encoder above puts a whole packet in a single layer, so the first layer is the one read.
  if (!ArgList::fromByteArray(frame.layers().first().data(), &args)) return DecoderResult::Error;
  const ffmpeg_toolkit::AVPacketPtr packet = ffmpeg_toolkit::AVPacketPtr::fromArgs(args);
  if (!packet || !packet->data) return DecoderResult::Error;
  AVCodecContext* context = m_context.get();
  const int sent = avcodec_send_packet(context, packet.get());
  if (sent < 0) {
    qCritical() << "Failed to send frame to decoder:" << ffmpeg_toolkit::AVError::errorMessage(sent);
    return DecoderResult::Error;
  }
  // As in the encoder, queued after the send succeeded so that refused data leaves no entry
  // behind.
  m_pending.enqueue(InnerCodecQueueData(frame));
  DecoderResult result = DecoderResult::Ok;
  for (;;) {
    ffmpeg_toolkit::AVFramePtr decoded(ffmpeg_toolkit::AVFramePtr::Empty{});
    if (!decoded) break;
    const int received = avcodec_receive_frame(context, decoded.get());
    if (received == AVERROR(EAGAIN)) {
      result = out->isEmpty() ? DecoderResult::NoFrames : DecoderResult::Ok;
      break;
    }
    if (received != 0) {
      qCritical() << "Failed to receive frame from decoder:" << ffmpeg_toolkit::AVError::errorMessage(received);
      break;
    }
    const InnerCodecQueueData entry = m_pending.dequeue(unsigned(decoded->pts));
    // Number 0 is the null entry: the picture has no waiting input, so its size and user data are
    // unknown and it is dropped. A frame numbered 0 therefore cannot be shown.
    if (entry.sequenceNumber() == 0) continue;
    // Read before the move and the transfer, so that the log below names the decoder's own format.
    const int format = decoded->format;
    ffmpeg_toolkit::AVFramePtr picture = std::move(decoded);
    // A picture in device memory is first copied to ordinary memory. ARGB is preferred wherever it
    // stands in the list, then YUV420P; if neither is offered, the format stays NONE and FFmpeg
    // picks one.
    if (m_hwDevice.hasDevice() && picture->hw_frames_ctx) {
      AVPixelFormat* formats = nullptr;
      AVPixelFormat target = AV_PIX_FMT_NONE;
      if (av_hwframe_transfer_get_formats(picture->hw_frames_ctx, AV_HWFRAME_TRANSFER_DIRECTION_FROM, &formats, 0) >= 0) {
        for (const AVPixelFormat* f = formats; f && *f != AV_PIX_FMT_NONE; ++f) {
          if (*f == AV_PIX_FMT_ARGB) target = AV_PIX_FMT_ARGB;
        }
        for (const AVPixelFormat* f = formats; target == AV_PIX_FMT_NONE && f && *f != AV_PIX_FMT_NONE; ++f) {
          if (*f == AV_PIX_FMT_YUV420P) target = AV_PIX_FMT_YUV420P;
        }
        // FFmpeg allocates the format list and leaves freeing it to the caller.
        av_free(formats);
      }
      ffmpeg_toolkit::AVFramePtr software(ffmpeg_toolkit::AVFramePtr::Empty{});
      if (software) software->format = target;
      const int transferred = software ? av_hwframe_transfer_data(software.get(), picture.get(), 0) : AVERROR(ENOMEM);
      if (transferred < 0) {
        qCritical() << "Cannot transfer frame from GPU memory:" << ffmpeg_toolkit::AVError::errorMessage(transferred);
        picture = ffmpeg_toolkit::AVFramePtr();
      } else {
        picture = std::move(software);
      }
    }
    QImage image = picture.toImage();
    if (image.isNull()) {
      qDebug() << "Frame is ready but its format is unsupported:" << format;
      // A picture that cannot be converted is replaced by a black one, so its sequence number and
      // user data still reach the receiver.
      image = QImage(acceptedOriginalSize(entry.size(), entry.size()), QImage::Format_RGB32);
      image.fill(0);
    } else {
      // Undoes the encoder's resizing: the 1920x1200 picture sent as 1152x720 is stretched back to
      // 1920x1200. Aspect ratio is ignored because the target already has the right shape.
      const QSize shown = acceptedOriginalSize(entry.size(), image.size());
      if (image.size() != shown) image = image.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    out->append(VideoFrame(entry.sequenceNumber(), image, entry.userData()));
  }
  return result;
}

}  // namespace video_stream_kit_impl
