#pragma once
#include <QObject>
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "model_types/LocalDataItemDataType.h"
#include "model_types/LocalDataItemList.h"

class LocalDataItemEngine : public QObject {
 public:
  explicit LocalDataItemEngine(QObject* parent) : QObject(parent) {}

  // Queues read marks for the server, one item per 100 ids.
  virtual void scheduleSendingTextMessagesReadTimestampsToServer(const FlatSet<qint64>& textMessageIds,
                                                                 qint64 readTimestamp) = 0;
  // Ascending by id, at most limit of them; all for -1.
  virtual LocalDataItemList localDataItemsByDataType(const LocalDataItemDataType& dataType, int limit) = 0;
  virtual void deleteLocalDataItemByLocalDataItemId(qint64 localDataItemId) = 0;
};
