/*
 * Drives the idle detector through a virtual input source and checks the state, its reason and the
 * signals it sends. A test sets the source or an option, runs a check, then reads the result:
 * nothing is stored or announced before the check. The source and the observers are shared by the
 * whole process, so the fixture installs its source before each test and removes it afterwards.
 * The last test leaves the check to the detector's own timer.
 */
#include <gtest/gtest.h>

#include <QSignalSpy>

#include "core/misc/IdleDetector.h"
#include "core/misc/ScreenSaverObserver.h"
#include "core/misc/UserInputObserver.h"
#include "core/misc/UserSessionObserver.h"
#include "platform/idle/IdleSource.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"

namespace {

// The user's input and screen saver come from a virtual source; each check is run by hand, as the
// detector's one-second timer would run it.
class IdleDetectorTest : public ::testing::Test {
 protected:
  // Declared first, so it is destroyed last and outlives the detector. The spy needs the detector
  // to exist and therefore comes after it.
  VirtualIdleSource source;
  IdleDetector detector;
  QSignalSpy changes{&detector, &IdleDetector::idleStateChanged};

  void SetUp() override {
    PlatformIdle::setSource(&source);
    ScreenSaverObserver::instance()->checkScreenSaverRunning();  // forget earlier tests' screen saver
  }
  // Runs before the members are destroyed, so the platform layer does not keep a pointer to a dead
  // source.
  void TearDown() override { PlatformIdle::setSource(nullptr); }

