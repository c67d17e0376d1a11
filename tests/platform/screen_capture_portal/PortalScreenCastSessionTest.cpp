// The portal's screen cast flow against a private message bus with a fake portal on it: the
// steps and options the client sends, what it takes from the answers, and how cancelling, errors
// and a missing portal end the session.
#include <gtest/gtest.h>

#include <QDBusConnection>
#include <QDBusMessage>
#include <QSignalSpy>
#include <QTest>

#include <optional>
#include <unistd.h>

#include "FakeScreenCastPortal.h"
#include "platform/screen_capture/impl/portal/PortalScreenCastBackend.h"
#include "platform/screen_capture/impl/portal/PortalScreenCastSession.h"
#include "support/LogCapture.h"
#include "support/PrivateDBus.h"

namespace {

using platform_screen_capture_impl::PortalScreenCastSession;
using screen_capture_portal_test::FakeScreenCastPortal;
using screen_capture_portal_test::PortalStep;
using State = PortalScreenCastSession::State;

// Runs PortalScreenCastSession through its states against a FakeScreenCastPortal and compares the
// state sequence, the recorded portal calls and the log with what is expected. A test first sets
// the fake's fields and steps, then publishes it, and only then starts a session, so that the
// client meets the portal fully configured. Signals and replies cross a real bus, so results are
// awaited with spies or polling. The bus environment is registered here during static
// initialisation, which puts its setup ahead of the first test; GoogleTest owns and deletes the
// object.
const auto* const kPrivateBus = ::testing::AddGlobalTestEnvironment(new PrivateDBus);

constexpr int kWaitMs = 5000;

// Gives the fake portal an open descriptor to hand out. The read end of a pipe is enough, because
// these tests check only that the session's remote is valid and never talk PipeWire over it. If
// the pipe cannot be made, the result is an invalid descriptor.
QDBusUnixFileDescriptor makeRemote() {
  int fds[2];
  if (::pipe(fds) != 0) {
    return {};
  }
  QDBusUnixFileDescriptor remote(fds[0]);  // keeps its own copy
  ::close(fds[0]);
  ::close(fds[1]);
  return remote;
}

// Sets up one fake desktop per test, or one per table row through freshPortal(). The portal stays
// unpublished until publish(), which leaves room to change its behaviour first.
class PortalScreenCastSessionTest : public ::testing::Test {
 protected:
  // Optional so that the host is built only once the private bus is known to run, and is taken
  // down in TearDown.
  std::optional<screen_capture_portal_test::FakePortalHost> host;
  // Points at the host's current portal. Each freshPortal() replaces it, so settings made on the
  // earlier one do not carry over to the next case.
  FakeScreenCastPortal* portal = nullptr;

  void SetUp() override {
    if (!PrivateDBus::isRunning()) {
      if (PrivateDBus::isRequired()) FAIL() << PrivateDBus::missingReason.toStdString();
      GTEST_SKIP() << PrivateDBus::missingReason.toStdString();
    }
    host.emplace();
    freshPortal();
  }
  void TearDown() override { host.reset(); }
  // A new desktop for the next case of a table.
  void freshPortal() {
    portal = host->fresh();
    // The default offer is one monitor stream, node 42 at (10, 20) with size 1280 x 720; the flow
    // test expects these numbers back from the session.
    portal->streams = {{42,
                        {{QStringLiteral("source_type"), 1u},
                         {QStringLiteral("position"), FakeScreenCastPortal::pairValue(10, 20)},
                         {QStringLiteral("size"), FakeScreenCastPortal::pairValue(1280, 720)}}}};
    portal->pipeWireRemote = makeRemote();
  }
  // The assertion returns from this helper only, so a calling test goes on after a failure here.
  void publish() { ASSERT_TRUE(host->publish(PrivateDBus::address)); }

  static QDBusConnection clientBus() { return QDBusConnection::sessionBus(); }

  // Whatever the portal sent before answering this call has reached the client's slots afterwards.
  static void syncWithPortal() {
    // The bus keeps the order of messages from one sender, so when this call's reply is in,
    // earlier signals from the portal are in too; processEvents() then runs the slots still queued
    // for them.
    PortalScreenCastSession::availableSourceTypes(clientBus(), kWaitMs);
    QCoreApplication::processEvents();
  }

