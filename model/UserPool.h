#pragma once
// The runtime users of a model, at most one per user id, created on first request. Ids that come
// from the server are given one only when the client can know the user (my user, members of a
// stored room and every stored user, getOrCreateKnownCUser), so that they cannot grow the pool
// without bound.
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>

#include <functional>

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
  // Model::modelEvent); never null. Views ask for the users they show, also before my user is
  // known.
  CUser* getOrCreateCUser(qint64 userId);
  // As getOrCreateCUser for an id the server named, but null, with a log line, when the id is
  // neither one that canBeCUser admits nor a stored user, and has no runtime user yet.
  CUser* getOrCreateKnownCUser(qint64 userId);
  // The runtime users of many ids at once, as a room's members arriving together need them: those
  // missing are created and announced by one CUserCreatedModelEvent for them all.
  void createCUsers(const QList<qint64>& userIds);
  // Null when the user has no runtime object; creates none.
  CUser* findCUser(qint64 userId) const;
  // In ascending user id order.
  QList<CUser*> cUsers() const;
  // Applies statuses to the users that have a runtime object; the others are dropped. The users
  // whose status changed are announced together, once they all have it.
  void setPresenceStatuses(const QMap<qint64, PresenceStatus>& statuses);
  // My user goes Offline, every other Undefined; snapshots and intercom summaries are emptied. The
  // presence changes are announced together at the end.
  void onNetworkStateChangedToNotOnline();
  // While statuses are set together: keeps a runtime user's change for the one announcement of
  // them all, and true; otherwise false, and the user announces it himself.
  bool gatherPresenceChange(qint64 userId, const PresenceStatus& status, const PresenceStatus& oldStatus);
  // My own user, or a user who is a member of at least one stored room.
  bool canBeCUser(qint64 userId) const;

 signals:
  void modelEvent(const ModelEvent& event);

 private:
  bool isStoredUser(qint64 userId) const;
  // Creates the runtime user and puts it in the pool; announces nothing.
  CUser* insertCUser(qint64 userId);

  // Runs the setting with the presence changes it makes gathered, and announces them as one event
  // when the outermost setting ends, also when it ends in an exception: every receiver of the
  // model's events hears each event, and there are thousands of changes in a server's answer.
  void setPresenceTogether(const std::function<void()>& setting);
  void announceGatheredPresenceChanges();
  struct GatheredPresenceChanges {
    QList<qint64> userIds;
    // The smallest of the ids gathered, whose statuses the event carries.
    qint64 firstUserId = -1;
    PresenceStatus firstStatus = PresenceStatus::Undefined;
    PresenceStatus firstOldStatus = PresenceStatus::Undefined;
  };

  Model* m_model;
  QHash<qint64, CUser*> m_cUsers;
  int m_presenceChangesDepth = 0;
  GatheredPresenceChanges m_presenceChanges;
};
