/*
 * Probes a media file once for its audio and video formats, then runs one worker thread for each
 * kind of stream found. init() creates the handlers and moves them to their threads; from then on
 * they are reached by queued calls to slots looked up by name, and they answer with signals.
 * Playing times come from the audio handler where there is one, which also drives the video
 * handler's sync(), and from the video handler otherwise. stopThreads() takes both threads down,
 * for init() before it builds new ones and for the destructor.
 */
#include "views/media_player/impl/ffmpeg/MediaContext.h"

#include <QDebug>

#include <memory>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
}

#include "core/execution_monitor/MonitoredThread.h"
#include "media/video/AVDecoder.h"
#include "views/media_player/impl/ffmpeg/AudioHandler.h"
#include "views/media_player/impl/ffmpeg/VideoHandler.h"

namespace media_player_impl {

namespace {

// Packed and planar variants share a case, since they differ in how the channels lie in memory and
// not in sample type or width. Stereo AAC decoded to planar float at 48000 Hz gives "audio/aac",
// Float, 48000, 2 channels, 32 bits.
AudioFormat mediaContextAudioFormatOf(const AVCodecContext* context) {
  AudioFormat::SampleType type = AudioFormat::Unknown;
  int size = -1;
  switch (context->sample_fmt) {
    case AV_SAMPLE_FMT_U8:
    case AV_SAMPLE_FMT_U8P:
      type = AudioFormat::UnsignedInt;
      size = 8;
      break;
    case AV_SAMPLE_FMT_S16:
    case AV_SAMPLE_FMT_S16P:
      type = AudioFormat::SignedInt;
      size = 16;
      break;
    case AV_SAMPLE_FMT_S32:
    case AV_SAMPLE_FMT_S32P:
      type = AudioFormat::SignedInt;
      size = 32;
      break;
    case AV_SAMPLE_FMT_FLT:
    case AV_SAMPLE_FMT_FLTP:
      type = AudioFormat::Float;
      size = 32;
      break;
    case AV_SAMPLE_FMT_DBL:
    case AV_SAMPLE_FMT_DBLP:
      type = AudioFormat::Float;
      size = 64;
      break;
    case AV_SAMPLE_FMT_S64:
    case AV_SAMPLE_FMT_S64P:
      type = AudioFormat::SignedInt;
      size = 64;
      break;
    // Other sample formats keep Unknown and size -1, while codec name, rate and channel count are
    // still filled in.
    default:
      break;
  }
  return AudioFormat("audio/" + QString::fromUtf8(avcodec_get_name(context->codec_id)),
                     AudioFormat::defaultAudioFormat().byteOrder(), type, context->sample_rate,
                     context->ch_layout.nb_channels, size);
}

}  // namespace

// Opens the file twice, once per stream type, and either attempt may fail alone. Both decoders are
// closed again on return; the handlers do not reuse them.
MediaPlayerMediaInfo MediaInfo::mediaInfo(const QString& filePath) {
  const QByteArray path = filePath.toUtf8();
  std::unique_ptr<ffmpeg_toolkit::AVDecoder> video(ffmpeg_toolkit::AVDecoder::openFromUrl(path.constData(), AVMEDIA_TYPE_VIDEO));
  std::unique_ptr<ffmpeg_toolkit::AVDecoder> audio(ffmpeg_toolkit::AVDecoder::openFromUrl(path.constData(), AVMEDIA_TYPE_AUDIO));
  if (!video && !audio) {
    qWarning().noquote() << "Unable to open media in file: " + filePath;
    return {};
  }
  VideoFormat videoFormat;
  // Cover art in a music file shows up as a video stream with this flag. Skipping it leaves the
  // video format unset, so the picture is not taken for a film.
  if (video && !(video->stream()->disposition & AV_DISPOSITION_ATTACHED_PIC)) {
    const AVCodecContext* context = video->codecContext();
    // The rate is a fraction: 30000/1001 gives about 29.97. A zero denominator means no known rate
    // and becomes 0.0.
    const AVRational rate = video->stream()->r_frame_rate;
    videoFormat = VideoFormat(QString::fromUtf8(video->formatContext()->iformat->name),
                              QSize(context->width, context->height), rate.den ? double(rate.num) / rate.den : 0.0);
  }
  AudioFormat audioFormat;
  if (audio) audioFormat = mediaContextAudioFormatOf(audio->codecContext());
  // The check above guarantees at least one decoder here. Name and duration belong to the
  // container, so either will do.
  const AVFormatContext* input = (video ? video : audio)->formatContext();
  const QString name = QString::fromUtf8(input->url);
  // A container without a duration reports AV_NOPTS_VALUE: such a file has length 0.
  const qint64 duration = input->duration == AV_NOPTS_VALUE ? 0 : input->duration / 1000000;
  // FFmpeg counts the container's duration in microseconds, and the integer division drops the
  // fraction: 2500000 is passed on as 2 seconds.
  return MediaPlayerMediaInfo(name, duration, videoFormat, audioFormat);
}

MediaContext::MediaContext(const QString& filePath, QObject* parent)
    : MediaInterface(parent), m_mediaInfo(MediaInfo::mediaInfo(filePath)) {}

MediaContext::~MediaContext() { stopThreads(); }

// quit() only asks the event loop to end, so wait() must follow: destroying a QThread that still
// runs aborts the program. The caller blocks until the handler's current call returns. The
// handlers are not deleted here, since the finished connection made in init() does that; their
// pointers are only cleared. Calling it with no threads is harmless.
void MediaContext::stopThreads() {
  if (m_audioThread) {
    m_audioThread->quit();
    m_audioThread->wait();
    delete m_audioThread;
    m_audioThread = nullptr;
    m_audioHandler = nullptr;
  }
  if (m_videoThread) {
    m_videoThread->quit();
    m_videoThread->wait();
    delete m_videoThread;
    m_videoThread = nullptr;
    m_videoHandler = nullptr;
  }
}

void MediaContext::init() {
  stopThreads();
  if (!m_mediaInfo.audioFormat().isNull()) {
    m_audioThread = new MonitoredThread(this);
    // No parent, because moveToThread() refuses an object that has one.
    m_audioHandler = new AudioHandler(this, nullptr);
    // Deferred deletions are still carried out while a thread finishes, so the handler is
    // destroyed on its own thread.
    connect(m_audioThread, &QThread::finished, m_audioHandler, &QObject::deleteLater);
    // Connected before the thread starts, so the signal cannot be missed; the handler's init()
    // then runs on the worker thread.
    connect(m_audioThread, &QThread::started, m_audioHandler, &AudioHandler::init);
    connect(m_audioHandler, &MediaInterface::ptsChanged, this, &MediaInterface::ptsChanged);
    connect(m_audioHandler, &AudioHandler::soundOffChanged, this, &MediaContext::soundOffChanged);
    m_audioHandler->moveToThread(m_audioThread);
    m_audioThread->start(QThread::TimeCriticalPriority);
  }
  if (m_mediaInfo.videoFormat().isNull()) return;
  m_videoThread = new MonitoredThread(this);
  m_videoHandler = new VideoHandler(this, nullptr);
  connect(m_videoThread, &QThread::finished, m_videoHandler, &QObject::deleteLater);
  connect(m_videoThread, &QThread::started, m_videoHandler, &VideoHandler::init);
  connect(m_videoHandler, &VideoHandler::frameChanged, this, &MediaContext::videoFrameChanged);
  // With sound, the audio clock leads and the video follows it. Forwarding the video's times as
  // well would give listeners two competing clocks.
  if (m_audioHandler)
    connect(m_audioHandler, &MediaInterface::ptsChanged, m_videoHandler, &VideoHandler::sync);
  else
    connect(m_videoHandler, &MediaInterface::ptsChanged, this, &MediaInterface::ptsChanged);
  m_videoHandler->moveToThread(m_videoThread);
  m_videoThread->start(QThread::TimeCriticalPriority);
}

void MediaContext::setState(State state) {
  if (state == m_state) return;
  if (m_mediaInfo.isNull()) {
    qDebug().noquote() << "No Media to play in file: " + m_mediaInfo.name();
    return;
  }
  // The new state is stored and announced at once, while the handlers take up the command later on
  // their own threads.
  m_state = state;
  const char* command = state == Playing ? "start" : "pause";
  // The command is looked up by name at run time, so renaming the handlers' start or pause slots
  // still compiles but breaks this call.
  if (m_audioHandler) QMetaObject::invokeMethod(m_audioHandler, command, Qt::QueuedConnection);
  if (m_videoHandler) QMetaObject::invokeMethod(m_videoHandler, command, Qt::QueuedConnection);
  emit stateChanged();
}

// Pauses around the jump, and resumes only if it was playing. Queued calls to one handler keep
// their order, so during playback seek(5000) reaches each as pause, seek(5000), start, and
// stateChanged is emitted twice. When already paused, only the seek is sent.
void MediaContext::seek(int msecs) {
  const State before = m_state;
  pause();
  if (m_state != Paused) return;
  if (m_audioHandler) QMetaObject::invokeMethod(m_audioHandler, "seek", Qt::QueuedConnection, Q_ARG(int, msecs));
  if (m_videoHandler) QMetaObject::invokeMethod(m_videoHandler, "seek", Qt::QueuedConnection, Q_ARG(int, msecs));
  if (before == Playing) start();
}

void MediaContext::setVolume(int volume) {
  if (m_audioHandler)
    QMetaObject::invokeMethod(m_audioHandler, "setVolume", Qt::QueuedConnection, Q_ARG(int, volume));
}

}  // namespace media_player_impl

#include "views/media_player/impl/ffmpeg/moc_MediaContext.cpp"
