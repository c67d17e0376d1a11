#pragma once
// Writes audio and video frames into one media file of a chosen container through FFmpeg: one
// encoding thread per stream, one writer thread for the file. Failures are log lines and plain
// results; nothing here is shown to users.
#include <QMetaType>
#include <QObject>

#include "media/media_recorder/MediaFrame.h"

class QIODevice;

namespace media_recorder {

class MuxerInfo;
class StreamConfig;

struct RecorderProgressInfo {
  // End time of the last packet written, in milliseconds.
  qint64 durationMs = 0;
  // The highest position reached in the output device, in bytes.
  qint64 fileSize = 0;
};

class MediaRecorder : public QObject {
  Q_OBJECT

 public:
  // Never null; test isValid().
  static MediaRecorder* create(const MuxerInfo& muxer, QObject* parent);

  virtual bool isValid() const = 0;
  // Not owned; opened by start() when still closed.
  virtual void setOutputDevice(QIODevice* device) = 0;
  // The new stream's index in the file, or -1.
  virtual int addStream(const StreamConfig& config) = 0;

 public slots:
  virtual bool start() = 0;
  // Returns when the file is complete.
  virtual void stop() = 0;
  virtual void addNextFrame(int streamIndex, media_recorder::MediaFramePtr frame) = 0;

 signals:
  // Emitted on the writer thread.
  void recorderProgressUpdated(const media_recorder::RecorderProgressInfo& progressInfo);
  // The first write that the output device refuses (a full disk); emitted once, on the writer
  // thread; the file keeps what was written before.
  void writeFailed();

 protected:
  using QObject::QObject;
};

}  // namespace media_recorder

Q_DECLARE_METATYPE(media_recorder::RecorderProgressInfo)
