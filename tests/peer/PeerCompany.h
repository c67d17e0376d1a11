#pragma once
// A company of ordinary size for the demo server, to try the client at scale by hand: many
// colleagues (a third of them online) and many rooms of alice's, each with messages of a few of
// them, and the changes such a company makes at once, typed at the server's console.
#include <QString>

class ProtocolPeer;
class QTextStream;

namespace peer_company {

// The colleagues are "user<id>" from this id on, without accounts.
inline constexpr qint64 kFirstColleagueId = 20'000;
inline constexpr qint64 kFirstRoomId = 200'000;
// The rooms that the console's "room" command makes.
inline constexpr qint64 kFirstCrowdRoomId = 900'000;

// Adds the colleagues and alice's rooms beside the demo company; every colleague writes in at
// least one room, so that the client knows each of them, and every other room has one of them as
// a member besides alice. With messagesPerRoom above 0 each room holds that many messages instead,
// its colleagues writing in turn, a second apart, so that a cache and a first synchronisation of
// a million messages can be made.
void addCompany(ProtocolPeer& peer, int rooms, int users, int messagesPerRoom = 0);
// One console command of the company: "presence <count>" (that many colleagues change their
// presence), "presence-every-second <count>" (that many go offline or come online, each in turn,
// now and every second after; 0 stops them), "members <count>" (that many colleagues join General,
// announced once), "room <count>" (a new room of alice's with that many colleagues, newer than her
// others), "news <count>" (a new message in that many of alice's rooms, each by the colleague in
// it), "drop" (the server drops every connection and listens again, as after a restart). False for
// a line that is none of these.
bool runCompanyCommand(ProtocolPeer& peer, const QString& line, QTextStream& out);
// The commands' help text.
QString companyCommandsHelp();

}  // namespace peer_company
