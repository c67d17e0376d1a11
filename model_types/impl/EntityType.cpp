#include "model_types/EntityType.h"

#include <QDebug>

#include "core/prime/StringUtil.h"
#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<EntityType::Value> kEntityTypeNames[] = {
    {EntityType::Unknown, "Unknown"},
    {EntityType::User, "User"},
    {EntityType::Room, "Room"},
    {EntityType::TextMessage, "TextMessage"},
    {EntityType::Attachment, "Attachment"},
    {EntityType::LocalDataItem, "LocalDataItem"},
};
}  // namespace

QString EntityType::name() const {
  const QString name = EnumValueTable::nameOf(kEntityTypeNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

QString EntityType::displayName() const {
  return StringUtil::splitCamelCase(name()).join(QLatin1Char(' '));
}

EntityType EntityType::fromInt(int intValue) {
  EntityType result;
  fromInt(intValue, &result);
  return result;
}

bool EntityType::fromInt(int intValue, EntityType* out) {
  const auto value = EnumValueTable::valueOf(kEntityTypeNames, intValue);
  if (!value) {
    qCritical() << "Unexpected value:" << intValue;
    return false;
  }
  *out = *value;
  return true;
}

const QList<EntityType>& EntityType::all() {
  static const QList<EntityType> all = EnumValueTable::values<EntityType>(kEntityTypeNames);
  return all;
}
