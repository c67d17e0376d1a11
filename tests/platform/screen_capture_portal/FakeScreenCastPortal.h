#pragma once
// The desktop portal's screen cast as a test desktop offers it: the ScreenCast interface at the
// portal's path, answering every step through a request object's Response signal, and a session
// object that records being closed. It runs on its own connection (and the test's own thread), so
// that the client's blocking calls can be answered.
#include <QDBusConnection>
#include <QDBusContext>
#include <QDBusObjectPath>
#include <QDBusUnixFileDescriptor>
#include <QMutex>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QStringList>
#include <QThread>
#include <QVariantMap>

#include <atomic>

class QDBusArgument;

namespace screen_capture_portal_test {

struct PortalIntPair {
  int first = 0;
  int second = 0;
};

struct PortalStreamEntry {
  quint32 nodeId = 0;
  QVariantMap properties;
};

// What the fake does at one step.
struct PortalStep {
  enum Kind { Answer, ErrorReply, Silent };
  Kind kind = Answer;
  uint response = 0;  // 0 success, 1 cancelled, 2 other
};

class FakeScreenCastSessionObject : public QObject {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.Session")

 public:
  std::atomic<int> closeCalls{0};

 public slots:
  void Close() { ++closeCalls; }
};

class FakeScreenCastPortal : public QObject, protected QDBusContext {
  Q_OBJECT
  Q_CLASSINFO("D-Bus Interface", "org.freedesktop.portal.ScreenCast")
  Q_PROPERTY(uint AvailableSourceTypes READ availableSourceTypes)
  Q_PROPERTY(uint AvailableCursorModes READ availableCursorModes)
  Q_PROPERTY(uint version READ version)

 public:
  // Set before the client starts.
  uint sourceTypes = 3;
  uint cursorModes = 7;
  QMap<QString, PortalStep> steps;  // by method name; a method not named answers success
  QList<PortalStreamEntry> streams;
  QDBusUnixFileDescriptor pipeWireRemote;
  bool giveSessionHandle = true;
  // Old portals ignore the handle token and choose their own request path.
  bool ignoreHandleToken = false;
  // The answer is sent before the method's reply, as a portal that answers at once may do.
  bool answerBeforeReply = false;

  FakeScreenCastPortal();
  ~FakeScreenCastPortal() override;
  // Registers the portal on its own connection to the bus, served on `thread`.
  bool publish(const QString& busAddress, QThread* thread);
  void unpublish();

  uint availableSourceTypes() const { return sourceTypes; }
  uint availableCursorModes() const { return cursorModes; }
  uint version() const { return 4; }

  // What the client asked, by method name.
  QVariantMap optionsOf(const QString& method) const;
  QStringList calls() const;
  QString lastRequestPath() const;
  QString startParentWindow() const;
  int sessionCloseCalls() const { return m_session.closeCalls.load(); }
  // The desktop ends the cast on its own.
  void closeSessionFromDesktop();
  // Sends a Response for the last request now (for a step that was Silent).
  void answerLastRequest(uint response, const QVariantMap& results);

  static QVariant streamsValue(const QList<PortalStreamEntry>& streams);
  static QVariant pairValue(int first, int second);

 public slots:
  QDBusObjectPath CreateSession(const QVariantMap& options);
  QDBusObjectPath SelectSources(const QDBusObjectPath& session, const QVariantMap& options);
  QDBusObjectPath Start(const QDBusObjectPath& session, const QString& parentWindow, const QVariantMap& options);
  QDBusUnixFileDescriptor OpenPipeWireRemote(const QDBusObjectPath& session, const QVariantMap& options);

 private:
  QDBusObjectPath answer(const QString& method, const QVariantMap& options, const QVariantMap& results);
  void emitResponse(const QString& path, uint response, const QVariantMap& results);

  QString m_connectionName;
  FakeScreenCastSessionObject m_session;
  QString m_sessionPath = QStringLiteral("/org/freedesktop/portal/desktop/session/test/quelda");
  mutable QMutex m_mutex;
  QMap<QString, QVariantMap> m_options;
  QStringList m_calls;
  QString m_lastRequestPath;
  QString m_parentWindow;
  int m_requestCounter = 0;
};

// A fake portal served on a thread of its own; fresh() replaces it by a new one for the next case.
class FakePortalHost {
 public:
  FakePortalHost();
  ~FakePortalHost();
  FakeScreenCastPortal* fresh();
  FakeScreenCastPortal* portal() const { return m_portal; }
  bool publish(const QString& busAddress);

 private:
  void drop();
  QThread* m_thread;
  FakeScreenCastPortal* m_portal = nullptr;
};

}  // namespace screen_capture_portal_test

Q_DECLARE_METATYPE(screen_capture_portal_test::PortalIntPair)
Q_DECLARE_METATYPE(screen_capture_portal_test::PortalStreamEntry)