  // Runs the flow until it streams or ends, and gives every state it went through.
  static QList<State> runToRest(PortalScreenCastSession& session) {
    QList<State> states;
    QObject recording;  // the recording ends with this function
    // Using the local object as context cuts the connection on return. Without it, a later close()
    // would append to a list that no longer exists.
    QObject::connect(&session, &PortalScreenCastSession::stateChanged, &recording, [&states](State state) { states.append(state); });
    QSignalSpy changes(&session, &PortalScreenCastSession::stateChanged);
    session.start();
    // The state is looked at before each wait, so a session that already ended inside start() does
    // not wait at all. After a timeout the loop gives up and the caller's expectations see the
    // unfinished state.
    while (session.state() != State::Streaming && !session.isEnded()) {
      if (!changes.wait(kWaitMs)) {
        break;
      }
    }
    return states;
  }
};

TEST_F(PortalScreenCastSessionTest, TheFlowHandsOverTheChosenStreamAndThePipeWireRemote) {
  publish();
  PortalScreenCastSession session(clientBus());
  const QList<State> states = runToRest(session);

  EXPECT_EQ(states, (QList<State>{State::CreatingSession, State::SelectingSources, State::Starting, State::OpeningRemote,
                                  State::Streaming}));
  EXPECT_EQ(portal->calls(), (QStringList{"CreateSession", "SelectSources", "Start", "OpenPipeWireRemote"}));
  ASSERT_EQ(session.streams().size(), 1);
  const PortalScreenCastSession::Stream stream = session.streams().constFirst();
  EXPECT_EQ(stream.nodeId, 42u);
  EXPECT_EQ(stream.sourceType, PortalScreenCastSession::MonitorSource);
  EXPECT_EQ(stream.position, QPoint(10, 20));
  EXPECT_EQ(stream.size, QSize(1280, 720));
  EXPECT_TRUE(session.pipeWireRemote().isValid());

  const QVariantMap create = portal->optionsOf("CreateSession");
  EXPECT_FALSE(create.value("handle_token").toString().isEmpty());
  EXPECT_FALSE(create.value("session_handle_token").toString().isEmpty());
  const QVariantMap select = portal->optionsOf("SelectSources");
  EXPECT_EQ(select.value("types").toUInt(), 3u);  // monitors and windows
  EXPECT_EQ(select.value("cursor_mode").toUInt(), 2u);  // drawn into the pictures
  EXPECT_EQ(select.value("persist_mode").toUInt(), 0u);  // asked again every time
  EXPECT_EQ(select.value("multiple"), QVariant(false));
  // A portal builds the request's object path from this token, so each request needs its own to
  // keep the answers apart.
  EXPECT_NE(select.value("handle_token"), create.value("handle_token"));
  EXPECT_TRUE(portal->startParentWindow().isEmpty());

  session.close();
  EXPECT_EQ(session.state(), State::Closed);
  // The state changes within close(), but the portal hears of it over the bus, hence the polling.
  QTRY_COMPARE_WITH_TIMEOUT(portal->sessionCloseCalls(), 1, kWaitMs);
  EXPECT_FALSE(session.pipeWireRemote().isValid());
}

TEST_F(PortalScreenCastSessionTest, WhatThePortalOffersShapesTheRequest) {
  struct Case {
    const char* name;
    uint sourceTypes;
    uint cursorModes;
    bool ignoreHandleToken;
    bool answerBeforeReply;
    uint expectedTypes;
    bool expectCursorMode;
  };
  // The request holds only those of the types 1 and 2 that are offered: an offer of 7 gives 7 & 3
  // = 3, an offer of 2 gives 2. Cursor mode 2 is asked for only when offered; with an offer of 1
  // the option is left out altogether.
  const Case cases[] = {
      {"monitors only, hidden cursor only", 1, 1, false, false, 1, false},
      {"windows only, embedded cursor", 2, 2, false, false, 2, true},
      {"an old portal choosing its own request paths", 7, 7, true, false, 3, true},
      // Its answers come before the replies that name their paths.
      {"an old portal answering at once", 7, 7, true, true, 3, true},
      {"a portal answering at once", 3, 7, false, true, 3, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshPortal();
    portal->sourceTypes = c.sourceTypes;
    portal->cursorModes = c.cursorModes;
    // With this set, the request path cannot be foreseen from the token, and the client has to
    // take it from the reply.
    portal->ignoreHandleToken = c.ignoreHandleToken;
    portal->answerBeforeReply = c.answerBeforeReply;
    publish();
    PortalScreenCastSession session(clientBus());
    runToRest(session);
    EXPECT_EQ(session.state(), State::Streaming);
    const QVariantMap select = portal->optionsOf("SelectSources");
    EXPECT_EQ(select.value("types").toUInt(), c.expectedTypes);
    EXPECT_EQ(select.contains("cursor_mode"), c.expectCursorMode);
  }
}

TEST_F(PortalScreenCastSessionTest, CancellingAndFailuresEndTheSessionWithALogLine) {
  struct Case {
    const char* name;
    QString method;
    PortalStep step;
    State expected;
    // Nothing is to be closed when CreateSession itself fails, so 0; from SelectSources on the
    // portal holds a session, and the client must close it exactly once.
    int expectedSessionCloses;
    QString logText;
  };
  // Answer 1 is the user's cancel and ends in Cancelled. Other nonzero codes, here 2 and the
  // unknown 7, and error replies end in Failed.
  const Case cases[] = {
      {"user cancels at once", "CreateSession", {PortalStep::Answer, 1}, State::Cancelled, 0, "cancelled"},
      {"session refused", "CreateSession", {PortalStep::ErrorReply, 0}, State::Failed, 0, "CreateSession"},
      {"sources refused", "SelectSources", {PortalStep::Answer, 2}, State::Failed, 1, "SelectSources answered 2"},
      {"user cancels the dialog", "Start", {PortalStep::Answer, 1}, State::Cancelled, 1, "cancelled"},
      {"dialog fails", "Start", {PortalStep::Answer, 2}, State::Failed, 1, "Start answered 2"},
      {"an unknown answer code", "Start", {PortalStep::Answer, 7}, State::Failed, 1, "Start answered 7"},
      {"no PipeWire remote", "OpenPipeWireRemote", {PortalStep::ErrorReply, 0}, State::Failed, 1, "OpenPipeWireRemote"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshPortal();
    portal->steps.insert(c.method, c.step);
    publish();
    // Created before the session so that it catches messages from the whole flow.
    LogCapture log;
    PortalScreenCastSession session(clientBus());
    runToRest(session);
    EXPECT_EQ(session.state(), c.expected);
    EXPECT_TRUE(log.contains(c.logText)) << log.messages().join('\n').toStdString();
    EXPECT_FALSE(session.pipeWireRemote().isValid());
    EXPECT_TRUE(session.sessionHandle().isEmpty());
    QTRY_COMPARE_WITH_TIMEOUT(portal->sessionCloseCalls(), c.expectedSessionCloses, kWaitMs);
    // Calling start() again must not reopen the dialog for a session that was refused.
    session.start();  // an ended session stays ended
    EXPECT_EQ(session.state(), c.expected);
  }
}

TEST_F(PortalScreenCastSessionTest, AnswersWithoutASessionOrAStreamFail) {
  struct Case {
    const char* name;
    bool giveSessionHandle;
    QList<screen_capture_portal_test::PortalStreamEntry> streams;
    QString logText;
  };
  // The first row fails at the answer to CreateSession, although a usable stream is on offer. The
  // other two fail at the answer to Start: a node id of 0 counts as no stream, so the third row
  // ends like the empty list.
  const Case cases[] = {
      {"no session handle", false, {{42, {}}}, "no session"},
      {"no stream chosen", true, {}, "no stream"},
      {"only a stream without a node", true, {{0, {}}}, "no stream"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    freshPortal();
    portal->giveSessionHandle = c.giveSessionHandle;
    portal->streams = c.streams;
    publish();
    LogCapture log;
    PortalScreenCastSession session(clientBus());
    runToRest(session);
    EXPECT_EQ(session.state(), State::Failed);
    EXPECT_TRUE(log.contains(c.logText)) << log.messages().join('\n').toStdString();
    // The session must give up before it asks for a remote that it has no stream for.
    EXPECT_FALSE(portal->calls().contains("OpenPipeWireRemote"));
  }
}

TEST_F(PortalScreenCastSessionTest, WithoutAPortalNothingStartsAndTheDefaultStaysQtGrabbing) {
  LogCapture log;
  EXPECT_EQ(PortalScreenCastSession::availableSourceTypes(clientBus(), kWaitMs), 0u);
  PortalScreenCastSession session(clientBus());
  session.start();
  // Checked without waiting: with no portal on the bus, start() has to fail before it returns.
  EXPECT_EQ(session.state(), State::Failed);
  EXPECT_TRUE(log.contains("offers no screen cast"));
  EXPECT_EQ(platform_screen_capture_impl::makePortalBackend("wayland", clientBus()), nullptr);

  publish();
  EXPECT_EQ(PortalScreenCastSession::availableSourceTypes(clientBus(), kWaitMs), 3u);
  // The back end needs both the wayland platform and a portal that offers sources. Before
  // publish() the second was lacking; for xcb and offscreen below the first is.
  EXPECT_NE(platform_screen_capture_impl::makePortalBackend("wayland", clientBus()), nullptr);
  EXPECT_EQ(platform_screen_capture_impl::makePortalBackend("xcb", clientBus()), nullptr);
  EXPECT_EQ(platform_screen_capture_impl::makePortalBackend("offscreen", clientBus()), nullptr);
}

TEST_F(PortalScreenCastSessionTest, TheDesktopEndingTheCastClosesTheSession) {
  publish();
  PortalScreenCastSession session(clientBus());
  runToRest(session);
  ASSERT_EQ(session.state(), State::Streaming);
  // Created only after streaming began, so the wait below can be ended only by the change that the
  // desktop causes.
  QSignalSpy changes(&session, &PortalScreenCastSession::stateChanged);
  portal->closeSessionFromDesktop();
  ASSERT_TRUE(changes.wait(kWaitMs));
  EXPECT_EQ(session.state(), State::Closed);
  EXPECT_FALSE(session.pipeWireRemote().isValid());
}

TEST_F(PortalScreenCastSessionTest, ClosingWhileTheDialogIsOpenEndsTheSession) {
  // Silent records the call but sends no answer, which is how an open dialog looks to the client.
  portal->steps.insert("Start", {PortalStep::Silent, 0});
  publish();
  PortalScreenCastSession session(clientBus());
  session.start();
  // Closing earlier would end the session in a step before the dialog and test something else.
  QTRY_VERIFY_WITH_TIMEOUT(portal->calls().contains("Start"), kWaitMs);
  session.close();
  EXPECT_EQ(session.state(), State::Closed);
  QTRY_COMPARE_WITH_TIMEOUT(portal->sessionCloseCalls(), 1, kWaitMs);
  // A late answer of the desktop changes nothing.
  QSignalSpy changes(&session, &PortalScreenCastSession::stateChanged);
  // Code 0 with a stream is a full success, which would lead on to opening the remote if the
  // closed session still listened.
  portal->answerLastRequest(0, {{"streams", FakeScreenCastPortal::streamsValue(portal->streams)}});
  // Without this round trip the count of 0 could merely mean that the answer had not arrived yet.
  syncWithPortal();
  EXPECT_EQ(changes.count(), 0);
  EXPECT_EQ(session.state(), State::Closed);
}

TEST_F(PortalScreenCastSessionTest, AResponseFromAnotherSenderThanThePortalIsIgnored) {
  // Keeps the first request unanswered, so the session is still waiting for a response when the
  // forged one arrives.
  portal->steps.insert("CreateSession", {PortalStep::Silent, 0});
  publish();
  PortalScreenCastSession session(clientBus());
  QList<State> states;
  QObject::connect(&session, &PortalScreenCastSession::stateChanged, [&states](State state) { states.append(state); });
  session.start();
  QTRY_VERIFY_WITH_TIMEOUT(portal->calls().contains("CreateSession"), kWaitMs);

  // A second connection gets its own unique name on the bus, so the signal's sender differs from
  // the portal although path, interface and member match.
  QDBusConnection impostor = QDBusConnection::connectToBus(PrivateDBus::address, "quelda-portal-impostor");
  QDBusMessage forged = QDBusMessage::createSignal(portal->lastRequestPath(), "org.freedesktop.portal.Request", "Response");
  // A success code with a session handle: if the client accepted it, the session would go on to
  // SelectingSources.
  forged << 0u << QVariantMap{{"session_handle", "/org/freedesktop/portal/desktop/session/forged"}};
  ASSERT_TRUE(impostor.send(forged));
  // A round trip through the bus puts the forged signal ahead of the portal's real answer.
  impostor.call(QDBusMessage::createMethodCall("org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "GetId"));
  QDBusConnection::disconnectFromBus("quelda-portal-impostor");

  QSignalSpy changes(&session, &PortalScreenCastSession::stateChanged);
  // The real answer is a cancel, so the two outcomes cannot be confused: the list ends in
  // Cancelled right after CreatingSession only if the forged success was passed over.
  portal->answerLastRequest(1, {});
  ASSERT_TRUE(changes.wait(kWaitMs));
  EXPECT_EQ(states, (QList<State>{State::CreatingSession, State::Cancelled}));
}

}  // namespace
