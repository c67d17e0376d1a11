#pragma once
// The recorder's direct contact with FFmpeg: one codec description and what it accepts, the walk
// over every codec of the linked FFmpeg, an owning channel layout, and the value conversions.
extern "C" {
#include <libavcodec/avcodec.h>
#include <libavutil/channel_layout.h>
}

#include <QList>
#include <QString>

#include "media/media_recorder/MediaFormats.h"

namespace media_recorder::media_recorder_impl {

// A read-only FFmpeg codec description; never null (a codec that is none is the library's null
// codec, whose id is 0). FFmpeg 5.1 has no per-codec capability query: the lists are read from the
// codec's own fields.
class MAVCodec {
 public:
  MAVCodec();
  MAVCodec(const AVCodec* codec);

  static MAVCodec findEncoder(AVCodecID id);
  static MAVCodec findDecoder(AVCodecID id);

  bool isNull() const;
  bool isEncoder() const;
  bool isDecoder() const;
  QList<PixelFormat> supportedPixelFormats() const;
  QList<Rational> supportedFrameRates() const;
  QList<SampleFormat> supportedSampleFormats() const;
  QList<int> supportedSampleRates() const;
  QList<ChannelLayout> supportedChannelLayouts() const;

  const AVCodec* avCodec() const { return m_codec; }
  operator const AVCodec*() const { return m_codec; }
  const AVCodec* operator->() const { return m_codec; }

 private:
  const AVCodec* m_codec;
};

class AvailableCodecsIterator {
 public:
  AvailableCodecsIterator();
  bool hasNext() const { return !m_next.isNull(); }
  MAVCodec next();

 private:
  void* m_cursor = nullptr;
  MAVCodec m_next;
};

// An AVChannelLayout that owns its channel map.
class MChannelLayout : public AVChannelLayout {
 public:
  static const AVChannelLayout NullChannelLayout;

  MChannelLayout();
  MChannelLayout(const AVChannelLayout& other);
  MChannelLayout(AVChannelLayout&& other);
  MChannelLayout(const MChannelLayout& other);
  MChannelLayout(MChannelLayout&& other) noexcept;
  ~MChannelLayout();
  MChannelLayout& operator=(const AVChannelLayout& other);
  MChannelLayout& operator=(AVChannelLayout&& other);
  MChannelLayout& operator=(const MChannelLayout& other);
  MChannelLayout& operator=(MChannelLayout&& other) noexcept;

  bool isValid() const;
  bool isMono() const;
  bool isStereo() const;
  bool copy(AVChannelLayout* target) const;
  static MChannelLayout fromMask(int mask);
  static MChannelLayout fromChannelCount(int count);

 private:
  void takeOver(AVChannelLayout& other);
  bool equalsMask(quint64 mask) const;
};

bool operator==(const AVChannelLayout& a, const AVChannelLayout& b);
bool operator!=(const AVChannelLayout& a, const AVChannelLayout& b);

AVPixelFormat toAvPixelFormat(PixelFormat format);
PixelFormat fromAvPixelFormat(AVPixelFormat format);
AVSampleFormat toAvSampleFormat(SampleFormat format);
SampleFormat fromAvSampleFormat(AVSampleFormat format);
bool toMChannelLayout(ChannelLayout layout, AVChannelLayout* target);
MChannelLayout toMChannelLayout(ChannelLayout layout);
ChannelLayout fromAVChannelLayout(const AVChannelLayout& layout);
// The channel count of the layout's row; 0 outside the table.
int channelLayoutChannelCount(ChannelLayout layout);
QString avErrorStr(int code);

}  // namespace media_recorder::media_recorder_impl
