/*
 * Holds one local data record as a type tag plus a serialized byte array, and converts the
 * read-timestamp variant to and from a map. The setter writes the tag and the bytes together, and
 * the getter checks the tag before it decodes. Equality compares the raw bytes, not the decoded
 * content.
 */
#include "model_types/LocalDataItem.h"

#include <QDebug>
#include <QList>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "model_types/RecordText.h"

LocalDataItem::LocalDataItem(qint64 localDataItemId, LocalDataItemDataType dataType, const QByteArray& data)
    : m_isNull(false), m_localDataItemId(localDataItemId), m_dataType(dataType), m_data(data) {}

void LocalDataItem::setDataAsTextMessagesReadTimestamps(const QMap<qint64, qint64>& readTimestampsByTextMessageId) {
  ArgList args;
  // QMap returns keys in ascending order and values in the order of their keys, so equal indexes
  // belong together: {7: 100, 9: 200} becomes [7, 9] and [100, 200].
  args.appendInt64List(readTimestampsByTextMessageId.keys());
  args.appendInt64List(readTimestampsByTextMessageId.values());
  m_dataType = LocalDataItemDataType::TextMessagesReadTimestamps;
  m_data = args.data();
}

QMap<qint64, qint64> LocalDataItem::dataAsTextMessagesReadTimestamps() const {
  if (m_dataType != LocalDataItemDataType::TextMessagesReadTimestamps) {
    qCritical() << "Wrong data type:" << m_dataType.name();
    return {};
  }
  ArgList args;
  QList<long long> textMessageIds;
  QList<long long> readTimestamps;
  // Lists of different length are rejected as a whole, since the loop below indexes both by the
  // same i.
  if (!ArgList::fromByteArray(m_data, &args) || !args.getInt64List(0, &textMessageIds) ||
      !args.getInt64List(1, &readTimestamps) || textMessageIds.size() != readTimestamps.size()) {
    qCritical() << "Wrong args:" << args.toString();
    return {};
  }
  QMap<qint64, qint64> result;
  for (qsizetype i = 0; i < textMessageIds.size(); ++i)
    result.insert(textMessageIds.at(i), readTimestamps.at(i));
  return result;
}

QString LocalDataItem::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append("m_dataType.name()", m_dataType.name());
  // Decoding under another tag would log an error just for printing.
  if (m_dataType == LocalDataItemDataType::TextMessagesReadTimestamps) {
    const QMap<qint64, qint64> readTimestamps = dataAsTextMessagesReadTimestamps();
    helper.append("textMessageIds", readTimestamps.keys());
    helper.append("readTimestamps", readTimestamps.values());
  }
  return helper.toString();
}

bool LocalDataItem::operator==(const LocalDataItem& other) const {
  return m_isNull == other.m_isNull && m_localDataItemId == other.m_localDataItemId &&
         m_dataType == other.m_dataType && m_data == other.m_data;
}
