#include "media/media_recorder/MediaCatalogue.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include <cstdlib>

#include "media/media_recorder/impl/StaticData.h"

namespace media_recorder {

namespace media_recorder_impl {

namespace {

QString utf8OrEmpty(const char* text) { return text ? QString::fromUtf8(text) : QString(); }

// FFmpeg keeps the layout of a muxer's tag-table entries private but stable: a codec id and its tag.
struct CodecTagEntry {
  AVCodecID id;
  unsigned int tag;
};

}  // namespace

// Built on first use (probing every codec of FFmpeg is not work for a client that never records),
// read-only afterwards.
static StaticData& catalogue() {
  static StaticData data;
  return data;
}

StaticData::StaticData()
    : m_nullVideoCodec(new VideoCodecInfoData),
      m_nullAudioCodec(new AudioCodecInfoData),
      m_nullMuxer(new MuxerData) {
  createCodecs();
  createMuxers();
}

StaticData::~StaticData() {
  for (const auto& list : std::as_const(m_videoCodecs))
    for (VideoCodecInfoData* record : list) record->deref();
  for (const auto& list : std::as_const(m_audioCodecs))
    for (AudioCodecInfoData* record : list) record->deref();
  for (MuxerData* record : std::as_const(m_muxers)) record->deref();
  m_nullVideoCodec->deref();
  m_nullAudioCodec->deref();
  m_nullMuxer->deref();
}

// The record of the encoder that a stream opens for the id (FFmpeg prefers a non-experimental one,
// which need not come first), so that the formats chosen here are the ones that encoder takes;
// the first record when FFmpeg has no encoder for the id.
template <typename Record>
Record* preferredRecord(const QList<Record*>& records) {
  if (records.isEmpty()) return nullptr;
  const MAVCodec encoder = MAVCodec::findEncoder(records.first()->codec->id);
  for (Record* record : records) {
    if (record->codec.avCodec() == encoder.avCodec()) return record;
  }
  return records.first();
}

AudioCodecInfoData* StaticData::getAudioCodec(int codecId) {
  AudioCodecInfoData* found = preferredRecord(catalogue().m_audioCodecs.value(codecId));
  return found ? found->ref() : nullAudioCodec();
}

VideoCodecInfoData* StaticData::getVideoCodec(int codecId) {
  VideoCodecInfoData* found = preferredRecord(catalogue().m_videoCodecs.value(codecId));
  return found ? found->ref() : nullVideoCodec();
}

MuxerData* StaticData::getMuxer(MuxerId id) {
  MuxerData* found = catalogue().m_muxers.value(id, nullptr);
  return found ? found->ref() : nullMuxer();
}

AudioCodecInfoData* StaticData::nullAudioCodec() { return catalogue().m_nullAudioCodec->ref(); }
VideoCodecInfoData* StaticData::nullVideoCodec() { return catalogue().m_nullVideoCodec->ref(); }
MuxerData* StaticData::nullMuxer() { return catalogue().m_nullMuxer->ref(); }
QList<MuxerData*> StaticData::allMuxers() { return catalogue().m_muxers.values(); }

void StaticData::createCodecs() {
  for (AvailableCodecsIterator it; it.hasNext();) {
    const MAVCodec codec = it.next();
    if (codec->type == AVMEDIA_TYPE_AUDIO) createAudioCodecData(codec);
    else if (codec->type == AVMEDIA_TYPE_VIDEO) createVideoCodecData(codec);
  }
}

void StaticData::createAudioCodecData(const MAVCodec& codec) {
  auto* record = new AudioCodecInfoData;
  record->codec = codec;
  record->name = utf8OrEmpty(codec->name);
  record->description = utf8OrEmpty(codec->long_name);
  record->sampleFormats = codec.supportedSampleFormats();
  record->sampleRates = codec.supportedSampleRates();
  record->channelLayouts = codec.supportedChannelLayouts();
  m_audioCodecs[codec->id].append(record);
}

void StaticData::createVideoCodecData(const MAVCodec& codec) {
  auto* record = new VideoCodecInfoData;
  record->codec = codec;
  record->name = utf8OrEmpty(codec->name);
  record->description = utf8OrEmpty(codec->long_name);
  record->pixelFormats = codec.supportedPixelFormats();
  record->frameRates = codec.supportedFrameRates();
  m_videoCodecs[codec->id].append(record);
}

void StaticData::createMuxers() {
  for (const MuxerId id : MuxerId::allMuxerIds()) {
    const QByteArray wanted = id.muxerName().toUtf8();
    void* cursor = nullptr;
    while (const AVOutputFormat* format = av_muxer_iterate(&cursor)) {
      if (wanted == format->name &&
          (format->audio_codec != AV_CODEC_ID_NONE || format->video_codec != AV_CODEC_ID_NONE)) {
        createMuxerData(id, format);
        break;
      }
    }
  }
}

void StaticData::createMuxerData(MuxerId id, const AVOutputFormat* format) {
  auto* record = new MuxerData;
  record->id = id;
  record->name = utf8OrEmpty(format->name);
  record->description = utf8OrEmpty(format->long_name);
  record->extensions = utf8OrEmpty(format->extensions).split(QLatin1Char(','), Qt::SkipEmptyParts);
  if (record->extensions.isEmpty()) record->extensions.append(record->name);
  if (m_videoCodecs.contains(format->video_codec)) record->videoCodecIds.append(format->video_codec);
  if (m_audioCodecs.contains(format->audio_codec)) record->audioCodecIds.append(format->audio_codec);
  for (const AVCodecTag* const* table = format->codec_tag; table && *table; ++table) {
    for (const auto* entry = reinterpret_cast<const CodecTagEntry*>(*table); entry->id != AV_CODEC_ID_NONE; ++entry) {
      if (m_videoCodecs.contains(entry->id)) {
        if (!record->videoCodecIds.contains(entry->id)) record->videoCodecIds.append(entry->id);
      } else if (m_audioCodecs.contains(entry->id)) {
        if (!record->audioCodecIds.contains(entry->id)) record->audioCodecIds.append(entry->id);
      }
    }
  }
  m_muxers.insert(id, record);
}

}  // namespace media_recorder_impl

using media_recorder_impl::StaticData;

// --- MuxerId

namespace {

constexpr const char* kMuxerNames[][2] = {
    {"None", ""},   {"ADTS", "adts"}, {"AVI", "avi"},           {"EAC3", "eac3"}, {"F4V", "f4v"}, {"FLAC", "flac"},
    {"FLV", "flv"}, {"H264", "h264"}, {"HEVC", "hevc"},         {"Matroska", "matroska"}, {"MOV", "mov"},
    {"MP3", "mp3"}, {"MP4", "mp4"},   {"MPEG", "mpeg"},         {"OGG", "ogg"},   {"OPUS", "opus"}, {"WAV", "wav"},
    {"WEBM", "webm"},
};
constexpr int kMuxerIdCount = int(std::size(kMuxerNames));

QString quoted(const QString& text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

template <typename T, typename Text>
QString listText(const QList<T>& list, Text text, bool anyWhenEmpty) {
  if (list.isEmpty()) return anyWhenEmpty ? QStringLiteral("any") : QString();
  QStringList parts;
  for (const T& value : list) parts.append(text(value));
  return parts.join(QStringLiteral(", "));
}

}  // namespace

QList<MuxerId> MuxerId::allMuxerIds() {
  QList<MuxerId> result;
  for (int value = 1; value < kMuxerIdCount; ++value) result.append(MuxerId(value));
  return result;
}

QString MuxerId::muxerName() const {
  return unsigned(m_value) < unsigned(kMuxerIdCount) ? QString::fromLatin1(kMuxerNames[m_value][1]) : QString();
}

QString MuxerId::name() const {
  return unsigned(m_value) < unsigned(kMuxerIdCount) ? QString::fromLatin1(kMuxerNames[m_value][0])
                                                     : QStringLiteral("Unknown");
}

QString MuxerId::toString() const {
  return unsigned(m_value) < unsigned(kMuxerIdCount) ? QStringLiteral("MuxerId::") + name() : QStringLiteral("Unknown");
}

// --- AudioCodecInfo

AudioCodecInfo::AudioCodecInfo() : d(StaticData::nullAudioCodec()) {}
AudioCodecInfo::AudioCodecInfo(int codecId) : d(StaticData::getAudioCodec(codecId)) {}
AudioCodecInfo::AudioCodecInfo(const AudioCodecInfo& other) : d(other.d->ref()) {}

AudioCodecInfo& AudioCodecInfo::operator=(const AudioCodecInfo& other) {
  if (&other != this) {
    d->deref();
    d = other.d->ref();
  }
  return *this;
}

AudioCodecInfo::~AudioCodecInfo() { d->deref(); }

int AudioCodecInfo::id() const { return d->codec->id; }
const QString& AudioCodecInfo::name() const { return d->name; }
const QString& AudioCodecInfo::description() const { return d->description; }
const QList<SampleFormat>& AudioCodecInfo::supportedSampleFormats() const { return d->sampleFormats; }
const QList<ChannelLayout>& AudioCodecInfo::supportedChannelLayouts() const { return d->channelLayouts; }
const QList<int>& AudioCodecInfo::supportedSampleRates() const { return d->sampleRates; }

bool AudioCodecInfo::isSampleFormatSupported(SampleFormat format) const {
  return d->sampleFormats.isEmpty() || d->sampleFormats.contains(format);
}

bool AudioCodecInfo::isChannelLayoutSupported(ChannelLayout layout) const {
  return d->channelLayouts.isEmpty() || d->channelLayouts.contains(layout);
}

bool AudioCodecInfo::isSampleRateSupported(int rate) const {
  return d->sampleRates.isEmpty() || d->sampleRates.contains(rate);
}

AudioFormat AudioCodecInfo::closestSupportedFormat(const AudioFormat& format) const {
  if (isNull() || !format.isValid()) return AudioFormat();
  SampleFormat sampleFormat = format.sampleFormat();
  if (!d->sampleFormats.isEmpty()) {
    sampleFormat = SampleFormat::None;
    for (const SampleFormat candidate : format.sampleFormat().prioritizedFallbackFormats()) {
      if (d->sampleFormats.contains(candidate)) {
        sampleFormat = candidate;
        break;
      }
    }
  }
  ChannelLayout layout = format.channelLayout();
  if (!d->channelLayouts.isEmpty()) {
    const int wanted = format.channelLayout().channelCount();
    layout = d->channelLayouts.first();
    for (const ChannelLayout candidate : d->channelLayouts) {
      if (std::abs(candidate.channelCount() - wanted) < std::abs(layout.channelCount() - wanted)) layout = candidate;
    }
  }
  int rate = format.sampleRate();
  if (!d->sampleRates.isEmpty()) {
    rate = d->sampleRates.first();
    for (const int candidate : d->sampleRates) {
      if (std::abs(qint64(candidate) - format.sampleRate()) < std::abs(qint64(rate) - format.sampleRate()))
        rate = candidate;
    }
  }
  return AudioFormat(sampleFormat, layout, rate);
}

QString AudioCodecInfo::toString() const {
  return QStringLiteral("AudioCodecInfo{id: %1, name: %2, description: %3, supportedSampleFormats: [%4], "
                        "supportedChannelLayouts: [%5], supportedSampleRates: [%6]}")
      .arg(QString::number(id()), quoted(d->name), quoted(d->description),
           listText(d->sampleFormats, [](SampleFormat f) { return quoted(f.toString()); }, true),
           listText(d->channelLayouts, [](ChannelLayout l) { return quoted(l.toString()); }, true),
           listText(d->sampleRates, [](int rate) { return QString::number(rate); }, true));
}

// --- VideoCodecInfo

VideoCodecInfo::VideoCodecInfo() : d(StaticData::nullVideoCodec()) {}
VideoCodecInfo::VideoCodecInfo(int codecId) : d(StaticData::getVideoCodec(codecId)) {}
VideoCodecInfo::VideoCodecInfo(const VideoCodecInfo& other) : d(other.d->ref()) {}

VideoCodecInfo& VideoCodecInfo::operator=(const VideoCodecInfo& other) {
  if (&other != this) {
    d->deref();
    d = other.d->ref();
  }
  return *this;
}

VideoCodecInfo::~VideoCodecInfo() { d->deref(); }

int VideoCodecInfo::id() const { return d->codec->id; }
const QString& VideoCodecInfo::name() const { return d->name; }
const QString& VideoCodecInfo::description() const { return d->description; }
const QList<PixelFormat>& VideoCodecInfo::supportedPixelFormats() const { return d->pixelFormats; }
const QList<Rational>& VideoCodecInfo::supportedFrameRates() const { return d->frameRates; }

bool VideoCodecInfo::isPixelFormatSupported(PixelFormat format) const {
  return d->pixelFormats.isEmpty() || d->pixelFormats.contains(format);
}

bool VideoCodecInfo::isFrameRateSupported(const Rational& rate) const {
  if (d->frameRates.isEmpty()) return true;
  for (const Rational& listed : d->frameRates) {
    if (listed.numerator == rate.numerator && listed.denominator == rate.denominator) return true;
  }
  return false;
}

QString VideoCodecInfo::toString() const {
  return QStringLiteral("VideoCodecInfo{id: %1, name: %2, description: %3, supportedPixelFormats: [%4], "
                        "supportedFrameRates: [%5]}")
      .arg(QString::number(id()), quoted(d->name), quoted(d->description),
           listText(d->pixelFormats, [](PixelFormat f) { return quoted(f.toString()); }, true),
           listText(d->frameRates, [](const Rational& r) { return QString::number(r.toDouble(), 'f', 3); }, true));
}

// --- MuxerInfo

MuxerInfo::MuxerInfo() : d(StaticData::nullMuxer()) {}
MuxerInfo::MuxerInfo(MuxerId id) : d(StaticData::getMuxer(id)) {}
MuxerInfo::MuxerInfo(const MuxerInfo& other) : d(other.d->ref()) {}

MuxerInfo& MuxerInfo::operator=(const MuxerInfo& other) {
  if (&other != this) {
    d->deref();
    d = other.d->ref();
  }
  return *this;
}

MuxerInfo::~MuxerInfo() { d->deref(); }

QList<MuxerInfo> MuxerInfo::availableMuxers() {
  QList<MuxerInfo> result;
  for (media_recorder_impl::MuxerData* record : StaticData::allMuxers()) result.append(MuxerInfo(record->ref()));
  return result;
}

MuxerId MuxerInfo::id() const { return d->id; }
const QString& MuxerInfo::name() const { return d->name; }
const QString& MuxerInfo::description() const { return d->description; }
const QStringList& MuxerInfo::extensions() const { return d->extensions; }
bool MuxerInfo::hasAudioCodecs() const { return !d->audioCodecIds.isEmpty(); }
bool MuxerInfo::hasVideoCodecs() const { return !d->videoCodecIds.isEmpty(); }
bool MuxerInfo::hasAudioCodec(int codecId) const { return d->audioCodecIds.contains(codecId); }
bool MuxerInfo::hasVideoCodec(int codecId) const { return d->videoCodecIds.contains(codecId); }

AudioCodecInfo MuxerInfo::defaultAudioCodec() const {
  return d->audioCodecIds.isEmpty() ? AudioCodecInfo() : AudioCodecInfo(d->audioCodecIds.first());
}

VideoCodecInfo MuxerInfo::defaultVideoCodec() const {
  return d->videoCodecIds.isEmpty() ? VideoCodecInfo() : VideoCodecInfo(d->videoCodecIds.first());
}

AudioCodecInfo MuxerInfo::audioCodec(int codecId) const {
  return hasAudioCodec(codecId) ? AudioCodecInfo(codecId) : AudioCodecInfo();
}

VideoCodecInfo MuxerInfo::videoCodec(int codecId) const {
  return hasVideoCodec(codecId) ? VideoCodecInfo(codecId) : VideoCodecInfo();
}

QList<AudioCodecInfo> MuxerInfo::audioCodecs() const {
  QList<AudioCodecInfo> result;
  for (const int codecId : d->audioCodecIds) result.append(AudioCodecInfo(codecId));
  return result;
}

QList<VideoCodecInfo> MuxerInfo::videoCodecs() const {
  QList<VideoCodecInfo> result;
  for (const int codecId : d->videoCodecIds) result.append(VideoCodecInfo(codecId));
  return result;
}

QString MuxerInfo::toString() const {
  if (isNull()) return QStringLiteral("MuxerInfo{}");
  return QStringLiteral("MuxerInfo{name: %1, description: %2, extensions: [%3], audioCodecs: [%4], videoCodecs: [%5]}")
      .arg(quoted(d->name), quoted(d->description),
           listText(d->extensions, [](const QString& e) { return quoted(e); }, false),
           listText(audioCodecs(), [](const AudioCodecInfo& c) { return c.name(); }, false),
           listText(videoCodecs(), [](const VideoCodecInfo& c) { return c.name(); }, false));
}

}  // namespace media_recorder
