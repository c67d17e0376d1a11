#pragma once
// One screen cast of the desktop portal (org.freedesktop.portal.ScreenCast), the way Wayland
// desktops let an application see a screen or a window: create a session, say which sources may be
// offered, let the user pick one in the desktop's own dialog, then open the PipeWire remote that
// carries its pictures. Every step after the first answers through a request object whose
// Response signal carries 0 (success), 1 (the user cancelled) or 2 (any other failure).
#include <QDBusConnection>
#include <QDBusUnixFileDescriptor>
#include <QList>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>
#include <QVariantMap>

#include <optional>

class QDBusMessage;
class QDBusPendingCallWatcher;

namespace platform_screen_capture_impl {

class PortalScreenCastSession : public QObject {
  Q_OBJECT

 public:
  enum class State { Idle, CreatingSession, SelectingSources, Starting, OpeningRemote, Streaming, Cancelled, Failed, Closed };
  Q_ENUM(State)

  // Source type bits of the portal.
  static constexpr uint MonitorSource = 1;
  static constexpr uint WindowSource = 2;
  // Cursor modes of the portal: the pointer drawn into the pictures.
  static constexpr uint EmbeddedCursor = 2;

  struct Stream {
    quint32 nodeId = 0;
    uint sourceType = 0;
    // In the compositor's logical coordinates; the portal may leave either out.
    std::optional<QPoint> position;
    std::optional<QSize> size;
  };

  static inline const QString PortalService = QStringLiteral("org.freedesktop.portal.Desktop");
  static inline const QString PortalPath = QStringLiteral("/org/freedesktop/portal/desktop");
  static inline const QString ScreenCastInterface = QStringLiteral("org.freedesktop.portal.ScreenCast");
  static inline const QString RequestInterface = QStringLiteral("org.freedesktop.portal.Request");
  static inline const QString SessionInterface = QStringLiteral("org.freedesktop.portal.Session");

  // The source types the portal offers; 0 when no portal answers within the timeout.
  static uint availableSourceTypes(const QDBusConnection& bus, int timeoutMs);

  explicit PortalScreenCastSession(const QDBusConnection& bus, QObject* parent = nullptr);
  // Closes the portal's session: the desktop stops showing that the screen is being shared.
  ~PortalScreenCastSession() override;

  // Begins the flow; only from Idle.
  void start();
  void close();

  State state() const { return m_state; }
  bool isEnded() const { return m_state == State::Cancelled || m_state == State::Failed || m_state == State::Closed; }
  // The chosen sources, known once Streaming.
  const QList<Stream>& streams() const { return m_streams; }
  // The connection to the PipeWire daemon that carries the pictures, valid once Streaming.
  const QDBusUnixFileDescriptor& pipeWireRemote() const { return m_pipeWireRemote; }
  QString sessionHandle() const { return m_sessionHandle; }

 signals:
  void stateChanged(platform_screen_capture_impl::PortalScreenCastSession::State state);

 private slots:
  void onRequestResponse(const QDBusMessage& message);
  void onSessionClosed();

 private:
  using ResponseHandler = void (PortalScreenCastSession::*)(const QVariantMap& results);

  void releaseSession();
  void setState(State state);
  void fail(const QString& why);
  // Calls a portal method that answers through a request object; `options` gets the handle token.
  void callWithRequest(const QString& method, QList<QVariant> arguments, QVariantMap options, ResponseHandler handler);
  void watchRequest(const QString& path);
  void unwatchRequest();
  QString nextToken();

  void onSessionCreated(const QVariantMap& results);
  void onSourcesSelected(const QVariantMap& results);
  void onStarted(const QVariantMap& results);
  void openPipeWireRemote();

  QDBusConnection m_bus;
  State m_state = State::Idle;
  uint m_availableSourceTypes = 0;
  uint m_availableCursorModes = 0;
  QString m_sessionHandle;
  QString m_requestPath;
  QString m_requestMethod;
  ResponseHandler m_responseHandler = nullptr;
  // Answers on other paths that came while the method's reply was awaited: an old portal's answer
  // can come before the reply that names its path.
  bool m_awaitingReply = false;
  QList<QDBusMessage> m_earlyResponses;
  QList<Stream> m_streams;
  QDBusUnixFileDescriptor m_pipeWireRemote;
  int m_tokenCounter = 0;
  bool m_listening = false;
};

}  // namespace platform_screen_capture_impl
