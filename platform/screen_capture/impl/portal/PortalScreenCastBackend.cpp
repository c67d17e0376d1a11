/*
 * Serves grabs from a screen cast that the user grants in the desktop portal's dialog. A screen
 * grab starts a session when one is due; once the session streams, onSessionStateChanged opens a
 * PipeWire stream, and later grabs cut their pictures out of its newest frame. Until then grabs
 * return null pictures, and desktopCaptureEnd tells whether waiting still makes sense. The source
 * is only of use while its session streams, so the two are checked together and the source is
 * dropped first.
 */
#include "platform/screen_capture/impl/portal/PortalScreenCastBackend.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDebug>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QScreen>

#include <cmath>
#include <unistd.h>

#include "platform/screen_capture/impl/portal/PipeWireVideoStream.h"
#include "platform/screen_capture/impl/portal/PortalScreenCastSession.h"

namespace platform_screen_capture_impl {

namespace {

qint64 portalSteadyMilliseconds() {
  static QElapsedTimer timer;
  if (!timer.isValid()) {
    timer.start();
  }
  // Monotonic, so a change of the wall clock cannot make a capture look new. The first reading is
  // about 0.
  return timer.elapsed();
}

}  // namespace

PortalScreenCastBackend::PortalScreenCastBackend(const QDBusConnection& bus, Clock clock)
    : m_busName(bus.name()), m_clock(std::move(clock)) {
  if (!m_clock) {
    m_clock = &portalSteadyMilliseconds;
  }
  // The default back end lives until the program's statics go, after the bus: end the cast while
  // the bus is still there.
  if (QCoreApplication::instance()) {
    connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, this, &PortalScreenCastBackend::endCast);
  }
}

void PortalScreenCastBackend::endCast() {
  if (m_session) {
    // Disconnected first, so that no state change reaches this object while the session is torn
    // down.
    m_session->disconnect(this);
  }
  m_source.reset();
  m_session.reset();
}

PortalScreenCastBackend::~PortalScreenCastBackend() {
  endCast();
}

void PortalScreenCastBackend::requestSession() {
  const qint64 now = m_clock();
  // A negative m_lastDemandAt counts as no demand so far. The gap runs from the latest demand and
  // not from the start of the capture, so a capture stays the same one while its grabs come less
  // than NewCaptureGapMs apart, however long it lasts.
  const bool newCapture = m_lastDemandAt < 0 || now - m_lastDemandAt >= NewCaptureGapMs;
  m_lastDemandAt = now;
  if (m_session && !m_session->isEnded()) {
    // The stream can end while the session still counts as live. The session is closed then, and
    // no other is started in this call.
    if (m_source && m_source->hasEnded()) {
      m_source.reset();
      m_session->close();
    }
    return;
  }
  if (m_session && !newCapture) {
    return;  // the same capture still asking after a cancel or an end: no second dialog
  }
  m_source.reset();
  if (m_session) {
    m_session->disconnect(this);
  }
  // Cleared for the new session, so that a refusal of its dialog is not told as the end of an
  // earlier cast.
  m_sessionStreamed = false;
  m_session = std::make_unique<PortalScreenCastSession>(QDBusConnection(m_busName));
  connect(m_session.get(), &PortalScreenCastSession::stateChanged, this, &PortalScreenCastBackend::onSessionStateChanged);
  m_session->start();
}

void PortalScreenCastBackend::onSessionStateChanged() {
  if (!m_session) {
    return;
  }
  if (m_session->isEnded()) {
    m_source.reset();
    return;
  }
  // A source that exists is kept, so a repeated signal in the streaming state does not open a
  // second stream.
  if (m_session->state() != PortalScreenCastSession::State::Streaming || m_source) {
    return;
  }
  // The stream owns the descriptor it is given, so it gets a duplicate and the session's own stays
  // open.
  const int fd = ::dup(m_session->pipeWireRemote().fileDescriptor());
  if (fd < 0) {
    qWarning() << "Screen cast portal: cannot take the PipeWire connection";
    m_session->close();
    return;
  }
  m_source = std::make_unique<PipeWireVideoStream>(fd, m_session->streams().constFirst().nodeId);
  m_sessionStreamed = true;
}

platform_screen_capture::DesktopCaptureEnd PortalScreenCastBackend::desktopCaptureEnd() const {
  using platform_screen_capture::DesktopCaptureEnd;
  if (!m_session) {
    return DesktopCaptureEnd::None;
  }
  if (m_session->isEnded()) {
    // Streaming decides between the two: a session that ended without ever getting a source was
    // refused.
    return m_sessionStreamed ? DesktopCaptureEnd::Ended : DesktopCaptureEnd::Refused;
  }
  // A stream that the desktop ended is closed at the next grab of a screen; a window's capture
  // asks for the window first and may never grab again.
  if (m_source && m_source->hasEnded()) {
    return DesktopCaptureEnd::Ended;
  }
  return DesktopCaptureEnd::None;
}

QImage PortalScreenCastBackend::latestFrame() {
  if (!m_session || m_session->state() != PortalScreenCastSession::State::Streaming || !m_source) {
    return {};
  }
  if (m_source->hasEnded()) {
    m_source.reset();
    m_session->close();
    return {};
  }
  return m_source->latestFrame();
}

