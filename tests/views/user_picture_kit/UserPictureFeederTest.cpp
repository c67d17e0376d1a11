// A feeder over a profile logged in to the peer: which events redraw the picture of its user in
// its room, what the picture shows (stored picture, camera snapshot, video frame), and that during
// a burst only the newest waiting drawing runs, so no stale picture wins.
#include <gtest/gtest.h>

#include <QSemaphore>
#include <QSignalSpy>
#include <QThreadPool>

#include "PeerPictureFixture.h"
#include "PictureTestSupport.h"
#include "engine/UserEngine.h"
#include "engine/UserPictureEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "model/CUser.h"
#include "model/Model.h"
#include "model/ModelEvents.h"
#include "model/UserPool.h"
#include "network/RequestWatcher.h"
#include "protocol/CameraSnapshotBroadcast.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PingTimesResponse.h"
#include "protocol/PresenceStatusChangedEvent.h"
#include "protocol/UserSessionInfosRequest.h"
#include "model_types/UserToRoomRelation.h"
#include "view_util/LocalCameraVideoFrameHolder.h"
#include "views/user_picture_kit/impl/user_picture_feeder/DrawUserPictureTask.h"
#include "views/user_picture_kit/impl/user_picture_feeder/UserPictureFeederImpl.h"
#include "views/user_picture_kit/impl/user_picture_feeder/UserPictureIndicatorsCache.h"
#include "support/LocalFileTrap.h"
#include "support/PicturePools.h"

namespace user_picture_feeder_test {

using user_picture_feeder_impl::DrawUserPictureTaskRegistry;
using user_picture_feeder_impl::UserPictureFeederImpl;
using user_picture_kit_test::isNearColor;
using user_picture_kit_test::PeerPictureTest;
using user_picture_kit_test::pixelAt;
using user_picture_kit_test::pngPicture;
using user_picture_kit_test::PoolBlocker;

QImage solid(const QColor& color) {
  QImage image(32, 32, QImage::Format_RGB32);
  image.fill(color);
  return image;
}

class UserPictureFeederTest : public PeerPictureTest {
 protected:
  void SetUp() override {
    PeerPictureTest::SetUp();
    if (HasFatalFailure()) return;
    // The feeder's first drawing would create its user in the model, and the presence request
    // that follows would answer in the middle of a test: the user exists, and its presence has
    // arrived, before the feeder does.
    stack->model()->userPool()->getOrCreateCUser(kBob);
    waitForAnswersAfterLogin();
    if (HasFatalFailure()) return;
    widget = new QWidget(stack->mainWidget());
    widget->resize(48, 48);
    // Shown first, so that later resizes reach the feeder as events at once.
    widget->show();
    view_util_test::nextTurns();
    feeder = new UserPictureFeederImpl(kBob, kTeamRoom, stack->viewContext, widget, widget);
    drawn = std::make_unique<QSignalSpy>(feeder, &UserPictureFeeder::userPictureChanged);
  }

  // The presence statuses that the login asks for, and those asked for each user the model creates
  // (the feeder's own user among them), arrive after the synchronisation; a late answer would
  // redraw in the middle of a test. A request sent after them is answered after them, so its
  // answer means they were handled.
  void waitForAnswersAfterLogin() {
    settlePicturePools();
    view_util_test::nextTurns();
    ASSERT_TRUE(waitUntil([&] { return peer->receivedCount(NetworkMessageType::PresenceStatusesRequest) >= 1; }));
    RequestWatcher* watcher =
        stack->network()->sendWatchedRequest(UserSessionInfosRequest(Request::nextRequestId(), kAlice));
    ASSERT_NE(watcher, nullptr);
    bool answered = false;
    QObject::connect(watcher, &RequestWatcher::response, watcher, [&answered] { answered = true; });
    ASSERT_TRUE(waitUntil([&] { return answered; }));
    settlePicturePools();
    view_util_test::nextTurns();
  }

