#pragma once
// A typed blob that the client keeps in its own database and never receives from the server.
#include <QByteArray>
#include <QMap>
#include <QString>
#include <QtGlobal>

#include "model_types/LocalDataItemDataType.h"

class LocalDataItem {
 public:
  // The null item: id 0, Undefined, no bytes.
  LocalDataItem() = default;
  LocalDataItem(qint64 localDataItemId, LocalDataItemDataType dataType, const QByteArray& data);

  bool isNull() const { return m_isNull; }
  qint64 localDataItemId() const { return m_localDataItemId; }
  LocalDataItemDataType dataType() const { return m_dataType; }
  const QByteArray& data() const { return m_data; }

  // Makes the item a TextMessagesReadTimestamps item holding the map (text message id -> read
  // time, UTC milliseconds): two Int64Lists, the ids ascending and the times at the same
  // positions. The id and the null flag stay as they are.
  void setDataAsTextMessagesReadTimestamps(const QMap<qint64, qint64>& readTimestampsByTextMessageId);
  // The map back; empty after a critical log line when the item is of another kind or its bytes
  // do not hold two Int64Lists of one length.
  QMap<qint64, qint64> dataAsTextMessagesReadTimestamps() const;

  // The kind, and for read marks their ids and times; never the id or the raw bytes.
  QString toString() const;

  bool operator==(const LocalDataItem& other) const;
  bool operator!=(const LocalDataItem& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  qint64 m_localDataItemId = 0;
  LocalDataItemDataType m_dataType = LocalDataItemDataType::Undefined;
  QByteArray m_data;
};
