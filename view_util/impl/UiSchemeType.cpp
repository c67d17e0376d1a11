/*
 * Converts UI scheme values to names and from integers through one shared table. A value missing
 * from the table is logged and replaced: name gives the number as text, fromInt gives Single.
 */
#include "view_util/UiSchemeType.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<UiSchemeType::Value> kUiSchemeTypeNames[] = {
    {UiSchemeType::Single, "Single"},
    {UiSchemeType::Split, "Split"},
    {UiSchemeType::Carousel, "Carousel"},
};
}  // namespace

QString UiSchemeType::name() const {
  const QString name = EnumValueTable::nameOf(kUiSchemeTypeNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

UiSchemeType UiSchemeType::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kUiSchemeTypeNames, intValue)) {
    return *value;
  }
  qCritical() << "Unexpected value:" << intValue;
  return Single;
}

const FlatSet<UiSchemeType>& UiSchemeType::all() {
  // Listed separately from the name table, so a new scheme has to be added to both.
  static const FlatSet<UiSchemeType> values{Single, Split, Carousel};
  return values;
}
