#include "model_types/RoomType.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<RoomType::Value> kRoomTypeNames[] = {
    {RoomType::Private, "Private"},
    {RoomType::Public, "Public"},
};
}  // namespace

QString RoomType::name() const {
  const QString name = EnumValueTable::nameOf(kRoomTypeNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

RoomType RoomType::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kRoomTypeNames, intValue))
    return *value;
  qCritical() << "Unexpected value:" << intValue;
  return Private;
}

const FlatSet<RoomType>& RoomType::all() {
  static const FlatSet<RoomType> all(EnumValueTable::values<RoomType>(kRoomTypeNames));
  return all;
}
