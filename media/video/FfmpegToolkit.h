#pragma once
// Owning handles over FFmpeg objects for the stream kit's FFmpeg codecs, the media player and the
// recorder. Each handle owns one object or none; an empty handle is harmless to use.
//
// 32-bit pixels of AV_PIX_FMT_ARGB/RGBA/ABGR/BGRA are held in the byte order of the libyuv format
// of the same name (AV_PIX_FMT_ARGB is B, G, R, A in memory: QImage's Format_RGB32), so QImage
// pixels go in and out without swapping.
#include <QImage>
#include <QSize>

#include "core/serialization/ArgList.h"

struct AVBufferRef;
struct AVCodec;
struct AVCodecContext;
struct AVDictionary;
struct AVFrame;
struct AVHWDeviceContext;
struct AVPacket;

namespace ffmpeg_toolkit {

class AVError {
 public:
  // The text of an FFmpeg error code; valid until the calling thread's next call.
  static const char* errorMessage(int code);
};

class AVDictionaryPtr {
 public:
  AVDictionaryPtr() = default;
  ~AVDictionaryPtr();
  AVDictionaryPtr(const AVDictionaryPtr& other);
  AVDictionaryPtr& operator=(const AVDictionaryPtr& other);

  int count() const;
  int insert(const char* key, const char* value);
  int insert(const char* key, int value);
  // Null when absent.
  const char* find(const char* key) const;
  AVDictionary** address() { return &m_dictionary; }

 private:
  AVDictionary* m_dictionary = nullptr;
};

// A hardware device for a video codec, when the FFmpeg build offers one and it can be made;
// otherwise empty, and the codec runs in software.
class AVHWDeviceContextPtr {
 public:
  AVHWDeviceContextPtr() = default;
  explicit AVHWDeviceContextPtr(const AVCodec* codec);
  ~AVHWDeviceContextPtr();
  AVHWDeviceContextPtr(AVHWDeviceContextPtr&& other) noexcept;
  AVHWDeviceContextPtr& operator=(AVHWDeviceContextPtr&& other) noexcept;
  AVHWDeviceContextPtr(const AVHWDeviceContextPtr&) = delete;
  AVHWDeviceContextPtr& operator=(const AVHWDeviceContextPtr&) = delete;

  bool hasDevice() const { return m_deviceRef != nullptr; }
  // AV_PIX_FMT_NONE (-1) without a device.
  int pixelFormat() const { return m_pixelFormat; }
  AVBufferRef* deviceRef() const { return m_deviceRef; }

 private:
  AVBufferRef* m_deviceRef = nullptr;
  AVHWDeviceContext* m_deviceContext = nullptr;
  int m_pixelFormat = -1;
};

class AVCodecContextPtr {
 public:
  AVCodecContextPtr() = default;
  explicit AVCodecContextPtr(const AVCodec* codec);
  ~AVCodecContextPtr();
  AVCodecContextPtr(AVCodecContextPtr&& other) noexcept;
  AVCodecContextPtr& operator=(AVCodecContextPtr&& other) noexcept;
  AVCodecContextPtr(const AVCodecContextPtr&) = delete;
  AVCodecContextPtr& operator=(const AVCodecContextPtr&) = delete;

  AVCodecContext* get() const { return m_context; }
  AVCodecContext* operator->() const { return m_context; }
  explicit operator bool() const { return m_context != nullptr; }
  bool isEncoder() const;
  bool isDecoder() const;
  bool isOpened() const;
  // The dictionary keeps the options FFmpeg did not take.
  bool open(AVDictionaryPtr& options);

 private:
  AVCodecContext* m_context = nullptr;
};

class AVFramePtr {
 public:
  struct Empty {};

  AVFramePtr() = default;
  // A frame without buffers.
  explicit AVFramePtr(Empty);
  AVFramePtr(int width, int height, int format);
  AVFramePtr(const QSize& size, int format);
  // An AV_PIX_FMT_ARGB frame with the image's bytes (a 32-bit QImage format is expected).
  explicit AVFramePtr(const QImage& image);
  // Takes ownership.
  explicit AVFramePtr(AVFrame* frame) : m_frame(frame) {}
  ~AVFramePtr();
  AVFramePtr(AVFramePtr&& other) noexcept;
  AVFramePtr& operator=(AVFramePtr&& other) noexcept;
  AVFramePtr(const AVFramePtr&) = delete;
  AVFramePtr& operator=(const AVFramePtr&) = delete;

  AVFrame* get() const { return m_frame; }
  AVFrame* operator->() const { return m_frame; }
  explicit operator bool() const { return m_frame != nullptr; }

  AVFramePtr scaled(const QSize& size) const;
  AVFramePtr toFormat(int format) const;
  // Format_RGB32; null when the frame cannot be converted.
  QImage toImage() const;

 private:
  AVFrame* m_frame = nullptr;
};

class AVPacketPtr {
 public:
  AVPacketPtr();
  ~AVPacketPtr();
  AVPacketPtr(AVPacketPtr&& other) noexcept;
  AVPacketPtr& operator=(AVPacketPtr&& other) noexcept;
  AVPacketPtr(const AVPacketPtr&) = delete;
  AVPacketPtr& operator=(const AVPacketPtr&) = delete;

  AVPacket* get() const { return m_packet; }
  AVPacket* operator->() const { return m_packet; }
  explicit operator bool() const { return m_packet != nullptr; }

  // [pts, dts, payload, stream index, flags, duration, pos, time base, side-data count,
  //  (type, bytes)...]; empty without a packet.
  ArgList toArgs() const;
  // An allocated packet without data when the list does not read.
  static AVPacketPtr fromArgs(const ArgList& args);

 private:
  AVPacket* m_packet = nullptr;
};

}  // namespace ffmpeg_toolkit
