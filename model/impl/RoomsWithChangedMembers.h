#pragma once
// The watched rooms whose members joined or left in this turn, handed to their watchers once on
// the next turn however many memberships came: each membership is an engine event of its own, and
// a new room of thousands gets its members a share a turn.
#include <QObject>

#include <functional>

#include "core/prime/FlatSet.h"

class EngineEvent;

namespace model_impl {

class RoomsWithChangedMembers {
 public:
  // The room of a membership created or deleted, or -1 for any other event.
  static qint64 roomOf(const EngineEvent& event);

  // refresh is called on the next turn for each room added in this one, in ascending order.
  RoomsWithChangedMembers(QObject* context, std::function<void(qint64 roomId)> refresh);

  void add(qint64 roomId);

 private:
  void handOver();

  QObject* m_context;
  std::function<void(qint64)> m_refresh;
  FlatSet<qint64> m_roomIds;
};

}  // namespace model_impl
