#include <gtest/gtest.h>

#include "core/serialization/ArgMap.h"
#include "model_types/RoomPermissionKey.h"
#include "model_types/RoomPermissions.h"
#include "model_types/RoomPermissionsChain.h"
#include "support/LogCapture.h"

namespace room_permissions_test {

constexpr PermissionState::Value D = PermissionState::Denied;
constexpr PermissionState::Value G = PermissionState::Granted;
constexpr PermissionState::Value I = PermissionState::Inherited;

RoomPermissions allOf(PermissionState::Value value) {
  RoomPermissions result;
  for (const RoomPermissionKey& key : RoomPermissions::keys())
    result.setState(key, value);
  return result;
}

RoomPermissionKey key(int number) {
  return static_cast<RoomPermissionKey::Value>(number);
}

// Key n holds the state n % 3: all three states, a different one on every neighbouring key.
RoomPermissions mixed() {
  RoomPermissions result;
  for (int n = 1; n <= 24; ++n)
    result.setState(key(n), PermissionState::fromInt(n % 3));
  return result;
}

TEST(RoomPermissionKeyTest, Names) {
  EXPECT_EQ(RoomPermissions::keys().size(), 24);
  for (int n = 1; n <= 24; ++n)
    EXPECT_EQ(RoomPermissions::keys().at(n - 1), key(n));
  EXPECT_EQ(key(1).name(), "CanSendTextMessagesInMainThread");
  EXPECT_EQ(key(11).name(), "CanChangePropertiesOfUnrelatedIssues");
  EXPECT_EQ(key(20).name(), "UiCanSeeWhoReadTextMessageInMainThread");
  EXPECT_EQ(key(24).name(), "CanCreateMeetings");
  for (int outside : {0, 25}) {
    LogCapture log;
    EXPECT_EQ(key(outside).name(), QString::number(outside));
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected m_value: %1").arg(outside)));
  }
}

TEST(RoomPermissionsTest, NamedMembersMatchTheirKeys) {
  const RoomPermissions p = mixed();
  const QList<std::pair<PermissionState, int>> members = {
      {p.canSendTextMessagesInMainThread(), 1},
      {p.canSendTextMessagesInDiscussion(), 2},
      {p.canEditOrDeleteOwnTextMessagesInMainThread(), 3},
      {p.canEditOrDeleteOwnTextMessagesInDiscussion(), 4},
      {p.canAttachOrDeleteFilesInOwnTextMessagesInMainThread(), 5},
      {p.canAttachOrDeleteFilesInOwnTextMessagesInDiscussion(), 6},
      {p.canSendFilesIntoRoomInMainThread(), 7},
      {p.canSendFilesIntoRoomInDiscussion(), 8},
      {p.canReactToTextMessagesWithEmojiInMainThread(), 9},
      {p.canReactToTextMessagesWithEmojiInDiscussion(), 10},
      {p.canChangePropertiesOfUnrelatedIssues(), 11},
      {p.canRecordMeetings(), 12},
      {p.canUseIntercom(), 13},
      {p.canIntercomListen(), 14},
      {p.canIntercomTalk(), 15},
      {p.canIntercomWatchVideo(), 16},
      {p.canIntercomStreamVideo(), 17},
      {p.canShareScreen(), 18},
      {p.canSendNudge(), 19},
      {p.uiCanSeeWhoReadTextMessageInMainThread(), 20},
      {p.uiCanSeeWhoReadTextMessageInDiscussion(), 21},
      {p.uiCanSeeRoomSidebar(), 22},
      {p.canCreateIssues(), 23},
      {p.canCreateMeetings(), 24},
  };
  for (const auto& [state, number] : members)
    EXPECT_EQ(state.value(), number % 3) << number;

  // The paired accessors: main thread when false, discussion when true.
  struct Pair {
    PermissionState (RoomPermissions::*accessor)(bool) const;
    int mainThreadKey;
  };
  const QList<Pair> pairs = {
      {&RoomPermissions::canSendTextMessages, 1},
      {&RoomPermissions::canEditOrDeleteOwnTextMessages, 3},
      {&RoomPermissions::canAttachOrDeleteFilesInOwnTextMessages, 5},
      {&RoomPermissions::canSendFilesIntoRoom, 7},
      {&RoomPermissions::canReactToTextMessagesWithEmoji, 9},
      {&RoomPermissions::uiCanSeeWhoReadTextMessage, 20},
  };
  for (const Pair& pair : pairs) {
    RoomPermissions r;
    r.setState(key(pair.mainThreadKey), G);
    r.setState(key(pair.mainThreadKey + 1), D);
    EXPECT_EQ((r.*pair.accessor)(false), PermissionState(G)) << pair.mainThreadKey;
    EXPECT_EQ((r.*pair.accessor)(true), PermissionState(D)) << pair.mainThreadKey;
  }
}

TEST(RoomPermissionsTest, DefaultsEqualityAndRecordText) {
  EXPECT_EQ(RoomPermissions(), allOf(I));
  EXPECT_EQ(RoomPermissions::allGranted(), allOf(G));
  EXPECT_EQ(RoomPermissions::allDenied(), allOf(D));
  for (int n = 1; n <= 24; ++n) {
    RoomPermissions changed = mixed();
    changed.setState(key(n), PermissionState::fromInt((n + 1) % 3));
    EXPECT_NE(changed, mixed()) << n;
  }

  const QString text = RoomPermissions().toString();
  EXPECT_TRUE(text.startsWith("QString RoomPermissions[m_canSendTextMessagesInMainThread=2, "
                              "m_canSendTextMessagesInDiscussion=2, "))
      << text.toStdString();
  EXPECT_TRUE(text.endsWith(", m_canCreateIssues=2, m_canCreateMeetings=2]")) << text.toStdString();
  EXPECT_EQ(text.count('='), 24);
  EXPECT_TRUE(mixed().toString().contains("m_uiCanSeeWhoReadTextMessageInMainThread=2, "
                                          "m_uiCanSeeWhoReadTextMessageInDiscussion=0, "
                                          "m_uiCanSeeRoomSidebar=1"));
}

TEST(RoomPermissionsTest, BlobIsByteExactAndReadsBack) {
  QByteArray expected;
  for (int n = 1; n <= 24; ++n) {
    expected += QByteArray::fromHex("04") + char(n) + QByteArray::fromHex("00180200000002") + char(n % 3);
  }
  EXPECT_EQ(mixed().toByteArray(), expected);
  EXPECT_EQ(RoomPermissions().toByteArray().size(), 240);
  EXPECT_EQ(RoomPermissions::allGranted().toByteArray().left(10), QByteArray::fromHex("04010018020000000201"));
  for (const RoomPermissions& p : {RoomPermissions(), mixed(), RoomPermissions::allGranted(), RoomPermissions::allDenied()}) {
    LogCapture log;
    EXPECT_EQ(RoomPermissions::fromByteArray(p.toByteArray()), p);
    EXPECT_EQ(log.count(), 0);
  }
}

TEST(RoomPermissionsTest, BadBlobsDeferToTheLevelsAbove) {
  {
    LogCapture log;
    RoomPermissions out = mixed();
    EXPECT_TRUE(RoomPermissions::fromByteArray(QByteArray(), &out));
    EXPECT_EQ(out, RoomPermissions());
    EXPECT_EQ(log.count(), 0);
  }
  // The older global form is no room form.
  for (const QByteArray& bad : {QByteArray("\x63"), QByteArray::fromHex("01010100"), mixed().toByteArray().chopped(3)}) {
    LogCapture log;
    RoomPermissions out = mixed();
    EXPECT_FALSE(RoomPermissions::fromByteArray(bad, &out));
    EXPECT_EQ(out, mixed());
    EXPECT_EQ(RoomPermissions::fromByteArray(bad), RoomPermissions());
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"ArgMap::fromByteArray failed", "ArgMap::fromByteArray failed"}));
  }

  ArgMap map;
  map.insertInt8(1, G);
  map.insertInt8(3, 5);
  map.insertInt32(4, 1);
  map.insertInt8(24, D);
  map.insertInt8(25, D);
  LogCapture log;
  RoomPermissions expected;
  expected.setState(key(1), G);
  expected.setState(key(24), D);
  EXPECT_EQ(RoomPermissions::fromByteArray(map.toByteArray()), expected);
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Unexpected intValue: 5"}));
}

