/*
 * Fills one metadata record from an audio or video file by way of FFmpeg. Each parse starts a
 * budget clock, opens the file under it, lets small readers copy stream parameters, tags and
 * artwork into the record, and hands that to finish(). The readers borrow the context and write
 * only what they find, so a file that cannot be opened still yields a default record.
 */
#include "controller/impl/MediaFileMetadataParserImpl.h"

#include <QDebug>
#include <QElapsedTimer>
#include <QFile>

#include <cmath>
#include <memory>

#include "core/safe_picture/SafePicture.h"
#include "media/video/AVDecoder.h"

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
}

namespace media_file_metadata_parser_impl {

namespace {

struct FormatContextDeleter {
  // avformat_close_input() wants the address of a pointer, which it sets to null; the by-value
  // parameter serves as that pointer. It closes the input and frees the context.
  void operator()(AVFormatContext* context) const { avformat_close_input(&context); }
};
using FormatContextPtr = std::unique_ptr<AVFormatContext, FormatContextDeleter>;

// FFmpeg polls this during blocking work and gives up once it returns non-zero.
int interruptWhenOverBudget(void* opaque) {
  return static_cast<const QElapsedTimer*>(opaque)->hasExpired(MediaFileMetadataParserImplFfmpeg::ParseBudgetMillis)
             ? 1
             : 0;
}

// Opens the file and reads its stream information; null when FFmpeg cannot. The budget clock
// must outlive the context.
FormatContextPtr openMediaFile(const QString& filePathName, QElapsedTimer* budget) {
  // Allocated by hand, not by avformat_open_input(), because the callback and the whitelist must
  // be in place before the first byte is read.
  AVFormatContext* context = avformat_alloc_context();
  if (!context)
    return nullptr;
  context->interrupt_callback.callback = &interruptWhenOverBudget;
  context->interrupt_callback.opaque = budget;
  // The context frees this string with itself, so it needs a copy of its own from FFmpeg's
  // allocator.
  context->format_whitelist = av_strdup(ffmpeg_toolkit::AVDecoder::allowedDemuxers());
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "file", 0);
  // The explicit prefix keeps a name with a colon, such as "a:b.mp3", from being read as a
  // protocol.
  const QByteArray url = QByteArray("file:") + QFile::encodeName(filePathName);
  const int opened = avformat_open_input(&context, url.constData(), nullptr, &options);
  // FFmpeg leaves the options it did not use in the dictionary, so it is freed after success and
  // failure alike.
  av_dict_free(&options);
  if (opened < 0) {
    qWarning() << "Unable to open media file:" << filePathName;
    return nullptr;  // avformat_open_input frees the context on failure
  }
  FormatContextPtr holder(context);
  // Not fatal: the context is still returned, with whatever opening the file has revealed.
  if (avformat_find_stream_info(context, nullptr) < 0)
    qWarning() << "Unable to find stream information in media file:" << filePathName;
  return holder;
}

// A missing tag gives a null string, a present but empty one an empty string that is not null;
// callers tell them apart with isNull().
QString tagOf(const AVDictionary* tags, const char* key) {
  const AVDictionaryEntry* entry = av_dict_get(tags, key, nullptr, 0);
  return entry ? QString::fromUtf8(entry->value) : QString();
}

// A tag of the container, else of the first audio stream (Ogg and FLAC keep their comments
// there).
QString tagOfFile(const AVFormatContext* context, const AVStream* audioStream, const char* key) {
  QString value = tagOf(context->metadata, key);
  if (value.isNull() && audioStream)
    value = tagOf(audioStream->metadata, key);
  return value;
}

const AVStream* firstStreamOf(const AVFormatContext* context, AVMediaType type) {
  for (unsigned i = 0; i < context->nb_streams; ++i) {
    const AVStream* stream = context->streams[i];
    if (stream->codecpar->codec_type != type)
      continue;
    // Cover art counts as a video stream in FFmpeg; without this an MP3 with a cover would seem to
    // have video of the cover's size.
    if (type == AVMEDIA_TYPE_VIDEO && (stream->disposition & AV_DISPOSITION_ATTACHED_PIC))
      continue;
    return stream;
  }
  return nullptr;
}

void readFirstAudioStream(const AVStream* stream, MediaFileMetadata* metadata) {
  if (!stream)
    return;
  metadata->m_audioSampleRate = stream->codecpar->sample_rate;
  metadata->m_audioChannelCount = stream->codecpar->ch_layout.nb_channels;
}

void readFirstVideoStream(const AVStream* stream, MediaFileMetadata* metadata) {
  if (!stream)
    return;
  // The average rate is 0/0 when unknown, hence the second choice. The result is rounded:
  // 30000/1001, about 29.97, becomes 30.
  AVRational rate = stream->avg_frame_rate;
  if (rate.num <= 0 || rate.den <= 0)
    rate = stream->r_frame_rate;
  if (rate.num > 0 && rate.den > 0)
    metadata->m_videoFrameRate = qint32(std::lround(float(av_q2d(rate))));
  metadata->m_size = QSize(stream->codecpar->width, stream->codecpar->height);
}

void readCommonMetadata(const AVFormatContext* context, MediaFileMetadata* metadata) {
  // The duration is in microseconds and is cut to whole milliseconds: 1234567 / 1000 gives 1234.
  if (context->duration != AV_NOPTS_VALUE && context->duration > 0)
    metadata->m_durationMillis = context->duration / (AV_TIME_BASE / 1000);
  const AVStream* audioStream = firstStreamOf(context, AVMEDIA_TYPE_AUDIO);
  const struct {
    const char* key;
    QString MediaFileMetadata::*field;
  } textTags[] = {
      {"title", &MediaFileMetadata::m_title},        {"subject", &MediaFileMetadata::m_subject},
      {"author", &MediaFileMetadata::m_author},      {"album", &MediaFileMetadata::m_albumName},
      {"artist", &MediaFileMetadata::m_artist},
  };
  for (const auto& tag : textTags) {
    const QString value = tagOfFile(context, audioStream, tag.key);
    if (!value.isNull())
      metadata->*tag.field = value;
  }
  for (unsigned i = 0; i < context->nb_streams; ++i) {
    const AVStream* stream = context->streams[i];
    if (!(stream->disposition & AV_DISPOSITION_ATTACHED_PIC) || stream->attached_pic.size <= 0)
      continue;
    // fromRawData() does not copy: the bytes belong to the context, which must stay open while the
    // picture is decoded. A cover that cannot be decoded lets the next one have its turn.
    const QImage artwork = SafePicture::fromData(QByteArray::fromRawData(
                                                     reinterpret_cast<const char*>(stream->attached_pic.data),
                                                     stream->attached_pic.size))
                               .read();
    if (!artwork.isNull()) {
      metadata->m_image = artwork;
      break;
    }
  }
}

void readAudioTags(const AVFormatContext* context, MediaFileMetadata* metadata) {
  const AVStream* audioStream = firstStreamOf(context, AVMEDIA_TYPE_AUDIO);
  const QString comment = tagOfFile(context, audioStream, "comment");
  if (!comment.isNull())
    metadata->m_comments = comment;
  leadingNumberOfTag(tagOfFile(context, audioStream, "track"), &metadata->m_trackNumber);
  QString year = tagOfFile(context, audioStream, "date");
  if (year.isNull())
    year = tagOfFile(context, audioStream, "year");
  // A text without leading digits, a null one included, leaves the field as it was.
  leadingNumberOfTag(year, &metadata->m_year);
}

}  // namespace

