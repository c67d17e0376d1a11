/*
 * Records one room at a time: blocks of sound from the network and, if enabled, pictures handed to
 * addNextVideoFrame go through one media recorder into one new file. start builds the recorder,
 * the file and the streams in local variables and hands them to the members only once the recorder
 * runs, so a failed start leaves the object as it was. stopRecording is the common way to end,
 * shared by stop, the model event, a refused write and the destructor. m_state decides whether
 * frames are let through, and the two indices tell the recorder which stream they belong to.
 */
#include "views/meeting_recorder/impl/MeetingRecorderImpl.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QStandardPaths>

#include "core/internationalization/Tr.h"
#include "core/time/UtcClock.h"
#include "media/media_recorder/MediaCatalogue.h"
#include "media/media_recorder/StreamConfig.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/RoomPool.h"
#include "network/Network.h"
#include "view_util/FoldersConfig.h"
#include "view_util/ViewContext.h"

MeetingRecorder* MeetingRecorder::instance(ViewContext* viewContext) {
  qRegisterMetaType<media_recorder::RecorderProgressInfo>();
  qRegisterMetaType<RecordingProgressInfo>();
  qRegisterMetaType<MeetingRecorder::State>();
  static const QString objectName = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return viewContext->perContextInstance<MeetingRecorder>(
      objectName, [](ViewContext* context) { return new meeting_recorder_impl::MeetingRecorderImpl(context); });
}

namespace meeting_recorder_impl {

namespace {

constexpr int kAudioBitRateKbps = 96;
constexpr int kVideoBitRateKbps = 1500;
constexpr int kVideoGopSize = 100;

const QString& diskFullText() {
  static const Tr tr({.de = "Aufzeichnung beendet: Der Datenträger ist voll.",
                      .en = "Recording stopped: the disk is full.",
                      .es = "Grabación detenida: el disco está lleno.",
                      .fr = "Enregistrement arrêté : le disque est plein.",
                      .hu = "A felvétel leállt: a lemez megtelt.",
                      .ro = "Înregistrarea s-a oprit: discul este plin.",
                      .ru = "Запись остановлена: диск заполнен.",
                      .tr = "Kayıt durduruldu: disk dolu.",
                      .uk = "Запис зупинено: диск заповнений.",
                      .zh = "录制已停止：磁盘已满。"});
  return tr.text();
}

}  // namespace

MeetingRecorderImpl::MeetingRecorderImpl(ViewContext* viewContext)
    : MeetingRecorder(viewContext), m_viewContext(viewContext) {
  // Both connections last as long as this object, not just for one recording, so the slots must
  // check the state or the room themselves.
  connect(viewContext->network(), &Network::nextAudioFrameIsReadyToBeRecorded, this,
          &MeetingRecorderImpl::onNextAudioFrameIsReadyToBeRecorded);
  connect(viewContext->model(), &Model::modelEvent, this, &MeetingRecorderImpl::onModelEvent);
}

MeetingRecorderImpl::~MeetingRecorderImpl() { stopRecording(); }

media_recorder::AudioFormat MeetingRecorderImpl::incomingAudioFormat() {
  // Used both for the stream's declared input in start and for wrapping each block, so the two
  // agree. One second takes 48000 * 2 channels * 2 bytes = 192000 bytes.
  return media_recorder::AudioFormat(media_recorder::SampleFormat::SignedInt16, media_recorder::ChannelLayout::Stereo,
                                     48000);
}

QString MeetingRecorderImpl::recordingFileName(const QDateTime& localStart, const QString& extension) {
  return QStringLiteral("rec_") + localStart.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + QLatin1Char('.') +
         extension;
}

QString MeetingRecorderImpl::recordsFolder() const {
  QString folder = FoldersConfig::getFrom(m_viewContext->profile()).meetingRecordsDirPath();
  if (folder.isEmpty())
    folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) + QStringLiteral("/Quelda");
  return QDir(folder).absolutePath();
}

QFile* MeetingRecorderImpl::openNewFile(const QString& folder, const QString& baseName,
                                        const QString& extension) const {
  // The file has no parent, so the caller has to delete it; if no name can be opened, it is
  // deleted here and null is returned.
  auto* file = new QFile;
  for (int attempt = 1;; ++attempt) {
    const QString suffix = attempt == 1 ? QString() : QStringLiteral("_%1").arg(attempt);
    file->setFileName(QDir(folder).filePath(baseName + suffix + QLatin1Char('.') + extension));
    // Unbuffered, so that a refused write shows at once; NewOnly, so that no recording is overwritten.
    if (file->open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered)) return file;
    // Failing although no such file exists means something other than a taken name, such as
    // missing rights, and another suffix would not help. If the name is taken, the loop goes on
    // with _2, _3 and so on, up to 1000.
    if (!file->exists() || attempt >= 1000) break;
  }
  qCritical() << "Failed to open file for recording:" << file->errorString();
  delete file;
  return nullptr;
}