  // The feeder's drawings for whatever was triggered so far have all arrived.
  void settle() {
    settlePicturePools();
    view_util_test::nextTurns();
  }
  // Counts the drawings that a step causes.
  int drawingsOf(const std::function<void()>& step) {
    settle();
    drawn->clear();
    step();
    settle();
    return int(drawn->count());
  }

  QWidget* widget = nullptr;
  UserPictureFeederImpl* feeder = nullptr;
  std::unique_ptr<QSignalSpy> drawn;
};

TEST_F(UserPictureFeederTest, DrawsNothingBeforeTheFirstTriggerThenFollowsTheWidgetsSize) {
  settle();
  EXPECT_EQ(drawn->count(), 0);
  EXPECT_TRUE(feeder->userPicture().isNull());
  widget->resize(40, 30);
  ASSERT_TRUE(drawn->wait(5000));
  const double ratio = widget->devicePixelRatioF();
  EXPECT_EQ(feeder->userPicture().size(), QSize(int(40 * ratio), int(30 * ratio)));
  // Options: equal ones draw nothing, different ones once on the next turn of the event loop.
  EXPECT_EQ(drawingsOf([&] { feeder->setUserPictureOptions(UserPictureOptions()); }), 0);
  UserPictureOptions round;
  round.m_cornerRadiusInDip = 32767;
  drawn->clear();
  feeder->setUserPictureOptions(round);
  EXPECT_EQ(feeder->userPictureOptions(), round);
  QThreadPool::globalInstance()->waitForDone();
  QCoreApplication::processEvents();  // the zero timer starts the drawing
  settle();
  EXPECT_EQ(drawn->count(), 1);
  EXPECT_EQ(pixelAt(feeder->userPicture(), 0, 0).alpha(), 0);
  // A widget smaller than its margins gets a null picture, announced all the same.
  round.m_paddingInDip = 30;
  EXPECT_EQ(drawingsOf([&] {
              feeder->setUserPictureOptions(round);
              QThreadPool::globalInstance()->waitForDone();
              QCoreApplication::processEvents();
            }),
            1);
  EXPECT_TRUE(feeder->userPicture().isNull());
}

// New options wait for the next turn of the event loop, unless a drawing starts before it (the
// widget resized in the same turn, as a new widget is laid out): that drawing has them, and the turn
// draws nothing more.
TEST_F(UserPictureFeederTest, NewOptionsAreDrawnOnceWhenADrawingStartsBeforeTheNextTurn) {
  widget->resize(40, 30);
  ASSERT_TRUE(drawn->wait(5000));
  settle();
  drawn->clear();
  UserPictureOptions round;
  round.m_cornerRadiusInDip = 32767;
  feeder->setUserPictureOptions(round);
  widget->resize(36, 36);
  // The resize's drawing is done before the turn comes; a drawing the turn started would be
  // delivered by the second settling.
  QThreadPool::globalInstance()->waitForDone();
  settle();
  settle();
  EXPECT_EQ(drawn->count(), 1);
  const double ratio = widget->devicePixelRatioF();
  EXPECT_EQ(feeder->userPicture().size(), QSize(36, 36) * ratio);
  EXPECT_EQ(pixelAt(feeder->userPicture(), 0, 0).alpha(), 0);
  // Two changes in one turn: one drawing, of the last.
  UserPictureOptions padded = round;
  padded.m_paddingInDip = 4;
  UserPictureOptions square;
  square.m_paddingInDip = 4;
  EXPECT_EQ(drawingsOf([&] {
              feeder->setUserPictureOptions(padded);
              feeder->setUserPictureOptions(square);
              QThreadPool::globalInstance()->waitForDone();
              QCoreApplication::processEvents();
            }),
            1);
  EXPECT_EQ(feeder->userPictureOptions(), square);
  // Inside the padding's corner, where the round picture would be clear.
  EXPECT_EQ(pixelAt(feeder->userPicture(), int(6 * ratio), int(6 * ratio)).alpha(), 255);
}

TEST_F(UserPictureFeederTest, RedrawsOnTheEventsOfItsUserInItsRoom) {
  CUser* bob = stack->model()->userPool()->getOrCreateCUser(kBob);
  CUser* carol = stack->model()->userPool()->getOrCreateCUser(kCarol);
  // Presence from the server.
  EXPECT_GE(drawingsOf([&] {
              peer->setPresenceStatus(kBob, PresenceStatus::Away);
              ASSERT_TRUE(waitUntil([&] { return bob->presenceStatus() == PresenceStatus::Away; }));
            }),
            1);
  EXPECT_EQ(drawingsOf([&] { carol->setPresenceStatus(PresenceStatus::Away); }), 0);
  // Intercom from the server: only changes that touch the feeder's room.
  EXPECT_EQ(drawingsOf([&] {
              peer->setUserIntercomSummary(UserIntercomSummary(kBob, {kTeamRoom}, {kTeamRoom}, {}, {}));
              ASSERT_TRUE(waitUntil([&] { return bob->userIntercomSummary().roomIdsToStreamAudioTo().contains(kTeamRoom); }));
            }),
            1);
  EXPECT_EQ(drawingsOf([&] {
              peer->setUserIntercomSummary(UserIntercomSummary(kBob, {kTeamRoom}, {kTeamRoom, kSideRoom}, {}, {}));
              ASSERT_TRUE(waitUntil([&] { return bob->userIntercomSummary().roomIdsToStreamAudioTo().contains(kSideRoom); }));
            }),
            0);
  // Ping times: only while the model holds some for the user, and bob's graphs are dropped first.
  PingTimes times;
  times.insert(kBob, {20, 30, 40});
  auto* indicators = user_picture_feeder_impl::UserPictureIndicatorsCache::global();
  indicators->pingScoresImages.insertImage({QSize(10, 5), 1.0, kBob}, solid(Qt::red));
  // Ping times from the server.
  EXPECT_EQ(drawingsOf([&] {
              peer->sendToUser(kAlice, PingTimesResponse(0, times));
              ASSERT_TRUE(waitUntil([&] { return stack->model()->pingTimes() == times; }));
            }),
            1);
  QImage stale;
  EXPECT_FALSE(indicators->pingScoresImages.getImage({QSize(10, 5), 1.0, kBob}, &stale));
  PingTimes others;
  others.insert(kCarol, {20});
  EXPECT_EQ(drawingsOf([&] {
              peer->sendToUser(kAlice, PingTimesResponse(0, others));
              ASSERT_TRUE(waitUntil([&] { return stack->model()->pingTimes() == others; }));
            }),
            0);
  // Bob's membership in the feeder's room counts, in another room not.
  UserToRoomRelationEngine* relations = stack->engine()->userToRoomRelationEngine();
  auto makeModerator = [&](qint64 roomId) {
    UserToRoomRelation relation = relations->findUserToRoomRelationByUserIdAndRoomId(kBob, roomId);
    UserToRoomRelationProperties properties = relation.properties();
    properties.setModerator(true);
    relations->updateUserToRoomRelation(UserToRoomRelation(kBob, roomId, properties));
  };
  EXPECT_EQ(drawingsOf([&] { makeModerator(kTeamRoom); }), 1);
  EXPECT_EQ(drawingsOf([&] { makeModerator(kSideRoom); }), 0);
  // My user's creation redraws every feeder.
  EXPECT_EQ(drawingsOf([&] { stack->model()->modelEvent(MyUserCreatedModelEvent()); }), 1);
  // A new frame of the local camera concerns my own user's pictures only.
  EXPECT_EQ(drawingsOf([&] { LocalCameraVideoFrameHolder::instance(stack->viewContext)->setVideoFrame(solid(Qt::red)); }),
            0);
  // A rename pushed by the server.
  EXPECT_EQ(drawingsOf([&] {
              renameOnServer(kBob, QStringLiteral("Robert"));
              ASSERT_TRUE(waitUntil([&] { return drawn->count() > 0; }));
            }),
            1);
  // A feeder of my own user redraws with each frame of the local camera, and while I stream my
  // camera to its room that frame is the picture.
  auto* mine = new UserPictureFeederImpl(kAlice, kTeamRoom, stack->viewContext, widget, widget);
  QSignalSpy mineDrawn(mine, &UserPictureFeeder::userPictureChanged);
  stack->model()->userPool()->getOrCreateCUser(kAlice)->setUserIntercomSummary(
      UserIntercomSummary(kAlice, {}, {}, {}, {kTeamRoom}));
  settle();
  mineDrawn.clear();
  LocalCameraVideoFrameHolder::instance(stack->viewContext)->setVideoFrame(solid(Qt::cyan));
  settle();
  EXPECT_GE(mineDrawn.count(), 1);
  EXPECT_TRUE(isNearColor(pixelAt(mine->userPicture(), 2, 2), Qt::cyan));
}

// A colleague stored without a room shared with my user, as an administrator's client keeps the
// whole company: the picture of his menu or of a user list is drawn with the presence the server
// tells of him.
TEST_F(UserPictureFeederTest, AStoredColleagueInNoSharedRoomIsDrawnWithThePresenceTheServerTells) {
  constexpr qint64 kColleague = 4321;
  stack->engine()->userEngine()->createUser(User(kColleague, QStringLiteral("colleague"), QString(),
                                                 UserStatus::Active, false, UserProperties(), 1000, 1000));
  auto* colleague = new UserPictureFeederImpl(kColleague, -1, stack->viewContext, widget, widget);
  QSignalSpy colleagueDrawn(colleague, &UserPictureFeeder::userPictureChanged);
  widget->resize(40, 30);
  settle();
  ASSERT_GE(colleagueDrawn.count(), 1);
  const CUser* runtime = stack->model()->userPool()->findCUser(kColleague);
  ASSERT_NE(runtime, nullptr);

  colleagueDrawn.clear();
  QMap<long long, PresenceStatus> told;
  told.insert(kColleague, PresenceStatus::Away);
  peer->sendToUser(kAlice, PresenceStatusChangedEvent(told));
  ASSERT_TRUE(waitUntil([&] { return runtime->presenceStatus() == PresenceStatus::Away; }));
  settle();
  EXPECT_EQ(colleagueDrawn.count(), 1);
}

TEST_F(UserPictureFeederTest, ShowsTheCameraSnapshotAndTheStreamedFrames) {
  widget->resize(32, 32);
  ASSERT_TRUE(drawn->wait(5000));
  CUser* bob = stack->model()->userPool()->getOrCreateCUser(kBob);
  // A snapshot pushed by the server replaces the stored picture.
  drawn->clear();
  peer->sendToUser(kAlice, CameraSnapshotBroadcast(kBob, pngPicture(QSize(32, 32), Qt::green, Qt::green)));
  ASSERT_TRUE(waitUntil([&] { return !bob->cameraSnapshot().isNull(); }));
  settle();
  ASSERT_GE(drawn->count(), 1);
  EXPECT_TRUE(isNearColor(pixelAt(feeder->userPicture(), 2, 2), Qt::green));
  // While bob streams his camera to the room, each frame becomes the picture.
  bob->setUserIntercomSummary(UserIntercomSummary(kBob, {}, {}, {}, {kTeamRoom}));
  bob->setVideoFrame(solid(Qt::magenta));
  settle();
  EXPECT_TRUE(isNearColor(pixelAt(feeder->userPicture(), 2, 2), Qt::magenta));
  // Stream gone and no snapshot: the stored picture (here bob's placeholder) returns.
  bob->setCameraSnapshot(QImage());
  bob->setUserIntercomSummary(UserIntercomSummary(kBob, {}, {}, {}, {}));
  settle();
  EXPECT_FALSE(isNearColor(pixelAt(feeder->userPicture(), 2, 2), Qt::magenta));
  EXPECT_FALSE(isNearColor(pixelAt(feeder->userPicture(), 2, 2), Qt::green));
}

// A user picture and a camera snapshot from the server that are SVGs naming local files are drawn
// (on the thread pool), made a thumbnail of and shown without opening any of those files.
TEST_F(UserPictureFeederTest, PicturesThatAreSvgsNamingLocalFilesAreDrawnWithoutOpeningThem) {
  LocalFileTrap trap;
  ASSERT_TRUE(trap.isValid());
  widget->resize(32, 32);
  ASSERT_TRUE(drawn->wait(5000));
  drawn->clear();
  peer->setUserPicture(kBob, trap.svg());
  ASSERT_TRUE(waitUntil([&] {
    return !stack->engine()->userPictureEngine()->findUserPictureByUserId(kBob).imageData().isEmpty();
  }));
  settle();
  ASSERT_GE(drawn->count(), 1);
  EXPECT_TRUE(isNearColor(pixelAt(feeder->userPicture(), 16, 16), Qt::red));
  EXPECT_FALSE(stack->engine()->userPictureEngine()->findUserThumbnailByUserId(kBob).isEmpty());
  CUser* bob = stack->model()->userPool()->getOrCreateCUser(kBob);
  peer->sendToUser(kAlice, CameraSnapshotBroadcast(kBob, trap.svgz()));
  ASSERT_TRUE(waitUntil([&] { return !bob->cameraSnapshot().isNull(); }));
  EXPECT_EQ(bob->cameraSnapshot().pixelColor(20, 20), QColor(Qt::red));
  settle();
  EXPECT_EQ(trap.check(), QStringList());
}

TEST_F(UserPictureFeederTest, ABurstDrawsOnlyTheNewestWaitingStateAndDropsTheRest) {
  widget->resize(32, 32);
  ASSERT_TRUE(drawn->wait(5000));
  settle();
  // The colour of every picture handed in from now on.
  QList<QColor> delivered;
  QObject::connect(feeder, &UserPictureFeeder::userPictureChanged, feeder,
          [&] { delivered.append(pixelAt(feeder->userPicture(), 2, 2)); });
  CUser* bob = stack->model()->userPool()->getOrCreateCUser(kBob);
  {
    PoolBlocker blocker;
    for (const QColor& color : {QColor(Qt::red), QColor(Qt::green), QColor(Qt::blue)}) bob->setCameraSnapshot(solid(color));
    // Three snapshots, one drawing left waiting.
    EXPECT_EQ(DrawUserPictureTaskRegistry::global()->taskCount(feeder->feederId()), 1);
    blocker.release();
    settle();
  }
  // The red and green states were never drawn; the blue one was, and stays.
  ASSERT_FALSE(delivered.isEmpty());
  for (const QColor& color : delivered) {
    EXPECT_FALSE(isNearColor(color, Qt::red));
    EXPECT_FALSE(isNearColor(color, Qt::green));
  }
  EXPECT_TRUE(isNearColor(delivered.last(), Qt::blue));
  EXPECT_TRUE(isNearColor(pixelAt(feeder->userPicture(), 2, 2), Qt::blue));
}

TEST_F(UserPictureFeederTest, ADestroyedFeedersWaitingDrawingIsNeverDone) {
  settle();
  const qint64 id = feeder->feederId();
  {
    PoolBlocker blocker;
    widget->resize(20, 20);
    EXPECT_EQ(DrawUserPictureTaskRegistry::global()->taskCount(id), 1);
    delete widget;
    EXPECT_EQ(DrawUserPictureTaskRegistry::global()->taskCount(id), 0);
  }
  settle();
}

}  // namespace user_picture_feeder_test