void MediaFileMetadataParserImplFfmpeg::parseMetadataFromAudio() {
  MediaFileMetadata metadata;
  QElapsedTimer budget;
  budget.start();
  // The context lives only inside this block, so the file is closed before finish() emits the
  // record, and before the budget clock its callback reads is gone.
  if (FormatContextPtr context = openMediaFile(filePathName(), &budget)) {
    readFirstAudioStream(firstStreamOf(context.get(), AVMEDIA_TYPE_AUDIO), &metadata);
    readCommonMetadata(context.get(), &metadata);
    readAudioTags(context.get(), &metadata);
  }
  finish(metadata);
}

void MediaFileMetadataParserImplFfmpeg::parseMetadataFromVideo() {
  MediaFileMetadata metadata;
  QElapsedTimer budget;
  budget.start();
  if (FormatContextPtr context = openMediaFile(filePathName(), &budget)) {
    readFirstAudioStream(firstStreamOf(context.get(), AVMEDIA_TYPE_AUDIO), &metadata);
    readFirstVideoStream(firstStreamOf(context.get(), AVMEDIA_TYPE_VIDEO), &metadata);
    readCommonMetadata(context.get(), &metadata);
  }
  // Reached also when opening failed, since finish() both reports the result and disposes of the
  // worker.
  finish(metadata);
}

}  // namespace media_file_metadata_parser_impl
