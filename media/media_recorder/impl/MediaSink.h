#pragma once
// The output end of the recorder: FFmpeg's muxer writes through a custom I/O context into a Qt
// device, and a writer thread hands the encoded packets to the muxer one at a time.
#include <QIODevice>
#include <QPointer>

#include <atomic>

#include "media/media_recorder/impl/utils/ThreadSafeQueue.h"

struct AVIOContext;
struct AVPacket;
class QThread;

namespace media_recorder::media_recorder_impl {

class MediaRecorderPrivate;

// Accepts and discards everything; stays open.
class MediaSinkNullDevice : public QIODevice {
  Q_OBJECT

 public:
  static MediaSinkNullDevice* instance();
  MediaSinkNullDevice();
  ~MediaSinkNullDevice() override;

  bool open(OpenMode mode) override;
  void close() override;

 protected:
  qint64 readData(char* data, qint64 maxSize) override;
  qint64 writeData(const char* data, qint64 length) override;
};

class MediaSink {
 public:
  explicit MediaSink(MediaRecorderPrivate* recorder);
  ~MediaSink();
  MediaSink(const MediaSink&) = delete;
  MediaSink& operator=(const MediaSink&) = delete;

  void setOutputDevice(QIODevice* device);
  bool beginWriting();
  void putPacket(const AVPacket* packet);
  void stopWriting();
  void close();
  // A write of the device failed; nothing more is written to it.
  bool hasWriteFailed() const { return m_writeFailed.load(); }

 private:
  void resetIoCtx();
  bool writeHeader();
  void writeTrailer();
  void writeThreadProcedure();
  void writePacket(AVPacket* packet);
  void cutBackToWholeFragments();
  static int write(void* opaque, uint8_t* buffer, int size);
  static int writeMarked(void* opaque, uint8_t* buffer, int size, int markerType, int64_t time);
  static int64_t seek(void* opaque, int64_t offset, int whence);

  MediaRecorderPrivate* m_recorder;
  QPointer<QIODevice> m_outputDevice;
  AVIOContext* m_ioContext = nullptr;
  QThread* m_writeThread = nullptr;
  ThreadSafeQueue<AVPacket*> m_packetQueue;
  std::atomic<bool> m_isWriting{true};
  std::atomic<bool> m_writeFailed{false};
  double m_lastProgressMs = -1000.0;
  qint64 m_maxOutputPos = 0;
  // Fragmented files: where the last whole fragment (or the header) ends in the device, and
  // whether a refused write cuts the file back to it.
  qint64 m_wholeFragmentsEnd = 0;
  bool m_cutBackToWholeFragments = false;
};

}  // namespace media_recorder::media_recorder_impl
