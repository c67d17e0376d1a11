/*
 * Drives one portal screen cast as a chain of asynchronous D-Bus steps: start() asks for a
 * session, and each step's response handler sends the next call until openPipeWireRemote() stores
 * the descriptor and the state becomes Streaming. A single request is tracked at a time, through
 * its path, method name and handler, and these are cleared before the handler runs so that it can
 * set up its own request. Failure, cancelling and closing release the portal session before the
 * new state is announced. start() acts only from Idle and nothing leads back there, so an object
 * serves one cast.
 */
#include "platform/screen_capture/impl/portal/PortalScreenCastSession.h"

#include <QDBusArgument>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusVariant>
#include <QDebug>
#include <QRandomGenerator>
#include <utility>

namespace platform_screen_capture_impl {

namespace {

constexpr uint kResponseSuccess = 0;
constexpr uint kResponseCancelled = 1;
constexpr uint kPersistNone = 0;

// Blocks the caller for up to `timeoutMs`. An error, a timeout and an empty reply all read as 0,
// the same as a portal that offers nothing.
uint readPortalProperty(const QDBusConnection& bus, const QString& name, int timeoutMs) {
  QDBusMessage get = QDBusMessage::createMethodCall(PortalScreenCastSession::PortalService, PortalScreenCastSession::PortalPath,
                                                    QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
  get << PortalScreenCastSession::ScreenCastInterface << name;
  const QDBusMessage reply = bus.call(get, QDBus::Block, timeoutMs);
  if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty()) {
    return 0;
  }
  // Properties.Get wraps its value in a D-Bus variant, so the value is unwrapped twice: the
  // QDBusVariant first, then the number inside it.
  return reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt();
}

// The portal has sent handles both as strings and as object paths.
QString portalHandleText(const QVariant& value) {
  if (value.canConvert<QDBusObjectPath>() && value.userType() == qMetaTypeId<QDBusObjectPath>()) {
    return value.value<QDBusObjectPath>().path();
  }
  return value.toString();
}

// A pair such as (1920, 0) arrives still marshalled inside a QDBusArgument and becomes
// QPoint(1920, 0). An absent property is an invalid QVariant of another type, so it gives nullopt
// rather than (0, 0).
std::optional<QPoint> readPortalPair(const QVariant& value) {
  if (value.userType() != qMetaTypeId<QDBusArgument>()) {
    return std::nullopt;
  }
  // The const matters: on a non-const QDBusArgument, beginStructure() and beginArray() are the
  // overloads for writing.
  const QDBusArgument argument = value.value<QDBusArgument>();
  if (argument.currentType() != QDBusArgument::StructureType) {
    return std::nullopt;
  }
  int first = 0;
  int second = 0;
  argument.beginStructure();
  argument >> first >> second;
  argument.endStructure();
  return QPoint(first, second);
}

// Reads an array of structures, each a node id followed by a map of properties. Any other type
// gives an empty list, which onStarted() treats as a failure.
QList<PortalScreenCastSession::Stream> readPortalStreams(const QVariant& value) {
  QList<PortalScreenCastSession::Stream> streams;
  if (value.userType() != qMetaTypeId<QDBusArgument>()) {
    return streams;
  }
  const QDBusArgument argument = value.value<QDBusArgument>();
  if (argument.currentType() != QDBusArgument::ArrayType) {
    return streams;
  }
  argument.beginArray();
  while (!argument.atEnd()) {
    PortalScreenCastSession::Stream stream;
    QVariantMap properties;
    argument.beginStructure();
    argument >> stream.nodeId >> properties;
    argument.endStructure();
    // A stream without this property gets source type 0, which matches neither MonitorSource nor
    // WindowSource.
    stream.sourceType = properties.value(QStringLiteral("source_type")).toUInt();
    stream.position = readPortalPair(properties.value(QStringLiteral("position")));
    // A size counts only when both sides are positive; otherwise it stays unset, as if the portal
    // had not told it.
    if (const auto size = readPortalPair(properties.value(QStringLiteral("size"))); size && size->x() > 0 && size->y() > 0) {
      stream.size = QSize(size->x(), size->y());
    }
    streams.append(stream);
  }
  argument.endArray();
  return streams;
}

}  // namespace

uint PortalScreenCastSession::availableSourceTypes(const QDBusConnection& bus, int timeoutMs) {
  if (!bus.isConnected()) {
    return 0;
  }
  return readPortalProperty(bus, QStringLiteral("AvailableSourceTypes"), timeoutMs);
}

PortalScreenCastSession::PortalScreenCastSession(const QDBusConnection& bus, QObject* parent) : QObject(parent), m_bus(bus) {}

// close() may still emit stateChanged(Closed) from here, when the session had not ended before.
PortalScreenCastSession::~PortalScreenCastSession() {
  close();
  if (m_listening) {
    m_bus.disconnect(PortalService, QString(), RequestInterface, QStringLiteral("Response"), this,
                     SLOT(onRequestResponse(QDBusMessage)));
  }
}

void PortalScreenCastSession::start() {
  if (m_state != State::Idle) {
    return;
  }
  if (!m_bus.isConnected()) {
    fail(QStringLiteral("no session bus"));
    return;
  }
  constexpr int kPropertyTimeoutMs = 1000;
  // Two blocking reads of at most a second each, so start() can hold its caller for about two
  // seconds when the portal does not answer.
  m_availableSourceTypes = readPortalProperty(m_bus, QStringLiteral("AvailableSourceTypes"), kPropertyTimeoutMs);
  m_availableCursorModes = readPortalProperty(m_bus, QStringLiteral("AvailableCursorModes"), kPropertyTimeoutMs);
  if (m_availableSourceTypes == 0) {
    fail(QStringLiteral("the desktop offers no screen cast"));
    return;
  }
  setState(State::CreatingSession);
  QVariantMap options;
  // This token names the session object; callWithRequest() adds a second one, which names the
  // request object.
  options.insert(QStringLiteral("session_handle_token"), nextToken());
  callWithRequest(QStringLiteral("CreateSession"), {}, options, &PortalScreenCastSession::onSessionCreated);
}

void PortalScreenCastSession::close() {
  if (!m_requestPath.isEmpty()) {
    // A dialog still open on the desktop goes away with its request.
    m_bus.asyncCall(QDBusMessage::createMethodCall(PortalService, m_requestPath, RequestInterface, QStringLiteral("Close")));
    unwatchRequest();
  }
  releaseSession();
  if (!isEnded() && m_state != State::Idle) {
    qInfo() << "Screen cast portal: session closed";
  }
  m_pipeWireRemote = QDBusUnixFileDescriptor();
  // An end already reached is kept: closing after Cancelled or Failed does not turn it into
  // Closed, so the reason stays readable.
  if (!isEnded()) {
    setState(State::Closed);
  }
}

// Unsubscribes from Closed before asking for the close, so that our own closing is not taken for
// the desktop's. The cleared handle makes a second call do nothing.
void PortalScreenCastSession::releaseSession() {
  if (m_sessionHandle.isEmpty()) {
    return;
  }
  m_bus.disconnect(PortalService, m_sessionHandle, SessionInterface, QStringLiteral("Closed"), this, SLOT(onSessionClosed()));
  m_bus.asyncCall(QDBusMessage::createMethodCall(PortalService, m_sessionHandle, SessionInterface, QStringLiteral("Close")));
  m_sessionHandle.clear();
}

// The new state is stored before the signal, so a receiver that reads state() sees it. Setting the
// same state again emits nothing.
void PortalScreenCastSession::setState(State state) {
  if (m_state == state) {
    return;
  }
  m_state = state;
  emit stateChanged(state);
}

// Everything is let go before Failed is announced, so receivers find no pending request, session
// handle or descriptor.
void PortalScreenCastSession::fail(const QString& why) {
  qWarning().noquote() << "Screen cast portal failed:" << why;
  unwatchRequest();
  releaseSession();
  m_pipeWireRemote = QDBusUnixFileDescriptor();
  setState(State::Failed);
}

QString PortalScreenCastSession::nextToken() {
  // Tokens only need to be unique per connection; the random part keeps two sessions of one
  // process (or a restarted one on a shared connection) apart.
  return QStringLiteral("quelda_%1_%2").arg(QRandomGenerator::global()->generate()).arg(++m_tokenCounter);
}

void PortalScreenCastSession::callWithRequest(const QString& method, QList<QVariant> arguments, QVariantMap options,
                                              ResponseHandler handler) {
  const QString token = nextToken();
  options.insert(QStringLiteral("handle_token"), token);
  // The portal makes the request object from our unique name and the token, so its answer is
  // recognised even when it comes before the method's reply.
  QString sender = m_bus.baseService().mid(1);
  // With the unique name ":1.42" the sender part is "1_42", and the request path ends in
  // "/request/1_42/" followed by the token.
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  watchRequest(QStringLiteral("%1/request/%2/%3").arg(PortalPath, sender, token));
  // These are set after watchRequest(), which clears them along with the previous request.
  m_requestMethod = method;
  m_responseHandler = handler;
  m_awaitingReply = true;

  QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, ScreenCastInterface, method);
  arguments.append(options);
  call.setArguments(arguments);
  // The watcher is a child of the session, so deleting the session also drops the callback.
  auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this, method](QDBusPendingCallWatcher* finished) {
    finished->deleteLater();
    const QDBusPendingReply<QDBusObjectPath> reply = *finished;
    // If the response overtook this reply, its handler may already have sent the next call. The
    // method name tells the two apart, because each method is called once per session.
    if (m_requestMethod != method || m_responseHandler == nullptr) {
      return;  // answered already, or closed meanwhile
    }
    m_awaitingReply = false;
    // Taken out first, because watchRequest() below would clear the kept responses.
    const QList<QDBusMessage> early = std::exchange(m_earlyResponses, {});
    if (reply.isError()) {
      fail(QStringLiteral("%1: %2").arg(method, reply.error().message()));
      return;
    }
    // Portals older than the handle_token scheme choose their own path.
    const QString path = reply.value().path();
    if (path != m_requestPath) {
      const ResponseHandler handler = m_responseHandler;
      watchRequest(path);
      m_requestMethod = method;
      m_responseHandler = handler;
      // Replays a response that arrived before its path was known. The loop stops at the match,
      // since handling it may already have started the next request.
      for (const QDBusMessage& response : early) {
        if (response.path() == path) {
          onRequestResponse(response);
          break;
        }
      }
    }
  });
}

