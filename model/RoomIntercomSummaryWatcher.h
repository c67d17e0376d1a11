#pragma once
// The intercom summary of one room for the room views, one watcher per room and model, made on
// first request and kept until the model goes. Recomputed when a user's intercom summary changes
// in a way that touches the room, and once a turn in which members joined or left it: the model's
// index of these watchers tells it. Its members get their runtime users as it computes.
#include <QObject>

#include "model/RoomIntercomSummary.h"

class Model;

namespace model_impl {
class RoomIntercomSummaryWatcherIndex;
}

class RoomIntercomSummaryWatcher : public QObject {
  Q_OBJECT

 public:
  static RoomIntercomSummaryWatcher* instance(qint64 roomId, Model* model);

  qint64 roomId() const { return m_roomId; }
  const RoomIntercomSummary& roomIntercomSummary() const { return m_roomIntercomSummary; }
  RoomIntercomSummary computeRoomIntercomSummary() const;

 signals:
  void changed();

 private:
  friend class model_impl::RoomIntercomSummaryWatcherIndex;

  RoomIntercomSummaryWatcher(qint64 roomId, Model* model);
  // Computes the summary and announces it when it differs from the last.
  void refresh();

  qint64 m_roomId;
  Model* m_model;
  RoomIntercomSummary m_roomIntercomSummary;
};