std::optional<platform_screen_capture::WindowDescription> PortalScreenCastBackend::chosenWindow() const {
  if (!m_session || m_session->state() != PortalScreenCastSession::State::Streaming || !m_source || m_source->hasEnded()) {
    return std::nullopt;
  }
  const PortalScreenCastSession::Stream& stream = m_session->streams().constFirst();
  if (stream.sourceType != PortalScreenCastSession::WindowSource) {
    return std::nullopt;
  }
  platform_screen_capture::WindowDescription description;
  // The PipeWire node's number serves as the window id, so an id from one cast need not match the
  // next one.
  description.id = stream.nodeId;
  // The portal does not name the window the user picked in the desktop's dialog.
  description.title = platform_screen_capture::ScreenCaptureBackend::chosenWindowTitle();
  QSize size = stream.size.value_or(QSize());
  // When the portal gives no size, it is worked out from the newest frame, rounded up: 1501 pixels
  // at a scale of 2 make 751. Before the first frame the bounds stay empty.
  if (size.isEmpty()) {
    const QImage frame = m_source->latestFrame();
    if (!frame.isNull()) {
      const double scale = pictureScale(frame, nullptr);
      size = QSize(int(std::ceil(frame.width() / scale)), int(std::ceil(frame.height() / scale)));
    }
  }
  description.bounds = QRect(stream.position.value_or(QPoint(0, 0)), size);
  return description;
}

QList<platform_screen_capture::WindowDescription> PortalScreenCastBackend::windows() const {
  if (const auto chosen = chosenWindow()) {
    return {*chosen};
  }
  return {};
}

std::optional<platform_screen_capture::WindowDescription> PortalScreenCastBackend::window(quint64 id) const {
  const auto chosen = chosenWindow();
  if (chosen && chosen->id == id) {
    return chosen;
  }
  return std::nullopt;
}

// Frame pixels per logical unit: a frame 3840 wide for a source of logical width 1920 gives 2.0.
// Callers must have checked that there is a streaming session, as its first stream is read
// unchecked.
double PortalScreenCastBackend::pictureScale(const QImage& frame, QScreen* screen) const {
  const PortalScreenCastSession::Stream& stream = m_session->streams().constFirst();
  if (stream.size && stream.size->width() > 0) {
    return double(frame.width()) / stream.size->width();
  }
  // Without the source's logical size, its pixels are taken at the screen's scale.
  if (!screen) {
    screen = QGuiApplication::primaryScreen();
  }
  return screen ? screen->devicePixelRatio() : 1.0;
}

QImage PortalScreenCastBackend::grabScreen(QScreen* screen, const QRect& rect) {
  if (rect.isEmpty()) {
    return {};
  }
  // Only a screen grab asks for a session; windows(), window() and grabWindow use what is there
  // and never bring up the dialog.
  requestSession();
  const QImage frame = latestFrame();
  if (frame.isNull()) {
    return {};
  }
  const PortalScreenCastSession::Stream& stream = m_session->streams().constFirst();
  // The portal shares one monitor, told apart by its position. With a single screen, or no
  // position given, the frame is taken to be the screen asked for.
  if (screen && stream.sourceType == PortalScreenCastSession::MonitorSource && stream.position &&
      QGuiApplication::screens().size() > 1 && screen->geometry().topLeft() != *stream.position) {
    return {};  // another monitor than the one chosen
  }
  const double scale = pictureScale(frame, screen);
  // At a scale of 1.5 a rect at (100, 50) of 200 x 100 becomes (150, 75) of 300 x 150 pixels.
  // Whatever lies beyond the frame is cut off, so the picture can be smaller than asked for.
  const QRect pixels = QRect(QPoint(qRound(rect.x() * scale), qRound(rect.y() * scale)),
                             QSize(qRound(rect.width() * scale), qRound(rect.height() * scale)))
                           .intersected(frame.rect());
  if (pixels.isEmpty()) {
    return {};
  }
  QImage picture = frame.copy(pixels);
  // Keeps the logical size as requested: 300 pixels at 1.5 count as 200.
  picture.setDevicePixelRatio(scale);
  return picture;
}

QImage PortalScreenCastBackend::grabWindow(quint64 id) {
  const auto chosen = chosenWindow();
  if (!chosen || chosen->id != id) {
    return {};
  }
  QImage frame = latestFrame();
  if (!frame.isNull()) {
    frame.setDevicePixelRatio(pictureScale(frame, nullptr));
  }
  return frame;
}

std::shared_ptr<platform_screen_capture::ScreenCaptureBackend> makePortalBackend(const QString& platformName,
                                                                              const QDBusConnection& bus) {
  if (platformName != QLatin1String("wayland")) {
    return nullptr;
  }
  constexpr int kProbeTimeoutMs = 1000;
  // Zero source types means that nothing can be cast. Returning null lets makeDefaultBackend go on
  // to its fallback; that runs under the back end lock, so the probe's timeout is kept short.
  if (PortalScreenCastSession::availableSourceTypes(bus, kProbeTimeoutMs) == 0) {
    qInfo() << "Screen capture: no screen cast portal answers on this Wayland desktop; using Qt's screen grabbing";
    return nullptr;
  }
  qInfo() << "Screen capture: through the desktop portal's screen cast";
  return std::make_shared<PortalScreenCastBackend>(bus);
}

}  // namespace platform_screen_capture_impl
