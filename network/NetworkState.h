#pragma once
// The one state the connection of a profile is in at any moment.
#include <QMetaType>
#include <QString>

class NetworkState {
 public:
  enum Value : int {
    Offline = 0,
    ServerUnreachable = 1,  // an attempt failed; the next one follows after a back-off pause
    Connecting = 2,
    Authenticating = 3,
    LoggedIn = 4,
    LoggingOut = 5,
  };

  NetworkState(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The English name; the number as text (logged) for a value outside the table.
  QString name() const;
  // The translated text in the display language; the states in progress end in "…".
  QString displayName() const;

  bool isOfflineOrServerUnreachable() const { return m_value < Connecting; }

  bool operator==(const NetworkState& other) const { return m_value == other.m_value; }
  bool operator!=(const NetworkState& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};

Q_DECLARE_METATYPE(NetworkState)
