#include "views/user_picture_kit/UserPictureOptions.h"

#include "core/prime/ToStringHelper.h"

QString UserPictureOptions::toString() const {
  ToStringHelper helper(QStringLiteral("UserPictureOptions"));
  helper.append(QStringLiteral("m_cornerRadiusInDip"), m_cornerRadiusInDip);
  helper.append(QStringLiteral("m_paddingInDip"), m_paddingInDip);
  helper.append(QStringLiteral("m_isUserDisplayNameVisible"), m_isUserDisplayNameVisible);
  helper.append(QStringLiteral("m_isUserIntercomSummaryVisible"), m_isUserIntercomSummaryVisible);
  helper.append(QStringLiteral("m_isUserPingScoresVisible"), m_isUserPingScoresVisible);
  helper.append(QStringLiteral("m_isUserStatusIndicatorsVisible"), m_isUserStatusIndicatorsVisible);
  return helper.toString();
}