  // Called by name at run time: renaming the method would still compile and then fail here.
  // Detector and test share a thread, so the check has finished when this returns.
  void check() { ASSERT_TRUE(QMetaObject::invokeMethod(&detector, "service")); }
  // Changing the source alone tells nobody; the observer has to look again before the detector can
  // see it.
  void setScreenSaver(bool on) {
    source.setScreenSaverActive(on);
    ScreenSaverObserver::instance()->checkScreenSaverRunning();
  }
  // Empties the spy, so each call returns just the signals since the previous one.
  QList<bool> emitted() {
    QList<bool> values;
    for (const QList<QVariant>& args : changes) values << args.at(0).toBool();
    changes.clear();
    return values;
  }
};

TEST_F(IdleDetectorTest, InactivityStartsJustAfterTheInterval) {
  EXPECT_EQ(detector.idleReasonAsString(), "NotIdle");
  // The default interval is 900 seconds. Exactly 900000 ms is not idle yet, one millisecond more
  // is.
  source.setMillisSinceLastInput(900000);
  check();
  EXPECT_FALSE(detector.isIdle());
  EXPECT_TRUE(emitted().isEmpty());

  LogCapture log;
  source.setMillisSinceLastInput(900001);
  check();
  EXPECT_TRUE(detector.isIdle());
  EXPECT_EQ(detector.idleReasonAsString(), "Inactivity");
  EXPECT_EQ(emitted(), QList<bool>{true});
  EXPECT_TRUE(log.contains(QtDebugMsg, "IdleDetector state changed to:  \"Inactivity\""));

  check();
  EXPECT_TRUE(emitted().isEmpty());  // no change, no signal
}

TEST_F(IdleDetectorTest, InputEndsIdlenessOnceAtTheNextCheck) {
  source.setMillisSinceLastInput(2'000'000);
  check();
  source.setMillisSinceLastInput(10);
  EXPECT_TRUE(detector.isIdle());  // not before the check
  check();
  check();
  EXPECT_FALSE(detector.isIdle());
  // Two checks ran after the input, but just the first changed the state, so there is one false.
  EXPECT_EQ(emitted(), (QList<bool>{true, false}));
}

TEST_F(IdleDetectorTest, InactivityWinsOverTheScreenSaverAndAChangeOfReasonIsAnnounced) {
  detector.setIdleWhenScreensaverIsActive(true);
  setScreenSaver(true);
  // Both reasons now hold, and inactivity takes precedence.
  source.setMillisSinceLastInput(2'000'000);
  check();
  EXPECT_EQ(detector.idleReasonAsString(), "Inactivity");
  source.setMillisSinceLastInput(0);
  check();
  EXPECT_EQ(detector.idleReasonAsString(), "ScreenSaver");
  setScreenSaver(false);
  check();
  EXPECT_EQ(detector.idleReasonAsString(), "NotIdle");
  // The second true is the change from inactivity to screen saver: the signal carries idle or not,
  // so a new reason repeats the value.
  EXPECT_EQ(emitted(), (QList<bool>{true, true, false}));
}

TEST_F(IdleDetectorTest, OptionsTakeEffectAtTheNextCheckOnly) {
  setScreenSaver(true);
  check();
  // An active screen saver does not count until its option is switched on.
  EXPECT_FALSE(detector.isIdle());
  detector.setIdleWhenScreensaverIsActive(true);
  EXPECT_TRUE(emitted().isEmpty());
  EXPECT_EQ(detector.idleReason(), IdleDetector::ScreenSaver);  // evaluated now ...
  EXPECT_FALSE(detector.isIdle());                                // ... but not stored
  check();
  EXPECT_TRUE(detector.isIdle());

  detector.setIdleWhenScreensaverIsActive(false);
  detector.setIdleWhenInactive(false);
  // 99000 seconds without input are far beyond the interval, but with both options off they give
  // no reason to be idle.
  source.setMillisSinceLastInput(99'000'000);
  check();
  EXPECT_FALSE(detector.isIdle());
}

TEST_F(IdleDetectorTest, ZeroIntervalCountsAnySilence) {
  detector.setInactiveIntervalSec(0);
  // The comparison is strict: with interval 0, a silence of 0 ms is not idle and 1 ms is.
  source.setMillisSinceLastInput(0);
  check();
  EXPECT_FALSE(detector.isIdle());
  source.setMillisSinceLastInput(1);
  check();
  EXPECT_TRUE(detector.isIdle());
}

// The test program's buses are a private one where nobody tells of a lock (UserSessionObserverTest
// has the locked sessions).
TEST_F(IdleDetectorTest, ASessionNobodyReportsLockedIsNotIdle) {
  detector.setIdleWhenSystemIsLocked(true);
  check();
  EXPECT_FALSE(detector.isIdle());
  EXPECT_FALSE(UserSessionObserver::instance()->isSessionLocked());
  EXPECT_NE(detector.idleReason(), IdleDetector::SystemLocked);
}

TEST_F(IdleDetectorTest, ReasonNames) {
  EXPECT_EQ(IdleDetector::idleReasonName(IdleDetector::SystemLocked), "SystemLocked");
  // A value outside the named reasons gives an empty text.
  EXPECT_EQ(IdleDetector::idleReasonName(static_cast<IdleDetector::IdleReason>(7)), "");
}

TEST_F(IdleDetectorTest, ScreenSaverObserverAnnouncesEachChangeOnce) {
  ScreenSaverObserver* observer = ScreenSaverObserver::instance();
  QSignalSpy started(observer, &ScreenSaverObserver::screenSaverStarted);
  QSignalSpy stopped(observer, &ScreenSaverObserver::screenSaverStopped);
  setScreenSaver(true);
  // A repeated look without a change must stay silent, which is why both counts end at 1.
  observer->checkScreenSaverRunning();
  EXPECT_TRUE(observer->isScreenSaverRunning());
  setScreenSaver(false);
  observer->checkScreenSaverRunning();
  EXPECT_EQ(started.count(), 1);
  EXPECT_EQ(stopped.count(), 1);
  EXPECT_FALSE(observer->isScreenSaverRunning());
}

TEST_F(IdleDetectorTest, InputObserverReadsThePlatformSource) {
  source.setMillisSinceLastInput(1234);
  EXPECT_EQ(UserInputObserver::instance()->millisSinceLastUserInputEvent(), 1234);
}

// The detector's own timer runs the check about a second after construction; this waits for the
// signal with a bound instead of driving the check.
TEST_F(IdleDetectorTest, ItsOwnTimerRunsTheCheck) {
  source.setMillisSinceLastInput(2'000'000);
  IdleDetector timed;
  QSignalSpy spy(&timed, &IdleDetector::idleStateChanged);
  // wait() runs the event loop, without which the timer could not fire. It returns at the first
  // signal, or false after five seconds.
  ASSERT_TRUE(spy.wait(5000));
  EXPECT_TRUE(timed.isIdle());
}

}  // namespace
