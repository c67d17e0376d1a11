/*
 * Covers a permission state and the chain that resolves such states over levels, from the most
 * general to the most specific. append corrects a state that the new level may not take, judged by
 * the levels already present, so the order of calls matters. derivativeState then gives the
 * effective result and validSelectedStates what the last level may choose. A table spells out the
 * rules by example, and an exhaustive walk compares append with validSelectedStates for chains of
 * up to four levels.
 */
#include <gtest/gtest.h>

#include <functional>

#include "model_types/PermissionState.h"
#include "model_types/PermissionStateChain.h"
#include "support/LogCapture.h"

namespace permission_state_test {

constexpr PermissionState::Value D = PermissionState::Denied;
constexpr PermissionState::Value G = PermissionState::Granted;
constexpr PermissionState::Value I = PermissionState::Inherited;

struct Level {
  PermissionState::Value state;
  // Such a level may refuse or defer but not grant; a Granted appended to it is stored as
  // Inherited. The first level of a chain is exempt, since it is stored unchecked.
  bool isDenyOnly;
};

// Appends in list order, so the first entry is the most general level.
PermissionStateChain chainOf(const QList<Level>& levels) {
  PermissionStateChain chain;
  for (const Level& level : levels)
    chain.append(level.state, level.isDenyOnly);
  return chain;
}

QList<PermissionState> states(const QList<PermissionState::Value>& values) {
  QList<PermissionState> result;
  for (PermissionState::Value value : values)
    result.append(value);
  return result;
}

// The chain as append left it, read level by level through copies cut at each level.
QList<PermissionState> storedStates(const QList<Level>& levels) {
  QList<PermissionState> result;
  PermissionStateChain chain;
  for (const Level& level : levels) {
    chain.append(level.state, level.isDenyOnly);
    // selectedState reports the last level alone, so it has to be read after each append, before
    // the next level takes its place.
    result.append(chain.selectedState());
  }
  return result;
}

TEST(PermissionStateTest, NamesNumbersAndOverriding) {
  EXPECT_EQ(PermissionState(D).name(), "Denied");
  EXPECT_EQ(PermissionState(G).name(), "Granted");
  EXPECT_EQ(PermissionState(I).name(), "Inherited");
  EXPECT_EQ(PermissionState::all(), states({D, G, I}));
  for (int n : {0, 1, 2})
    EXPECT_EQ(PermissionState::fromInt(n).value(), n);

  // The argument is the more specific level: it replaces the state unless it is Inherited, in
  // which case the state stands.
  EXPECT_EQ(PermissionState(G).overriddenBy(I), PermissionState(G));
  EXPECT_EQ(PermissionState(G).overriddenBy(D), PermissionState(D));
  EXPECT_EQ(PermissionState(D).overriddenBy(G), PermissionState(G));
  EXPECT_EQ(PermissionState(I).overriddenBy(I), PermissionState(I));
}

TEST(PermissionStateTest, UnknownNumbersAreLoggedAndDeferToTheLevelsAbove) {
  for (int n : {3, -1, 127, 1000}) {
    LogCapture log;
    // Falling back to Inherited means that an unreadable number neither grants nor refuses
    // anything by itself.
    EXPECT_EQ(PermissionState::fromInt(n), PermissionState(I)) << n;
    EXPECT_EQ(log.count(), 1) << n;
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Unexpected intValue: %1").arg(n))) << n;
  }
  LogCapture log;
  EXPECT_EQ(PermissionState(static_cast<PermissionState::Value>(7)).name(), "7");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 7"));
}

// Every rule of the resolution in one table: the levels as given to append (general first), the
// states append keeps, the effective state, what the last level inherits, and the states the last
// level may choose.
TEST(PermissionStateChainTest, ResolutionTable) {
  struct Case {
    const char* what;
    QList<Level> levels;
    // What append keeps, which can differ from the input: Denied followed by a deny-only Granted
    // is stored as D, I.
    QList<PermissionState::Value> stored;
    PermissionState::Value effective;
    PermissionState::Value inherited;  // asked only with more than one level
    // Listed in the order Denied, Granted, Inherited. A single level isn't offered Inherited, as
    // there is nothing above it, and a chain without levels offers nothing.
    QList<PermissionState::Value> valid;
  };
  const bool deny = true;  // deny-only level
  const bool full = false;
  // Below a deny-only level, what counts is the state that level inherits, not its own. In G, D, G
  // the refusal is the deny-only level's own, so the last level may grant again. In D, I, G the
  // refusal comes from above it, so the last Granted is stored as Inherited and the result stays
  // Denied.
  const QList<Case> cases = {
      {"no levels", {}, {}, I, I, {}},
      {"one Inherited level stays", {{I, full}}, {I}, I, I, {D, G}},
      {"one deny-only level cannot grant", {{I, deny}}, {I}, I, I, {D}},
      {"first level stored unchecked, even Granted and deny-only", {{G, deny}}, {G}, G, G, {D}},
      {"Granted over Denied", {{D, full}, {G, full}}, {D, G}, G, D, {D, G, I}},
      {"Inherited over Denied", {{D, full}, {I, full}}, {D, I}, D, D, {D, G, I}},
      {"Denied over Granted", {{G, full}, {D, full}}, {G, D}, D, G, {D, G, I}},
      {"deny-only level may not grant: corrected to Inherited", {{D, full}, {G, deny}}, {D, I}, D, D, {D, I}},
      {"deny-only level may refuse", {{G, full}, {D, deny}}, {G, D}, D, G, {D, I}},
      // Basic, room (deny-only), personal: the levels of a public room.
      {"G I I", {{G, full}, {I, deny}, {I, full}}, {G, I, I}, G, G, {D, G, I}},
      {"G D I", {{G, full}, {D, deny}, {I, full}}, {G, D, I}, D, D, {D, G, I}},
      {"refusal made by the deny-only level does not bind the level below",
       {{G, full}, {D, deny}, {G, full}}, {G, D, G}, G, D, {D, G, I}},
      {"G G D: room Granted corrected", {{G, full}, {G, deny}, {D, full}}, {G, I, D}, D, G, {D, G, I}},
      {"D G I: room Granted corrected", {{D, full}, {G, deny}, {I, full}}, {D, I, I}, D, D, {D, I}},
      {"refusal from above binds the level below the deny-only level",
       {{D, full}, {I, deny}, {G, full}}, {D, I, I}, D, D, {D, I}},
      {"D D G: personal Granted corrected", {{D, full}, {D, deny}, {G, full}}, {D, D, I}, D, D, {D, I}},
      {"D D D", {{D, full}, {D, deny}, {D, full}}, {D, D, D}, D, D, {D, I}},
      {"I I G: nothing refused above", {{I, full}, {I, deny}, {G, full}}, {I, I, G}, G, I, {D, G, I}},
      // Four levels: the deny-only level inherits the first level overridden by the second.
      {"refusal of the second level reaches the deny-only third",
       {{G, full}, {D, full}, {I, deny}, {G, full}}, {G, D, I, I}, D, D, {D, I}},
      {"grant of the second level lifts the first's refusal",
       {{D, full}, {G, full}, {I, deny}, {G, full}}, {D, G, I, G}, G, G, {D, G, I}},
      {"last level deny-only below a deny-only level",
       {{D, full}, {I, deny}, {G, deny}}, {D, I, I}, D, D, {D, I}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const PermissionStateChain chain = chainOf(c.levels);
    EXPECT_EQ(storedStates(c.levels), states(c.stored));
    EXPECT_EQ(chain.derivativeState(), PermissionState(c.effective));
    // Without levels the chain reports Inherited instead of failing.
    EXPECT_EQ(chain.selectedState(), c.stored.isEmpty() ? PermissionState(I) : PermissionState(c.stored.last()));
    EXPECT_EQ(chain.hasInheritedState(), c.levels.size() > 1);
    // A level inherits something only if another stands above it, so inheritedState is asked for
    // chains of two or more levels.
    if (chain.hasInheritedState()) {
      EXPECT_EQ(chain.inheritedState(), PermissionState(c.inherited));
    }
    EXPECT_EQ(chain.validSelectedStates(), states(c.valid));
  }
}

// Every chain of up to four levels: a level keeps its state when the chain lists it among the
// states the level may take, and takes Inherited (else Denied) when it does not, exactly.
TEST(PermissionStateChainTest, EveryLevelKeepsAStateItMayTakeAndOnlySuchAState) {
  const QList<PermissionState::Value> values{D, G, I};
  int chains = 0;
  // The lambda calls itself through the captured variable, which needs the named std::function
  // type because auto can't be used before it is deduced. The chain is passed by value, so
  // branches don't disturb each other.
  std::function<void(PermissionStateChain, int)> extend = [&](PermissionStateChain chain, int depth) {
    if (depth == 4)
      return;
    for (PermissionState::Value value : values) {
      for (bool isDenyOnly : {false, true}) {
        PermissionStateChain longer = chain;
        longer.append(value, isDenyOnly);
        // Read before the state is overwritten below, as this is the result of append under test.
        const PermissionState stored = longer.selectedState();
        // The valid states follow from the flags and the levels above alone.
        longer.setSelectedState(value);
        const QList<PermissionState> valid = longer.validSelectedStates();
        const PermissionState expected = depth == 0 || valid.contains(PermissionState(value)) ? PermissionState(value)
                                         : valid.contains(PermissionState(I))               ? PermissionState(I)
                                                                                            : PermissionState(D);
        EXPECT_EQ(stored, expected) << "depth " << depth << " value " << int(value) << " deny-only " << isDenyOnly;
        // Puts the corrected state back before going deeper. Otherwise the next levels would be
        // judged against a state that append had rejected.
        longer.setSelectedState(stored);
        ++chains;
        extend(longer, depth + 1);
      }
    }
  };
  extend(PermissionStateChain(), 0);
  // Three states times two flags give six ways to extend a chain, hence 6, 36, 216 and 1296 over
  // four depths, 1554 in total. The count proves that the walk reached them all.
  EXPECT_EQ(chains, 6 + 36 + 216 + 1296);
}

// Both chains contain a Granted that append turns into Inherited. That is a normal part of
// resolution, so it must not fill the log.
TEST(PermissionStateChainTest, CorrectionIsSilent) {
  LogCapture log;
  chainOf({{D, false}, {D, true}, {G, false}});
  chainOf({{D, false}, {G, true}});
  EXPECT_EQ(log.count(), 0);
}

TEST(PermissionStateChainTest, SelectedStateIsReplacedUnchecked) {
  PermissionStateChain chain = chainOf({{D, false}, {I, true}, {I, false}});
  chain.setSelectedState(G);  // not valid there; setSelectedState does not check
  EXPECT_EQ(chain.selectedState(), PermissionState(G));
  // The unchecked Granted takes effect and overrides the refusal of the first level, so a caller
  // who wants the rules kept has to consult validSelectedStates first.
  EXPECT_EQ(chain.derivativeState(), PermissionState(G));
  EXPECT_EQ(chain.validSelectedStates(), states({D, I}));  // the flags are unchanged

  PermissionStateChain empty;
  LogCapture log;
  // There is no level to change, so the chain stays empty and the call is logged once.
  empty.setSelectedState(G);
  EXPECT_EQ(empty, PermissionStateChain());
  EXPECT_EQ(log.count(), 1);
}

TEST(PermissionStateChainTest, EqualityIgnoresDenyOnlyFlagsAndCopiesAreIndependent) {
  // Denied is open to both kinds of level, so the stored states agree and just the flag differs.
  EXPECT_EQ(chainOf({{G, false}, {D, true}}), chainOf({{G, false}, {D, false}}));
  EXPECT_NE(chainOf({{G, false}, {D, false}}), chainOf({{G, false}, {I, false}}));
  // The extra Inherited level changes nothing in the resolved state, yet the chains differ because
  // their levels are compared.
  EXPECT_NE(chainOf({{G, false}}), chainOf({{G, false}, {I, false}}));

  const PermissionStateChain original = chainOf({{G, false}, {D, false}});
  PermissionStateChain copy = original;
  // Changing the copy must not reach the original, which the walk over the chains above also
  // relies on when it branches.
  copy.setSelectedState(I);
  EXPECT_EQ(original.selectedState(), PermissionState(D));
}

}  // namespace permission_state_test