void MeetingRecorderImpl::start(qint64 roomId) {
  using namespace media_recorder;
  if (m_recordingRoomId != roomId && m_recordingRoomId != -1) {
    qCritical() << "Already recording room" << m_recordingRoomId;
    return;
  }
  if (m_state == Recording) {
    qCritical() << "Already recording";
    return;
  }
  const QString folder = recordsFolder();
  if (!QDir().mkpath(folder)) {
    qCritical() << "Failed to create directory for meeting records:" << folder;
    return;
  }
  // Without pictures the sound goes into a bare ADTS stream instead of an MP4 container, which
  // also changes the file extension.
  const MuxerInfo muxer(m_videoConfig.enabled ? MuxerId::MP4 : MuxerId::ADTS);
  if (muxer.isNull()) {
    qCritical() << "Muxer not found";
    return;
  }
  MediaRecorder* recorder = MediaRecorder::create(muxer, this);
  if (!recorder->isValid()) {
    delete recorder;
    return;
  }
  const AudioCodecInfo audioCodec = muxer.defaultAudioCodec();
  if (audioCodec.isNull()) {
    qCritical() << "Audio codec not found";
    delete recorder;
    return;
  }
  const QDateTime localStart = QDateTime::fromMSecsSinceEpoch(UtcClock::nowMillis()).toLocalTime();
  // With an empty extension the name ends in a dot; chopping it lets openNewFile put its suffix
  // before the dot and the extension.
  const QString baseName = recordingFileName(localStart, QString()).chopped(1);
  QFile* file = openNewFile(folder, baseName, muxer.extensions().value(0));
  const auto cleanUp = [&] {
    // The file was made by this start: nothing else is ever removed.
    if (file) {
      file->close();
      file->remove();
      delete file;
    }
    delete recorder;
  };
  if (!file) {
    cleanUp();
    return;
  }
  recorder->setOutputDevice(file);
  const AudioFormat incoming = incomingAudioFormat();
  const int audioIndex = recorder->addStream(
      AudioStreamConfig(audioCodec.id(), incoming, audioCodec.closestSupportedFormat(incoming), kAudioBitRateKbps));
  if (audioIndex < 0) {
    qCritical() << "Failed to add audio stream";
    cleanUp();
    return;
  }
  int videoIndex = -1;
  if (m_videoConfig.enabled) {
    // The qualifier is needed: inside this class the plain name means the nested
    // MeetingRecorder::VideoStreamConfig.
    videoIndex = recorder->addStream(media_recorder::VideoStreamConfig(muxer.defaultVideoCodec().id(), PixelFormat::Format_YUV420P,
                                                       m_videoConfig.pictureSize, Rational(m_videoConfig.frameRate, 1),
                                                       kVideoBitRateKbps, kVideoGopSize));
    if (videoIndex == -1) {
      qCritical() << "Failed to add video stream";
      cleanUp();
      return;
    }
  }
  if (!recorder->start()) {
    qCritical() << "Failed to start recorder";
    cleanUp();
    return;
  }
  m_audioStreamIndex = audioIndex;
  m_videoStreamIndex = videoIndex;
  m_file = file;
  m_mediaRecorder = recorder;
  connect(recorder, &MediaRecorder::recorderProgressUpdated, this, &MeetingRecorderImpl::onRecorderProgressUpdated);
  // Queued, because onWriteFailed deletes the recorder, which must not happen while the recorder
  // is still inside the call that raised the signal.
  connect(recorder, &MediaRecorder::writeFailed, this, &MeetingRecorderImpl::onWriteFailed, Qt::QueuedConnection);
  // State and room are set before the signals, so a slot that asks for them sees the running
  // recording.
  m_state = Recording;
  m_recordingRoomId = roomId;
  qDebug() << ">>> Recorder Started";
  emit stateChanged(Recording);
  emit recordingProgressUpdated(RecordingProgressInfo(QFileInfo(*m_file).absoluteFilePath(), 0, 0));
}

void MeetingRecorderImpl::stop(qint64 roomId) {
  if (roomId != -1 && roomId == m_recordingRoomId) stopRecording();
}

void MeetingRecorderImpl::stopRecording() {
  if (m_state == NotRecording) return;
  QString path;
  if (m_mediaRecorder) {
    if (m_file && m_recordingRoomId != -1) path = QFileInfo(*m_file).absoluteFilePath();
    // Cleared before the recorder stops, so progress reported during its stop is dropped and a
    // nested call returns at the top.
    m_state = NotRecording;
    m_audioStreamIndex = -1;
    m_videoStreamIndex = -1;
    // The recorder finishes while its output file is still open; closing the file first would cut
    // off anything stop still has to write.
    m_mediaRecorder->stop();
    delete m_mediaRecorder;
    m_mediaRecorder = nullptr;
  } else {
    m_state = NotRecording;
    m_audioStreamIndex = -1;
    m_videoStreamIndex = -1;
  }
  if (m_file) {
    m_file->close();
    delete m_file;
    m_file = nullptr;
  }
  // The room id is reset after both signals, so slots can still read which room was recorded,
  // though the state is already NotRecording.
  if (m_recordingRoomId != -1 && !path.isEmpty()) emit recordingToFileFinished(m_recordingRoomId, path);
  emit stateChanged(NotRecording);
  m_recordingRoomId = -1;
  qDebug() << ">>> Recorder Stopped";
}

