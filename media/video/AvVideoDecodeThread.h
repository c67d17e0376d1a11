#pragma once
// One FFmpeg decoder for one codec on a thread of its own. decode() only posts the packet, so it
// returns at once and packets are decoded strictly in the order posted; results and errors come
// back queued to the thread of this object.
#include <QObject>

#include <vector>

#include "media/video/AvCodecType.h"
#include "media/video/AvVideoFrame.h"
#include "media/video/AvVideoPacket.h"

class QThread;

namespace av_media_kit {

class VideoDecodeWorker;

class VideoDecodeThread : public QObject {
  Q_OBJECT

 public:
  VideoDecodeThread(CodecType codecType, QObject* parent);
  // Ends the thread (packets still queued are not decoded) and then frees the decoder.
  ~VideoDecodeThread() override;

  CodecType codecType() const { return m_codecType; }
  void decode(const VideoPacket& packet);

 signals:
  // Only with at least one frame.
  void videoFramesDecoded(const std::vector<av_media_kit::VideoFrame>& frames);
  // The decoder could not be opened or a packet did not decode.
  void errorOccured();

 private:
  CodecType m_codecType;
  VideoDecodeWorker* m_worker;
  QThread* m_thread;
};

}  // namespace av_media_kit