// The levels of a public room: resolved basic set, the room's own set (deny-only), a member's
// personal set.
TEST(RoomPermissionsChainTest, PublicRoomLevels) {
  struct Case {
    QList<PermissionState::Value> levels;  // basic, room, personal (as many as given)
    QList<PermissionState::Value> stored;
    PermissionState::Value effective;
  };
  const QList<Case> cases = {
      {{}, {}, I},
      {{D}, {D}, D},
      {{G, I, I}, {G, I, I}, G},
      {{G, D, I}, {G, D, I}, D},
      {{G, D, G}, {G, D, G}, G},
      {{G, G, D}, {G, I, D}, D},
      {{D, G, I}, {D, I, I}, D},
      {{D, I, G}, {D, I, I}, D},
      {{D, D, G}, {D, D, I}, D},
      {{G, D}, {G, D}, D},  // the permissions dialog's cut at the room level
  };
  const RoomPermissionKey shareScreen = RoomPermissionKey::CanShareScreen;
  for (const Case& c : cases) {
    RoomPermissionsChain chain;
    for (qsizetype i = 0; i < c.levels.size(); ++i) {
      RoomPermissions level = mixed();
      level.setState(shareScreen, c.levels.at(i));
      chain.append(level, i == 1);
    }
    const PermissionStateChain right = chain.canShareScreen();
    EXPECT_EQ(right, chain.chain(shareScreen));
    EXPECT_EQ(right.derivativeState(), PermissionState(c.effective)) << c.levels.size();
    EXPECT_EQ(chain.derivative().canShareScreen(), PermissionState(c.effective));
    EXPECT_EQ(right.selectedState(), c.stored.isEmpty() ? PermissionState(I) : PermissionState(c.stored.last()));
  }
}

