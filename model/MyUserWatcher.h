#pragma once
// Finds my user's id and record: the id the server gave at login wins; before it, the stored
// user with the login name. Announces a login whose id differs from the one known before it: the
// stored record's, or none.
#include <QObject>
#include <QString>

class Engine;
class ModelEvent;
class Network;
class User;

class MyUserWatcher : public QObject {
  Q_OBJECT

 public:
  MyUserWatcher(const QString& userName, Engine* engine, Network* network, QObject* parent);

  // -1 while unknown; not cached.
  qint64 myUserId() const;
  User myUser() const;

 signals:
  void modelEvent(const ModelEvent& event);

 public slots:
  void onNetworkStateChanged();

 private:
  // -1 when no user with the login name is stored.
  qint64 storedUserId() const;

  QString m_userName;
  Engine* m_engine = nullptr;
  Network* m_network = nullptr;
};
