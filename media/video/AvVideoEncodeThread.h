#pragma once
// One FFmpeg encoder on a thread of its own ("VideoEncodeThread<n>", n counted per process from
// 1). encode() only posts the picture, so frames are encoded strictly in the order posted; packets
// and errors come back queued to the thread of this object.
#include <QObject>

#include <vector>

#include "media/video/AvCodecType.h"
#include "media/video/AvVideoFrame.h"
#include "media/video/AvVideoPacket.h"

class QThread;

namespace av_media_kit {

class VideoEncodeWorker;

class VideoEncodeThread : public QObject {
  Q_OBJECT

 public:
  VideoEncodeThread(CodecType codecType, const VideoEncoderConfig& config, QObject* parent);
  // The thread becomes this object's child.
  VideoEncodeThread(QThread* thread, CodecType codecType, const VideoEncoderConfig& config, QObject* parent);
  ~VideoEncodeThread() override;

  CodecType codecType() const;
  VideoEncoderConfig config() const;
  QString threadName() const;
  void encode(const VideoFrame& frame);

 signals:
  // Only with at least one packet.
  void videoPacketsEncoded(const std::vector<av_media_kit::VideoPacket>& packets);
  void errorOccured();

 private:
  VideoEncodeWorker* m_worker;
  QThread* m_thread;
};

}  // namespace av_media_kit

Q_DECLARE_METATYPE(std::vector<av_media_kit::VideoPacket>)
