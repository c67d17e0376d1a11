#pragma once
// The layer between the media kit's codecs and FFmpeg: a decoder or encoder chosen and opened by
// codec type (hardware-capable ones first, software when no device can be made), owning handles,
// and the bridge of FFmpeg's log into the application's.
#include <QImage>
#include <QList>
#include <QString>

#include "media/video/AvCodecType.h"
#include "media/video/AvVideoFrame.h"
#include "media/video/AvVideoPacket.h"

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/hwcontext.h>
}

namespace av_media_kit_core_impl {

class Error {
 public:
  explicit Error(int code) : m_code(code) {}
  int code() const { return m_code; }
  // "FFMPEG error: " and FFmpeg's text; nothing for 0.
  void print() const;

 private:
  int m_code;
};

class AVBufferRefPtr {
 public:
  explicit AVBufferRefPtr(AVBufferRef* ref = nullptr) : m_ref(ref) {}
  ~AVBufferRefPtr() { av_buffer_unref(&m_ref); }
  AVBufferRefPtr(AVBufferRefPtr&& other) noexcept : m_ref(other.m_ref) { other.m_ref = nullptr; }
  AVBufferRefPtr& operator=(AVBufferRefPtr&& other) noexcept {
    std::swap(m_ref, other.m_ref);
    return *this;
  }
  AVBufferRef* get() const { return m_ref; }

 private:
  AVBufferRef* m_ref;
};

class AVPacketPtr {
 public:
  AVPacketPtr() : m_packet(av_packet_alloc()) {}
  explicit AVPacketPtr(std::nullptr_t) {}
  ~AVPacketPtr() { av_packet_free(&m_packet); }
  AVPacketPtr(AVPacketPtr&& other) noexcept : m_packet(other.m_packet) { other.m_packet = nullptr; }
  AVPacketPtr& operator=(AVPacketPtr&& other) noexcept {
    std::swap(m_packet, other.m_packet);
    return *this;
  }
  AVPacket* get() const { return m_packet; }
  AVPacket* operator->() const { return m_packet; }
  explicit operator bool() const { return m_packet != nullptr; }

  av_media_kit::VideoPacket toVideoPacket() const;
  // None when the side data does not read or a copy fails.
  static AVPacketPtr createFrom(const av_media_kit::VideoPacket& packet);

 private:
  AVPacket* m_packet = nullptr;
};

class AVFramePtr {
 public:
  AVFramePtr() : m_frame(av_frame_alloc()) {}
  explicit AVFramePtr(std::nullptr_t) {}
  ~AVFramePtr() { cleanup(); }
  AVFramePtr(AVFramePtr&& other) noexcept { swap(other); }
  AVFramePtr& operator=(AVFramePtr&& other) noexcept {
    cleanup();
    swap(other);
    return *this;
  }
  void cleanup();
  AVFrame* get() const { return m_frame; }
  AVFrame* operator->() const { return m_frame; }
  explicit operator bool() const { return m_frame != nullptr; }

  // Over the picture's planes, no pixels copied; the picture is kept alive with the frame.
  static AVFramePtr createFrom(const av_media_kit::VideoFrame& frame);
  // A copy of a BGRA or BGR0 frame; null otherwise.
  QImage toRGB32Image() const;
  static AVPixelFormat findSoftwarePixelFormat(AVBufferRef* hardwareFramesContext, AVHWFrameTransferDirection direction);

 private:
  void swap(AVFramePtr& other) {
    std::swap(m_frame, other.m_frame);
    std::swap(m_videoFrame, other.m_videoFrame);
  }
  AVFrame* m_frame = nullptr;
  av_media_kit::VideoFrame m_videoFrame;
};

class VideoCodecContext {
 public:
  VideoCodecContext(av_media_kit::CodecType codecType, const av_media_kit::VideoEncoderConfig& config);
  ~VideoCodecContext();
  VideoCodecContext(VideoCodecContext&& other) noexcept : m_avCodecContext(other.m_avCodecContext) {
    other.m_avCodecContext = nullptr;
  }
  VideoCodecContext(const VideoCodecContext&) = delete;
  VideoCodecContext& operator=(const VideoCodecContext&) = delete;

  static AVCodecID fromCodecType(av_media_kit::CodecType codecType);
  static QList<const AVCodec*> availableCodecs(AVCodecID id, bool encoders);

  bool isOpen() const;
  AVCodecContext* get() const { return m_avCodecContext; }
  int setAVCodecContextOption(const QString& name, const QString& value);

 private:
  void setupDecoder(AVCodecID id);
  void setupEncoder(AVCodecID id, const av_media_kit::VideoEncoderConfig& config);

  AVCodecContext* m_avCodecContext = nullptr;
};

}  // namespace av_media_kit_core_impl
