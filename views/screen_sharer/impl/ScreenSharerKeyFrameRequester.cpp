/*
 * Turns bursts of key frame requests, from the network or by hand, into spaced signals, and works
 * out encoder bit rates. A running timer marks the current period, and a flag remembers that
 * something asked meanwhile. With requests at 0, 1 and 3 seconds, signals go out at 0 and 4
 * seconds.
 */
#include "views/screen_sharer/impl/ScreenSharerKeyFrameRequester.h"

#include <QSize>

#include "core/time/GreenTimer.h"
#include "network/Network.h"
#include "protocol/KeyFrameForScreenSharingRequiredEvent.h"
#include "protocol/NetworkMessageType.h"
#include "view_util/ViewContext.h"

namespace screen_sharer_impl {

ScreenSharerKeyFrameRequester::ScreenSharerKeyFrameRequester(ViewContext* viewContext, qint64 roomId, QObject* parent)
    : QObject(parent), m_viewContext(viewContext), m_roomId(roomId), m_requestTimer(new GreenTimer(this)) {
  m_requestTimer->setInterval(KeyFramePeriodMs);
  // A repeating timer would stay active for good, and no later request would be served at once.
  m_requestTimer->setSingleShot(true);
  connect(m_requestTimer, &GreenTimer::timeout, this, &ScreenSharerKeyFrameRequester::onRequestTimerTimeout);
  if (m_viewContext && m_viewContext->network()) {
    connect(m_viewContext->network(), &Network::networkMessage, this, &ScreenSharerKeyFrameRequester::onNetworkMessage);
  }
}

void ScreenSharerKeyFrameRequester::emitAndOpenPeriod() {
  emit keyFrameRequested();
  m_isKeyFrameRequestPending = false;
  m_requestTimer->start();
}

void ScreenSharerKeyFrameRequester::requestKeyFrame() {
  if (m_requestTimer->isActive()) {
    m_isKeyFrameRequestPending = true;
  } else {
    emitAndOpenPeriod();
  }
}

void ScreenSharerKeyFrameRequester::onNetworkMessage(const NetworkMessage& message) {
  if (message.type() == NetworkMessageType::KeyFrameForScreenSharingRequiredEvent &&
      static_cast<const KeyFrameForScreenSharingRequiredEvent&>(message).roomId() == m_roomId) {
    requestKeyFrame();
  }
}

void ScreenSharerKeyFrameRequester::onRequestTimerTimeout() {
  if (!m_isKeyFrameRequestPending) {
    return;
  }
  m_isKeyFrameRequestPending = false;
  // The slot is public: called by hand during a running period, it keeps the request for that
  // period's end.
  if (m_requestTimer->isActive()) {
    m_isKeyFrameRequestPending = true;
  } else {
    emitAndOpenPeriod();
  }
}

// Quality numbers without a case of their own use 2000.
int bitrateForSizeInPixels(const QSize& size, int pictureQuality) {
  int reference = 2000;
  switch (pictureQuality) {
    case 20:
      reference = 800;
      break;
    case 40:
      reference = 1400;
      break;
    case 80:
      reference = 3000;
      break;
    case 100:
      reference = 4000;
      break;
    default:
      break;
  }
  // At quality 80, 3840 x 2160 gives 27000; at quality 20, 640 x 360 gives 200, raised to 300.
  const double rate = double(size.width() * size.height()) * reference / 921600.0;
  const int bounded = qMin(qRound(rate), 40000);
  return bounded < 301 ? 300 : bounded;
}

}  // namespace screen_sharer_impl

#include "views/screen_sharer/impl/moc_ScreenSharerKeyFrameRequester.cpp"
