/*
 * Converts view modes to names and from integers through one table. Values missing from it are
 * logged, after which name gives the number as text and fromInt gives Single.
 */
#include "view_util/ViewMode.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<ViewMode::Value> kViewModeNames[] = {
    {ViewMode::Single, "Single"},
    {ViewMode::Split, "Split"},
    {ViewMode::Mobile, "Mobile"},
};
}  // namespace

QString ViewMode::name() const {
  const QString name = EnumValueTable::nameOf(kViewModeNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

ViewMode ViewMode::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kViewModeNames, intValue)) {
    return *value;
  }
  qCritical() << "Unexpected value:" << intValue;
  return Single;
}

const FlatSet<ViewMode>& ViewMode::all() {
  // Built on the first call and separate from the name table: a new mode needs an entry in both.
  static const FlatSet<ViewMode> values{Single, Split, Mobile};
  return values;
}
