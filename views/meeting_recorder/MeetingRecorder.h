#pragma once
// Records the call audio of one room (and, optionally, the pictures the room view grabs) into a
// media file in the profile's meeting records folder. One per view context.
#include <QImage>
#include <QMetaType>
#include <QObject>
#include <QSize>
#include <QString>

class ViewContext;

class RecordingProgressInfo {
 public:
  RecordingProgressInfo() = default;
  RecordingProgressInfo(const QString& filePathName, qint64 durationMs, qint64 fileSize)
      : m_filePathName(filePathName), m_durationMs(durationMs), m_fileSize(fileSize) {}

  bool isNull() const { return m_filePathName.isEmpty() && m_durationMs == 0 && m_fileSize == 0; }
  const QString& filePathName() const { return m_filePathName; }
  qint64 durationMs() const { return m_durationMs; }
  qint64 fileSize() const { return m_fileSize; }

 private:
  QString m_filePathName;
  qint64 m_durationMs = 0;
  qint64 m_fileSize = 0;
};

class MeetingRecorder : public QObject {
  Q_OBJECT

 public:
  enum State : qint32 { NotRecording = 0, Recording = 1 };
  Q_ENUM(State)

  struct VideoStreamConfig {
    QSize pictureSize{1280, 720};
    int frameRate = 25;
    bool enabled = true;
  };

  // Made on first use, as a child of the view context; never null.
  static MeetingRecorder* instance(ViewContext* viewContext);

  virtual State state() const = 0;
  // -1 when none.
  virtual qint64 recordingRoomId() const = 0;
  // Success shows as stateChanged(Recording); failures are log lines.
  virtual void start(qint64 roomId) = 0;
  virtual void stop(qint64 roomId) = 0;
  virtual VideoStreamConfig getVideoStreamConfig() const = 0;
  // Refused (false) while recording.
  virtual bool setVideoStreamConfig(const VideoStreamConfig& config) = 0;
  // One picture of the room, with the milliseconds elapsed since the recording started.
  virtual void addNextVideoFrame(QImage image, qint64 elapsedMs) = 0;

 signals:
  void stateChanged(MeetingRecorder::State state);
  void recordingProgressUpdated(const RecordingProgressInfo& recordingProgressInfo);
  void recordingToFileFinished(qint64 roomId, const QString& recordedFilePathName);
  // The recording stopped by itself (the disk is full); the text is for the user. The file keeps
  // what was written and is announced by recordingToFileFinished as usual.
  void recordingFailed(qint64 roomId, const QString& text);

 protected:
  using QObject::QObject;
};

Q_DECLARE_METATYPE(RecordingProgressInfo)