// Starts from a clean slate, so callers set the method and handler afterwards. The subscription
// names no path and therefore hears every request's response; onRequestResponse() compares the
// paths.
void PortalScreenCastSession::watchRequest(const QString& path) {
  unwatchRequest();
  m_requestPath = path;
  if (!m_listening) {
    // One subscription for every request of the session, so that an answer sent right after a
    // method's reply is not lost while a subscription for its path would still be on its way.
    m_listening = m_bus.connect(PortalService, QString(), RequestInterface, QStringLiteral("Response"), this,
                                SLOT(onRequestResponse(QDBusMessage)));
  }
}

// Forgets the request on this side only. The subscription stays until destruction, and a late
// response is dropped for want of a handler.
void PortalScreenCastSession::unwatchRequest() {
  m_responseHandler = nullptr;
  m_requestMethod.clear();
  m_requestPath.clear();
  m_awaitingReply = false;
  m_earlyResponses.clear();
}

void PortalScreenCastSession::onRequestResponse(const QDBusMessage& message) {
  if (m_requestPath.isEmpty() || m_responseHandler == nullptr) {
    return;
  }
  if (message.path() != m_requestPath) {
    // Kept until the reply says whether it is ours; a few are enough, since the portal answers
    // each request once.
    if (m_awaitingReply && m_earlyResponses.size() < 8) m_earlyResponses.append(message);
    return;
  }
  const QList<QVariant> arguments = message.arguments();
  // Copied, then cleared before the handler runs; clearing afterwards would wipe out the request
  // that the handler has just set up.
  const ResponseHandler handler = m_responseHandler;
  const QString method = m_requestMethod;
  unwatchRequest();
  if (arguments.size() < 2) {
    fail(QStringLiteral("%1: malformed response").arg(method));
    return;
  }
  const uint code = arguments.at(0).toUInt();
  if (code == kResponseCancelled) {
    qInfo() << "Screen cast portal: the user cancelled the choice of a screen or window";
    m_streams.clear();
    releaseSession();
    setState(State::Cancelled);
    return;
  }
  // Any other code, such as 2, is a failure and not the user's choice.
  if (code != kResponseSuccess) {
    fail(QStringLiteral("%1 answered %2").arg(method).arg(code));
    return;
  }
  (this->*handler)(qdbus_cast<QVariantMap>(arguments.at(1)));
}

