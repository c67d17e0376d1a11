#include "media/video/AvVideoDecodeThread.h"

#include <QThread>

#include "media/video/impl/AvVideoDecodeWorker.h"

namespace av_media_kit {

VideoDecodeThread::VideoDecodeThread(CodecType codecType, QObject* parent)
    : QObject(parent), m_codecType(codecType), m_worker(new VideoDecodeWorker(codecType)), m_thread(new QThread(this)) {
  qRegisterMetaType<VideoPacket>();
  qRegisterMetaType<std::vector<VideoFrame>>();
  m_thread->start(QThread::HighPriority);
  m_worker->moveToThread(m_thread);
  connect(m_worker, &VideoDecodeWorker::videoFramesDecoded, this, &VideoDecodeThread::videoFramesDecoded);
  connect(m_worker, &VideoDecodeWorker::errorOccured, this, &VideoDecodeThread::errorOccured);
}

VideoDecodeThread::~VideoDecodeThread() {
  // One packet decodes in milliseconds, so waiting for the call in progress is short; the thread
  // must not outlive this object, which owns it.
  m_thread->quit();
  m_thread->wait();
  delete m_worker;
}

void VideoDecodeThread::decode(const VideoPacket& packet) {
  QMetaObject::invokeMethod(m_worker, [worker = m_worker, packet] { worker->decode(packet); });
}

}  // namespace av_media_kit