bool MeetingRecorderImpl::setVideoStreamConfig(const VideoStreamConfig& config) {
  // addNextVideoFrame uses the size and rate for each picture, and they must stay those the stream
  // was opened with.
  if (m_state == Recording) return false;
  m_videoConfig = config;
  return true;
}

void MeetingRecorderImpl::onModelEvent(const ModelEvent& event) {
  if (event.type() != ModelEventType::IntercomStateChanged) return;
  const qint64 roomId = static_cast<const IntercomStateChangedModelEvent&>(event).m_roomId;
  CRoom* room = m_viewContext->model()->roomPool()->getOrCreateKnownCRoom(roomId);
  // Recording ends as soon as listening is off in the recorded room; events of other rooms do not
  // stop it.
  if (roomId != -1 && room && !room->intercomState()->isListenEnabled() && roomId == m_recordingRoomId)
    stopRecording();
}

void MeetingRecorderImpl::onNextAudioFrameIsReadyToBeRecorded(const QByteArray& block) {
  if (m_state == NotRecording) return;
  if (!m_mediaRecorder) {
    qCritical() << "Recorder is NULL";
    return;
  }
  media_recorder::MediaFramePtr frame(media_recorder::AudioFrame::create(incomingAudioFormat(), QList<QByteArray>{block}));
  m_mediaRecorder->addNextFrame(m_audioStreamIndex, std::move(frame));
}

QImage MeetingRecorderImpl::fittedPicture(QImage image, const QSize& pictureSize) {
  if (image.size() != pictureSize)
    image = image.scaled(pictureSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
  // Relabelling works only if the pixel depth is the same, as with another 32-bit format; other
  // pictures are converted.
  if (!image.reinterpretAsFormat(QImage::Format_ARGB32)) image = image.convertToFormat(QImage::Format_ARGB32);
  if (image.size() == pictureSize) return image;
  // Bars fill the rest: a 1000x1000 picture for 1280x720 is scaled to 720x720 and drawn at x =
  // 280. Source mode copies the pixels with their alpha instead of blending them with the
  // transparent canvas.
  QImage canvas(pictureSize, QImage::Format_ARGB32);
  canvas.fill(0);
  QPainter painter(&canvas);
  painter.setCompositionMode(QPainter::CompositionMode_Source);
  painter.drawImage((pictureSize.width() - image.width()) / 2, (pictureSize.height() - image.height()) / 2, image);
  painter.end();
  return canvas;
}

void MeetingRecorderImpl::addNextVideoFrame(QImage image, qint64 elapsedMs) {
  if (m_state == NotRecording) return;
  if (!m_mediaRecorder) {
    qCritical() << "Recorder is NULL";
    return;
  }
  if (m_videoStreamIndex == -1 || !m_videoConfig.enabled) {
    qCritical() << "Video stream is disabled";
    return;
  }
  const QImage picture = fittedPicture(std::move(image), m_videoConfig.pictureSize);
  media_recorder::VideoFrame* frame =
      media_recorder::VideoFrame::create(picture, media_recorder::Rational(m_videoConfig.frameRate, 1));
  if (!frame) return;
  // The stamp counts in units of one picture: 2000 ms at 25 a second give 50. Since it follows the
  // clock and not the number of pictures, a late picture leaves a gap instead of speeding up the
  // film.
  frame->setPresentationTime(qint64(m_videoConfig.frameRate) * elapsedMs / 1000);
  m_mediaRecorder->addNextFrame(m_videoStreamIndex, media_recorder::MediaFramePtr(frame));
}

void MeetingRecorderImpl::onRecorderProgressUpdated(const media_recorder::RecorderProgressInfo& info) {
  if (!m_file || !m_mediaRecorder || m_state != Recording) return;
  emit recordingProgressUpdated(
      RecordingProgressInfo(QFileInfo(*m_file).absoluteFilePath(), info.durationMs, info.fileSize));
}

// A refused write (a full disk) ends the recording; the file keeps what was written before.
void MeetingRecorderImpl::onWriteFailed() {
  // The queued signal may arrive after the recording has ended or another has begun; only a
  // failure of the current recorder counts.
  if (m_state != Recording || sender() != m_mediaRecorder) return;
  // stopRecording resets the id to -1, so it is kept here for the signal.
  const qint64 roomId = m_recordingRoomId;
  stopRecording();
  emit recordingFailed(roomId, diskFullText());
}

}  // namespace meeting_recorder_impl

#include "views/meeting_recorder/moc_MeetingRecorder.cpp"
#include "views/meeting_recorder/impl/moc_MeetingRecorderImpl.cpp"
