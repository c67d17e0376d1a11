#pragma once
// Snapshots of sessions, kept only for users that are stored. Announces nothing.
#include <QByteArray>
#include <QList>
#include <QObject>

class UserSessionSnapshot;

class UserSessionSnapshotEngine : public QObject {
 public:
  explicit UserSessionSnapshotEngine(QObject* parent) : QObject(parent) {}

  // Every stored snapshot; the table is empty afterwards.
  virtual QList<UserSessionSnapshot> takeAllUserSessionSnapshots() = 0;
  virtual void syncUserSessionSnapshots(const QList<UserSessionSnapshot>& snapshots) = 0;
  virtual void setUserSessionSnapshot(const UserSessionSnapshot& snapshot) = 0;
  virtual void deleteUserSessionSnapshotByUserSessionId(const QByteArray& userSessionId) = 0;
};
