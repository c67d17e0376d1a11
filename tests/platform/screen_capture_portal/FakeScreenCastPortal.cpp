/*
 * Plays the ScreenCast portal for a client under test. A client's call arrives as a slot on the
 * portal's thread, is recorded under the mutex by answer(), and gets a request path back; the
 * outcome follows as a Response signal on that path, as the entry in steps decides.
 * OpenPipeWireRemote alone replies directly. FakePortalHost owns the thread and one portal at a
 * time: take a fresh() one, set its public fields, then publish it.
 */
#include "FakeScreenCastPortal.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QThread>

namespace screen_capture_portal_test {

QDBusArgument& operator<<(QDBusArgument& argument, const PortalIntPair& pair) {
  argument.beginStructure();
  argument << pair.first << pair.second;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalIntPair& pair) {
  argument.beginStructure();
  argument >> pair.first >> pair.second;
  argument.endStructure();
  return argument;
}

// Travels as a structure of an unsigned number and a string-to-variant map, (ua{sv}). Reading must
// take the fields in the same order.
QDBusArgument& operator<<(QDBusArgument& argument, const PortalStreamEntry& stream) {
  argument.beginStructure();
  argument << stream.nodeId << stream.properties;
  argument.endStructure();
  return argument;
}

const QDBusArgument& operator>>(const QDBusArgument& argument, PortalStreamEntry& stream) {
  argument.beginStructure();
  argument >> stream.nodeId >> stream.properties;
  argument.endStructure();
  return argument;
}

// Qt D-Bus can put these types into a message only once they are registered. The list needs its
// own registration because the streams result is sent as a list inside a variant.
FakeScreenCastPortal::FakeScreenCastPortal() {
  qDBusRegisterMetaType<PortalIntPair>();
  qDBusRegisterMetaType<PortalStreamEntry>();
  qDBusRegisterMetaType<QList<PortalStreamEntry>>();
}

FakeScreenCastPortal::~FakeScreenCastPortal() {
  unpublish();
}

// Gives each publishing a connection name of its own, since Qt looks connections up by name. The
// chain stops at the first failure and claims the service name last, when both objects can already
// be called.
bool FakeScreenCastPortal::publish(const QString& busAddress, QThread* thread) {
  static int connections = 0;
  m_connectionName = QStringLiteral("quelda-fake-portal-%1").arg(++connections);
  moveToThread(thread);
  // The session object is a plain member, not a QObject child, so it does not move along with the
  // portal.
  m_session.moveToThread(thread);
  QDBusConnection bus = QDBusConnection::connectToBus(busAddress, m_connectionName);
  return bus.isConnected() &&
         bus.registerObject(QStringLiteral("/org/freedesktop/portal/desktop"), this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties) &&
         bus.registerObject(m_sessionPath, &m_session, QDBusConnection::ExportAllSlots) &&
         bus.registerService(QStringLiteral("org.freedesktop.portal.Desktop"));
}

void FakeScreenCastPortal::unpublish() {
  // An empty name means never published or already taken down, so the destructor can call this
  // again after drop() has.
  if (m_connectionName.isEmpty()) {
    return;
  }
  QDBusConnection bus(m_connectionName);
  bus.unregisterService(QStringLiteral("org.freedesktop.portal.Desktop"));
  bus.unregisterObject(QStringLiteral("/org/freedesktop/portal/desktop"));
  bus.unregisterObject(m_sessionPath);
  QDBusConnection::disconnectFromBus(m_connectionName);
  m_connectionName.clear();
}

// The slots write these records on the portal's thread while the test reads them from its own,
// hence the lock and the returned copy.
QVariantMap FakeScreenCastPortal::optionsOf(const QString& method) const {
  QMutexLocker lock(&m_mutex);
  return m_options.value(method);
}

QStringList FakeScreenCastPortal::calls() const {
  QMutexLocker lock(&m_mutex);
  return m_calls;
}

QString FakeScreenCastPortal::lastRequestPath() const {
  QMutexLocker lock(&m_mutex);
  return m_lastRequestPath;
}

QString FakeScreenCastPortal::startParentWindow() const {
  QMutexLocker lock(&m_mutex);
  return m_parentWindow;
}

QVariant FakeScreenCastPortal::streamsValue(const QList<PortalStreamEntry>& streams) {
  return QVariant::fromValue(streams);
}

QVariant FakeScreenCastPortal::pairValue(int first, int second) {
  return QVariant::fromValue(PortalIntPair{first, second});
}

// No object is registered at the request path; a signal needs just the path to be sent from.
void FakeScreenCastPortal::emitResponse(const QString& path, uint response, const QVariantMap& results) {
  QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.freedesktop.portal.Request"), QStringLiteral("Response"));
  signal << response << results;
  QDBusConnection(m_connectionName).send(signal);
}

void FakeScreenCastPortal::answerLastRequest(uint response, const QVariantMap& results) {
  emitResponse(lastRequestPath(), response, results);
}

void FakeScreenCastPortal::closeSessionFromDesktop() {
  QDBusConnection(m_connectionName)
      .send(QDBusMessage::createSignal(m_sessionPath, QStringLiteral("org.freedesktop.portal.Session"), QStringLiteral("Closed")));
}

QDBusObjectPath FakeScreenCastPortal::answer(const QString& method, const QVariantMap& options, const QVariantMap& results) {
  // The request path holds the caller's bus name without its colon and with dots as underscores:
  // ":1.42" and the token "abc" end in "1_42/abc". A client can thus work out the path before it
  // calls. message() is valid only while a D-Bus call is being handled.
  QString sender = message().service().mid(1);
  sender.replace(QLatin1Char('.'), QLatin1Char('_'));
  const QString token = ignoreHandleToken ? QStringLiteral("fake%1").arg(++m_requestCounter)
                                          : options.value(QStringLiteral("handle_token")).toString();
  const QString path = QStringLiteral("/org/freedesktop/portal/desktop/request/%1/%2").arg(sender, token);
  {
    // The lock ends with this block, before anything is sent.
    QMutexLocker lock(&m_mutex);
    m_calls.append(method);
    m_options.insert(method, options);
    m_lastRequestPath = path;
  }
  const PortalStep step = steps.value(method);
  if (step.kind == PortalStep::ErrorReply) {
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("%1 refused by the test").arg(method));
    // The error has already been sent as the reply, so this value goes nowhere.
    return {};
  }
  if (step.kind == PortalStep::Answer) {
    const uint response = step.response;
    // Results go out only with success; a cancelled or failed step answers with an empty map.
    const QVariantMap answered = response == 0 ? results : QVariantMap();
    if (answerBeforeReply) {
      emitResponse(path, response, answered);
    } else {
      // After the method's own reply, as the desktop answers once the user has chosen.
      QMetaObject::invokeMethod(this, [this, path, response, answered] { emitResponse(path, response, answered); },
                                Qt::QueuedConnection);
    }
  }
  // A Silent step ends here with its path recorded, so answerLastRequest() can answer it later.
  return QDBusObjectPath(path);
}