TEST(RoomPermissionsChainTest, DerivativeResolvesEveryRightOnItsOwn) {
  // Basic: the key's state rotated; room (deny-only): mixed(); personal: all Granted.
  RoomPermissions basic;
  for (int n = 1; n <= 24; ++n)
    basic.setState(key(n), PermissionState::fromInt((n / 3) % 2));  // Denied or Granted
  RoomPermissionsChain chain;
  chain.append(basic, false);
  chain.append(mixed(), true);
  chain.append(RoomPermissions::allGranted(), false);
  const RoomPermissions derivative = chain.derivative();
  for (int n = 1; n <= 24; ++n) {
    PermissionStateChain expected;
    expected.append(basic.state(key(n)), false);
    expected.append(mixed().state(key(n)), true);
    expected.append(G, false);
    EXPECT_EQ(derivative.state(key(n)), expected.derivativeState()) << n;
    // A basic refusal reaches the member through the room level whatever the room holds, and the
    // personal grant cannot lift it; without one, the personal grant decides.
    EXPECT_EQ(derivative.state(key(n)), basic.state(key(n)) == PermissionState(D) ? PermissionState(D) : PermissionState(G)) << n;
  }

  RoomPermissionsChain oneLevel;
  oneLevel.append(mixed(), true);
  EXPECT_EQ(oneLevel.derivative(), mixed());
  EXPECT_EQ(RoomPermissionsChain().derivative(), RoomPermissions());
}

}  // namespace room_permissions_test
