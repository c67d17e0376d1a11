#pragma once
// What can be recorded into what on the linked FFmpeg: a fixed list of containers, each with its
// file extensions and the codecs it takes (its default first), and what every codec accepts. Built
// once while the program loads; the handles are cheap shared, immutable values.
#include <QList>
#include <QString>
#include <QStringList>

#include "media/media_recorder/MediaFormats.h"

namespace media_recorder {

namespace media_recorder_impl {
struct AudioCodecInfoData;
struct VideoCodecInfoData;
struct MuxerData;
}  // namespace media_recorder_impl

class MuxerId {
 public:
  enum Enum : qint32 {
    None = 0,
    ADTS,
    AVI,
    EAC3,
    F4V,
    FLAC,
    FLV,
    H264,
    HEVC,
    Matroska,
    MOV,
    MP3,
    MP4,
    MPEG,
    OGG,
    OPUS,
    WAV,
    WEBM,
  };

  constexpr MuxerId(Enum value = None) : m_value(value) {}
  constexpr explicit MuxerId(int value) : m_value(static_cast<Enum>(value)) {}
  constexpr operator Enum() const { return m_value; }

  static QList<MuxerId> allMuxerIds();
  QString muxerName() const;
  QString name() const;
  QString toString() const;

 private:
  Enum m_value;
};

class AudioCodecInfo {
 public:
  AudioCodecInfo();
  explicit AudioCodecInfo(int codecId);
  AudioCodecInfo(const AudioCodecInfo& other);
  AudioCodecInfo& operator=(const AudioCodecInfo& other);
  ~AudioCodecInfo();

  bool isNull() const { return id() == 0; }
  int id() const;
  const QString& name() const;
  const QString& description() const;
  const QList<SampleFormat>& supportedSampleFormats() const;
  const QList<ChannelLayout>& supportedChannelLayouts() const;
  const QList<int>& supportedSampleRates() const;
  bool isSampleFormatSupported(SampleFormat format) const;
  bool isChannelLayoutSupported(ChannelLayout layout) const;
  bool isSampleRateSupported(int rate) const;
  // The nearest format this codec takes; the all-zero format for a null codec or an invalid request.
  AudioFormat closestSupportedFormat(const AudioFormat& format) const;
  QString toString() const;

 private:
  explicit AudioCodecInfo(media_recorder_impl::AudioCodecInfoData* adopted) : d(adopted) {}
  media_recorder_impl::AudioCodecInfoData* d;
};

class VideoCodecInfo {
 public:
  VideoCodecInfo();
  explicit VideoCodecInfo(int codecId);
  VideoCodecInfo(const VideoCodecInfo& other);
  VideoCodecInfo& operator=(const VideoCodecInfo& other);
  ~VideoCodecInfo();

  bool isNull() const { return id() == 0; }
  int id() const;
  const QString& name() const;
  const QString& description() const;
  const QList<PixelFormat>& supportedPixelFormats() const;
  const QList<Rational>& supportedFrameRates() const;
  bool isPixelFormatSupported(PixelFormat format) const;
  // Compared without reduction: 60/2 is not 30/1.
  bool isFrameRateSupported(const Rational& rate) const;
  QString toString() const;

 private:
  media_recorder_impl::VideoCodecInfoData* d;
};

class MuxerInfo {
 public:
  MuxerInfo();
  explicit MuxerInfo(MuxerId id);
  MuxerInfo(const MuxerInfo& other);
  MuxerInfo& operator=(const MuxerInfo& other);
  ~MuxerInfo();

  static QList<MuxerInfo> availableMuxers();
  static MuxerInfo defaultAudioMuxer() { return MuxerInfo(MuxerId::ADTS); }
  static MuxerInfo defaultVideoMuxer() { return MuxerInfo(MuxerId::MP4); }

  bool isNull() const { return name().isEmpty(); }
  MuxerId id() const;
  const QString& name() const;
  const QString& description() const;
  const QStringList& extensions() const;
  bool hasAudioCodecs() const;
  bool hasVideoCodecs() const;
  bool hasAudioCodec(int codecId) const;
  bool hasVideoCodec(int codecId) const;
  AudioCodecInfo defaultAudioCodec() const;
  VideoCodecInfo defaultVideoCodec() const;
  AudioCodecInfo audioCodec(int codecId) const;
  VideoCodecInfo videoCodec(int codecId) const;
  QList<AudioCodecInfo> audioCodecs() const;
  QList<VideoCodecInfo> videoCodecs() const;
  QString toString() const;

 private:
  explicit MuxerInfo(media_recorder_impl::MuxerData* adopted) : d(adopted) {}
  media_recorder_impl::MuxerData* d;
};

}  // namespace media_recorder
