#pragma once
// In one room: for each user who shares a screen and allows control of it, the users who may
// control it. An allower is listed only with at least one user.
#include <QMap>
#include <QObject>

#include "core/prime/FlatSet.h"

class ModelEvent;

class RoomRemoteControlSummary : public QObject {
  Q_OBJECT

 public:
  RoomRemoteControlSummary(qint64 roomId, QObject* parent);

  qint64 roomId() const { return m_roomId; }
  // An empty set removes the allower.
  void setRemoteControlEnabled(qint64 allowerUserId, const FlatSet<qint64>& userIds);
  FlatSet<qint64> usersInControl(qint64 allowerUserId) const;
  bool isRemoteControlEnabled(qint64 allowerUserId, qint64 userId) const;
  void clearSummary();

 signals:
  void modelEvent(const ModelEvent& event);

 private:
  qint64 m_roomId;
  QMap<qint64, FlatSet<qint64>> m_userIdsByAllowerUserId;
};
