/*
 * Names the permission states, reads them from integers and combines two states of neighbouring
 * levels.
 */
#include "model_types/PermissionState.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<PermissionState::Value> kPermissionStateNames[] = {
    {PermissionState::Denied, "Denied"},
    {PermissionState::Granted, "Granted"},
    {PermissionState::Inherited, "Inherited"},
};
}  // namespace

QString PermissionState::name() const {
  const QString name = EnumValueTable::nameOf(kPermissionStateNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

PermissionState PermissionState::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kPermissionStateNames, intValue))
    return *value;
  qCritical() << "Unexpected intValue:" << intValue;
  // An unknown number becomes the state that overrides nothing, so it neither grants nor denies by
  // itself.
  return Inherited;
}

const QList<PermissionState>& PermissionState::all() {
  static const QList<PermissionState> all = EnumValueTable::values<PermissionState>(kPermissionStateNames);
  return all;
}

// Inherited in other means no decision, so this state stays. Denied overridden by Inherited is
// Denied; Denied overridden by Granted is Granted.
PermissionState PermissionState::overriddenBy(const PermissionState& other) const {
  return other.m_value == Inherited ? *this : other;
}
