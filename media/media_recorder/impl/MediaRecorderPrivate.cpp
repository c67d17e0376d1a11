/*
 * Ties one recording together: it owns the FFmpeg output context, the sink that writes to the
 * device and the streams that encode. Streams are added first, then start() has the sink write the
 * header, frames are routed to their stream by index, and stop() drains the encoders before the
 * sink ends the file. Two flags guard these steps: m_isActive marks the time between start and
 * stop, and m_hasError, once set, is not cleared again.
 */
#include "media/media_recorder/impl/MediaRecorderPrivate.h"

extern "C" {
#include <libavformat/avformat.h>
}

#include "media/media_recorder/StreamConfig.h"
#include "media/media_recorder/impl/MediaSink.h"
#include "media/media_recorder/impl/media_stream/MediaStream.h"

namespace media_recorder {

MediaRecorder* MediaRecorder::create(const MuxerInfo& muxer, QObject* parent) {
  return new media_recorder_impl::MediaRecorderPrivate(muxer, parent);
}

namespace media_recorder_impl {

MediaRecorderPrivate::MediaRecorderPrivate(const MuxerInfo& muxer, QObject* parent)
    : MediaRecorder(parent), m_muxer(muxer) {
  // The sink emits progress from its writer thread, and Qt can queue a signal to another thread
  // only when its argument types are registered.
  qRegisterMetaType<RecorderProgressInfo>("RecorderProgressInfo");
  qRegisterMetaType<MediaFramePtr>();
  const QByteArray name = muxer.name().toUtf8();
  // The format is chosen by muxer name alone; no file name is given because output goes through
  // the sink's I/O context.
  avformat_alloc_output_context2(&m_outputContext, nullptr, name.constData(), nullptr);
  if (m_outputContext) {
    // The sink's constructor attaches its I/O context to m_outputContext, so it is created only
    // once that exists.
    m_sink = new MediaSink(this);
  } else {
    m_hasError = true;
    qCritical() << "Failed to alloc output context";
  }
}

MediaRecorderPrivate::~MediaRecorderPrivate() {
  if (m_isActive) {
    finalize();
    m_isActive = false;
  }
  // The order matters: encoding threads hand packets to the sink, and the sink's destructor still
  // touches the output context, so the context goes last.
  qDeleteAll(m_streams);
  m_streams.clear();
  delete m_sink;
  avformat_free_context(m_outputContext);
}

bool MediaRecorderPrivate::isValid() const { return !m_hasError && m_outputContext; }

void MediaRecorderPrivate::setOutputDevice(QIODevice* device) {
  // Changing the device replaces the I/O context, which the muxer is using while a recording runs.
  if (m_isActive) {
    qCritical() << "Cant set output device on active recorder";
  } else if (!isValid()) {
    qCritical() << "Media recorder is invalid";
  } else {
    m_sink->setOutputDevice(device);
  }
}

int MediaRecorderPrivate::addStream(const StreamConfig& config) {
  if (!m_outputContext) {
    qCritical() << "Output format context is null";
    return -1;
  }
  if (m_hasError) {
    qCritical() << "Media recorder is in error state";
    return -1;
  }
  // The container header describes the streams, so none can join after start() has written it.
  if (m_isActive) {
    qCritical() << "Cant add stream to active recorder";
    return -1;
  }
  if (dynamic_cast<const AudioStreamConfig*>(&config)) {
    if (m_outputContext->oformat->audio_codec == AV_CODEC_ID_NONE) {
      qCritical() << "Output format is not supporting audio";
      return -1;
    }
  } else if (dynamic_cast<const VideoStreamConfig*>(&config)) {
    if (m_outputContext->oformat->video_codec == AV_CODEC_ID_NONE) {
      qCritical() << "Output format is not supporting video";
      return -1;
    }
  } else {
    qCritical() << "Unknown stream config type";
    return -1;
  }
  // Returns after the encoder has opened or failed to. A failure leaves m_hasError alone, so
  // another configuration can still be tried.
  MediaStream* stream = MediaStream::createStream(this, config);
  if (!stream) return -1;
  m_streams.append(stream);
  return stream->streamIndex();
}

bool MediaRecorderPrivate::start() {
  if (m_hasError) {
    qCritical() << "Media recorder is in error state";
    return false;
  }
  if (m_isActive) return true;
  if (m_streams.isEmpty()) {
    qCritical() << "No media streams";
    return false;
  }
  if (!m_sink->beginWriting()) {
    m_hasError = true;
    return false;
  }
  m_isActive = true;
  return true;
}

void MediaRecorderPrivate::stop() {
  if (!m_isActive) return;
  finalize();
  m_isActive = false;
}

void MediaRecorderPrivate::finalize() {
  if (m_hasError) {
    qCritical() << "Media recorder is in error state";
    return;
  }
  // Flushing pushes the encoders' last packets into the sink, which drops whatever arrives once
  // stopWriting() has begun.
  for (MediaStream* stream : std::as_const(m_streams)) stream->flush();
  m_sink->stopWriting();
}

void MediaRecorderPrivate::addNextFrame(int streamIndex, MediaFramePtr frame) {
  if (!frame || !m_isActive) return;
  if (m_hasError) {
    qCritical() << "Media recorder is in error state";
    return;
  }
  if (MediaStream* stream = getCheckedStream(streamIndex)) stream->putNextFrame(std::move(frame));
}

MediaStream* MediaRecorderPrivate::getCheckedStream(int index) const {
  if (!m_outputContext) {
    qCritical() << "Output format context is null";
    return nullptr;
  }
  for (MediaStream* stream : m_streams) {
    if (stream->streamIndex() != index) continue;
    if (stream->isInitialized()) return stream;
    qCritical() << "Stream is invalid";
    return nullptr;
  }
  qCritical() << "Stream not found by index:" << index;
  return nullptr;
}

int MediaRecorderPrivate::queuedFrameCount(int streamIndex) const {
  const MediaStream* stream = getStream(streamIndex);
  return stream ? stream->queuedFrameCount() : 0;
}

MediaStream* MediaRecorderPrivate::getStream(int index) const {
  for (MediaStream* stream : m_streams) {
    if (stream->streamIndex() == index) return stream;
  }
  return nullptr;
}

}  // namespace media_recorder_impl
}  // namespace media_recorder

#include "media/media_recorder/impl/moc_MediaRecorderPrivate.cpp"
#include "media/media_recorder/moc_MediaRecorder.cpp"
