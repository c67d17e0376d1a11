#pragma once
// The peer's users and rooms, in memory only.
#include <QList>
#include <QMap>
#include <QString>

#include "tests/peer/PeerAccount.h"

namespace peer_impl {

class PeerDirectory {
 public:
  void addAccount(const PeerAccount& account) { m_accounts.insert(account.userName, account); }
  void removeAccount(const QString& userName) { m_accounts.remove(userName); }
  // Null when there is no such user name (compared exactly).
  const PeerAccount* account(const QString& userName) const {
    const auto it = m_accounts.constFind(userName);
    return it == m_accounts.constEnd() ? nullptr : &it.value();
  }
  QList<PeerAccount> accounts() const { return m_accounts.values(); }

  void addRoom(const PeerRoom& room) { m_rooms.insert(room.roomId, room); }
  QList<PeerRoom> rooms() const { return m_rooms.values(); }

 private:
  QMap<QString, PeerAccount> m_accounts;
  QMap<qint64, PeerRoom> m_rooms;
};

}  // namespace peer_impl
