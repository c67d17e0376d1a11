#pragma once
// The runtime users of a model, at most one per user id, created on first request. Only users
// the client can know are given one (my user and members of a stored room), so ids coming from
// the server cannot grow the pool without bound.
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>

#include "model_types/PresenceStatus.h"

class CUser;
class Model;
class ModelEvent;

class UserPool : public QObject {
  Q_OBJECT

 public:
  explicit UserPool(Model* model);

  Model* model() const { return m_model; }
  // The user's runtime object, created on first request (then CUserCreatedModelEvent goes out on
  // Model::modelEvent). Null, with a log line, for an id that cannot be a runtime user
  // (canBeCUser): callers that take ids from the server must check.
  CUser* getOrCreateCUser(qint64 userId);
  // The runtime users of many ids at once, as a room's members arriving together need them: those
  // missing are created and announced by one CUserCreatedModelEvent for them all, and the ids that
  // cannot be a runtime user get one log line with their count.
  void createCUsers(const QList<qint64>& userIds);
  // Null when the user has no runtime object; creates none.
  CUser* findCUser(qint64 userId) const;
  // In ascending user id order.
  QList<CUser*> cUsers() const;
  // Applies statuses to the users that have a runtime object; the others are dropped.
  void setPresenceStatuses(const QMap<qint64, PresenceStatus>& statuses);
  // My user goes Offline, every other Undefined; snapshots and intercom summaries are emptied.
  void onNetworkStateChangedToNotOnline();
  // My own user, or a user who is a member of at least one stored room.
  bool canBeCUser(qint64 userId) const;

 signals:
  void modelEvent(const ModelEvent& event);

 private:
  // canBeCUser with my user id read once, for many ids.
  bool canBeCUser(qint64 userId, qint64 myUserId) const;
  // Creates the runtime user and puts it in the pool; announces nothing.
  CUser* insertCUser(qint64 userId);

  Model* m_model;
  QHash<qint64, CUser*> m_cUsers;
};
