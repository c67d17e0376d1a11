#pragma once
// Decodes a scalable stream of EncodedVideoFrames on a worker thread of its own. Frames are queued
// (at most 20 wait; the oldest goes first); pictures come back by frameDecoded, emitted on the
// worker thread, so receivers in other threads get them queued.
#include <QObject>

class EncodedVideoFrame;
class VideoFrame;

class VideoStreamDecoder : public QObject {
  Q_OBJECT

 public:
  // Not started; the parent owns it.
  static VideoStreamDecoder* createImpl(QObject* parent);

  virtual bool isStarted() const = 0;

 public slots:
  // Starts the worker; true when it runs (also when it already ran).
  virtual bool start() = 0;
  // Ends the worker and drops the frames still waiting; start() may follow.
  virtual void stop() = 0;
  // False for an invalid frame or while not started.
  virtual bool enqueueEncodedData(const EncodedVideoFrame& frame) = 0;

 signals:
  void frameDecoded(const VideoFrame& frame);
  // Once per frame that failed to decode.
  void decodingError();

 protected:
  explicit VideoStreamDecoder(QObject* parent) : QObject(parent) {}
};
