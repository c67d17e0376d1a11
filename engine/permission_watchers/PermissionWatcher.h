#pragma once
// Keeps one live answer to one question about the rights of one requesting user: the answer is
// worked out from the profile's local data again after the engine events of a turn, once on the
// next turn however many came, and changed() is emitted then when it differs from the last one.
// The answer read in between is worked out on the spot, so it is never older than the data.
// Subclasses hold the ids the question is about and the rule (determinePermission()); their
// constructors end with refresh(), so a constructed watcher already holds its rule's answer.
#include <QObject>
#include <QPointer>
#include <QtGlobal>

#include <utility>

#include "engine/permission_watchers/Permission.h"

class Engine;
class EngineEvent;
class User;

class PermissionWatcher : public QObject {
  Q_OBJECT

 public:
  // Does not evaluate: the concrete constructor does, once its own fields are set.
  PermissionWatcher(qint64 requesterUserId, Engine* engine, QObject* parent);
  ~PermissionWatcher() override;

  // A new watcher of the same class on the same ids, requester and engine, already evaluated.
  virtual PermissionWatcher* clone(QObject* parent) const = 0;

  qint64 requesterUserId() const { return m_requesterUserId; }
  Engine* engine() const { return m_engine; }
  // The answer to the data as it is now, even before the turn that announces a change.
  const Permission& permission() const;

  void setRequesterUserId(qint64 requesterUserId);
  // Evaluates the rule at once; a different answer is kept and announced.
  void refresh();
  // How often the rule has been evaluated, for the tests and benchmarks of what costs one.
  int evaluationCount() const { return m_evaluationCount; }

  // The requester exists, is an administrator and is active.
  bool isActiveAdmin() const;
  bool isActiveAdmin(const User& user) const;
  // The requester's membership of the room says moderator; a missing membership is logged and
  // answers false.
  bool isRoomModerator(qint64 roomId) const;

  // What of the local data a rule may read: an event that changes none of it cannot change the
  // answer, and events come by the thousand (a message of many files, a room that many colleagues
  // join) while every window holds dozens of watchers.
  enum DataKind : unsigned {
    UserData = 1u << 0,
    ServerPropertyData = 1u << 1,
    RoomData = 1u << 2,
    MembershipData = 1u << 3,
    TextMessageData = 1u << 4,
    // Attachments and their transfers.
    AttachmentData = 1u << 5,
    // Pictures, local data items and anything a later event type brings.
    OtherData = 1u << 6,
  };
  using DataKinds = unsigned;
  static constexpr DataKinds AllData =
      UserData | ServerPropertyData | RoomData | MembershipData | TextMessageData | AttachmentData | OtherData;
  // What the event may have changed; an event of a type not known here may have changed anything.
  static DataKinds dataChangedBy(const EngineEvent& engineEvent);

  // The rule; every concrete class has its own.
  virtual Permission determinePermission() const;
  // What the rule reads; by default anything but attachments.
  virtual DataKinds dataRead() const { return AllData & ~AttachmentData; }
  // Whether the rule reads the membership of the user in the room: a room that many colleagues
  // join must not cost the watchers of the room shown that many evaluations when they read the
  // requester's own membership alone.
  virtual bool readsMembership(qint64 userId, qint64 roomId) const;

 signals:
  void changed();

 protected:
  // The base looks again, on the next turn, after every event that may have changed what the
  // rule reads.
  virtual void onEngineEvent(const EngineEvent& engineEvent);
  // The answer may have changed: the rule is evaluated once on the next turn, or when the answer
  // is read before; a synchronisation brings thousands of events in a turn to dozens of watchers.
  void refreshOnNextTurn();

 private:
  // The rule's answer kept; true when it differs from the one kept before.
  bool evaluate() const;
  void refreshQueued();

  qint64 m_requesterUserId;
  Engine* m_engine;  // not owned
  // The engine may go before the watcher, as a damaged cache's does while a window is built: a
  // refresh queued before then finds nothing to read.
  QPointer<QObject> m_engineAlive;
  // Kept by reads too, which announce nothing themselves: they leave that to the queued refresh.
  mutable Permission m_permission = Permission::denied();
  mutable int m_evaluationCount = 0;
  // An event came since the answer was last worked out.
  mutable bool m_isStale = false;
  // A read kept a new answer that changed() has not announced yet.
  mutable bool m_isChangeUnannounced = false;
  bool m_isRefreshQueued = false;
};

// The answer of another watcher class's rule for the same requester and engine: a temporary
// watcher without parent, read and destroyed.
template <typename Watcher, typename... Args>
Permission evaluatePermissionRule(Args&&... args) {
  const Watcher watcher(std::forward<Args>(args)..., nullptr);
  return watcher.permission();
}
