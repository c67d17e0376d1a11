#include "media/video/impl/AvVideoDecodeWorker.h"

#include <QDebug>

extern "C" {
#include <libswscale/swscale.h>
}

#include "media/video/impl/av_media_kit/VideoCodecContext.h"

namespace av_media_kit_core_impl {

using av_media_kit::CodecType;
using av_media_kit::VideoFrame;
using av_media_kit::VideoPacket;

class VideoDecoderImpl : public av_media_kit::VideoDecoder {
 public:
  explicit VideoDecoderImpl(CodecType codecType)
      : m_codecType(codecType), m_context(codecType, av_media_kit::VideoEncoderConfig()) {}
  ~VideoDecoderImpl() override { sws_freeContext(m_scaler); }

  CodecType codecType() const override { return m_codecType; }
  bool isValid() override { return m_context.isOpen(); }

  bool decode(const VideoPacket& packet, std::vector<VideoFrame>* frames) override {
    if (!isValid()) return false;
    if (packet.isNull()) {
      const int sent = avcodec_send_packet(m_context.get(), nullptr);
      if (sent < 0 && sent != AVERROR_EOF) {
        Error(sent).print();
        return false;
      }
      return collectFrames(frames);
    }
    if (!collectFrames(frames)) return false;
    const AVPacketPtr avPacket = AVPacketPtr::createFrom(packet);
    if (!avPacket) return false;
    const int sent = avcodec_send_packet(m_context.get(), avPacket.get());
    if (sent < 0) {
      Error(sent).print();
      return false;
    }
    return collectFrames(frames);
  }

 private:
  bool collectFrames(std::vector<VideoFrame>* frames) {
    AVFramePtr frame;
    if (!frame) return false;
    for (;;) {
      const int received = avcodec_receive_frame(m_context.get(), frame.get());
      if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
      if (received < 0) {
        Error(received).print();
        return false;
      }
      AVFramePtr picture = std::move(frame);
      frame = AVFramePtr();
      if (!frame) return false;
      if (picture->hw_frames_ctx) {
        AVFramePtr software;
        if (!software) return false;
        software->format = AVFramePtr::findSoftwarePixelFormat(picture->hw_frames_ctx, AV_HWFRAME_TRANSFER_DIRECTION_FROM);
        if (software->format == AV_PIX_FMT_NONE) return false;
        int result = av_hwframe_transfer_data(software.get(), picture.get(), 0);
        if (result >= 0) result = av_frame_copy_props(software.get(), picture.get());
        if (result < 0) {
          Error(result).print();
          return false;
        }
        picture = std::move(software);
      }
      if (picture->format != AV_PIX_FMT_BGR0) {
        m_scaler = sws_getCachedContext(m_scaler, picture->width, picture->height, AVPixelFormat(picture->format),
                                        picture->width, picture->height, AV_PIX_FMT_BGR0, SWS_POINT, nullptr, nullptr,
                                        nullptr);
        if (!m_scaler) return false;
        AVFramePtr converted;
        if (!converted) return false;
        converted->format = AV_PIX_FMT_BGR0;
        converted->width = picture->width;
        converted->height = picture->height;
        int result = sws_scale_frame(m_scaler, converted.get(), picture.get());
        if (result >= 0) result = av_frame_copy_props(converted.get(), picture.get());
        if (result < 0) {
          Error(result).print();
          return false;
        }
        picture = std::move(converted);
      }
      const QImage image = picture.toRGB32Image();
      if (image.isNull()) return false;
      frames->push_back(VideoFrame(av_media_kit::VideoFrameData::createFrom(image), picture->pts,
                                   picture->key_frame != 0));
    }
  }

  CodecType m_codecType;
  VideoCodecContext m_context;
  SwsContext* m_scaler = nullptr;
};

class VideoEncoderImpl : public av_media_kit::VideoEncoder {
 public:
  VideoEncoderImpl(CodecType codecType, const av_media_kit::VideoEncoderConfig& config)
      : m_codecType(codecType), m_config(config), m_context(codecType, config) {}
  ~VideoEncoderImpl() override { sws_freeContext(m_scaler); }

  CodecType codecType() const override { return m_codecType; }
  av_media_kit::VideoEncoderConfig config() const override { return m_config; }
  bool isValid() override { return m_context.isOpen(); }

  bool encode(const VideoFrame& frame, std::vector<VideoPacket>* packets) override {
    if (!isValid()) return false;
    if (frame.isNull()) {
      const int sent = avcodec_send_frame(m_context.get(), nullptr);
      if (sent < 0 && sent != AVERROR_EOF) {
        Error(sent).print();
        return false;
      }
      return collectPackets(packets);
    }
    if (!collectPackets(packets)) return false;
    if (!encodeFrame(frame)) return false;
    return collectPackets(packets);
  }

