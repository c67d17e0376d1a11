#include "url_commands/UrlCommandType.h"

#include <QDebug>

#include "core/prime/StringUtil.h"
#include "model_types/EnumValueTable.h"

namespace {

constexpr EnumValueName<UrlCommandType::Value> kUrlCommandTypeIdentifiers[] = {
    {UrlCommandType::Undefined, "Undefined"},
    {UrlCommandType::Activate, "Activate"},
    {UrlCommandType::Login, "Login"},
    {UrlCommandType::SelfRegistration, "SelfRegistration"},
};

// "SelfRegistration" -> "self-registration".
QString linkNameOf(const char* identifier) {
  return StringUtil::splitCamelCase(QString::fromLatin1(identifier)).join(QLatin1Char('-')).toLower();
}

}  // namespace

QString UrlCommandType::name() const {
  static const QList<QString> names = [] {
    QList<QString> result;
    for (const auto& entry : kUrlCommandTypeIdentifiers) result.append(linkNameOf(entry.name));
    return result;
  }();
  for (qsizetype i = 0; i < names.size(); ++i) {
    if (kUrlCommandTypeIdentifiers[i].value == m_value) {
      return names.at(i);
    }
  }
  qCritical() << "Unexpected m_value:" << EnumValueTable::number(m_value);
  return QString::number(EnumValueTable::number(m_value));
}

UrlCommandType UrlCommandType::fromName(const QString& name) {
  for (const UrlCommandType& type : all()) {
    if (type.name() == name) {
      return type;
    }
  }
  qCritical() << "Unexpected name:" << name;
  return Undefined;
}

const FlatSet<UrlCommandType>& UrlCommandType::all() {
  static const FlatSet<UrlCommandType> values{Undefined, Activate, Login, SelfRegistration};
  return values;
}
