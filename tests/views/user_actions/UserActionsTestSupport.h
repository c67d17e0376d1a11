#pragma once
// The company the account action tests run against: administrators, ordinary users, a suspended
// account and one whose deletion is in progress, all members of one room, served by the protocol
// peer; and a logged-in profile stack for any of them.
#include <QString>

#include <memory>

#include "model_types/GlobalPermissions.h"
#include "model_types/PermissionState.h"
#include "model_types/User.h"
#include "model_types/UserProperties.h"
#include "support/Descendants.h"
#include "tests/peer/ProtocolPeer.h"
#include "tests/view_util/ViewContextFixture.h"

namespace user_actions_test {

constexpr qint64 kAdminAlice = 1001;  // active administrator, the usual viewer
constexpr qint64 kBobId = 1002;    // ordinary, active
constexpr qint64 kCarolId = 1003;  // ordinary, suspended
constexpr qint64 kDaveId = 1004;   // ordinary, deletion in progress
constexpr qint64 kErinId = 1005;   // administrator, active
constexpr qint64 kFrankId = 1006;  // administrator, suspended
constexpr qint64 kGinaId = 1007;   // ordinary, active
constexpr qint64 kAccountsTeamRoom = 2001;

inline User companyUser(qint64 userId, const QString& userName, const QString& nickname, const UserStatus& status,
                        bool isAdmin) {
  UserProperties properties;
  properties.setNickname(nickname);
  return User(userId, userName, QString(), status, isAdmin, properties, 1000, 1000);
}

// Every account logs in with kPassword (a suspended one too: the peer's login looks at the
// account, the tests at what the client lets its user do).
inline void seedCompany(ProtocolPeer* peer) {
  struct Seed {
    qint64 userId;
    const char* userName;
    const char* nickname;
    UserStatus::Value status;
    bool isAdmin;
  };
  const Seed seeds[] = {
      {kAdminAlice, "alice", "Alice Admin", UserStatus::Active, true},
      {kBobId, "bob", "Bob <b>Bold</b>", UserStatus::Active, false},
      {kCarolId, "carol", "Carol", UserStatus::Suspended, false},
      {kDaveId, "dave", "Dave", UserStatus::DeletionInProgress, false},
      {kErinId, "erin", "Erin", UserStatus::Active, true},
      {kFrankId, "frank", "Frank", UserStatus::Suspended, true},
      {kGinaId, "gina", "Gina", UserStatus::Active, false},
  };
  QList<qint64> members;
  for (const Seed& seed : seeds) {
    peer->store().putUser(companyUser(seed.userId, QString::fromUtf8(seed.userName), QString::fromUtf8(seed.nickname),
                                      seed.status, seed.isAdmin));
    peer->addAccount(QString::fromUtf8(seed.userName), kPassword, seed.userId);
    members.append(seed.userId);
  }
  peer->store().addRoom(kAccountsTeamRoom, QStringLiteral("Team"), true, members);
  // Everybody may change his own password; nobody but administrators sees others' personal
  // details or renews web API tokens.
  using S = PermissionState;
  peer->store().setBasicGlobalPermissions(
      GlobalPermissions(S::Granted, S::Granted, S::Denied, S::Granted, S::Granted, S::Granted, S::Denied));
}

using test_support::findAllOf;

// A profile stack of the user, logged in and synchronised.
inline std::unique_ptr<view_util_test::ViewContextStack> loggedInStack(ProtocolPeer* peer, const QString& userName,
                                                                       const QString& profileName = QStringLiteral("alice")) {
  auto stack = std::make_unique<view_util_test::ViewContextStack>(peer->serverAddress(), userName, nullptr, nullptr,
                                                                  profileName);
  EXPECT_TRUE(stack->loginAndSync());
  view_util_test::nextTurns();
  return stack;
}

}  // namespace user_actions_test
