// The routine frame without a server: the progress arithmetic, the one awaited response, the
// comparisons the stages are built on, and the progress value's text.
#include <gtest/gtest.h>

#include "ControllerFixture.h"
#include "controller/impl/AbstractSyncRoutine.h"
#include "controller/impl/AttachmentSyncRoutine.h"
#include "controller/impl/TextMessageSyncRoutine.h"
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/RoomEngine.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentSet.h"
#include "model_types/Room.h"
#include "model_types/User.h"
#include "protocol/AttachmentsResponse.h"
#include "controller/impl/UsersToRoomsChartDiff.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/UserToRoomRelation.h"
#include "model_types/UserToRoomRelationProperties.h"
#include "model_types/UserToRoomRelationSet.h"
#include "model_types/UsersToRoomsChart.h"
#include "protocol/Request.h"
#include "protocol/TextMessagesRequest.h"
#include "protocol/TextMessagesResponse.h"
#include "model_types/TextMessageSet.h"

using controller_impl::AbstractSyncRoutine;
using controller_impl::AttachmentSyncRoutine;
using controller_impl::TextMessageSyncRoutine;
using controller_impl::UsersToRoomsChartDiff;

namespace {

class RecordingRoutine : public AbstractSyncRoutine {
 public:
  using AbstractSyncRoutine::AbstractSyncRoutine;
  using AbstractSyncRoutine::isStuckAfterPass;

  void start() override {}
  QList<int> processedRequestIds;

 protected:
  void processResponse(const Response& response) override { processedRequestIds.append(response.requestId()); }
};

// A routine that can be made to await a batch of its entities, as the last step of a pass does.
template <typename Routine>
class AwaitingBatch : public Routine {
 public:
  using Routine::Routine;
  using Routine::sendEntitiesRequest;
};

class SyncRoutineFrameTest : public ::testing::Test {
 protected:
  TestClient client{HostPort(QStringLiteral("127.0.0.1"), 1), QStringLiteral("alice"), QStringLiteral("pw")};
};

}  // namespace

TEST_F(SyncRoutineFrameTest, ProgressIsDoneOverTotalOnlyWithinBoundsAndAlwaysAnnounced) {
  RecordingRoutine routine(client.needs.get(), nullptr);
  QSignalSpy changed(&routine, &AbstractSyncRoutine::progressChanged);
  const struct {
    int done;
    int total;
    double expected;
  } cases[] = {{2, 4, 0.5}, {4, 4, 1.0}, {0, 4, 0.0}, {5, 4, 0.0}, {-1, 4, 0.0}, {0, 0, 0.0}, {1, -3, 0.0}, {1, 3, 1.0 / 3}};
  int emissions = 0;
  for (const auto& c : cases) {
    routine.updateProgress(3, 4);  // something else before, so a reset to 0.0 shows
    routine.updateProgress(c.done, c.total);
    emissions += 2;
    EXPECT_DOUBLE_EQ(routine.progress(), c.expected) << c.done << "/" << c.total;
  }
  EXPECT_EQ(changed.size(), emissions);
}

TEST_F(SyncRoutineFrameTest, OnlyTheFirstResponseWithTheAwaitedIdIsProcessed) {
  RecordingRoutine routine(client.needs.get(), nullptr);
  const int id = Request::nextRequestId();
  // Not logged in: the request is dropped by the network, but the id is awaited all the same.
  routine.sendToServer(TextMessagesRequest(id, FlatSet<qint64>()));
  EXPECT_EQ(routine.awaitedRequestId(), id);

  routine.onNetworkMessage(TextMessagesResponse(id + 1000, TextMessageSet()));
  routine.onNetworkMessage(TextMessagesResponse(id, TextMessageSet()));
  routine.onNetworkMessage(TextMessagesResponse(id, TextMessageSet()));
  EXPECT_EQ(routine.processedRequestIds, QList<int>{id});
  EXPECT_EQ(routine.awaitedRequestId(), -1);

  // A later request replaces the awaited id: the answer to the earlier one matches nothing.
  const int first = Request::nextRequestId();
  routine.sendToServer(TextMessagesRequest(first, FlatSet<qint64>()));
  const int second = Request::nextRequestId();
  routine.sendToServer(TextMessagesRequest(second, FlatSet<qint64>()));
  routine.onNetworkMessage(TextMessagesResponse(first, TextMessageSet()));
  routine.onNetworkMessage(TextMessagesResponse(second, TextMessageSet()));
  EXPECT_EQ(routine.processedRequestIds, (QList<int>{id, second}));
}