void PortalScreenCastSession::onSessionCreated(const QVariantMap& results) {
  m_sessionHandle = portalHandleText(results.value(QStringLiteral("session_handle")));
  // QDBusObjectPath empties a malformed path, so the slash test rejects it. The handle is cleared
  // before fail(), which would otherwise try to close a session at that path.
  if (m_sessionHandle.isEmpty() || !QDBusObjectPath(m_sessionHandle).path().startsWith(QLatin1Char('/'))) {
    m_sessionHandle.clear();
    fail(QStringLiteral("CreateSession gave no session"));
    return;
  }
  m_bus.connect(PortalService, m_sessionHandle, SessionInterface, QStringLiteral("Closed"), this, SLOT(onSessionClosed()));
  setState(State::SelectingSources);
  QVariantMap options;
  uint types = MonitorSource | WindowSource;
  // Asks only for what the portal offers: 3 (monitor and window) masked with an offer of 1 leaves
  // 1.
  types &= m_availableSourceTypes;
  options.insert(QStringLiteral("types"), types);
  // One source per cast.
  options.insert(QStringLiteral("multiple"), false);
  // Without this bit no cursor mode is sent, and the portal's default applies.
  if (m_availableCursorModes & EmbeddedCursor) {
    options.insert(QStringLiteral("cursor_mode"), EmbeddedCursor);
  }
  options.insert(QStringLiteral("persist_mode"), kPersistNone);
  callWithRequest(QStringLiteral("SelectSources"), {QVariant::fromValue(QDBusObjectPath(m_sessionHandle))}, options,
                  &PortalScreenCastSession::onSourcesSelected);
}

