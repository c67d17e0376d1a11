#pragma once
#include <QList>
#include <QObject>
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"

class User;
class UserSet;

class UserEngine : public QObject {
 public:
  explicit UserEngine(QObject* parent) : QObject(parent) {}

  virtual qint64 nextUserId() = 0;
  virtual void createUser(const User& user) = 0;
  virtual void updateUser(const User& user) = 0;
  // Also removes the user's messages with their attachments and transfer tasks, private rooms,
  // memberships and picture.
  virtual void deleteUserByUserId(qint64 userId) = 0;
  // As deleteUserByUserId of each in turn, with the same events in the same order, except that the
  // users' rows leave the table together once the last one's picture is gone: each user's own
  // deletion event comes then, all of them in the order of the ids. Should the rows fail, those
  // gone before are announced, and the users after keep their rows without what hung on them.
  virtual void deleteUsersByUserIds(const QList<qint64>& userIds) = 0;
  virtual UserSet allUsers() const = 0;
  virtual User findUserByUserId(qint64 userId) const = 0;
  // Exact, case-sensitive.
  virtual User findUserByUserName(const QString& userName) const = 0;
  // Trimmed and case-insensitive; the first user by id.
  virtual User findUserByEmailAddress(const QString& emailAddress) const = 0;
  virtual UserSet usersByUserIds(const FlatSet<qint64>& userIds) const = 0;
  virtual UserSet usersByRoomId(qint64 roomId) const = 0;
  virtual FlatSet<qint64> userIdsByRoomId(qint64 roomId) const = 0;
  // The administrators and everyone who shares a room with the user.
  virtual FlatSet<qint64> usersToNotifyAboutUserEvent(qint64 userId) const = 0;
};
