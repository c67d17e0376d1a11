#include "widgets/tool_widget/ToolWidgetKey.h"

#include <QHashFunctions>

#include "core/prime/ToStringHelper.h"

ToolWidgetKey::ToolWidgetKey(const QString& toolWidgetName) : m_toolWidgetName(toolWidgetName) {}

ToolWidgetKey::ToolWidgetKey(const QString& toolWidgetName, const QString& profileName)
    : m_toolWidgetName(toolWidgetName), m_profileName(profileName) {}

ToolWidgetKey::ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, const QString& subKey)
    : m_toolWidgetName(toolWidgetName), m_profileName(profileName), m_subKey(subKey) {}

ToolWidgetKey::ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, qint64 id)
    : ToolWidgetKey(toolWidgetName, profileName, QLatin1Char('[') + QString::number(id) + QLatin1Char(']')) {}

ToolWidgetKey::ToolWidgetKey(const QString& toolWidgetName, const QString& profileName, qint64 id1, qint64 id2)
    : ToolWidgetKey(toolWidgetName, profileName,
                    QLatin1Char('[') + QString::number(id1) + QLatin1Char('.') + QString::number(id2) +
                        QLatin1Char(']')) {}

bool ToolWidgetKey::isNull() const { return m_toolWidgetName.isNull() && m_profileName.isNull() && m_subKey.isNull(); }

bool ToolWidgetKey::operator==(const ToolWidgetKey& other) const {
  return m_toolWidgetName == other.m_toolWidgetName && m_profileName == other.m_profileName &&
         m_subKey == other.m_subKey;
}

size_t ToolWidgetKey::hashCode(size_t seed) const {
  return qHash(m_toolWidgetName, seed) + qHash(m_profileName, seed) + qHash(m_subKey, seed);
}

QString ToolWidgetKey::toString() const {
  ToStringHelper helper(QStringLiteral("ToolWidgetKey"));
  helper.append(QStringLiteral("m_toolWidgetName"), m_toolWidgetName);
  helper.append(QStringLiteral("m_profileName"), m_profileName);
  helper.append(QStringLiteral("m_subKey"), m_subKey);
  return helper.toString();
}

size_t qHash(const ToolWidgetKey& key, size_t seed) { return key.hashCode(seed); }
