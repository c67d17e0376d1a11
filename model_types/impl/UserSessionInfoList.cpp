/*
 * Keeps session records in a list with the session id hash as key: setting a record replaces the
 * first entry with the same hash or, failing that, appends.
 */
#include "model_types/UserSessionInfoList.h"

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"

void UserSessionInfoList::setUserSessionInfo(const UserSessionInfo& info) {
  for (UserSessionInfo& entry : m_userSessionInfos) {
    if (entry.userSessionIdHash() == info.userSessionIdHash()) {
      // Overwriting in place keeps the entry's position, and the return stops the same record from
      // being appended as well.
      entry = info;
      return;
    }
  }
  m_userSessionInfos.append(info);
}

void UserSessionInfoList::removeAllByUserSessionIdHash(const QByteArray& userSessionIdHash) {
  m_userSessionInfos.removeIf(
      [&userSessionIdHash](const UserSessionInfo& entry) { return entry.userSessionIdHash() == userSessionIdHash; });
}

QString UserSessionInfoList::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  for (const UserSessionInfo& entry : m_userSessionInfos)
    helper.append(QString(), entry.toString());
  return helper.toString();
}
