#pragma once
// The demo company that quelda_peer_server serves to try the client by hand: alice, bob and carol
// with one password, the rooms General (all three) and Development (alice and bob), each with a
// short history up to the peer's now, one message a minute.
#include <QString>
#include <QStringList>

class ProtocolPeer;

namespace peer_demo {

inline constexpr qint64 kAliceId = 1001;
inline constexpr qint64 kBobId = 1002;
inline constexpr qint64 kCarolId = 1003;
inline constexpr qint64 kGeneralRoomId = 2001;
inline constexpr qint64 kDevelopmentRoomId = 2002;
// alice's messages in General and bob's in Development.
inline constexpr int kGeneralMessages = 12;
inline constexpr int kDevelopmentMessages = 5;

QStringList userNames();
// The id of the demo user of that name; -1 when there is none.
qint64 userIdOf(const QString& userName);
void addDemoCompany(ProtocolPeer& peer, const QString& password);
// Whether the many users of addReactionsOfManyUsers each choose an emoji of their own, or all the
// same one (👍, one reaction chosen by all of them).
enum class ManyUsersChoose { EachTheirOwnEmoji, OneEmoji };
// Gives the last message of General that many reactions, each of another user (none of them an
// account); answers the message's id.
qint64 addReactionsOfManyUsers(ProtocolPeer& peer, int count,
                               ManyUsersChoose choice = ManyUsersChoose::EachTheirOwnEmoji);

}  // namespace peer_demo
