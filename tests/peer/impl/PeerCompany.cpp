#include "tests/peer/PeerCompany.h"

#include <QStringList>
#include <QTextStream>

#include "model_types/PresenceStatus.h"
#include "model_types/UserToRoomRelation.h"
#include "tests/peer/PeerAccount.h"
#include "tests/peer/PeerDemo.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/ProtocolPeer.h"

namespace peer_company {

namespace {

constexpr int kColleaguesPerRoom = 2;
constexpr qint64 kMinute = 60'000;

int g_users = 0;
int g_presenceRound = 0;
int g_joined = 0;

qint64 colleagueId(int index) { return kFirstColleagueId + index % qMax(1, g_users); }

void changePresence(ProtocolPeer& peer, int count, QTextStream& out) {
  ++g_presenceRound;
  for (int i = 0; i < count; ++i) {
    const bool online = (i + g_presenceRound) % 2 == 0;
    peer.setPresenceStatus(colleagueId(i), online ? PresenceStatus::Available : PresenceStatus::Away);
  }
  out << count << " colleagues changed their presence" << Qt::endl;
}

// Together, announced once to each member: one announcement per newcomer to every member so far
// costs the square of the newcomers, minutes for tens of thousands.
void joinGeneral(ProtocolPeer& peer, int count, QTextStream& out) {
  PeerStore& store = peer.store();
  for (int i = 0; i < count; ++i)
    store.putMembership(UserToRoomRelation(colleagueId(g_joined++), peer_demo::kGeneralRoomId,
                                           UserToRoomRelationProperties()));
  const FlatSet<qint64> members = store.memberIds(peer_demo::kGeneralRoomId);
  peer.announceDataSyncRequired(members.list());
  out << count << " colleagues joined General" << Qt::endl;
}

}  // namespace

void addCompany(ProtocolPeer& peer, int rooms, int users, int messagesPerRoom) {
  g_users = users;
  PeerStore& store = peer.store();
  for (int i = 0; i < users; ++i) {
    store.addUser(kFirstColleagueId + i, QStringLiteral("user%1").arg(kFirstColleagueId + i));
    store.setPresenceStatus(kFirstColleagueId + i, i % 3 == 0 ? PresenceStatus::Available : PresenceStatus::Offline);
  }
  const qint64 now = store.now();
  // Enough colleagues per room that each of them writes in one, and so is known to alice. Alice's
  // chart of users and rooms travels compressed in one frame of at most 8 MiB, and the client
  // inflates it to at most 64 MiB, about 340 bytes a membership: only every other room has a
  // colleague as a member besides alice, which leaves room for many thousands more members of
  // General.
  const int perRoom = rooms > 0 ? qMax(kColleaguesPerRoom, (users + rooms - 1) / rooms) : 0;
  for (int r = 0; r < rooms; ++r) {
    QList<qint64> colleagues;
    for (int k = 0; k < perRoom; ++k) colleagues.append(colleagueId(r * perRoom + k));
    QList<qint64> members{peer_demo::kAliceId};
    if (r % 2 == 0) members.append(colleagues.first());
    const qint64 roomId = kFirstRoomId + r;
    peer.addRoom(PeerRoom{roomId, QStringLiteral("Team %1").arg(r + 1), true, members});
    const qint64 created = now - (r % 1440) * kMinute;
    const QString text = QStringLiteral("Hello team %1").arg(r + 1);
    if (messagesPerRoom <= 0) {
      for (int k = 0; k < perRoom; ++k) store.addTextMessages(roomId, colleagues.at(k), 1, created + k * 1000, 1000, text);
      continue;
    }
    const qint64 first = created - qint64(messagesPerRoom) * 1000;
    for (int k = 0; k < messagesPerRoom; ++k)
      store.addTextMessages(roomId, colleagues.at(k % perRoom), 1, first + k * 1000LL, 1000, text);
  }
}

bool runCompanyCommand(ProtocolPeer& peer, const QString& line, QTextStream& out) {
  const QStringList words = line.simplified().split(QLatin1Char(' '));
  bool ok = false;
  const int count = words.value(1).toInt(&ok);
  if (words.value(0) == QLatin1String("presence") && ok && count > 0) {
    changePresence(peer, count, out);
  } else if (words.value(0) == QLatin1String("members") && ok && count > 0) {
    joinGeneral(peer, count, out);
  } else if (words.value(0) == QLatin1String("drop") && words.size() == 1) {
    out << (peer.restart() ? "dropped every connection and listening again" : "could not listen again") << Qt::endl;
  } else {
    return false;
  }
  return true;
}

QString companyCommandsHelp() { return QStringLiteral("presence <count>, members <count>, drop"); }

}  // namespace peer_company
