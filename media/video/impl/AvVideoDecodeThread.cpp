#include "media/video/AvVideoDecodeThread.h"

#include <QDebug>
#include <QThread>

#include "media/video/AvVideoEncodeThread.h"
#include "media/video/impl/AvVideoDecodeWorker.h"

namespace av_media_kit {

namespace {
// Incremented on the thread that makes the encode threads (the GUI thread).
int nextVideoEncodeThreadNumber = 1;

// The worker must not be deleted while its thread still runs it: a thread that does not end
// in time keeps its worker to the end of the process.
template <typename Worker>
void finishCodecThread(QThread* thread, Worker* worker) {
  thread->quit();
  if (thread->wait(5000)) {
    delete worker;
  } else {
    qCritical() << "Codec thread did not end in time:" << thread->objectName();
    thread->setParent(nullptr);
  }
}
}  // namespace

VideoDecodeThread::VideoDecodeThread(CodecType codecType, QObject* parent)
    : QObject(parent), m_codecType(codecType), m_worker(new VideoDecodeWorker(codecType)), m_thread(new QThread(this)) {
  qRegisterMetaType<VideoPacket>();
  qRegisterMetaType<std::vector<VideoFrame>>();
  m_thread->start(QThread::HighPriority);
  m_worker->moveToThread(m_thread);
  connect(m_worker, &VideoDecodeWorker::videoFramesDecoded, this, &VideoDecodeThread::videoFramesDecoded);
  connect(m_worker, &VideoDecodeWorker::errorOccured, this, &VideoDecodeThread::errorOccured);
}

VideoDecodeThread::~VideoDecodeThread() { finishCodecThread(m_thread, m_worker); }

void VideoDecodeThread::decode(const VideoPacket& packet) {
  QMetaObject::invokeMethod(m_worker, [worker = m_worker, packet] { worker->decode(packet); });
}

VideoEncodeThread::VideoEncodeThread(CodecType codecType, const VideoEncoderConfig& config, QObject* parent)
    : VideoEncodeThread(new QThread(), codecType, config, parent) {}

VideoEncodeThread::VideoEncodeThread(QThread* thread, CodecType codecType, const VideoEncoderConfig& config,
                                     QObject* parent)
    : QObject(parent), m_worker(new VideoEncodeWorker(codecType, config)), m_thread(thread) {
  qRegisterMetaType<VideoFrame>();
  qRegisterMetaType<std::vector<VideoPacket>>();
  m_thread->setObjectName(QStringLiteral("VideoEncodeThread") + QString::number(nextVideoEncodeThreadNumber++));
  m_thread->setParent(this);
  m_thread->start(QThread::HighPriority);
  m_worker->moveToThread(m_thread);
  connect(m_worker, &VideoEncodeWorker::videoPacketsEncoded, this, &VideoEncodeThread::videoPacketsEncoded);
  connect(m_worker, &VideoEncodeWorker::errorOccured, this, &VideoEncodeThread::errorOccured);
}

VideoEncodeThread::~VideoEncodeThread() { finishCodecThread(m_thread, m_worker); }

CodecType VideoEncodeThread::codecType() const { return m_worker->codecType(); }
VideoEncoderConfig VideoEncodeThread::config() const { return m_worker->config(); }
QString VideoEncodeThread::threadName() const { return m_thread->objectName(); }

void VideoEncodeThread::encode(const VideoFrame& frame) {
  QMetaObject::invokeMethod(m_worker, [worker = m_worker, frame] { worker->encode(frame); });
}

}  // namespace av_media_kit

#include "media/video/moc_AvVideoDecodeThread.cpp"
#include "media/video/moc_AvVideoEncodeThread.cpp"
