#pragma once
// What the test and the client it starts share: the company the peer serves, and where the client
// finds the peer.
#include <QString>

#include "tests/network/NetworkTestSupport.h"

// alice is the one of the network tests (kAliceId, kAlicePassword).
namespace damaged_cache_world {

inline constexpr char kPeerPortVariable[] = "QUELDA_DAMAGED_CACHE_PEER_PORT";
inline constexpr qint64 kBobId = 502;
inline constexpr qint64 kGeneralRoomId = 2001;
inline const QString kBobPassword = QStringLiteral("bob-Pa55word-4410");
// Enough of them, and long enough, for the room's history to take many pages of the file.
inline constexpr int kBobsMessages = 100;
// Where the world has them: bob's latest messages with a file each, and bob's picture.
inline constexpr int kAttachedMessages = kBobsMessages / 2;
// The profile a first start of the client makes.
inline const QString kProfileName = QStringLiteral("default");

inline QString bobsText(int i) {
  return QStringLiteral("Bob's note %1: ").arg(i) + QStringLiteral("the build is green again. ").repeated(20);
}

}  // namespace damaged_cache_world
