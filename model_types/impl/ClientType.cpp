#include "model_types/ClientType.h"

#include <QDebug>

#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<ClientType::Value> kClientTypeNames[] = {
    {ClientType::Unknown, "Unknown"},
    {ClientType::Windows, "Windows"},
    {ClientType::MacOS, "MacOS"},
    {ClientType::LinuxDesktop, "LinuxDesktop"},
    {ClientType::Android, "Android"},
    {ClientType::iOS, "iOS"},
    {ClientType::Web, "Web"},
};
}  // namespace

QString ClientType::name() const {
  const QString name = EnumValueTable::nameOf(kClientTypeNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

ClientType ClientType::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kClientTypeNames, intValue))
    return *value;
  qCritical() << "Unexpected intValue:" << intValue;
  return Unknown;
}

ClientType ClientType::currentType() {
  // Android and iOS define the desktop macros too, so the mobile ones come first.
#if defined(Q_OS_ANDROID)
  return Android;
#elif defined(Q_OS_IOS)
  return iOS;
#elif defined(Q_OS_MACOS)
  return MacOS;
#elif defined(Q_OS_WIN)
  return Windows;
#elif defined(Q_OS_LINUX)
  return LinuxDesktop;
#elif defined(Q_OS_WASM)
  return Web;
#else
  return Unknown;
#endif
}
