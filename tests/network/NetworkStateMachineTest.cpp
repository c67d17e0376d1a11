#include <gtest/gtest.h>

#include <QSignalSpy>

#include "ManualTime.h"
#include "core/internationalization/Tr.h"
#include "network/impl/NetworkStateMachine.h"
#include "network/impl/TemporaryFailureOfflineTimeouts.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

using network_impl::NetworkStateMachine;
using network_impl::TemporaryFailureOfflineTimeouts;

namespace {

// Runs the clock until the state changes (or the limit passes) and returns the time it took.
qint64 millisUntilChange(ManualTime* time, NetworkStateMachine* machine, qint64 limitMillis) {
  const NetworkState before = machine->state();
  const qint64 start = time->now();
  while (machine->state() == before && time->now() - start <= limitMillis) {
    time->advance(GreenTimerContext::kMasterIntervalMillis);
  }
  return time->now() - start;
}

// The time it takes in ServerUnreachable until the machine tries again.
qint64 failOnceAndMeasurePause(ManualTime* time, NetworkStateMachine* machine) {
  machine->setState(NetworkState::Connecting);
  millisUntilChange(time, machine, 16'000);
  EXPECT_EQ(machine->state(), NetworkState::ServerUnreachable);
  return millisUntilChange(time, machine, 11'000);
}

}  // namespace

TEST(NetworkStateTest, NamesDisplayNamesAndOfflineGroup) {
  const struct {
    NetworkState::Value value;
    const char* name;
    const char* englishDisplayName;
    bool offlineOrUnreachable;
  } cases[] = {
      {NetworkState::Offline, "Offline", "Offline", true},
      {NetworkState::ServerUnreachable, "ServerUnreachable", "Server Is Unreachable", true},
      {NetworkState::Connecting, "Connecting", "Connecting\u2026", false},
      {NetworkState::Authenticating, "Authenticating", "Authenticating\u2026", false},
      {NetworkState::LoggedIn, "LoggedIn", "Is Logged In", false},
      {NetworkState::LoggingOut, "LoggingOut", "Logging Out\u2026", false},
  };
  Tr::setDisplayLanguage(Tr::English);
  for (const auto& c : cases) {
    const NetworkState state(c.value);
    EXPECT_EQ(state.name(), c.name);
    EXPECT_EQ(state.displayName(), QString::fromUtf8(c.englishDisplayName));
    EXPECT_EQ(state.isOfflineOrServerUnreachable(), c.offlineOrUnreachable) << c.name;
  }
}

TEST(NetworkStateTest, TheEllipsisFollowsTheTranslationAndTheNameNeverChanges) {
  Tr::setDisplayLanguage(Tr::German);
  const NetworkState connecting(NetworkState::Connecting);
  EXPECT_EQ(connecting.displayName(), QString::fromUtf8("Verbindung wird hergestellt\u2026"));
  EXPECT_EQ(connecting.name(), "Connecting");
  EXPECT_EQ(NetworkState(NetworkState::LoggedIn).displayName(), "Angemeldet");
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    Tr::setDisplayLanguage(language);
    EXPECT_TRUE(connecting.displayName().endsWith(QChar(0x2026))) << language;
    EXPECT_EQ(connecting.displayName().count(QChar(0x2026)), 1) << language;
  }
  Tr::setDisplayLanguage(Tr::English);
}

TEST(NetworkStateTest, AValueOutsideTheTableIsLoggedAndNamedByItsNumber) {
  LogCapture log;
  const NetworkState odd(static_cast<NetworkState::Value>(9));
  EXPECT_EQ(odd.name(), "9");
  EXPECT_EQ(odd.displayName(), "9");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unhandled case: 9"));
  EXPECT_FALSE(odd.isOfflineOrServerUnreachable());
}

TEST(TemporaryFailureOfflineTimeoutsTest, GrowsToTenSecondsAndStartsAgainOnlyAfterLogin) {
  TemporaryFailureOfflineTimeouts timeouts;
  QList<int> pauses;
  for (int i = 0; i < 7; ++i) pauses.append(timeouts.nextTimeout());
  EXPECT_EQ(pauses, QList<int>({1, 2, 3, 5, 10, 10, 10}));
  timeouts.onLoggedIn();
  EXPECT_EQ(timeouts.nextTimeout(), 1);
  EXPECT_EQ(timeouts.nextTimeout(), 2);
}

class NetworkStateMachineTest : public ::testing::Test {
 protected:
  ManualTime time;
  NetworkStateMachine machine;
};

TEST_F(NetworkStateMachineTest, StartsOfflineWithoutTimeout) {
  EXPECT_EQ(machine.state(), NetworkState::Offline);
  EXPECT_EQ(machine.previousState(), NetworkState::Offline);
  EXPECT_EQ(machine.remainingTimeoutMillis(), -1);
  time.advance(60'000);
  EXPECT_EQ(machine.state(), NetworkState::Offline);
}

TEST_F(NetworkStateMachineTest, EachStateRunsItsOwnTimeoutAndMovesOnWhenItFires) {
  // The state to enter, its time-out (0: none) and the state the time-out leads to.
  const struct {
    NetworkState::Value entered;
    qint64 timeoutMillis;
    NetworkState::Value afterTimeout;
  } cases[] = {
      {NetworkState::Connecting, 15'000, NetworkState::ServerUnreachable},
      {NetworkState::Authenticating, 20'000, NetworkState::ServerUnreachable},
      {NetworkState::LoggingOut, 5'000, NetworkState::Offline},
      {NetworkState::ServerUnreachable, 1'000, NetworkState::Connecting},
      {NetworkState::LoggedIn, 0, NetworkState::LoggedIn},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(NetworkState(c.entered).name().toStdString());
    NetworkStateMachine fresh;  // a fresh back-off for every case
    QSignalSpy changed(&fresh, &NetworkStateMachine::changed);
    fresh.setState(c.entered);
    ASSERT_EQ(changed.count(), 1);
    if (c.timeoutMillis == 0) {
      EXPECT_EQ(fresh.remainingTimeoutMillis(), -1);
      time.advance(60'000);
      EXPECT_EQ(fresh.state(), c.entered);
      continue;
    }
    EXPECT_GT(fresh.remainingTimeoutMillis(), c.timeoutMillis - GreenTimerContext::kMasterIntervalMillis);
    EXPECT_LE(fresh.remainingTimeoutMillis(), c.timeoutMillis);
    time.advance(c.timeoutMillis - 100);
    EXPECT_EQ(fresh.state(), c.entered);
    time.advance(100);
    EXPECT_EQ(fresh.state(), c.afterTimeout);
    EXPECT_EQ(fresh.previousState(), c.entered);
    EXPECT_EQ(changed.count(), 2);
  }
}

TEST_F(NetworkStateMachineTest, SettingTheCurrentStateEmitsNothingAndKeepsTheTimeoutRunning) {
  machine.setState(NetworkState::Connecting);
  time.advance(10'000);
  QSignalSpy changed(&machine, &NetworkStateMachine::changed);
  LogCapture log;
  machine.setState(NetworkState::Connecting);
  EXPECT_EQ(changed.count(), 0);
  EXPECT_EQ(log.count(), 0);
  time.advance(5'000);  // 15 s after the first entry, not after the repeated request
  EXPECT_EQ(machine.state(), NetworkState::ServerUnreachable);
}

TEST_F(NetworkStateMachineTest, BackOffPausesGrowAfterEachFailureAndRestartAfterLogin) {
  QList<qint64> pausesInSeconds;
  for (int i = 0; i < 7; ++i) {
    const qint64 pause = failOnceAndMeasurePause(&time, &machine);
    EXPECT_EQ(machine.state(), NetworkState::Connecting);
    pausesInSeconds.append((pause + 500) / 1000);
  }
  EXPECT_EQ(pausesInSeconds, QList<qint64>({1, 2, 3, 5, 10, 10, 10}));

  machine.setState(NetworkState::Authenticating);
  machine.setState(NetworkState::LoggedIn);
  EXPECT_EQ((failOnceAndMeasurePause(&time, &machine) + 500) / 1000, 1);
  // Going offline in between does not restart the row; only a login does.
  machine.setState(NetworkState::Offline);
  EXPECT_EQ((failOnceAndMeasurePause(&time, &machine) + 500) / 1000, 2);
}

TEST_F(NetworkStateMachineTest, ConnectingWithoutAnswerBecomesUnreachableAfter15sAndRetriesASecondLater) {
  QList<NetworkState::Value> seen;
  QObject::connect(&machine, &NetworkStateMachine::changed, [&] { seen.append(machine.state().value()); });
  machine.setState(NetworkState::Connecting);
  EXPECT_EQ(millisUntilChange(&time, &machine, 16'000), 15'000);
  EXPECT_EQ(millisUntilChange(&time, &machine, 2'000), 1'000);
  EXPECT_EQ(seen, QList<NetworkState::Value>({NetworkState::Connecting, NetworkState::ServerUnreachable,
                                               NetworkState::Connecting}));
}

TEST_F(NetworkStateMachineTest, ALoginFromOfflineIsOneChangeAndFromLoggedInTwo) {
  QSignalSpy changed(&machine, &NetworkStateMachine::changed);
  auto login = [&] {
    machine.setState(NetworkState::Offline);
    machine.setState(NetworkState::Connecting);
  };
  login();
  EXPECT_EQ(changed.count(), 1);
  machine.setState(NetworkState::Authenticating);
  machine.setState(NetworkState::LoggedIn);
  changed.clear();
  login();
  EXPECT_EQ(changed.count(), 2);
  EXPECT_EQ(machine.state(), NetworkState::Connecting);
  EXPECT_EQ(machine.previousState(), NetworkState::Offline);
}

TEST_F(NetworkStateMachineTest, AReceiverMaySetTheStateAgainFromInsideTheSignal) {
  QList<QPair<NetworkState::Value, NetworkState::Value>> seen;  // (state, previous) at each emission
  QObject::connect(&machine, &NetworkStateMachine::changed, [&] {
    seen.append({machine.state().value(), machine.previousState().value()});
    // The network ends a log-out at once when it was not logged in.
    if (machine.state() == NetworkState::LoggingOut && machine.previousState() != NetworkState::LoggedIn) {
      machine.setState(NetworkState::Offline);
    }
  });
  machine.setState(NetworkState::Connecting);
  machine.setState(NetworkState::LoggingOut);
  EXPECT_EQ(machine.state(), NetworkState::Offline);
  EXPECT_EQ(machine.remainingTimeoutMillis(), -1);
  const QList<QPair<NetworkState::Value, NetworkState::Value>> expected = {
      {NetworkState::Connecting, NetworkState::Offline},
      {NetworkState::LoggingOut, NetworkState::Connecting},
      {NetworkState::Offline, NetworkState::LoggingOut}};
  EXPECT_EQ(seen, expected);
  time.advance(30'000);  // no time-out of the states passed through is left behind
  EXPECT_EQ(machine.state(), NetworkState::Offline);
}

TEST_F(NetworkStateMachineTest, EachChangeIsLoggedWithBothNames) {
  LogCapture log;
  machine.setState(NetworkState::Connecting);
  EXPECT_TRUE(log.contains(QtDebugMsg, "NetworkState changed from \"Offline\" to \"Connecting\""))
      << log.messages().join('\n').toStdString();
}

TEST_F(NetworkStateMachineTest, ATimeoutFiringInAStateWithoutTimeoutIsLoggedAndChangesNothing) {
  for (const NetworkState::Value value : {NetworkState::Offline, NetworkState::LoggedIn}) {
    machine.setState(value);
    LogCapture log;
    QSignalSpy changed(&machine, &NetworkStateMachine::changed);
    QMetaObject::invokeMethod(&machine, "onStateTimeout");
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Must never enter here"));
    EXPECT_EQ(machine.state(), value);
    EXPECT_EQ(changed.count(), 0);
  }
}

TEST_F(NetworkStateMachineTest, AStateOutsideTheTableHasNoTimeout) {
  LogCapture log;
  machine.setState(static_cast<NetworkState::Value>(42));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected state: 42"));
  EXPECT_EQ(machine.remainingTimeoutMillis(), -1);
}
