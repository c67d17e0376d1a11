#pragma once
// The one process-wide registry of the catalogue's records, built while the program loads.
#include <QAtomicInt>
#include <QList>
#include <QMap>
#include <QStringList>

#include "media/media_recorder/MediaCatalogue.h"
#include "media/media_recorder/impl/utils/Utils.h"

struct AVOutputFormat;

namespace media_recorder::media_recorder_impl {

// Records start with one reference; the last deref() destroys them.
template <typename Derived>
struct RefBase {
  QAtomicInt refCount{1};
  Derived* ref() {
    refCount.ref();
    return static_cast<Derived*>(this);
  }
  void deref() {
    if (!refCount.deref()) delete static_cast<Derived*>(this);
  }
};

struct AudioCodecInfoData : RefBase<AudioCodecInfoData> {
  MAVCodec codec;
  QString name;
  QString description;
  QList<SampleFormat> sampleFormats;
  QList<ChannelLayout> channelLayouts;
  QList<int> sampleRates;
};

struct VideoCodecInfoData : RefBase<VideoCodecInfoData> {
  MAVCodec codec;
  QString name;
  QString description;
  QList<PixelFormat> pixelFormats;
  QList<Rational> frameRates;
};

struct MuxerData : RefBase<MuxerData> {
  MuxerId id;
  QString name;
  QString description;
  QStringList extensions;
  QList<int> audioCodecIds;
  QList<int> videoCodecIds;
};

class StaticData {
 public:
  StaticData();
  ~StaticData();
  StaticData(const StaticData&) = delete;
  StaticData& operator=(const StaticData&) = delete;

  // Each returns a record with a new reference for the calling handle to adopt.
  static AudioCodecInfoData* getAudioCodec(int codecId);
  static VideoCodecInfoData* getVideoCodec(int codecId);
  static MuxerData* getMuxer(MuxerId id);
  static AudioCodecInfoData* nullAudioCodec();
  static VideoCodecInfoData* nullVideoCodec();
  static MuxerData* nullMuxer();
  // No references taken.
  static QList<MuxerData*> allMuxers();

 private:
  void createCodecs();
  void createAudioCodecData(const MAVCodec& codec);
  void createVideoCodecData(const MAVCodec& codec);
  void createMuxers();
  void createMuxerData(MuxerId id, const AVOutputFormat* format);

  QMap<int, QList<VideoCodecInfoData*>> m_videoCodecs;
  QMap<int, QList<AudioCodecInfoData*>> m_audioCodecs;
  QMap<MuxerId, MuxerData*> m_muxers;
  VideoCodecInfoData* m_nullVideoCodec;
  AudioCodecInfoData* m_nullAudioCodec;
  MuxerData* m_nullMuxer;
};

}  // namespace media_recorder::media_recorder_impl
