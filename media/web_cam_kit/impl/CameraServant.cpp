/*
 * Chooses which native format a camera should run in. configure completes a request from the
 * current format, has findNearestNativeFormat pick the closest format the device offers, and calls
 * doConfigure only if that differs from what is running. The reconfiguration timer holds a format
 * beside a single-shot timer of one second.
 */
#include "media/web_cam_kit/impl/CameraServant.h"

#include <QDebug>

#include <algorithm>
#include <cmath>

namespace web_cam_kit_impl {

namespace {

// The tolerance is relative to the smaller value, so 0 equals only 0 and a format without a usable
// size never matches a real ratio.
bool fuzzyEqualRatio(double a, double d) { return std::abs(a - d) * 1e12 <= std::min(std::abs(a), std::abs(d)); }

}  // namespace

CameraReconfigurationTimer::CameraReconfigurationTimer(QObject* parent) : QObject(parent), m_timer(new QTimer(this)) {
  m_timer->setSingleShot(true);
  m_timer->setInterval(1000);
  connect(m_timer, &QTimer::timeout, this, &CameraReconfigurationTimer::onTimeout);
}

void CameraReconfigurationTimer::setCameraFrameFormat(const CameraFrameFormat& format) {
  // Setting a format cancels a timeout still pending from before.
  m_timer->stop();
  m_format = format;
}

bool CameraServant::configure(const QSize& frameSize, const av_media_kit::FrameRate& frameRate) {
  const CameraFrameFormat current = currentFormat();
  const QSize currentSize = current.videoFrameFormat().frameSize();
  // A size below 1 x 1, such as the listener pool's 0 x 0, means keeping the current size.
  const QSize size = frameSize.width() < 1 || frameSize.height() < 1 ? currentSize : frameSize;
  const av_media_kit::FrameRate rate = frameRate.isNull() ? current.frameRate() : frameRate;
  const CameraFrameFormat desired(av_media_kit::VideoFrameFormat(current.videoFrameFormat().pixelFormat(), size), rate);
  if (size == currentSize) return true;
  const CameraFrameFormat nearest = findNearestNativeFormat(desired);
  if (nearest.isNull()) {
    qCritical() << "Cannot find nearest format for frameSize=" << frameSize << "and frame rate="
                << rate.framesPerSecond();
    return false;
  }
  // The nearest format may be the running one, as when 1300 x 720 is asked of a camera whose
  // closest size is its current 1280 x 720; it is then left undisturbed.
  if (nearest.videoFrameFormat().frameSize() == currentSize && nearest.frameRate() == current.frameRate()) return true;
  if (doConfigure(nearest)) return true;
  qCritical() << "Failed to configure camera with format:" << nearest;
  return false;
}

CameraFrameFormat CameraServant::findNearestNativeFormat(const CameraFrameFormat& desired) const {
  QList<CameraFrameFormat> candidates = nativeFormats();
  if (candidates.isEmpty()) return CameraFrameFormat();
  const auto keepIfAny = [&candidates](auto predicate) {
    QList<CameraFrameFormat> kept;
    for (const CameraFrameFormat& c : candidates) {
      if (predicate(c)) kept.append(c);
    }
    // A filter that would leave nothing is skipped, so pixel format and aspect ratio are
    // preferences and a non-empty list always yields a format.
    if (!kept.isEmpty()) candidates = kept;
  };
  const auto pixelFormat = desired.videoFrameFormat().pixelFormat();
  if (pixelFormat != av_media_kit::VideoFrameFormat::Invalid)
    keepIfAny([pixelFormat](const CameraFrameFormat& c) { return c.videoFrameFormat().pixelFormat() == pixelFormat; });
  const QSize size = desired.videoFrameFormat().frameSize();
  if (size.width() > 0 && size.height() > 0) {
    const double ratio = double(size.width()) / double(size.height());
    keepIfAny([ratio](const CameraFrameFormat& c) { return fuzzyEqualRatio(c.aspectRatio(), ratio); });
    const int wanted = size.width() * size.height();
    // Nearest by pixel count, with ties in the device's order. For 1280 x 960 among 640 x 480,
    // 1280 x 720 and 1600 x 1200, the ratio filter drops 1280 x 720; the distances are then 921600
    // and 691200, so 1600 x 1200 wins.
    std::stable_sort(candidates.begin(), candidates.end(), [wanted](const CameraFrameFormat& a, const CameraFrameFormat& b) {
      const QSize sa = a.videoFrameFormat().frameSize();
      const QSize sb = b.videoFrameFormat().frameSize();
      return std::abs(wanted - sa.width() * sa.height()) < std::abs(wanted - sb.width() * sb.height());
    });
    const QSize nearest = candidates.first().videoFrameFormat().frameSize();
    qsizetype end = 1;
    while (end < candidates.size() && candidates.at(end).videoFrameFormat().frameSize() == nearest) ++end;
    // Only the leading run of the winning size stays, so the frame rate decides between formats of
    // that size and cannot bring back another size.
    candidates = candidates.mid(0, end);
  }
  if (candidates.size() > 1) {
    const double fps = desired.frameRate().framesPerSecond();
    // The closest rate may lie on either side: 30 wanted among 15, 25 and 60 gives 25.
    std::stable_sort(candidates.begin(), candidates.end(), [fps](const CameraFrameFormat& a, const CameraFrameFormat& b) {
      return std::abs(fps - a.frameRate().framesPerSecond()) < std::abs(fps - b.frameRate().framesPerSecond());
    });
  }
  return candidates.first();
}

}  // namespace web_cam_kit_impl

#include "media/web_cam_kit/impl/moc_CameraServant.cpp"
