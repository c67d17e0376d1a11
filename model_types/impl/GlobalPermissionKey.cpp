#include "model_types/GlobalPermissionKey.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<GlobalPermissionKey::Value> kGlobalPermissionKeyNames[] = {
    {GlobalPermissionKey::CanCreatePrivateRoom, "CanCreatePrivateRoom"},
    {GlobalPermissionKey::CanCreatePublicRoom, "CanCreatePublicRoom"},
    {GlobalPermissionKey::CanSeeOtherUsersPropertiesPersonalDetails, "CanSeeOtherUsersPropertiesPersonalDetails"},
    {GlobalPermissionKey::CanChangePassword, "CanChangePassword"},
    {GlobalPermissionKey::UiCanSeeTaskBoard, "UiCanSeeTaskBoard"},
    {GlobalPermissionKey::UiCanSeeMeetingBoard, "UiCanSeeMeetingBoard"},
    {GlobalPermissionKey::CanRenewWebApiAccessToken, "CanRenewWebApiAccessToken"},
};
}  // namespace

QString GlobalPermissionKey::name() const {
  const QString name = EnumValueTable::nameOf(kGlobalPermissionKeyNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}
