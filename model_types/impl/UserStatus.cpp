/*
 * Maps status values to names and integers through one table and decides which status changes are
 * permitted.
 */
#include "model_types/UserStatus.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<UserStatus::Value> kUserStatusNames[] = {
    {UserStatus::Active, "Active"},
    {UserStatus::Suspended, "Suspended"},
    {UserStatus::DeletionInProgress, "DeletionInProgress"},
};
}  // namespace

QString UserStatus::name() const {
  const QString name = EnumValueTable::nameOf(kUserStatusNames, m_value);
  // A null name means the value is not in the table; its number is logged and returned instead.
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

UserStatus UserStatus::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kUserStatusNames, intValue))
    return *value;
  qCritical() << "Unexpected intValue:" << intValue;
  // An unknown number becomes Suspended, not Active.
  return Suspended;
}

const QList<UserStatus>& UserStatus::all() {
  static const QList<UserStatus> all = EnumValueTable::values<UserStatus>(kUserStatusNames);
  return all;
}

// Staying in the same status is refused in each case. Out of DeletionInProgress the one way leads
// to Suspended, so getting back to Active takes two steps.
bool UserStatus::isTransitionAllowed(Value newValue) const {
  switch (newValue) {
    case Active:
      return m_value == Suspended;
    case Suspended:
      return m_value == Active || m_value == DeletionInProgress;
    case DeletionInProgress:
      return m_value != DeletionInProgress;
  }
  qCritical() << "Unexpected newValue:" << EnumValueTable::number(newValue);
  return false;
}
