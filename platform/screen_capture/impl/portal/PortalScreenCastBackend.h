#pragma once
// Screen and window pictures on Wayland desktops, where an application sees only what the user
// chose in the desktop's own dialog: the portal's screen cast, its pictures through PipeWire.
//
// How the back end answers:
// - The first grabScreen() opens the desktop's dialog (a portal session); until the user has
//   chosen and the first picture has arrived, grabs give null pictures. A capture that keeps
//   asking after the user cancelled, or after the desktop ended the cast, is not asked again;
//   the dialog comes back only when grabbing resumes after a pause (a new capture).
// - grabScreen(screen, rect) gives the newest picture of the chosen source cut to `rect`, scaled
//   from the source's logical size to its pixels. A chosen monitor whose position the portal
//   tells answers only for the screen at that position.
// - windows() lists the chosen window (at most one), with the PipeWire node id as its id, its
//   size and, when the portal tells it, its position; grabWindow() of that id gives its newest
//   picture. The portal names neither the window nor its application.
// - desktopCaptureEnd() says Refused once the session ended before its pictures began (the dialog
//   cancelled, a step answered with an error), and Ended once the desktop closed it or its stream
//   ended afterwards, until a new capture opens a new session.
#include <QObject>
#include <QString>

#include <functional>
#include <memory>

#include "platform/screen_capture/ScreenCaptureBackend.h"

class QDBusConnection;

namespace platform_screen_capture_impl {

class PipeWireVideoStream;
class PortalScreenCastSession;

class PortalScreenCastBackend : public QObject, public platform_screen_capture::ScreenCaptureBackend {
 public:
  // Milliseconds of a steady clock.
  using Clock = std::function<qint64()>;

  // Grabbing that resumes after this pause is a new capture, which may open the dialog again.
  static constexpr qint64 NewCaptureGapMs = 1000;

  // The default clock is steady time.
  explicit PortalScreenCastBackend(const QDBusConnection& bus, Clock clock = {});
  ~PortalScreenCastBackend() override;

  QList<platform_screen_capture::WindowDescription> windows() const override;
  std::optional<platform_screen_capture::WindowDescription> window(quint64 id) const override;
  QImage grabScreen(QScreen* screen, const QRect& rect) override;
  QImage grabWindow(quint64 id) override;
  platform_screen_capture::DesktopCaptureEnd desktopCaptureEnd() const override;

  // The current or last portal session; null before the first grab.
  PortalScreenCastSession* session() const { return m_session.get(); }

 private:
  void requestSession();
  void onSessionStateChanged();
  // The newest picture while the session streams, null otherwise.
  QImage latestFrame();
  std::optional<platform_screen_capture::WindowDescription> chosenWindow() const;
  double pictureScale(const QImage& frame, QScreen* screen) const;

  void endCast();

  // By name: the back end may outlive the application object, and with it the bus connection.
  QString m_busName;
  Clock m_clock;
  std::unique_ptr<PortalScreenCastSession> m_session;
  std::unique_ptr<PipeWireVideoStream> m_source;
  qint64 m_lastDemandAt = -1;
  // The current session's pictures had begun: its end is no refusal.
  bool m_sessionStreamed = false;
};

// The portal back end when the application runs on Wayland (`platformName` "wayland") and a
// portal on `bus` offers a screen cast; null otherwise.
std::shared_ptr<platform_screen_capture::ScreenCaptureBackend> makePortalBackend(const QString& platformName,
                                                                              const QDBusConnection& bus);

}  // namespace platform_screen_capture_impl
