#include "view_util/FontEngineType.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<FontEngineType::Value> kFontEngineTypeNames[] = {
    {FontEngineType::Unknown, "Unknown"},
    {FontEngineType::FreeType, "FreeType"},
    {FontEngineType::Direct2D, "Direct2D"},
    {FontEngineType::CoreText, "CoreText"},
};
}  // namespace

QString FontEngineType::name() const {
  const QString name = EnumValueTable::nameOf(kFontEngineTypeNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

FontEngineType FontEngineType::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kFontEngineTypeNames, intValue)) {
    return *value;
  }
  qCritical() << "Unexpected value:" << intValue;
  return Unknown;
}

const FlatSet<FontEngineType>& FontEngineType::all() {
  static const FlatSet<FontEngineType> values{Unknown, FreeType, Direct2D, CoreText};
  return values;
}

FontEngineType::Value FontEngineType::osStandard() { return FreeType; }
