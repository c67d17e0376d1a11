/*
 * Carries the answer of a permission rule, granted or denied with an optional reason, and renders
 * it as a sentence or as a dump of its fields.
 */
#include "engine/permission_watchers/Permission.h"

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"

Permission::Permission(bool isGranted, const QString& denialReason)
    : m_isGranted(isGranted), m_denialReason(denialReason) {}

QString Permission::displayText() const {
  QString text = QStringLiteral("Permission ");
  text += m_isGranted ? QStringLiteral("granted") : QStringLiteral("denied");
  if (!m_isGranted && !m_denialReason.isEmpty())
    text += QStringLiteral(": ") + m_denialReason;
  // A reason may bring its own full stop: "User status must be active." gives "Permission denied:
  // User status must be active." with one stop.
  if (!text.endsWith(QLatin1Char('.')))
    text += QLatin1Char('.');
  return text;
}

QString Permission::toString() const {
  ToStringHelper helper(StringUtil::shortClassNameFromFullMethodName(Q_FUNC_INFO));
  helper.append("m_isGranted", m_isGranted);
  helper.append("m_denialReason", m_denialReason);
  return helper.toString();
}
