/*
 * Turns a capture target into a numbered stream of frames by owning one screenshot generator at a
 * time and relaying its signals. Setting a target chooses the generator: one for a screen or
 * window, another for a rectangle of the desktop. Start, pause and stop are passed on to it, and
 * its state is the producer's state. A screenshot that arrives while running becomes a frame with
 * a number, a logical rectangle and the cursor position inside that rectangle. A replaced
 * generator leaves the producer stopped, so start() has to follow a change of target, except when
 * one rectangle succeeds another.
 */
#include "views/screen_capture/impl/ScreenFrameProducerImpl.h"

#include <QCursor>
#include <QDebug>

#include "views/screen_capture/impl/ScreenshotGenerators.h"

namespace screen_capture_impl {

ScreenCaptureFrameProducer::State toProducerState(ScreenshotGeneratorBase::State state) {
  switch (state) {
    case ScreenshotGeneratorBase::Paused:
      return ScreenCaptureFrameProducer::Paused;
    case ScreenshotGeneratorBase::Running:
      return ScreenCaptureFrameProducer::Running;
    default:
      return ScreenCaptureFrameProducer::Stopped;
  }
}

ScreenFrameProducerImpl::ScreenFrameProducerImpl(QObject* parent) : ScreenCaptureFrameProducer(parent) {}

// The generator has no QObject parent, so it is deleted here. It is stopped while still connected,
// so listeners get a last stateChanged(Stopped) if it was running or paused.
ScreenFrameProducerImpl::~ScreenFrameProducerImpl() {
  if (m_generator) {
    m_generator->stop();
    delete m_generator;
  }
}

ScreenCaptureFrameProducer::State ScreenFrameProducerImpl::state() const {
  return m_generator ? toProducerState(m_generator->state()) : Stopped;
}

ScreenCaptureFrameProducer::CaptureTargetType ScreenFrameProducerImpl::currentCaptureTargetType() const {
  if (!m_generator) {
    return None;
  }
  if (qobject_cast<ScreenGrabber*>(m_generator)) {
    return ScreenRect;
  }
  if (qobject_cast<MultimediaScreenCapturer*>(m_generator)) {
    return ScreenOrWindow;
  }
  qCritical() << "Unknown ScreenFrameProducer capture target frame producer";
  return None;
}

void ScreenFrameProducerImpl::start() {
  // A paused producer passes this check, so start() also resumes. Without the check a second start
  // would restart the capturer's timer interval.
  if (state() == Running) {
    return;
  }
  if (!m_generator) {
    qCritical() << "ScreenFrameProducer is not configured";
    return;
  }
  m_generator->start();
}

void ScreenFrameProducerImpl::pause() {
  if (m_generator) {
    m_generator->pause();
  }
}

void ScreenFrameProducerImpl::stop() {
  if (m_generator) {
    m_generator->stop();
  }
  // Numbering begins again at 1 after this call alone. A change of target keeps counting: if frame
  // 7 was the last before it, the next one is 8.
  m_nextFrameNumber = 1;
}

void ScreenFrameProducerImpl::setScreenCaptureTarget(const ScreenCaptureTarget& captureTarget) {
  if (m_generator && m_generator->target() == captureTarget) {
    return;
  }
  switch (captureTarget.type()) {
    case ScreenCaptureTarget::WindowId:
    case ScreenCaptureTarget::Screen:
      resetScreenshotGenerator(new MultimediaScreenCapturer(captureTarget, nullptr));
      break;
    case ScreenCaptureTarget::ScreenSubRect:
      if (auto* grabber = qobject_cast<ScreenGrabber*>(m_generator)) {
        // The existing grabber keeps its timer and state, so a rectangle can be moved during a
        // running capture without a stateChanged; the next tick grabs the new area.
        grabber->setScreenSubRectToGrab(captureTarget.screenSubRect());
      } else {
        resetScreenshotGenerator(new ScreenGrabber(captureTarget, nullptr));
      }
      break;
    case ScreenCaptureTarget::Null:
      dropGenerator();
      break;
  }
}

void ScreenFrameProducerImpl::dropGenerator() {
  if (!m_generator) {
    return;
  }
  ScreenshotGeneratorBase* old = m_generator;
  // Cleared before anything is emitted, so that a listener of stateChanged already sees state() as
  // Stopped and a nested call finds no generator to drop.
  m_generator = nullptr;
  // Disconnecting first keeps the old generator's own Stopped from being relayed as well; the one
  // emitted below is then the single notice.
  old->disconnect(this);
  if (old->state() != ScreenshotGeneratorBase::Stopped) {
    old->stop();
    emit stateChanged(Stopped);
  }
  // A new target is often set by a listener of the old generator's own stop (a screen unplugged, a
  // window closed), while that generator is still inside its timer tick.
  old->deleteLater();
}

// Takes ownership of the generator and connects it without starting it.
void ScreenFrameProducerImpl::resetScreenshotGenerator(ScreenshotGeneratorBase* generator) {
  dropGenerator();
  m_generator = generator;
  connect(generator, &ScreenshotGeneratorBase::screenshotReady, this, &ScreenFrameProducerImpl::onScreenshotReady);
  connect(generator, &ScreenshotGeneratorBase::errorOccured, this, &ScreenFrameProducerImpl::onError);
  connect(generator, &ScreenshotGeneratorBase::stateChanged, this, &ScreenFrameProducerImpl::onScreenshotGeneratorStateChanged);
  connect(generator, &ScreenshotGeneratorBase::endedByDesktop, this, &ScreenFrameProducerImpl::onEndedByDesktop);
}

void ScreenFrameProducerImpl::onScreenshotReady(const Screenshot& screenshot) {
  if (state() != Running) {
    return;
  }
  // The image size is in pixels and the frame rectangle in logical units. An image of 2400x1350 at
  // ratio 1.5 taken at (100, 50) gives a rectangle of 1600x900 there, and a cursor at (300, 250)
  // becomes (200, 200). A null image, which the grabber can send, still uses up a number and
  // carries an empty rectangle and the global cursor position.
  const qreal dpr = screenshot.image.isNull() ? 1.0 : screenshot.image.devicePixelRatio();
  const QRect rect = screenshot.image.isNull()
                         ? QRect()
                         : QRect(screenshot.pos, QSize(qRound(screenshot.image.width() / dpr), qRound(screenshot.image.height() / dpr)));
  const ScreenCaptureFrame frame(m_nextFrameNumber++, screenshot.image, screenshot.dpi, rect, QCursor::pos() - rect.topLeft());
  emit screenCaptureFrameReady(frame);
}

// Errors are only logged. Listeners learn of the end through stateChanged when the generator stops
// after its error; a start that fails while already stopped changes no state and so sends nothing.
void ScreenFrameProducerImpl::onError(int error, const QString& errorMessage) {
  qCritical().nospace().noquote() << "Error: " << error << " (" << errorMessage << ")";
}

// The generator sends this before it stops, so during a capture listeners hear the reason ahead of
// stateChanged(Stopped).
void ScreenFrameProducerImpl::onEndedByDesktop(platform_screen_capture::DesktopCaptureEnd end) {
  const bool ended = end == platform_screen_capture::DesktopCaptureEnd::Ended;
  qInfo() << "Screen capture stopped: the desktop" << (ended ? "ended it" : "refused it");
  emit stoppedByDesktop(ended ? EndedByDesktop : RefusedByDesktop);
}

void ScreenFrameProducerImpl::onScreenshotGeneratorStateChanged(ScreenshotGeneratorBase::State state) {
  emit stateChanged(toProducerState(state));
}

}  // namespace screen_capture_impl

ScreenCaptureFrameProducer* ScreenCaptureFrameProducer::createImpl(QObject* parent) {
  return new screen_capture_impl::ScreenFrameProducerImpl(parent);
}

#include "views/screen_capture/impl/moc_ScreenFrameProducerImpl.cpp"
#include "views/screen_capture/moc_ScreenCaptureFrameProducer.cpp"