TEST_F(SyncRoutineFrameTest, APassIsStuckOnlyAfterTheSameFindingsSeveralTimesInARow) {
  RecordingRoutine routine(client.needs.get(), nullptr);
  EXPECT_FALSE(routine.isStuckAfterPass("a"));
  for (int i = 1; i < AbstractSyncRoutine::MaxFruitlessPasses; ++i)
    EXPECT_FALSE(routine.isStuckAfterPass("a")) << i;
  // Anything that moved resets the count.
  EXPECT_FALSE(routine.isStuckAfterPass("b"));
  for (int i = 1; i < AbstractSyncRoutine::MaxFruitlessPasses; ++i)
    EXPECT_FALSE(routine.isStuckAfterPass("b")) << i;
  EXPECT_TRUE(routine.isStuckAfterPass("b"));
}

TEST(UsersToRoomsChartDiffTest, SortsEveryIdAndMembershipIntoCreateUpdateOrDelete) {
  UserToRoomRelationProperties archived;
  archived.setArchived(true);
  const UsersToRoomsChart server(
      1, EntityIdToLastModifiedMap{{1, 10}, {2, 20}, {3, 30}, {5, 50}},
      EntityIdToLastModifiedMap{{100, 5}, {101, 6}},
      UserToRoomRelationSet({UserToRoomRelation(1, 100, UserToRoomRelationProperties()),
                             UserToRoomRelation(2, 100, archived), UserToRoomRelation(3, 101, UserToRoomRelationProperties())}));
  const UsersToRoomsChart local(
      1, EntityIdToLastModifiedMap{{1, 10}, {2, 21}, {4, 40}, {5, 60}},
      EntityIdToLastModifiedMap{{100, 4}, {102, 7}},
      UserToRoomRelationSet({UserToRoomRelation(1, 100, UserToRoomRelationProperties()),
                             UserToRoomRelation(2, 100, UserToRoomRelationProperties()),
                             UserToRoomRelation(4, 102, UserToRoomRelationProperties())}));
  const UsersToRoomsChartDiff diff(server, local);
  EXPECT_EQ(diff.usersToCreate(), FlatSet<qint64>({3}));
  // A server time older than the local one is an update all the same.
  EXPECT_EQ(diff.usersToUpdate(), FlatSet<qint64>({2, 5}));
  EXPECT_EQ(diff.usersToDelete(), FlatSet<qint64>({4}));
  EXPECT_EQ(diff.roomsToCreate(), FlatSet<qint64>({101}));
  EXPECT_EQ(diff.roomsToUpdate(), FlatSet<qint64>({100}));
  EXPECT_EQ(diff.roomsToDelete(), FlatSet<qint64>({102}));
  EXPECT_EQ(diff.userToRoomRelationsToCreate(),
            UserToRoomRelationSet({UserToRoomRelation(3, 101, UserToRoomRelationProperties())}));
  // Only the properties differ: updated with the server's version, not deleted and created.
  ASSERT_EQ(diff.userToRoomRelationsToUpdate().size(), 1);
  EXPECT_TRUE(diff.userToRoomRelationsToUpdate().at(0).properties().isArchived());
  EXPECT_EQ(diff.userToRoomRelationsToDelete(),
            UserToRoomRelationSet({UserToRoomRelation(4, 102, UserToRoomRelationProperties())}));
  // Id sets without blanks; a membership set as its own text (with each membership's properties).
  const QString text = diff.toString();
  EXPECT_TRUE(text.contains(QStringLiteral("m_usersToUpdate={2,5}"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("m_userToRoomRelationsToDelete=") +
                            diff.userToRoomRelationsToDelete().toString()))
      << text.toStdString();
  EXPECT_TRUE(diff.userToRoomRelationsToDelete().toString().contains(QStringLiteral("[4:102:")))
      << text.toStdString();
}

TEST(SyncProgressInfoTest, DefaultAndTextForm) {
  const SyncProgressInfo idle;
  EXPECT_FALSE(idle.isInProgress());
  EXPECT_EQ(idle.progress(), 0.0);
  EXPECT_TRUE(idle.displayText().isEmpty());
  const QString text = SyncProgressInfo(true, 0.0623456789, QStringLiteral("Step")).toString();
  EXPECT_TRUE(text.contains(QStringLiteral("m_isInProgress=true"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("m_progress=0.0623457"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("m_displayText=Step"))) << text.toStdString();
}

// The next pass's first request asks about the server's data only, so it goes out before a batch
// is written and is answered meanwhile; the batch is still written whole, and no other request
// follows until that answer comes.
TEST_F(SyncRoutineFrameTest, TheNextPassIsRequestedBeforeTheBatchIsWritten) {
  Engine* engine = client.engine();
  engine->userEngine()->createUser(User(7, QStringLiteral("ann"), QString(), UserStatus::Active, false,
                                        UserProperties(), 1, 1));
  engine->roomEngine()->createRoom(Room(70, RoomType::Public, QStringLiteral("Team"), RoomProperties(), 1, 1),
                                   UserToRoomRelationSet({UserToRoomRelation(7, 70, UserToRoomRelationProperties())}));
  const TextMessage message(700, 7, 70, 0, TextMessageType::Regular, TextMarkupType::TextPlain, QStringLiteral("hi"),
                            TextMessageProperties(), 5, 5);
  const Attachment attachment(7000, 700, 70, AttachmentState::ReadyForDownloadFromServerToClient,
                              QStringLiteral("a.pdf"), 10, QByteArray("sum"), AttachmentProperties(), 5, 5);

  const auto check = [&](AbstractSyncRoutine* routine, const std::function<void()>& awaitBatch,
                         const std::function<void(int)>& answerBatch, const std::function<bool()>& isStored) {
    awaitBatch();
    const int batchRequestId = routine->awaitedRequestId();
    QList<int> awaitedWhileWriting;
    const QMetaObject::Connection connection = QObject::connect(
        engine, &Engine::engineEvent, [&](const EngineEvent&) { awaitedWhileWriting.append(routine->awaitedRequestId()); });
    answerBatch(batchRequestId);
    QObject::disconnect(connection);
    EXPECT_TRUE(isStored());
    ASSERT_FALSE(awaitedWhileWriting.isEmpty());
    EXPECT_NE(awaitedWhileWriting.first(), -1);
    EXPECT_NE(awaitedWhileWriting.first(), batchRequestId);
    EXPECT_EQ(routine->awaitedRequestId(), awaitedWhileWriting.first());
  };

  AwaitingBatch<TextMessageSyncRoutine> textMessages(client.needs.get(), nullptr);
  check(
      &textMessages, [&] { textMessages.sendEntitiesRequest(FlatSet<qint64>({700})); },
      [&](int id) { textMessages.onNetworkMessage(TextMessagesResponse(id, TextMessageSet(message))); },
      [&] { return !engine->textMessageEngine()->findTextMessageByTextMessageId(700).isNull(); });

  AwaitingBatch<AttachmentSyncRoutine> attachments(client.needs.get(), nullptr);
  check(
      &attachments, [&] { attachments.sendEntitiesRequest(FlatSet<qint64>({7000})); },
      [&](int id) { attachments.onNetworkMessage(AttachmentsResponse(id, AttachmentSet(QList<Attachment>{attachment}))); },
      [&] { return engine->attachmentEngine()->attachmentCount() == 1; });
}
