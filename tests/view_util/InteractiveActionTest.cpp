// User actions over a whole profile stack against the protocol peer: their permission gates them
// (disabled, and hidden unless told otherwise), only the first watcher counts, they look again
// when the login status or my user id changes, and a stored request goes to the server as the
// user's each time they are triggered, the network's duplicate check deciding about repeats.
#include <gtest/gtest.h>

#include <QPointer>
#include <QSignalSpy>

#include "ViewContextFixture.h"
#include "engine/UserEngine.h"
#include "model/ModelEvent.h"
#include "model/UserPool.h"
#include "model_types/User.h"
#include "network/RequestWatcher.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/NetworkMessageType.h"
#include "view_util/InteractiveAction.h"

namespace interactive_action_test {

using view_util_test::nextTurns;
using view_util_test::SwitchPermissionWatcher;
using view_util_test::ViewContextStack;

// Actions are built on a client stack that talks to a ProtocolPeer, with permission watchers whose
// answer the test sets through a shared bool. A refresh brings an action's enabled and visible
// state in line with its permission; it comes from the event loop after construction, from a
// watcher, from a setter or from the login status. The refresh counter tells which of these calls
// really caused one. Tests that need the server log in first and wait for its effects, since they
// arrive through the event loop.
class CountingAction : public InteractiveAction {
 public:
  using InteractiveAction::InteractiveAction;
  void refresh() override {
    ++refreshes;
    InteractiveAction::refresh();
  }
  int refreshes = 0;
};

// Allowed only while logged in: a condition of its own beside the permission.
class OnlineAction : public InteractiveAction {
 public:
  using InteractiveAction::InteractiveAction;
  // Both conditions must hold. Without a watcher the base class grants the permission, so the
  // login status alone decides in the test below.
  bool isPermissionGranted() const override {
    return viewContext()->network()->isLoggedIn() && InteractiveAction::isPermissionGranted();
  }
};

class InteractiveActionTest : public ::testing::Test {
 protected:
  // The accounts and the room are set up before the peer starts, so they are there for the first
  // client that connects.
  void SetUp() override {
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    answerPingTimesRequests(*peer);
    peer->store().addRoom(kTeamRoom, QStringLiteral("Team"), true, {kAlice, kBob});
    ASSERT_TRUE(peer->start());
  }

  // Not part of SetUp(), so that a test can hand in its own seeding of the engine. It must run
  // before makeWatcher(), which uses the stack.
  void makeStack(const std::function<void(Engine*)>& seedEngine = nullptr) {
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"), seedEngine);
  }

  // The client side goes first, while the peer it talks to still exists.
  void TearDown() override {
    stack.reset();
    peer.reset();
  }

  // The fixture keeps a share of each bool, so switches.back() is the switch of the watcher made
  // last. The watcher itself belongs to the parent given.
  SwitchPermissionWatcher* makeWatcher(bool isOn, QObject* parent) {
    switches.push_back(std::make_shared<bool>(isOn));
    return new SwitchPermissionWatcher(switches.back(), stack->model()->myUserId(), stack->engine(), parent);
  }
  // The watcher doesn't notice a change of the bool by itself: the value is written first, then
  // refresh() makes it look.
  static void flip(SwitchPermissionWatcher* watcher, bool* isOn, bool value) {
    *isOn = value;
    watcher->refresh();
  }

