#include "media/video/impl/AvVideoDecodeWorker.h"

#include <QDebug>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/error.h>
#include <libavutil/frame.h>
#include <libavutil/imgutils.h>
#include <libswscale/swscale.h>
}

namespace av_media_kit {

namespace {

QString errorText(int error) {
  char buffer[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(error, buffer, sizeof(buffer));
  return QString::fromUtf8(buffer);
}

AVCodecID codecIdOf(CodecType codecType) {
  switch (codecType) {
    case CodecType::H264:
      return AV_CODEC_ID_H264;
    case CodecType::H265:
      return AV_CODEC_ID_HEVC;
    case CodecType::VP9:
      return AV_CODEC_ID_VP9;
    case CodecType::AV1:
      return AV_CODEC_ID_AV1;
  }
  return AV_CODEC_ID_NONE;
}

struct PacketDeleter {
  void operator()(AVPacket* packet) const { av_packet_free(&packet); }
};
struct FrameDeleter {
  void operator()(AVFrame* frame) const { av_frame_free(&frame); }
};
using PacketPtr = std::unique_ptr<AVPacket, PacketDeleter>;
using FramePtr = std::unique_ptr<AVFrame, FrameDeleter>;

// Null when the packet's bytes or side data cannot be carried over. The side-data kinds come from
// the sender, so only kinds this FFmpeg knows are accepted.
PacketPtr toAvPacket(const VideoPacket& packet) {
  PacketPtr result(av_packet_alloc());
  if (!result) return nullptr;
  if (av_new_packet(result.get(), int(packet.data().size())) < 0) return nullptr;
  if (!packet.data().isEmpty()) memcpy(result->data, packet.data().constData(), size_t(packet.data().size()));
  result->stream_index = packet.streamIndex();
  result->duration = packet.duration();
  result->pts = packet.presentationTimestamp() < 0 ? AV_NOPTS_VALUE : packet.presentationTimestamp();
  result->dts = packet.decompressionTimestamp() < 0 ? AV_NOPTS_VALUE : packet.decompressionTimestamp();
  if (packet.timeBase().width() > 0 && packet.timeBase().height() > 0)
    result->time_base = AVRational{packet.timeBase().width(), packet.timeBase().height()};
  if (packet.isKeyFrame()) result->flags |= AV_PKT_FLAG_KEY;
  for (const VideoPacketExtraData& entry : packet.extraData()) {
    int sideDataType = 0;
    QByteArray bytes;
    if (!entry.toFFmpegSideData(&sideDataType, &bytes)) return nullptr;
    if (sideDataType < 0 || sideDataType >= AV_PKT_DATA_NB) return nullptr;
    uint8_t* target = av_packet_new_side_data(result.get(), AVPacketSideDataType(sideDataType), size_t(bytes.size()));
    if (!target) return nullptr;
    if (!bytes.isEmpty()) memcpy(target, bytes.constData(), size_t(bytes.size()));
  }
  return result;
}

}  // namespace

struct FFmpegVideoDecoder::Private {
  AVCodecContext* context = nullptr;
  SwsContext* scaler = nullptr;

  bool collectFrames(std::vector<VideoFrame>* frames) {
    FramePtr frame(av_frame_alloc());
    if (!frame) return false;
    for (;;) {
      const int result = avcodec_receive_frame(context, frame.get());
      if (result == AVERROR(EAGAIN) || result == AVERROR_EOF) return true;
      if (result < 0) {
        qWarning().noquote() << "avcodec_receive_frame failed:" << errorText(result);
        return false;
      }
      const QImage image = toImage(frame.get());
      if (image.isNull()) return false;
      frames->push_back(VideoFrame(VideoFrameData::createFrom(image),
                                   frame->pts == AV_NOPTS_VALUE ? frame->best_effort_timestamp : frame->pts,
                                   frame->key_frame != 0));
      av_frame_unref(frame.get());
    }
  }

  // BGR0 in memory is QImage's RGB32 on little-endian machines.
  QImage toImage(const AVFrame* frame) {
    if (frame->width <= 0 || frame->height <= 0) return QImage();
    scaler = sws_getCachedContext(scaler, frame->width, frame->height, AVPixelFormat(frame->format), frame->width,
                                  frame->height, AV_PIX_FMT_BGR0, SWS_POINT, nullptr, nullptr, nullptr);
    if (!scaler) return QImage();
    QImage image(frame->width, frame->height, QImage::Format_RGB32);
    if (image.isNull()) return image;
    uint8_t* destination[4] = {image.bits(), nullptr, nullptr, nullptr};
    const int destinationStride[4] = {int(image.bytesPerLine()), 0, 0, 0};
    const int rows = sws_scale(scaler, frame->data, frame->linesize, 0, frame->height, destination, destinationStride);
    if (rows != frame->height) return QImage();
    return image;
  }
};

FFmpegVideoDecoder::FFmpegVideoDecoder(CodecType codecType) : d(std::make_unique<Private>()) {
  const AVCodec* codec = avcodec_find_decoder(codecIdOf(codecType));
  if (!codec) {
    qWarning() << "No FFmpeg decoder for codec type" << int(codecType);
    return;
  }
  AVCodecContext* context = avcodec_alloc_context3(codec);
  if (!context) return;
  context->thread_count = 1;
  const int result = avcodec_open2(context, codec, nullptr);
  if (result < 0) {
    qWarning().noquote() << "avcodec_open2 failed:" << errorText(result);
    avcodec_free_context(&context);
    return;
  }
  d->context = context;
}

FFmpegVideoDecoder::~FFmpegVideoDecoder() {
  sws_freeContext(d->scaler);
  avcodec_free_context(&d->context);
}

bool FFmpegVideoDecoder::isValid() const { return d->context != nullptr; }

bool FFmpegVideoDecoder::decode(const VideoPacket& packet, std::vector<VideoFrame>* frames) {
  if (!d->context) return false;
  if (packet.isNull()) {
    const int result = avcodec_send_packet(d->context, nullptr);
    if (result < 0 && result != AVERROR_EOF) {
      qWarning().noquote() << "avcodec_send_packet failed:" << errorText(result);
      return false;
    }
    return d->collectFrames(frames);
  }
  if (!d->collectFrames(frames)) return false;
  const PacketPtr avPacket = toAvPacket(packet);
  if (!avPacket) return false;
  const int result = avcodec_send_packet(d->context, avPacket.get());
  if (result < 0) {
    qWarning().noquote() << "avcodec_send_packet failed:" << errorText(result);
    return false;
  }
  return d->collectFrames(frames);
}

VideoDecodeWorker::VideoDecodeWorker(CodecType codecType) : QObject(nullptr), m_codecType(codecType) {}

VideoDecodeWorker::~VideoDecodeWorker() = default;

void VideoDecodeWorker::decode(const VideoPacket& packet) {
  if (!m_decoder) m_decoder = std::make_unique<FFmpegVideoDecoder>(m_codecType);
  if (!m_decoder->isValid()) {
    emit errorOccured();
    return;
  }
  std::vector<VideoFrame> frames;
  if (!m_decoder->decode(packet, &frames)) {
    emit errorOccured();
    return;
  }
  if (!frames.empty()) emit videoFramesDecoded(frames);
}

}  // namespace av_media_kit
