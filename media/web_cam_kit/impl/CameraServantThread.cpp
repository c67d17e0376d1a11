/*
 * Runs one camera's servant on its own thread and passes its pictures to the listener pool. The
 * constructor makes the servant, moves it over and starts run(), which opens the device and serves
 * an event loop until the destructor calls quit(). Configuration requests come in through that
 * loop.
 */
#include "media/web_cam_kit/impl/CameraServantThread.h"

#include <QCoreApplication>
#include <QDebug>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "core/prime/StringUtil.h"
#include "media/web_cam_kit/impl/CameraListenerPool.h"
#include "media/web_cam_kit/impl/CameraServant.h"

namespace web_cam_kit_impl {

namespace {
// Touched on the application thread only.
int nextCameraDeviceThreadNumber = 1;
}  // namespace

CameraServantThread::CameraServantThread(const QString& cameraDeviceId, CameraListenerPool* listenerPool)
    : QThread(QCoreApplication::instance()),
      m_cameraDeviceId(cameraDeviceId),
      m_servant(CameraServant::createFrom(cameraDeviceId, nullptr)),
      m_listenerPool(listenerPool) {
  qRegisterMetaType<av_media_kit::VideoFrame>();
  qRegisterMetaType<av_media_kit::FrameRate>();
  qRegisterMetaType<CameraFrameFormat>();
  setObjectName(StringUtil::shortClassNameFromFullMethodName(QStringLiteral(
                    "web_cam_kit_impl::CameraServantThread::CameraServantThread(const QString &, CameraListenerPool *)")) +
                QString::number(nextCameraDeviceThreadNumber++));
  // moveToThread() refuses an object with a parent, hence the null parent above, and must be
  // called from the thread the object lives on, so it comes before start().
  m_servant->moveToThread(this);
  start(QThread::TimeCriticalPriority);
}

CameraServantThread::~CameraServantThread() {
  quit();
  if (!wait(5000)) {
    // The servant is still in use on its thread: leave both to the end of the process.
    qCritical() << "Camera servant thread did not end:" << objectName();
    return;
  }
}

void CameraServantThread::setCameraParams(const QSize& frameSize, const av_media_kit::FrameRate& frameRate) {
  if (!m_servant) return;
  CameraServant* servant = m_servant;
  // The lambda holds copies, so the caller can return before it runs; with the servant as context,
  // a call from another thread is queued to the servant's.
  QMetaObject::invokeMethod(servant, [servant, frameSize, frameRate] { servant->configure(frameSize, frameRate); });
}

void CameraServantThread::onVideoFrameReady(const av_media_kit::VideoFrame& videoFrame) {
  m_listenerPool->distributeVideoFrameToListeners(videoFrame);
}

void CameraServantThread::run() {
  qDebug() << "Creating for camera device:" << m_cameraDeviceId;
  ExecutionMonitor::execute([this] {
    // The QThread object belongs to the thread that made it, so an automatic connection would
    // queue every picture there; the direct one keeps the hand-over on this thread.
    connect(m_servant, &CameraServant::videoFrameAvailable, this, &CameraServantThread::onVideoFrameReady,
            Qt::DirectConnection);
    m_servant->create();
    exec();
    m_servant->disconnect();
    // Released on its own thread, where the device was opened and its timer runs.
    delete m_servant;
  });
  qDebug() << "Destroying for camera device:" << m_cameraDeviceId;
}

}  // namespace web_cam_kit_impl

#include "media/web_cam_kit/impl/moc_CameraServantThread.cpp"