  // Declared before the peer and the stack, so it is in place before either is made and goes after
  // both.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  std::unique_ptr<ViewContextStack> stack;
  std::vector<std::shared_ptr<bool>> switches;
};

TEST_F(InteractiveActionTest, WithoutAWatcherTheActionIsEnabledAndShownOnceTheLoopHasTurned) {
  makeStack();
  CountingAction action(QStringLiteral("Open"), stack->viewContext, nullptr);
  // Both states are set against what is expected, so only a refresh can turn them round.
  action.setEnabled(false);
  action.setVisible(false);
  // The constructor leaves the first refresh to the event loop, so setters called right after
  // construction come before it.
  EXPECT_EQ(action.refreshes, 0);
  nextTurns();
  EXPECT_EQ(action.refreshes, 1);
  EXPECT_TRUE(action.isEnabled());
  EXPECT_TRUE(action.isVisible());
  EXPECT_EQ(action.text(), QStringLiteral("Open"));
  EXPECT_EQ(action.permissionWatcher(), nullptr);
}

TEST_F(InteractiveActionTest, ADeniedPermissionDisablesTheActionAndHidesItUnlessToldOtherwise) {
  makeStack();
  CountingAction action(stack->viewContext, nullptr);
  SwitchPermissionWatcher* watcher = makeWatcher(false, &action);
  action.setPermissionWatcher(watcher);
  // Setting the watcher refreshes at once; the event loop hasn't turned here.
  EXPECT_FALSE(action.isEnabled());
  EXPECT_FALSE(action.isVisible());

  const int before = action.refreshes;
  action.setHideWhenDenied(true);  // unchanged: no refresh
  EXPECT_EQ(action.refreshes, before);
  // The permission is still denied, so only the visibility changes: the action is shown but can't
  // be used.
  action.setHideWhenDenied(false);
  EXPECT_EQ(action.refreshes, before + 1);
  EXPECT_FALSE(action.isEnabled());
  EXPECT_TRUE(action.isVisible());

  flip(watcher, switches.back().get(), true);
  EXPECT_TRUE(action.isEnabled());
  EXPECT_TRUE(action.isVisible());
  // Set back while the permission is granted, so the next denial hides the action again.
  action.setHideWhenDenied(true);
  flip(watcher, switches.back().get(), false);
  EXPECT_FALSE(action.isEnabled());
  EXPECT_FALSE(action.isVisible());
}

TEST_F(InteractiveActionTest, OnlyTheFirstWatcherCountsAndANullOneLeavesRoomForIt) {
  makeStack();
  CountingAction action(stack->viewContext, nullptr);
  action.setPermissionWatcher(nullptr);
  // The event loop hasn't turned since the construction, so this one refresh comes from the call
  // with null and not from the constructor.
  EXPECT_EQ(action.refreshes, 1);
  EXPECT_EQ(action.permissionWatcher(), nullptr);
  EXPECT_TRUE(action.isEnabled());

  SwitchPermissionWatcher* denying = makeWatcher(false, &action);
  action.setPermissionWatcher(denying);
  EXPECT_EQ(action.refreshes, 2);
  EXPECT_FALSE(action.isEnabled());

  // Later ones, null included, change nothing and are not followed.
  SwitchPermissionWatcher* ignored = makeWatcher(true, &action);
  action.setPermissionWatcher(ignored);
  action.setPermissionWatcher(nullptr);
  EXPECT_EQ(action.permissionWatcher(), denying);
  EXPECT_EQ(action.refreshes, 2);
  EXPECT_FALSE(action.isEnabled());
  // back() is the switch of the ignored watcher, the last one made. Its change must not reach the
  // action, whose count stays at 2.
  flip(ignored, switches.back().get(), false);
  EXPECT_EQ(action.refreshes, 2);
}

TEST_F(InteractiveActionTest, TriggeringSendsTheStoredRequestAsTheUsersEveryTime) {
  makeStack();
  ASSERT_TRUE(stack->loginAndSync());
  // Watchers disappear once their request is answered; the QPointers turn null then, which the
  // test waits for further down.
  QList<QPointer<RequestWatcher>> watchers;
  QObject::connect(stack->network(), &Network::requestWatcherCreated, stack->network(),
                   [&](RequestWatcher* watcher) { watchers.append(watcher); });

  InteractiveAction action(QStringLiteral("Delete"), stack->viewContext, nullptr);
  nextTurns();
  // No request is stored yet, so triggering sends nothing.
  action.trigger();
  nextTurns();
  EXPECT_TRUE(watchers.isEmpty());

  const DeleteTextMessageRequest request(Request::nextRequestId(), 424242);
  action.setRequest(request);
  ASSERT_NE(action.request(), nullptr);
  // The action holds a copy of its own, so the caller's request may go; the copy keeps the request
  // id, as checked below.
  EXPECT_NE(action.request(), &request);
  // Two triggers straight after each other use the same stored request, which makes the second a
  // duplicate for the network.
  action.trigger();
  action.trigger();
  // The request that is held back gets a watcher too, so two are expected although one message
  // goes out.
  ASSERT_TRUE(waitUntil([&] { return watchers.size() == 2; }));
  for (const QPointer<RequestWatcher>& watcher : watchers) {
    ASSERT_TRUE(watcher);
    EXPECT_EQ(watcher->source(), &action);
    EXPECT_EQ(watcher->request().requestId(), request.requestId());
  }
  // The second is a repeat within five seconds: the network keeps it back.
  EXPECT_FALSE(watchers[0]->isRequestCanceledDueToDuplication());
  EXPECT_TRUE(watchers[1]->isRequestCanceledDueToDuplication());
  ASSERT_TRUE(waitUntil([&] { return watchers[0].isNull(); }));  // answered
  // Counted at the peer: the repeat was really not sent, not just marked as cancelled.
  EXPECT_EQ(peer->receivedCount(NetworkMessageType::DeleteTextMessageRequest), 1);
}

TEST_F(InteractiveActionTest, TheLoginStatusRefreshesTheAction) {
  makeStack();
  OnlineAction action(QStringLiteral("Synchronize"), stack->viewContext, nullptr);
  nextTurns();
  EXPECT_FALSE(action.isEnabled());
  EXPECT_FALSE(action.isVisible());
  ASSERT_TRUE(stack->loginAndSync());
  // Checked without a further turn of the loop: the action has followed the login by the time
  // loginAndSync() returns.
  EXPECT_TRUE(action.isEnabled());
  EXPECT_TRUE(action.isVisible());
  stack->network()->logout();
  // The effect of the logout is waited for and not expected at once.
  ASSERT_TRUE(waitUntil([&] { return !action.isEnabled(); }));
  EXPECT_FALSE(stack->network()->isLoggedIn());
}

TEST_F(InteractiveActionTest, TheWatcherFollowsMyUserIdButNoOtherModelEvent) {
  // An earlier run stored "alice" under another id; the server's login tells the right one.
  makeStack([](Engine* engine) {
    // The stored user has the login's name but id 7, so the model starts with 7 as my user id and
    // the login has something to correct.
    engine->userEngine()->createUser(User(7, QStringLiteral("alice"), QString(), UserStatus::Active, false,
                                          UserProperties(), 1007, 2007));
  });
  InteractiveAction action(QStringLiteral("Rename"), stack->viewContext, nullptr);
  SwitchPermissionWatcher* watcher = makeWatcher(true, &action);
  action.setPermissionWatcher(watcher);
  // makeWatcher() took this id from the model before the login.
  EXPECT_EQ(watcher->requesterUserId(), 7);

  QList<ModelEventType::Value> events;
  QObject::connect(stack->model(), &Model::modelEvent, stack->model(),
                   [&](const ModelEvent& event) { events.append(event.type().value()); });
  ASSERT_TRUE(stack->loginAndSync());
  EXPECT_TRUE(events.contains(ModelEventType::MyUserIdChanged));
  EXPECT_EQ(watcher->requesterUserId(), kAlice);

  // An id that is neither the stored one nor the server's. Had the watcher followed another event,
  // it would have gone back to my user id.
  watcher->setRequesterUserId(42);
  // Empties the list so that the checks below can be met only by events that come after the 42 was
  // set.
  events.clear();
  // Bob's runtime user follows his presence from now on.
  ASSERT_NE(stack->model()->userPool()->getOrCreateCUser(kBob), nullptr);
  EXPECT_TRUE(events.contains(ModelEventType::CUserCreated));
  peer->setPresenceStatus(kBob, PresenceStatus::Away);
  // The change of presence travels from the peer through the network, so it needs waiting for.
  ASSERT_TRUE(waitUntil([&] { return events.contains(ModelEventType::PresenceStatusChanged); }));
  // At least two other model events have passed by now, a created user and a changed presence, and
  // neither has touched the id.
  EXPECT_EQ(watcher->requesterUserId(), 42);
}

}  // namespace interactive_action_test
