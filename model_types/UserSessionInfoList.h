#pragma once
// The own user's sessions in the order they were added; neither sorted nor free of duplicates.
// The session id hash is the key of the two editing operations.
#include <QByteArray>
#include <QList>
#include <QString>

#include "model_types/UserSessionInfo.h"

class UserSessionInfoList {
 public:
  UserSessionInfoList() = default;
  UserSessionInfoList(const QList<UserSessionInfo>& userSessionInfos) : m_userSessionInfos(userSessionInfos) {}

  const QList<UserSessionInfo>& userSessionInfos() const { return m_userSessionInfos; }

  // Overwrites the first entry with the same hash, or appends.
  void setUserSessionInfo(const UserSessionInfo& info);
  // Every entry with the hash; the others keep their order.
  void removeAllByUserSessionIdHash(const QByteArray& userSessionIdHash);

  // "QString UserSessionInfoList[<entry>, <entry>]".
  QString toString() const;

  // Entry by entry, in order.
  bool operator==(const UserSessionInfoList& other) const { return m_userSessionInfos == other.m_userSessionInfos; }
  bool operator!=(const UserSessionInfoList& other) const { return !(*this == other); }

 private:
  QList<UserSessionInfo> m_userSessionInfos;
};