 private:
  bool collectPackets(std::vector<VideoPacket>* packets) {
    for (;;) {
      AVPacketPtr packet;
      if (!packet) return false;
      const int received = avcodec_receive_packet(m_context.get(), packet.get());
      if (received == AVERROR(EAGAIN) || received == AVERROR_EOF) return true;
      if (received < 0) {
        Error(received).print();
        return false;
      }
      packet->time_base = m_context.get()->time_base;
      const VideoPacket converted = packet.toVideoPacket();
      if (!converted.isNull()) packets->push_back(converted);
    }
  }

  bool encodeFrame(const VideoFrame& frame) {
    AVFramePtr source = AVFramePtr::createFrom(frame);
    if (!source) return false;
    const int64_t pts = source->pts;
    const int keyFrame = source->key_frame;
    const AVPictureType pictureType = source->pict_type;
    AVCodecContext* context = m_context.get();
    const AVPixelFormat target =
        context->hw_frames_ctx ? AVFramePtr::findSoftwarePixelFormat(context->hw_frames_ctx, AV_HWFRAME_TRANSFER_DIRECTION_TO)
                               : context->pix_fmt;
    AVFramePtr sent = std::move(source);
    if (sent->format != target || sent->width != context->width || sent->height != context->height) {
      m_scaler = sws_getCachedContext(m_scaler, sent->width, sent->height, AVPixelFormat(sent->format), context->width,
                                      context->height, target, SWS_POINT, nullptr, nullptr, nullptr);
      if (!m_scaler) return false;
      AVFramePtr scaled;
      if (!scaled) return false;
      scaled->format = target;
      scaled->width = context->width;
      scaled->height = context->height;
      const int result = sws_scale_frame(m_scaler, scaled.get(), sent.get());
      if (result < 0) {
        Error(result).print();
        return false;
      }
      sent = std::move(scaled);
    }
    if (context->hw_frames_ctx) {
      AVFramePtr hardware;
      if (!hardware) return false;
      int result = av_hwframe_get_buffer(context->hw_frames_ctx, hardware.get(), 0);
      if (result < 0 || !hardware->hw_frames_ctx) {
        Error(result).print();
        return false;
      }
      result = av_hwframe_transfer_data(hardware.get(), sent.get(), 0);
      if (result < 0) {
        Error(result).print();
        return false;
      }
      sent = std::move(hardware);
    }
    sent->pts = pts;
    sent->key_frame = keyFrame;
    sent->pict_type = pictureType;
    const int result = avcodec_send_frame(context, sent.get());
    if (result < 0) {
      Error(result).print();
      return false;
    }
    return true;
  }

  CodecType m_codecType;
  av_media_kit::VideoEncoderConfig m_config;
  VideoCodecContext m_context;
  SwsContext* m_scaler = nullptr;
};

}  // namespace av_media_kit_core_impl

namespace av_media_kit {

VideoDecoder* VideoDecoder::createImpl(CodecType codecType) {
  return new av_media_kit_core_impl::VideoDecoderImpl(codecType);
}

VideoEncoder* VideoEncoder::createImpl(CodecType codecType, const VideoEncoderConfig& config) {
  return new av_media_kit_core_impl::VideoEncoderImpl(codecType, config);
}

VideoDecodeWorker::VideoDecodeWorker(CodecType codecType) : QObject(nullptr), m_codecType(codecType) {}

VideoDecodeWorker::~VideoDecodeWorker() = default;

void VideoDecodeWorker::decode(const VideoPacket& packet) {
  if (!m_decoder) m_decoder.reset(VideoDecoder::createImpl(m_codecType));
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

VideoEncodeWorker::VideoEncodeWorker(CodecType codecType, const VideoEncoderConfig& config)
    : QObject(nullptr), m_codecType(codecType), m_config(config) {}

VideoEncodeWorker::~VideoEncodeWorker() = default;

void VideoEncodeWorker::encode(const VideoFrame& frame) {
  if (!m_encoder) m_encoder.reset(VideoEncoder::createImpl(m_codecType, m_config));
  if (!m_encoder->isValid()) {
    emit errorOccured();
    return;
  }
  std::vector<VideoPacket> packets;
  if (!m_encoder->encode(frame, &packets)) {
    emit errorOccured();
    return;
  }
  if (!packets.empty()) emit videoPacketsEncoded(packets);
}

}  // namespace av_media_kit

#include "media/video/impl/moc_AvVideoDecodeWorker.cpp"
