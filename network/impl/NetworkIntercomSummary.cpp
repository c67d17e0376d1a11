#include "network/NetworkIntercomSummary.h"

#include "core/prime/ToStringHelper.h"

NetworkIntercomSummary::NetworkIntercomSummary(bool isListeningEnabled, bool isTalkingEnabled,
                                               bool hasAtLeastOneFarEndListener)
    : m_isListeningEnabled(isListeningEnabled),
      m_isTalkingEnabled(isTalkingEnabled),
      m_hasAtLeastOneFarEndListener(hasAtLeastOneFarEndListener) {}

bool NetworkIntercomSummary::operator==(const NetworkIntercomSummary& other) const {
  return m_isListeningEnabled == other.m_isListeningEnabled && m_isTalkingEnabled == other.m_isTalkingEnabled &&
         m_hasAtLeastOneFarEndListener == other.m_hasAtLeastOneFarEndListener;
}

QString NetworkIntercomSummary::toString() const {
  ToStringHelper helper(QStringLiteral("NetworkIntercomSummary"));
  helper.append(QStringLiteral("m_isListeningEnabled"), m_isListeningEnabled);
  helper.append(QStringLiteral("m_isTalkingEnabled"), m_isTalkingEnabled);
  helper.append(QStringLiteral("m_hasAtLeastOneFarEndListener"), m_hasAtLeastOneFarEndListener);
  return helper.toString();
}
