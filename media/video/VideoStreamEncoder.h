#pragma once
// Encodes pictures into a scalable stream on a worker thread of its own. Pictures are queued (at
// most 20 wait; the oldest goes first); encoded frames come back by frameEncoded, emitted on the
// worker thread, so receivers in other threads get them queued.
#include <QObject>

#include "media/video/VideoStreamEncoderConfig.h"

class EncodedVideoFrame;
class VideoFrame;

class VideoStreamEncoder : public QObject {
  Q_OBJECT

 public:
  // Not started; the parent owns it.
  static VideoStreamEncoder* createImpl(QObject* parent);

  virtual bool isStarted() const = 0;
  virtual VideoStreamEncoderConfig config() const = 0;
  // False for invalid settings, or when a running encoder cannot take them.
  virtual bool setConfig(const VideoStreamEncoderConfig& config) = 0;

 public slots:
  virtual bool start() = 0;
  virtual void stop() = 0;
  // False for an invalid picture or while not started.
  virtual bool enqueueFrame(const VideoFrame& frame) = 0;
  virtual void forceKeyFrame() = 0;

 signals:
  void frameEncoded(const EncodedVideoFrame& frame);

 protected:
  explicit VideoStreamEncoder(QObject* parent) : QObject(parent) {}
};