// SelectSources returns nothing that is needed here. The state stays Starting while the user
// chooses in the dialog that Start opens.
void PortalScreenCastSession::onSourcesSelected(const QVariantMap&) {
  setState(State::Starting);
  // No parent window: the client has no exported Wayland surface handle to give the dialog.
  callWithRequest(QStringLiteral("Start"), {QVariant::fromValue(QDBusObjectPath(m_sessionHandle)), QString()}, {},
                  &PortalScreenCastSession::onStarted);
}

void PortalScreenCastSession::onStarted(const QVariantMap& results) {
  m_streams = readPortalStreams(results.value(QStringLiteral("streams")));
  // Node id 0 is not accepted as a stream. After this the list must not be empty, because
  // openPipeWireRemote() reads its first entry.
  m_streams.removeIf([](const Stream& stream) { return stream.nodeId == 0; });
  if (m_streams.isEmpty()) {
    fail(QStringLiteral("Start gave no stream"));
    return;
  }
  openPipeWireRemote();
}

// This method answers in its own reply and not through a request object, so it bypasses
// callWithRequest() and uses the state to recognise a reply that is no longer wanted.
void PortalScreenCastSession::openPipeWireRemote() {
  setState(State::OpeningRemote);
  QDBusMessage call = QDBusMessage::createMethodCall(PortalService, PortalPath, ScreenCastInterface, QStringLiteral("OpenPipeWireRemote"));
  call << QVariant::fromValue(QDBusObjectPath(m_sessionHandle)) << QVariantMap();
  auto* watcher = new QDBusPendingCallWatcher(m_bus.asyncCall(call), this);
  connect(watcher, &QDBusPendingCallWatcher::finished, this, [this](QDBusPendingCallWatcher* finished) {
    finished->deleteLater();
    if (m_state != State::OpeningRemote) {
      return;
    }
    const QDBusPendingReply<QDBusUnixFileDescriptor> reply = *finished;
    if (reply.isError()) {
      fail(QStringLiteral("OpenPipeWireRemote: %1").arg(reply.error().message()));
      return;
    }
    if (!reply.value().isValid()) {
      fail(QStringLiteral("OpenPipeWireRemote gave no file descriptor"));
      return;
    }
    // Stored before Streaming is announced, so a receiver of that signal can already use
    // pipeWireRemote().
    m_pipeWireRemote = reply.value();
    qInfo() << "Screen cast portal: streaming node" << m_streams.constFirst().nodeId << "source type"
            << m_streams.constFirst().sourceType;
    setState(State::Streaming);
  });
}

void PortalScreenCastSession::onSessionClosed() {
  // The desktop ended the cast (its own "stop sharing" control, or the compositor went away).
  qInfo() << "Screen cast portal: the desktop closed the session";
  // The session is already gone, so no Close is sent. With the handle cleared, a later close() or
  // destruction sends none either.
  m_bus.disconnect(PortalService, m_sessionHandle, SessionInterface, QStringLiteral("Closed"), this, SLOT(onSessionClosed()));
  m_sessionHandle.clear();
  unwatchRequest();
  m_pipeWireRemote = QDBusUnixFileDescriptor();
  setState(State::Closed);
}

}  // namespace platform_screen_capture_impl

#include "platform/screen_capture/impl/portal/moc_PortalScreenCastSession.cpp"
