/*
 * Follows a set of seven global rights from its positional constructor through getters, text and
 * stored bytes to the chain that resolves several sets into one. Stored bytes come in a current
 * keyed form and an older form of two Bools, and fromByteArray reads both. What can't be read
 * becomes Inherited, which leaves the decision to the levels above. The chain takes its levels
 * from general to specific, so the order of append calls decides the result.
 */
#include <gtest/gtest.h>

#include "core/serialization/ArgList.h"
#include "core/serialization/ArgMap.h"
#include "model_types/GlobalPermissionKey.h"
#include "model_types/GlobalPermissions.h"
#include "model_types/GlobalPermissionsChain.h"
#include "support/LogCapture.h"

namespace global_permissions_test {

constexpr PermissionState::Value D = PermissionState::Denied;
constexpr PermissionState::Value G = PermissionState::Granted;
constexpr PermissionState::Value I = PermissionState::Inherited;

// Gives the same state to the seven rights, which makes a whole set comparable to a single
// expected state.
GlobalPermissions allOf(PermissionState::Value value) {
  return GlobalPermissions(value, value, value, value, value, value, value);
}

// One state per right, all three states and every key in use.
const GlobalPermissions kMixed(G, D, I, G, D, I, G);

TEST(GlobalPermissionKeyTest, Names) {
  const QList<std::pair<int, QString>> names = {
      {1, "CanCreatePrivateRoom"}, {2, "CanCreatePublicRoom"},
      {3, "CanSeeOtherUsersPropertiesPersonalDetails"}, {4, "CanChangePassword"},
      {5, "UiCanSeeTaskBoard"}, {6, "UiCanSeeMeetingBoard"}, {7, "CanRenewWebApiAccessToken"}};
  for (const auto& [number, name] : names)
    EXPECT_EQ(GlobalPermissionKey(static_cast<GlobalPermissionKey::Value>(number)).name(), name);
  // 0 and 8 sit just outside the key range 1 to 7. Such a key still gets a name, its decimal
  // number, and the lookup logs it.
  for (int outside : {0, 8, -3}) {
    LogCapture log;
    EXPECT_EQ(GlobalPermissionKey(static_cast<GlobalPermissionKey::Value>(outside)).name(), QString::number(outside));
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected m_value: %1").arg(outside)));
  }
}

// Neighbouring keys in kMixed hold different states, so arguments shifted by one position would
// fail here.
TEST(GlobalPermissionsTest, MembersFollowKeyOrder) {
  EXPECT_EQ(kMixed.canCreatePrivateRoom(), PermissionState(G));
  EXPECT_EQ(kMixed.canCreatePublicRoom(), PermissionState(D));
  EXPECT_EQ(kMixed.canSeeOtherUsersPropertiesPersonalDetails(), PermissionState(I));
  EXPECT_EQ(kMixed.canChangePassword(), PermissionState(G));
  EXPECT_EQ(kMixed.uiCanSeeTaskBoard(), PermissionState(D));
  EXPECT_EQ(kMixed.uiCanSeeMeetingBoard(), PermissionState(I));
  EXPECT_EQ(kMixed.canRenewWebApiAccessToken(), PermissionState(G));
  // Lookup by key must agree with the named getter: key 5 is the fifth constructor argument,
  // Denied.
  EXPECT_EQ(kMixed.state(GlobalPermissionKey::UiCanSeeTaskBoard), PermissionState(D));
  EXPECT_EQ(GlobalPermissions::keys().size(), 7);

  EXPECT_EQ(GlobalPermissions(), allOf(I));
  EXPECT_EQ(GlobalPermissions::allGranted(), allOf(G));
  EXPECT_EQ(GlobalPermissions::allDenied(), allOf(D));
  for (const GlobalPermissionKey& key : GlobalPermissions::keys()) {
    GlobalPermissions changed = kMixed;
    // Picks a state that surely differs from the current one: Denied becomes Granted, Granted and
    // Inherited become Denied. The inequality then proves that setState writes this key and that
    // comparison looks at it.
    changed.setState(key, kMixed.state(key) == PermissionState(D) ? G : D);
    EXPECT_NE(changed, kMixed) << key.name().toStdString();
  }
}

TEST(GlobalPermissionsTest, RecordText) {
  // The labels contain the literal text "name()", and the entries run in key order. Changing
  // either breaks this exact comparison.
  EXPECT_EQ(GlobalPermissions().toString(),
            "QString GlobalPermissions[m_canCreatePrivateRoom.name()=Inherited, "
            "m_canCreatePublicRoom.name()=Inherited, "
            "m_canSeeOtherUsersPropertiesPersonalDetails.name()=Inherited, "
            "m_canChangePassword.name()=Inherited, m_uiCanSeeTaskBoard.name()=Inherited, "
            "m_uiCanSeeMeetingBoard.name()=Inherited, m_canRenewWebApiAccessToken.name()=Inherited]");
  EXPECT_EQ(kMixed.toString(),
            "QString GlobalPermissions[m_canCreatePrivateRoom.name()=Granted, "
            "m_canCreatePublicRoom.name()=Denied, "
            "m_canSeeOtherUsersPropertiesPersonalDetails.name()=Inherited, "
            "m_canChangePassword.name()=Granted, m_uiCanSeeTaskBoard.name()=Denied, "
            "m_uiCanSeeMeetingBoard.name()=Inherited, m_canRenewWebApiAccessToken.name()=Granted]");
}

TEST(GlobalPermissionsTest, BlobIsByteExact) {
  // Per key: Int16 key (04 kk 00), ByteArray of two bytes (18 02 00 00 00), Int8 state (02 ss).
  const QByteArray expected = QByteArray::fromHex(
      "04010018020000000201"
      "04020018020000000200"
      "04030018020000000202"
      "04040018020000000201"
      "04050018020000000200"
      "04060018020000000202"
      "04070018020000000201");
  EXPECT_EQ(kMixed.toByteArray(), expected);
  // Seven entries of 3 + 5 + 2 bytes make 70. Inherited entries are written too, so the size
  // doesn't depend on the states.
  EXPECT_EQ(GlobalPermissions().toByteArray().size(), 70);
  for (const GlobalPermissions& p : {GlobalPermissions(), kMixed, GlobalPermissions::allGranted(),
                                     GlobalPermissions::allDenied()}) {
    LogCapture log;
    EXPECT_EQ(GlobalPermissions::fromByteArray(p.toByteArray()), p);
    EXPECT_EQ(log.count(), 0);
  }
}

// The older form starts with two Bools, each the byte 01 followed by its value. They set keys 1
// and 2, true as Granted and false as Denied, and the five later rights become Granted. For
// example 01 01 01 00 reads as true, false and gives G, D and then five times G.
TEST(GlobalPermissionsTest, OlderStoredForm) {
  struct Case {
    const char* what;
    QByteArray bytes;
    bool isOldForm;
    GlobalPermissions expected;
  };
  const QList<Case> cases = {
      // Bool true, Bool false.
      {"private yes, public no", QByteArray::fromHex("01010100"), true, GlobalPermissions(G, D, G, G, G, G, G)},
      {"private no, public yes", QByteArray::fromHex("01000101"), true, GlobalPermissions(D, G, G, G, G, G, G)},
      {"further elements ignored", QByteArray::fromHex("01000100" "0605000000"), true, GlobalPermissions(D, D, G, G, G, G, G)},
      {"one Bool only", QByteArray::fromHex("0101"), false, GlobalPermissions()},
      {"second element not a Bool", QByteArray::fromHex("01010201"), false, GlobalPermissions()},
      {"current form", kMixed.toByteArray(), false, GlobalPermissions()},
      {"empty", QByteArray(), false, GlobalPermissions()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Starting from kMixed makes it visible that a refused input leaves the target untouched.
    GlobalPermissions out = kMixed;
    LogCapture log;
    EXPECT_EQ(GlobalPermissions::tryFromOldByteArrayFormat(c.bytes, &out), c.isOldForm);
    EXPECT_EQ(out, c.isOldForm ? c.expected : kMixed);
    // Bytes in another form are an ordinary answer here, not an error, so a refusal logs nothing.
    EXPECT_EQ(log.count(), 0);
    if (c.isOldForm) {
      // The general reader recognises the older form by itself, so its callers needn't try that
      // form first.
      EXPECT_EQ(GlobalPermissions::fromByteArray(c.bytes), c.expected);
    }
  }
}

TEST(GlobalPermissionsTest, BadBlobsDeferToTheLevelsAbove) {
  {
    LogCapture log;
    GlobalPermissions out = kMixed;
    // Empty bytes count as a valid set with nothing decided: the call succeeds and overwrites
    // kMixed with seven Inherited states.
    EXPECT_TRUE(GlobalPermissions::fromByteArray(QByteArray(), &out));
    EXPECT_EQ(out, GlobalPermissions());
    EXPECT_EQ(log.count(), 0);
  }
  // Three ways to be unreadable: arbitrary text, a single Bool that is too short for the older
  // form, and a current blob whose last state byte is cut off.
  for (const QByteArray& bad : {QByteArray("garbage"), QByteArray::fromHex("0101"),
                                kMixed.toByteArray().chopped(1)}) {
    LogCapture log;
    GlobalPermissions out = kMixed;
    EXPECT_FALSE(GlobalPermissions::fromByteArray(bad, &out));
    // On failure the target keeps its old value, while the overload without a target returns a set
    // of Inherited states.
    EXPECT_EQ(out, kMixed);
    EXPECT_EQ(GlobalPermissions::fromByteArray(bad), GlobalPermissions());
    // Two messages because both overloads ran on the same bytes.
    EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"ArgMap::fromByteArray failed", "ArgMap::fromByteArray failed"}));
  }

  ArgMap map = [] {
    ArgMap m;
    m.insertInt8(1, G);
    m.insertInt8(3, 5);       // out of range: logged, Inherited
    m.insertInt32(4, 0);      // mistyped: silently Inherited
    m.insertInt8(5, D);
    m.insertInt8(99, D);      // unknown key: ignored
    return m;                 // keys 2, 6, 7 missing: Inherited
  }();
  LogCapture log;
  // Faulty entries don't spoil the rest of a readable map: keys 1 and 5 keep their states, and the
  // other five rights fall back to Inherited.
  EXPECT_EQ(GlobalPermissions::fromByteArray(map.toByteArray()), GlobalPermissions(G, I, I, I, D, I, I));
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList({"Unexpected intValue: 5"}));
}