QDBusObjectPath FakeScreenCastPortal::CreateSession(const QVariantMap& options) {
  QVariantMap results;
  // Without the handle the step still reports success, which lets a test see how the client takes
  // an incomplete answer.
  if (giveSessionHandle) {
    results.insert(QStringLiteral("session_handle"), m_sessionPath);
  }
  return answer(QStringLiteral("CreateSession"), options, results);
}

QDBusObjectPath FakeScreenCastPortal::SelectSources(const QDBusObjectPath&, const QVariantMap& options) {
  return answer(QStringLiteral("SelectSources"), options, {});
}

QDBusObjectPath FakeScreenCastPortal::Start(const QDBusObjectPath&, const QString& parentWindow, const QVariantMap& options) {
  {
    // The block releases the mutex before answer() locks it again; QMutex is not recursive, so
    // holding it would deadlock.
    QMutexLocker lock(&m_mutex);
    m_parentWindow = parentWindow;
  }
  QVariantMap results;
  results.insert(QStringLiteral("streams"), streamsValue(streams));
  return answer(QStringLiteral("Start"), options, results);
}

QDBusUnixFileDescriptor FakeScreenCastPortal::OpenPipeWireRemote(const QDBusObjectPath&, const QVariantMap& options) {
  {
    QMutexLocker lock(&m_mutex);
    m_calls.append(QStringLiteral("OpenPipeWireRemote"));
    m_options.insert(QStringLiteral("OpenPipeWireRemote"), options);
  }
  // Only ErrorReply matters here: with no request to answer, a Silent step returns the descriptor
  // too.
  if (steps.value(QStringLiteral("OpenPipeWireRemote")).kind == PortalStep::ErrorReply) {
    sendErrorReply(QDBusError::AccessDenied, QStringLiteral("no PipeWire for the test"));
    return {};
  }
  return pipeWireRemote;
}

FakePortalHost::FakePortalHost() : m_thread(new QThread) {
  m_thread->start();
}

FakePortalHost::~FakePortalHost() {
  // Must come before quit(), because deleting a published portal needs the thread's event loop
  // still running.
  drop();
  m_thread->quit();
  m_thread->wait();
  delete m_thread;
}

// The new portal still lives in the caller's thread, and publish() is what moves it.
FakeScreenCastPortal* FakePortalHost::fresh() {
  drop();
  m_portal = new FakeScreenCastPortal;
  return m_portal;
}

bool FakePortalHost::publish(const QString& busAddress) {
  return m_portal && m_portal->publish(busAddress, m_thread);
}

void FakePortalHost::drop() {
  if (!m_portal) {
    return;
  }
  m_portal->unpublish();
  // A portal that was moved is deleted on its own thread, and the blocking call waits until that
  // is done. One never published still belongs to the thread that made it and is deleted directly.
  // Calling this from the portal's thread would deadlock.
  if (m_portal->thread() == m_thread) {
    FakeScreenCastPortal* portal = m_portal;
    QMetaObject::invokeMethod(portal, [portal] { delete portal; }, Qt::BlockingQueuedConnection);
  } else {
    delete m_portal;
  }
  m_portal = nullptr;
}

}  // namespace screen_capture_portal_test

#include "tests/platform/screen_capture_portal/moc_FakeScreenCastPortal.cpp"
