/*
 * Maps the kinds of local data to names and integers through a single table. Display names are not
 * translated: they are derived from the name by splitting its words.
 */
#include "model_types/LocalDataItemDataType.h"

#include <QDebug>

#include "core/prime/StringUtil.h"
#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<LocalDataItemDataType::Value> kLocalDataItemDataTypeNames[] = {
    {LocalDataItemDataType::Undefined, "Undefined"},
    {LocalDataItemDataType::TextMessagesReadTimestamps, "TextMessagesReadTimestamps"},
    {LocalDataItemDataType::StorageCache, "StorageCache"},
};
}  // namespace

QString LocalDataItemDataType::name() const {
  const QString name = EnumValueTable::nameOf(kLocalDataItemDataTypeNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

// "StorageCache" splits into "Storage" and "Cache" and is joined to "Storage Cache".
QString LocalDataItemDataType::displayName() const {
  return StringUtil::splitCamelCase(name()).join(QLatin1Char(' '));
}

LocalDataItemDataType LocalDataItemDataType::fromInt(int intValue) {
  // Undefined stays in place when the overload below rejects the number.
  LocalDataItemDataType dataType = Undefined;
  fromInt(intValue, &dataType);
  return dataType;
}

// The target is assigned only when the table lists the number; otherwise it keeps its value and
// false is returned.
bool LocalDataItemDataType::fromInt(int intValue, LocalDataItemDataType* out) {
  if (const auto value = EnumValueTable::valueOf(kLocalDataItemDataTypeNames, intValue)) {
    *out = *value;
    return true;
  }
  qCritical() << "Unexpected value:" << intValue;
  return false;
}

const FlatSet<LocalDataItemDataType>& LocalDataItemDataType::all() {
  // Built once, on the first call, and shared by all later callers.
  static const FlatSet<LocalDataItemDataType> all(EnumValueTable::values<LocalDataItemDataType>(kLocalDataItemDataTypeNames));
  return all;
}
