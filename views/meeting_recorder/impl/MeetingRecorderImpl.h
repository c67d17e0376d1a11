#pragma once
#include <QPointer>

#include "media/media_recorder/MediaRecorder.h"
#include "views/meeting_recorder/MeetingRecorder.h"

class ModelEvent;
class QFile;

namespace meeting_recorder_impl {

class MeetingRecorderImpl : public MeetingRecorder {
  Q_OBJECT

 public:
  explicit MeetingRecorderImpl(ViewContext* viewContext);
  ~MeetingRecorderImpl() override;

  // Signed 16-bit stereo at 48000 Hz, one interleaved plane per block.
  static media_recorder::AudioFormat incomingAudioFormat();
  // "rec_" and the local start time; the container's first extension.
  static QString recordingFileName(const QDateTime& localStart, const QString& extension);

  State state() const override { return m_state; }
  qint64 recordingRoomId() const override { return m_recordingRoomId; }
  void start(qint64 roomId) override;
  void stop(qint64 roomId) override;
  VideoStreamConfig getVideoStreamConfig() const override { return m_videoConfig; }
  bool setVideoStreamConfig(const VideoStreamConfig& config) override;
  void addNextVideoFrame(QImage image, qint64 elapsedMs) override;

  // The picture as it is recorded: fitted into the configured size, centred, Format_ARGB32.
  static QImage fittedPicture(QImage image, const QSize& pictureSize);

 private:
  QString recordsFolder() const;
  // Opens a new file (never one that exists); the name gets "_2", "_3", ... on a clash.
  QFile* openNewFile(const QString& folder, const QString& baseName, const QString& extension) const;
  void stopRecording();
  void onModelEvent(const ModelEvent& event);
  void onNextAudioFrameIsReadyToBeRecorded(const QByteArray& block);
  void onRecorderProgressUpdated(const media_recorder::RecorderProgressInfo& info);
  void onWriteFailed();

  ViewContext* m_viewContext;
  media_recorder::MediaRecorder* m_mediaRecorder = nullptr;
  QFile* m_file = nullptr;
  int m_audioStreamIndex = -1;
  int m_videoStreamIndex = -1;
  State m_state = NotRecording;
  VideoStreamConfig m_videoConfig;
  qint64 m_recordingRoomId = -1;
};

}  // namespace meeting_recorder_impl
