#pragma once
// Keeps one live answer to one question about the rights of one requesting user: the answer is
// worked out from the profile's local data again after every engine event, and changed() is
// emitted whenever it differs from the last one. Subclasses hold the ids the question is about
// and the rule (determinePermission()); their constructors end with refresh(), so a constructed
// watcher already holds its rule's answer.
#include <QObject>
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
  const Permission& permission() const { return m_permission; }

  void setRequesterUserId(qint64 requesterUserId);
  // Evaluates the rule; a different answer is kept and announced.
  void refresh();

  // The requester exists, is an administrator and is active.
  bool isActiveAdmin() const;
  bool isActiveAdmin(const User& user) const;
  // The requester's membership of the room says moderator; a missing membership is logged and
  // answers false.
  bool isRoomModerator(qint64 roomId) const;

  // The rule; every concrete class has its own.
  virtual Permission determinePermission() const;
  // Whether the rule reads attachments: only such a rule can answer otherwise after an event that
  // changes nothing but attachments and their transfers, which come by the thousand with a
  // message of many files.
  virtual bool readsAttachments() const { return false; }

 signals:
  void changed();

 protected:
  // Every event may change an answer, so the base looks again on each one, but for those about
  // attachments alone when the rule reads none.
  virtual void onEngineEvent(const EngineEvent& engineEvent);

 private:
  qint64 m_requesterUserId;
  Engine* m_engine;  // not owned
  Permission m_permission = Permission::denied();
};

// The answer of another watcher class's rule for the same requester and engine: a temporary
// watcher without parent, read and destroyed.
template <typename Watcher, typename... Args>
Permission evaluatePermissionRule(Args&&... args) {
  const Watcher watcher(std::forward<Args>(args)..., nullptr);
  return watcher.permission();
}
