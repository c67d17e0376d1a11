#pragma once
#include "engine/LocalDataItemEngine.h"

class Engine;
class EngineEvent;
class Storage;

namespace engine_impl {

// The persistent outbox of read marks: items leave it only when the server has taken them.
class LocalDataItemEngineImpl : public LocalDataItemEngine {
  Q_OBJECT

 public:
  static constexpr qint64 kTextMessageIdsPerItem = 100;

  LocalDataItemEngineImpl(Storage* storage, Engine* engine);

  void scheduleSendingTextMessagesReadTimestampsToServer(const FlatSet<qint64>& textMessageIds,
                                                         qint64 readTimestamp) override;
  LocalDataItemList localDataItemsByDataType(const LocalDataItemDataType& dataType, int limit) override;
  void deleteLocalDataItemByLocalDataItemId(qint64 localDataItemId) override;

 signals:
  void engineEvent(const EngineEvent& event);

 private:
  Storage* m_storage;
  Engine* m_engine;
};

}  // namespace engine_impl
