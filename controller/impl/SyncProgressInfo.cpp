/*
 * Carries one progress report as a plain value: a running flag, a fraction and a text to show.
 */
#include "controller/SyncProgressInfo.h"

#include "core/prime/ToStringHelper.h"

SyncProgressInfo::SyncProgressInfo(bool isInProgress, double progress, const QString& displayText)
    : m_isInProgress(isInProgress), m_progress(progress), m_displayText(displayText) {}

QString SyncProgressInfo::toString() const {
  ToStringHelper helper(QStringLiteral("SyncProgressInfo"));
  helper.append(QStringLiteral("m_isInProgress"), m_isInProgress);
  // Six significant digits at most: 0.48 prints as 0.48 and 1.0 as 1.
  helper.append(QStringLiteral("m_progress"), QString::number(m_progress, 'g', 6));
  helper.append(QStringLiteral("m_displayText"), m_displayText);
  return helper.toString();
}

bool SyncProgressInfo::operator==(const SyncProgressInfo& other) const {
  // The fractions are compared exactly, so two reports that print alike can still be unequal.
  return m_isInProgress == other.m_isInProgress && m_progress == other.m_progress &&
         m_displayText == other.m_displayText;
}