TEST(GlobalPermissionsChainTest, ResolvesEachRightToTheMostSpecificDecidingLevel) {
  struct Case {
    QList<PermissionState::Value> levels;  // basic first
    PermissionState::Value effective;
  };
  const QList<Case> cases = {
      {{}, I},
      {{G}, G},
      {{I}, I},
      {{G, D}, D},
      {{D, I}, D},
      {{D, G}, G},
      {{I, I}, I},
      {{G, I, D}, D},
  };
  for (const Case& c : cases) {
    GlobalPermissionsChain chain;
    for (PermissionState::Value level : c.levels)
      chain.append(allOf(level));
    EXPECT_EQ(chain.derivative(), allOf(c.effective));
    EXPECT_EQ(chain.canChangePassword().derivativeState(), PermissionState(c.effective));
  }

  // Right by right: the resolved basic set under a personal set that decides some rights.
  GlobalPermissionsChain chain;
  chain.append(GlobalPermissions(G, G, D, D, G, D, G));
  chain.append(GlobalPermissions(D, I, G, I, I, D, I));
  // Traced by key: 1 is Granted then Denied, so Denied; 2 is Granted then Inherited, so Granted; 3
  // is Denied then Granted, so Granted. Rights don't influence one another.
  EXPECT_EQ(chain.derivative(), GlobalPermissions(D, G, G, D, G, D, G));
  // selectedState is the last level's own choice, while inheritedState is what the levels above it
  // resolve to.
  EXPECT_EQ(chain.canCreatePrivateRoom().selectedState(), PermissionState(D));
  EXPECT_EQ(chain.canCreatePrivateRoom().inheritedState(), PermissionState(G));
  EXPECT_EQ(chain.canSeeOtherUsersPropertiesPersonalDetails().validSelectedStates(),
            QList<PermissionState>({D, G, I}));
}

TEST(GlobalPermissionsChainTest, AllGrantedUnderAStoredBasicSetResolvesEveryInherited) {
  GlobalPermissionsChain chain;
  chain.append(GlobalPermissions::allGranted());
  chain.append(kMixed);
  // Keys 3 and 6 are Inherited in kMixed and pick up Granted from the first level; the denials at
  // 2 and 5 stand.
  EXPECT_EQ(chain.derivative(), GlobalPermissions(G, D, G, G, D, G, G));
}

}  // namespace global_permissions_test
