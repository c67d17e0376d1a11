#include "view_util/LocalCameraVideoFrameHolder.h"

#include "core/time/GreenTimer.h"
#include "view_util/ViewContext.h"

LocalCameraVideoFrameHolder* LocalCameraVideoFrameHolder::instance(ViewContext* viewContext) {
  static const QString objectName = ViewContext::perContextInstanceName(Q_FUNC_INFO);
  return viewContext->perContextInstance<LocalCameraVideoFrameHolder>(
      objectName, [](ViewContext* context) { return new LocalCameraVideoFrameHolder(context); });
}

LocalCameraVideoFrameHolder::LocalCameraVideoFrameHolder(QObject* parent)
    : QObject(parent), m_expiryTimer(new GreenTimer(this)) {
  m_expiryTimer->setSingleShot(true);
  // An expired frame is cleared the same way a new one is set, timer restart included.
  connect(m_expiryTimer, &GreenTimer::timeout, this, [this] { setVideoFrame(QImage()); });
}

LocalCameraVideoFrameHolder::~LocalCameraVideoFrameHolder() = default;

void LocalCameraVideoFrameHolder::setVideoFrame(const QImage& videoFrame) {
  m_videoFrame = videoFrame;
  m_expiryTimer->start(kExpiryMillis);
  emit changed();
}

#include "view_util/moc_LocalCameraVideoFrameHolder.cpp"
