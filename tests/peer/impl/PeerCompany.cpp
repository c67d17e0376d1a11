#include "tests/peer/PeerCompany.h"

#include <QStringList>
#include <QTextStream>
#include <QTimer>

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
int g_rooms = 0;
int g_perRoom = 0;
int g_presenceRound = 0;
int g_joined = 0;
int g_newRooms = 0;
int g_newsRound = 0;

qint64 colleagueId(int index) { return kFirstColleagueId + index % qMax(1, g_users); }

void changePresence(ProtocolPeer& peer, int count, QTextStream& out) {
  ++g_presenceRound;
  for (int i = 0; i < count; ++i) {
    const bool online = (i + g_presenceRound) % 2 == 0;
    peer.setPresenceStatus(colleagueId(i), online ? PresenceStatus::Available : PresenceStatus::Away);
  }
  out << count << " colleagues changed their presence" << Qt::endl;
}

// Every other one of the first that many colleagues goes offline and the rest come online, the
// other way round at the next call: each of them changes between online and offline.
void turnPresenceOver(ProtocolPeer& peer, int count) {
  static int round = 0;
  ++round;
  for (int i = 0; i < count; ++i) {
    const bool online = (i + round) % 2 == 0;
    peer.setPresenceStatus(colleagueId(i), online ? PresenceStatus::Available : PresenceStatus::Offline);
  }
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

// A room of alice's with that many colleagues, newer than her others, which her client learns of
// from one synchronisation.
void addCrowdRoom(ProtocolPeer& peer, int count, QTextStream& out) {
  const int colleagues = qMin(count, g_users);
  QList<qint64> members{peer_demo::kAliceId};
  for (int i = 0; i < colleagues; ++i) members.append(colleagueId(i));
  const qint64 roomId = kFirstCrowdRoomId + g_newRooms++;
  peer.addRoom(PeerRoom{roomId, QStringLiteral("Crowd %1").arg(g_newRooms), true, members});
  peer.announceDataSyncRequired({peer_demo::kAliceId});
  out << "alice has a new room of " << colleagues << " colleagues" << Qt::endl;
}

// A new message in that many of alice's rooms that have a colleague, each by that colleague, as it
// is posted.
void postNews(ProtocolPeer& peer, int count, QTextStream& out) {
  ++g_newsRound;
  const int rooms = qMin(count, (g_rooms + 1) / 2);
  for (int i = 0; i < rooms; ++i) {
    const int room = 2 * i;
    peer.postTextMessage(colleagueId(room * g_perRoom), kFirstRoomId + room,
                         QStringLiteral("News %1 of team %2").arg(g_newsRound).arg(room + 1));
  }
  out << rooms << " of alice's rooms have a new message" << Qt::endl;
}

// That many colleagues turn their presence over now and every second after, until a count of 0.
void changePresenceEverySecond(ProtocolPeer& peer, int count, QTextStream& out) {
  auto* timer = peer.findChild<QTimer*>(QStringLiteral("presence every second"), Qt::FindDirectChildrenOnly);
  if (count <= 0) {
    delete timer;
    out << "no colleague changes the presence every second" << Qt::endl;
    return;
  }
  if (!timer) {
    timer = new QTimer(&peer);
    timer->setObjectName(QStringLiteral("presence every second"));
    timer->setInterval(1000);
  }
  timer->disconnect();
  QObject::connect(timer, &QTimer::timeout, &peer, [&peer, count] { turnPresenceOver(peer, count); });
  timer->start();
  turnPresenceOver(peer, count);
  out << count << " colleagues go offline or come online every second" << Qt::endl;
}

}  // namespace

void addCompany(ProtocolPeer& peer, int rooms, int users, int messagesPerRoom) {
  g_users = users;
  g_rooms = rooms;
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
  g_perRoom = perRoom;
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
  } else if (words.value(0) == QLatin1String("room") && ok && count > 0) {
    addCrowdRoom(peer, count, out);
  } else if (words.value(0) == QLatin1String("news") && ok && count > 0) {
    postNews(peer, count, out);
  } else if (words.value(0) == QLatin1String("presence-every-second") && ok && count >= 0) {
    changePresenceEverySecond(peer, count, out);
  } else if (words.value(0) == QLatin1String("drop") && words.size() == 1) {
    out << (peer.restart() ? "dropped every connection and listening again" : "could not listen again") << Qt::endl;
  } else {
    return false;
  }
  return true;
}

QString companyCommandsHelp() {
  return QStringLiteral("presence <count>, presence-every-second <count>, members <count>, room <count>, "
                        "news <count>, drop");
}

}  // namespace peer_company
