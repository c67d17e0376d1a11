#pragma once
// Sets the session's display variables (XDG_SESSION_TYPE, WAYLAND_DISPLAY, DISPLAY) for a test and
// puts the old ones back when it goes; an empty value unsets the variable.
#include <QByteArray>
#include <QList>

class SessionEnvironment {
 public:
  SessionEnvironment() {
    for (const char* name : kNames) m_saved.append({name, qgetenv(name), qEnvironmentVariableIsSet(name)});
  }
  ~SessionEnvironment() {
    for (const Saved& s : m_saved) s.wasSet ? qputenv(s.name, s.value) : qunsetenv(s.name);
  }
  SessionEnvironment(const SessionEnvironment&) = delete;
  SessionEnvironment& operator=(const SessionEnvironment&) = delete;

  void set(const QByteArray& sessionType, const QByteArray& waylandDisplay, const QByteArray& display) {
    const QByteArray values[] = {sessionType, waylandDisplay, display};
    for (int i = 0; i < 3; ++i) values[i].isEmpty() ? qunsetenv(kNames[i]) : qputenv(kNames[i], values[i]);
  }

  // A display no X server can listen on: a local socket only, so that nothing else is tried.
  static constexpr char kDeadDisplay[] = "unix:99999";

 private:
  static constexpr const char* kNames[] = {"XDG_SESSION_TYPE", "WAYLAND_DISPLAY", "DISPLAY"};
  struct Saved {
    const char* name;
    QByteArray value;
    bool wasSet;
  };
  QList<Saved> m_saved;
};
