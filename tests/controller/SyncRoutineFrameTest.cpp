// The routine frame without a server: the progress arithmetic, the one awaited response, the
// comparisons the stages are built on, and the progress value's text.
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <numeric>

#include "ControllerFixture.h"
#include "support/LogCapture.h"
#include "support/SqlRowCounter.h"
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
#include "protocol/TextMessageIdToLastModifiedRequest.h"
#include "protocol/TextMessageIdToLastModifiedResponse.h"
#include "protocol/TextMessagePagesRequest.h"
#include "protocol/TextMessagePagesResponse.h"
#include "protocol/TextMessageSummaryChecksumsRequest.h"
#include "protocol/TextMessageSummaryChecksumsResponse.h"
#include "tests/peer/PeerStore.h"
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

  // Questions by name, each sent as a request of its own; sent holds their ids in order.
  QList<int> sent;
  void ahead(const QByteArray& question) { askAhead(question, [this] { send(); }); }
  void need(const QByteArray& question) { ask(question, [this] { send(); }); }
  void forget() { forgetAskedAhead(); }
  void answer(int sentIndex) { onNetworkMessage(TextMessagesResponse(sent.at(sentIndex), TextMessageSet())); }
  // Indices into sent of the processed answers.
  QList<int> processedIndices() const {
    QList<int> indices;
    for (int id : processedRequestIds)
      indices.append(int(sent.indexOf(id)));
    return indices;
  }

 protected:
  void processResponse(const Response& response) override { processedRequestIds.append(response.requestId()); }

 private:
  void send() {
    sent.append(Request::nextRequestId());
    sendToServer(TextMessagesRequest(sent.last(), FlatSet<qint64>()));
  }
};

// A routine that can be made to await a batch of its entities, as the last step of a pass does.
template <typename Routine>
class AwaitingBatch : public Routine {
 public:
  using Routine::Routine;
  using Routine::sendEntitiesRequest;
};

// A text message routine whose questions a store answers in the order they were asked, each once
// the routine is back from what it was doing, as a server on the far side of a connection would.
// Every question and every batch written goes into one log, ids counted from the store's first.
class ScriptedTextMessageRoutine : public TextMessageSyncRoutine {
 public:
  ScriptedTextMessageRoutine(ControllerNeeds* needs, PeerStore* store, qint64 firstId)
      : TextMessageSyncRoutine(needs, nullptr), m_store(store), m_firstId(firstId) {
    connect(needs->model()->engine(), &Engine::engineEvent, this, [this](const EngineEvent& event) {
      if (event.type() == EngineEventType::TextMessagesCreated)
        log.append("written " + ids(static_cast<const TextMessagesCreatedEngineEvent&>(event).textMessages().textMessageIds()));
    });
  }

  QStringList log;
  // Runs before each answer is made, with the log as it stands.
  std::function<void()> beforeAnswer;

  // Answers until nothing is asked any more; a batch after what was asked behind it, when
  // batchesLast is set, as a server that answers the small questions first would.
  void serve() {
    while (!m_answers.isEmpty()) {
      if (batchesLast && m_answers.size() > 1 && m_answeredQuestions.first().startsWith(QStringLiteral("fetch "))) {
        m_answers.move(0, m_answers.size() - 1);
        m_answeredQuestions.move(0, m_answeredQuestions.size() - 1);
        if (!m_answeredQuestions.first().startsWith(QStringLiteral("fetch ")))
          continue;
      }
      if (beforeAnswer)
        beforeAnswer();
      m_answeredQuestions.takeFirst();
      m_answers.takeFirst()();
    }
  }
  bool batchesLast = false;
  // The question answered next, as the log names it.
  QString nextAnswered() const { return m_answeredQuestions.value(0); }

 protected:
  void sendSummaryRequest() override {
    const int id = Request::nextRequestId();
    put("summary", TextMessageSummaryChecksumsRequest(id, EntitiesPerPage), [=, this] {
      QMap<long long, QByteArray> checksums;
      for (qint64 roomId : m_store->roomIdsOfUser(7))
        checksums.insert(roomId, m_store->textMessageSummaryChecksum(roomId, EntitiesPerPage));
      return new TextMessageSummaryChecksumsResponse(id, checksums);
    });
  }
  void sendPagesRequest(qint64 roomId) override {
    const int id = Request::nextRequestId();
    put("pages", TextMessagePagesRequest(id, roomId, EntitiesPerPage), [=, this] {
      return new TextMessagePagesResponse(id, roomId, m_store->textMessagePages(roomId, EntitiesPerPage));
    });
  }
  void sendIdToLastModifiedRequest(qint64 roomId, const EntityIdRange& range) override {
    const int id = Request::nextRequestId();
    put("map " + QString::number(range.minEntityId() - m_firstId) + ".." + QString::number(range.maxEntityId() - m_firstId),
        TextMessageIdToLastModifiedRequest(id, roomId, range), [=, this] {
          return new TextMessageIdToLastModifiedResponse(id, roomId, range,
                                                         m_store->textMessageIdToLastModifiedMap(roomId).submap(range));
        });
  }
  void sendEntitiesRequest(const FlatSet<qint64>& textMessageIds) override {
    const int id = Request::nextRequestId();
    put("fetch " + ids(textMessageIds), TextMessagesRequest(id, textMessageIds), [=, this] {
      QList<TextMessage> found;
      for (qint64 textMessageId : textMessageIds) {
        if (m_store->hasTextMessage(textMessageId))
          found.append(m_store->textMessage(textMessageId));
      }
      return new TextMessagesResponse(id, TextMessageSet(found));
    });
  }

 private:
  void put(const QString& question, const Request& request, const std::function<Response*()>& answer) {
    log.append(question);
    m_answeredQuestions.append(question);
    sendToServer(request);
    m_answers.append([=, this] {
      const std::unique_ptr<Response> response(answer());
      onNetworkMessage(*response);
    });
  }
  // The runs of ids as "first..last", apart by commas.
  QString ids(const FlatSet<qint64>& textMessageIds) const {
    QStringList runs;
    const QList<qint64>& list = textMessageIds.list();
    for (qsizetype first = 0, last = 0; first < list.size(); first = ++last) {
      while (last + 1 < list.size() && list.at(last + 1) == list.at(last) + 1)
        ++last;
      runs.append(QString::number(list.at(first) - m_firstId) + ".." + QString::number(list.at(last) - m_firstId));
    }
    return runs.join(u',');
  }

  PeerStore* m_store;
  qint64 m_firstId;
  QList<std::function<void()>> m_answers;
  QStringList m_answeredQuestions;
};

// A text message routine handed a summary of its own, whose local checksums are the server's but
// where a test says otherwise, counting the rooms it compares.
class CountingSummaryRoutine : public TextMessageSyncRoutine {
 public:
  using TextMessageSyncRoutine::TextMessageSyncRoutine;
  using TextMessageSyncRoutine::onSummary;

  QMap<qint64, QByteArray> server;
  qint64 differingRoomId = -1;
  int compared = 0;
  QList<qint64> pagesAsked;

 protected:
  QByteArray localSummaryChecksum(qint64 roomId) const override {
    ++const_cast<CountingSummaryRoutine*>(this)->compared;
    return roomId == differingRoomId ? QByteArray("other") : server.value(roomId);
  }
  void sendPagesRequest(qint64 roomId) override { pagesAsked.append(roomId); }
};

// The statements that read a room's ids and last-modified times, whole, in ranges or in shares.
const QByteArray kIdToLastModifiedReads = "SELECT TEXT_MESSAGE_ID, LAST_MODIFIED_UTC_MILLIS FROM TEXT_MESSAGE";
const QByteArray kAttachmentIdToLastModifiedReads = "SELECT ATTACHMENT_ID, LAST_MODIFIED_UTC_MILLIS FROM ATTACHMENT";

constexpr int kFewRowsPerTurn = 10;

// A text message or attachment routine over the client's real engine and database that may read
// only a few rows a turn, noting the rooms whose pages it asked for.
template <typename Routine>
class FewRowsSummaryRoutine : public Routine {
 public:
  using Routine::Routine;
  using Routine::onSummary;

  QList<qint64> pagesAsked;

 protected:
  int rowsReadPerTurn() const override { return kFewRowsPerTurn; }
  void sendPagesRequest(qint64 roomId) override { pagesAsked.append(roomId); }
};

// How the comparison of a summary went, turn by turn: the rows of the rooms' maps that each turn
// read, up to the turn where it asked for a room's pages or finished.
struct SummaryTurns {
  QList<qint64> rowsPerTurn;
  QList<qint64> pagesAsked;
  double progress = 0;
  int finished = 0;
  QStringList debugLines;
};

template <typename Routine>
SummaryTurns compareTurnByTurn(TestClient& client, const QMap<qint64, QByteArray>& server, const QByteArray& mapReads) {
  FewRowsSummaryRoutine<Routine> routine(client.needs.get(), nullptr);
  QSignalSpy finished(&routine, &AbstractSyncRoutine::finished);
  SummaryTurns turns;
  LogCapture log;
  {
    SqlRowCounter rows(client.database->database(), mapReads);
    routine.onSummary(server);
    for (int turn = 0; turn < 10; ++turn) {
      turns.rowsPerTurn.append(rows.count() -
                               std::accumulate(turns.rowsPerTurn.cbegin(), turns.rowsPerTurn.cend(), qint64(0)));
      if (!finished.isEmpty() || !routine.pagesAsked.isEmpty())
        break;
      QCoreApplication::processEvents();
    }
  }
  turns.pagesAsked = routine.pagesAsked;
  turns.progress = routine.progress();
  turns.finished = int(finished.count());
  turns.debugLines = log.messages(QtDebugMsg);
  return turns;
}

class SyncRoutineFrameTest : public ::testing::Test {
 protected:
  // The client's engine with user ann (7) in the public room Team (70).
  Engine* engineWithTeamRoom() {
    Engine* engine = client.engine();
    engine->userEngine()->createUser(User(7, QStringLiteral("ann"), QString(), UserStatus::Active, false,
                                          UserProperties(), 1, 1));
    engine->roomEngine()->createRoom(Room(70, RoomType::Public, QStringLiteral("Team"), RoomProperties(), 1, 1),
                                     UserToRoomRelationSet({UserToRoomRelation(7, 70, UserToRoomRelationProperties())}));
    return engine;
  }

  // The server's Team room with 450 messages of ann, none of them on the client yet.
  QList<qint64> fillTeamRoom(PeerStore* store) {
    store->addRoom(70, QStringLiteral("Team"), true, {7});
    const QList<qint64> ids = store->addTextMessages(70, 7, 450, 1'600'000'000'000LL);
    client.engine()->textMessageEngine()->deleteTextMessagesByRoomId(70);
    return ids;
  }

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

// A question asked ahead is answered into a store of its own: its answer is processed only when
// the step that needs it names the very question, once, and never after it was forgotten.
TEST_F(SyncRoutineFrameTest, AnAnswerAskedAheadIsProcessedOnlyWhenItsQuestionIsAskedAndNotForgotten) {
  const struct {
    const char* name;
    std::function<void(RecordingRoutine&)> steps;
    QList<int> processed;  // indices into the requests sent
    int sentCount;
    int awaited;  // index into the requests sent, or -1 for none
  } cases[] = {
      {"answered, then asked", [](RecordingRoutine& r) { r.ahead("p"); r.answer(0); r.need("p"); }, {0}, 1, -1},
      {"answered, not asked", [](RecordingRoutine& r) { r.ahead("p"); r.answer(0); }, {}, 1, -1},
      {"asked on its way, then answered", [](RecordingRoutine& r) { r.ahead("p"); r.need("p"); r.answer(0); }, {0}, 1, -1},
      {"asked on its way, not yet answered", [](RecordingRoutine& r) { r.ahead("p"); r.need("p"); }, {}, 1, 0},
      {"another question", [](RecordingRoutine& r) { r.ahead("p"); r.answer(0); r.need("q"); r.answer(1); }, {1}, 2, -1},
      {"asked twice", [](RecordingRoutine& r) { r.ahead("p"); r.answer(0); r.need("p"); r.need("p"); }, {0}, 2, 1},
      {"forgotten once answered", [](RecordingRoutine& r) { r.ahead("p"); r.answer(0); r.forget(); r.need("p"); }, {}, 2, 1},
      {"forgotten on its way",
       [](RecordingRoutine& r) { r.ahead("p"); r.forget(); r.answer(0); r.need("p"); r.answer(0); }, {}, 2, 1},
      {"asked ahead beside the awaited one",
       [](RecordingRoutine& r) {
         r.need("s");
         r.ahead("p");
         r.answer(1);
         r.answer(0);
       },
       {0}, 2, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    RecordingRoutine routine(client.needs.get(), nullptr);
    c.steps(routine);
    EXPECT_EQ(routine.processedIndices(), c.processed);
    EXPECT_EQ(routine.sent.size(), c.sentCount);
    EXPECT_EQ(routine.awaitedRequestId(), c.awaited < 0 ? -1 : routine.sent.value(c.awaited));
  }
}

// While a batch is written the next pass has asked for all it will need if it goes on at the next
// page: the room's pages, the maps of the next two pages, and what the first of them lacks, found
// from that map as the pass before asked for it. A guess that the server's data no longer bears
// out is dropped, and the pass asks for what it needs.
TEST_F(SyncRoutineFrameTest, WhileABatchIsWrittenTheNextPassHasAskedForAllItWillNeed) {
  Engine* engine = engineWithTeamRoom();
  const struct {
    const char* name;
    QString removedBefore;  // a message goes from the server before this question is answered
    QStringList expected;
  } cases[] = {
      {"the server unchanged", QString(),
       {"summary", "pages", "map 0..99", "fetch 0..99",
        "summary", "pages", "map 100..199", "map 200..299", "written 0..99", "fetch 100..199",
        "summary", "pages", "map 200..299", "map 300..399", "fetch 200..299", "written 100..199",
        "summary", "pages", "map 300..399", "map 400..449", "fetch 300..399", "written 200..299",
        "summary", "pages", "map 400..449", "written 300..399"}},
      {"a message gone before its page's map is asked again", QStringLiteral("map 200..299"),
       {"summary", "pages", "map 0..99", "fetch 0..99",
        "summary", "pages", "map 100..199", "map 200..299", "written 0..99", "fetch 100..199",
        "summary", "pages", "map 200..299", "map 300..399", "fetch 200..299", "written 100..199",
        // The pages moved with the message: the map is asked anew, and so is what it lacks.
        "map 200..300", "fetch 200..249,251..300",
        "summary", "pages", "map 301..400", "map 401..449", "written 200..249,251..300",
        // The newest and the rest now overlap on one page, which the last map covers whole.
        "map 301..449", "fetch 301..399",
        "summary", "pages", "written 301..399"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    PeerStore store;
    const QList<qint64> ids = fillTeamRoom(&store);
    // The newest come first, as the first stage of a synchronisation brings them.
    QList<TextMessage> newest;
    for (qint64 id : ids.mid(400))
      newest.append(store.textMessage(id));
    engine->textMessageEngine()->createOrUpdateTextMessages(TextMessageSet(newest));

    ScriptedTextMessageRoutine routine(client.needs.get(), &store, ids.first());
    bool removed = false;
    routine.beforeAnswer = [&] {
      if (!removed && !c.removedBefore.isEmpty() && routine.log.count(c.removedBefore) == 2) {
        store.removeTextMessage(ids.at(250));
        removed = true;
      }
    };
    routine.startNextCycle();
    routine.serve();
    EXPECT_EQ(routine.log, c.expected);
    EXPECT_EQ(engine->textMessageEngine()->textMessageIdToLastModifiedMap(70), store.textMessageIdToLastModifiedMap(70));
    for (const TextMessage& textMessage : store.textMessagesOfRoom(70))
      EXPECT_EQ(engine->textMessageEngine()->findTextMessageByTextMessageId(textMessage.textMessageId()), textMessage);
  }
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
  Engine* engine = engineWithTeamRoom();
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

// Once a pass has asked for its batch and the map of the page after it has come, nothing the next
// pass asks for depends on the batch: its questions go out before the batch comes, so that the
// server answers them while the batch travels, and the batch is still written before the next
// pass compares anything.
TEST_F(SyncRoutineFrameTest, TheNextPassAsksBeforeTheBatchComesOnceTheNextPagesMapHasCome) {
  Engine* engine = engineWithTeamRoom();
  PeerStore store;
  const QList<qint64> ids = fillTeamRoom(&store);

  ScriptedTextMessageRoutine routine(client.needs.get(), &store, ids.first());
  // For each batch answered: the questions asked by then, after the batch's own question.
  QStringList askedBeforeBatches;
  routine.beforeAnswer = [&] {
    const QString next = routine.nextAnswered();
    if (!next.startsWith(QStringLiteral("fetch ")))
      return;
    const QStringList after = routine.log.mid(routine.log.lastIndexOf(next) + 1);
    askedBeforeBatches.append(next + ": " + after.join(u' '));
  };
  routine.startNextCycle();
  routine.serve();
  const QStringList expected = {
      // The first pass of a room has no map of the next page yet.
      "fetch 0..99: ",
      "fetch 100..199: summary pages map 200..299 map 300..399 fetch 200..299",
      "fetch 200..299: written 100..199 summary pages map 300..399 map 400..449 fetch 300..399",
      "fetch 300..399: written 200..299 summary pages map 400..449 fetch 400..449",
      // No page follows the last: the next pass asks once the batch has come.
      "fetch 400..449: written 300..399",
  };
  EXPECT_EQ(askedBeforeBatches, expected);
  EXPECT_EQ(routine.log.count(QStringLiteral("summary")), 6);
  EXPECT_EQ(engine->textMessageEngine()->textMessageIdToLastModifiedMap(70), store.textMessageIdToLastModifiedMap(70));
  for (const TextMessage& textMessage : store.textMessagesOfRoom(70))
    EXPECT_EQ(engine->textMessageEngine()->findTextMessageByTextMessageId(textMessage.textMessageId()), textMessage);
}

// The next pass's summary may come before the batch of the pass that asked for it: the batch is
// written first all the same, and the passes fetch each page once.
TEST_F(SyncRoutineFrameTest, ASummaryThatComesBeforeTheBatchIsComparedOnlyAfterTheBatchIsWritten) {
  Engine* engine = engineWithTeamRoom();
  PeerStore store;
  const QList<qint64> ids = fillTeamRoom(&store);

  ScriptedTextMessageRoutine routine(client.needs.get(), &store, ids.first());
  routine.batchesLast = true;
  routine.startNextCycle();
  // Answers the routine takes on a later turn of the event loop are taken between the rounds.
  for (int round = 0; round < 20 && !routine.log.contains(QStringLiteral("written 400..449")); ++round) {
    routine.serve();
    QCoreApplication::processEvents();
  }
  routine.serve();
  QStringList batches;
  for (const QString& entry : std::as_const(routine.log)) {
    if (entry.startsWith(QStringLiteral("fetch ")) || entry.startsWith(QStringLiteral("written ")))
      batches.append(entry);
  }
  EXPECT_EQ(batches, (QStringList{"fetch 0..99", "written 0..99", "fetch 100..199", "fetch 200..299",
                                  "written 100..199", "fetch 300..399", "written 200..299", "fetch 400..449",
                                  "written 300..399", "written 400..449"}));
  EXPECT_EQ(engine->textMessageEngine()->textMessageIdToLastModifiedMap(70), store.textMessageIdToLastModifiedMap(70));
}

// The first comparison after a company's first synchronisation works out the checksum of every
// room: a share of the rooms is compared in each turn of the event loop, and the outcome (the
// first differing room in ascending order with its progress, or the end) is that of one walk.
TEST_F(SyncRoutineFrameTest, ASummaryOfManyRoomsIsComparedAShareOfRoomsPerTurn) {
  constexpr int share = TextMessageSyncRoutine::RoomsComparedPerTurn;
  const struct {
    const char* label;
    int rooms;
    int differingPosition;  // 1-based; 0 for none
    QList<int> comparedPerTurn;
  } cases[] = {
      {"all agree", 2 * share + 50, 0, {share, share, 50}},
      {"a share exactly", share, 0, {share}},
      {"one differs in the third share", 3 * share, 2 * share + 7, {share, share, 7}},
      {"the first differs", 3 * share, 1, {1}},
      {"few rooms", 10, 4, {4}},
  };
  for (const auto& c : cases) {
    CountingSummaryRoutine routine(client.needs.get(), nullptr);
    QSignalSpy finished(&routine, &AbstractSyncRoutine::finished);
    QSignalSpy progress(&routine, &AbstractSyncRoutine::progressChanged);
    for (int i = 0; i < c.rooms; ++i) routine.server.insert(1000 + 3 * i, QByteArray::number(i));
    if (c.differingPosition > 0) routine.differingRoomId = 1000 + 3 * (c.differingPosition - 1);

    QList<int> comparedPerTurn;
    routine.onSummary(routine.server);
    for (int turn = 0; turn < 10 && routine.compared > 0; ++turn) {
      comparedPerTurn.append(routine.compared);
      routine.compared = 0;
      QCoreApplication::processEvents();
    }
    EXPECT_EQ(comparedPerTurn, c.comparedPerTurn) << c.label;
    if (c.differingPosition > 0) {
      EXPECT_EQ(routine.pagesAsked, QList<qint64>{routine.differingRoomId}) << c.label;
      EXPECT_DOUBLE_EQ(routine.progress(), double(c.differingPosition) / c.rooms) << c.label;
      EXPECT_EQ(finished.count(), 0) << c.label;
    } else {
      EXPECT_TRUE(routine.pagesAsked.isEmpty()) << c.label;
      EXPECT_EQ(finished.count(), 1) << c.label;
      EXPECT_EQ(progress.count(), 0) << c.label;
    }
  }
}

// After a start no room's checksum is in memory: each turn's comparison reads at most its share of
// the database's rows, a room larger than that over several turns, and the outcome is that of one
// walk; so for the text messages and the attachments alike. The rows the database yields for the
// rooms' maps are the ones counted.
TEST_F(SyncRoutineFrameTest, ASummaryAfterAStartReadsAShareOfRowsPerTurn) {
  constexpr int share = kFewRowsPerTurn;
  const struct {
    const char* label;
    QList<int> roomSizes;
    int differingPosition;  // 1-based; 0 for none
    QList<qint64> rowsPerTurn;
  } cases[] = {
      {"small rooms share a turn", {3, 4, 2}, 0, {9}},
      {"a turn ends once its rows are spent", {5, 5, 5}, 0, {share, 5}},
      {"a large room is read over turns", {3, 4, 25, 0, 2}, 0, {share, share, share, 4}},
      {"a room of exactly the rows left", {share}, 0, {share, 0}},
      {"a room that differs after a large one", {25, 3}, 2, {share, share, 8}},
  };
  Engine* engine = engineWithTeamRoom();
  qint64 nextRoomId = 100;
  qint64 nextTextMessageId = 1;
  qint64 nextAttachmentId = 1;
  const auto textMessage = [&](qint64 roomId) {
    const qint64 id = nextTextMessageId++;
    return TextMessage(id, 7, roomId, 0, TextMessageType::Regular, TextMarkupType::TextPlain, QStringLiteral("m"),
                       TextMessageProperties(), 1000 + id, 2000 + id);
  };
  // Each fills a new room with that many of its entities and gives the room's map.
  const struct {
    const char* entities;
    QString synchronizedLine;
    std::function<EntityIdToLastModifiedMap(qint64 roomId, int count)> fillRoom;
    std::function<SummaryTurns(const QMap<qint64, QByteArray>&)> compare;
  } kinds[] = {
      {"text messages", QStringLiteral("TextMessage-s synchronized."),
       [&](qint64 roomId, int count) {
         QList<TextMessage> messages;
         EntityIdToLastModifiedMap map;
         for (int m = 0; m < count; ++m) {
           messages.append(textMessage(roomId));
           map.insert(messages.last().textMessageId(), messages.last().lastModifiedUtcMillis());
         }
         engine->textMessageEngine()->createTextMessages(messages);
         return map;
       },
       [&](const QMap<qint64, QByteArray>& server) {
         return compareTurnByTurn<TextMessageSyncRoutine>(client, server, kIdToLastModifiedReads);
       }},
      {"attachments", QStringLiteral("Attachment-s synchronized."),
       [&](qint64 roomId, int count) {
         const TextMessage message = textMessage(roomId);
         engine->textMessageEngine()->createTextMessages({message});
         QList<Attachment> attachments;
         EntityIdToLastModifiedMap map;
         for (int a = 0; a < count; ++a) {
           const qint64 id = nextAttachmentId++;
           attachments.append(Attachment(id, message.textMessageId(), roomId,
                                         AttachmentState::ReadyForDownloadFromServerToClient, QStringLiteral("f"), 1,
                                         QByteArray(), AttachmentProperties(), 3000 + id, 4000 + id));
           map.insert(id, 4000 + id);
         }
         engine->attachmentEngine()->createOrUpdateAttachments(AttachmentSet(attachments));
         return map;
       },
       [&](const QMap<qint64, QByteArray>& server) {
         return compareTurnByTurn<AttachmentSyncRoutine>(client, server, kAttachmentIdToLastModifiedReads);
       }},
  };
  for (const auto& kind : kinds) {
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(kind.entities) + ": " + c.label);
      QMap<qint64, QByteArray> server;
      qint64 differingRoomId = -1;
      for (int r = 0; r < c.roomSizes.size(); ++r) {
        const qint64 roomId = nextRoomId++;
        engine->roomEngine()->createRoom(
            Room(roomId, RoomType::Public, QStringLiteral("Room"), RoomProperties(), 1, 1),
            UserToRoomRelationSet({UserToRoomRelation(7, roomId, UserToRoomRelationProperties())}));
        const EntityIdToLastModifiedMap map = kind.fillRoom(roomId, c.roomSizes.at(r));
        const bool differs = r + 1 == c.differingPosition;
        if (differs)
          differingRoomId = roomId;
        server.insert(roomId, differs ? QByteArray("other") : map.paginate(100).calculateChecksum());
      }
      // As after a start: nothing of the rooms in memory.
      client.storageCache->clearCache();

      const SummaryTurns turns = kind.compare(server);
      EXPECT_EQ(turns.rowsPerTurn, c.rowsPerTurn);
      if (c.differingPosition > 0) {
        EXPECT_EQ(turns.pagesAsked, QList<qint64>{differingRoomId});
        EXPECT_DOUBLE_EQ(turns.progress, double(c.differingPosition) / c.roomSizes.size());
        EXPECT_EQ(turns.finished, 0);
        EXPECT_FALSE(turns.debugLines.contains(kind.synchronizedLine));
      } else {
        EXPECT_TRUE(turns.pagesAsked.isEmpty());
        EXPECT_EQ(turns.finished, 1);
        EXPECT_TRUE(turns.debugLines.contains(kind.synchronizedLine)) << turns.debugLines.join('\n').toStdString();
      }
    }
  }
}

// A pass that begins while the last one's summary is still being compared ends that comparison.
TEST_F(SyncRoutineFrameTest, ANewPassEndsTheComparisonOfTheLastSummary) {
  CountingSummaryRoutine routine(client.needs.get(), nullptr);
  QSignalSpy finished(&routine, &AbstractSyncRoutine::finished);
  for (int i = 0; i < 3 * TextMessageSyncRoutine::RoomsComparedPerTurn; ++i) routine.server.insert(i, "same");
  routine.onSummary(routine.server);
  routine.startNextCycle();
  routine.compared = 0;
  for (int turn = 0; turn < 5; ++turn) QCoreApplication::processEvents();
  EXPECT_EQ(routine.compared, 0);
  EXPECT_EQ(finished.count(), 0);
}

// A summary that comes while an older one is still being compared is compared alone, from its
// first room: the older one's rest, and a room that differs there, are dropped.
TEST_F(SyncRoutineFrameTest, ANewSummaryDropsTheRestOfTheOneBeingCompared) {
  constexpr int share = TextMessageSyncRoutine::RoomsComparedPerTurn;
  CountingSummaryRoutine routine(client.needs.get(), nullptr);
  QSignalSpy finished(&routine, &AbstractSyncRoutine::finished);
  QMap<qint64, QByteArray> older;
  for (int i = 0; i < 3 * share; ++i) older.insert(i, "older");
  routine.server = older;
  routine.differingRoomId = 2 * share + 1;
  routine.onSummary(older);
  ASSERT_EQ(routine.compared, share);

  QMap<qint64, QByteArray> newer;
  for (int i = 0; i < 2 * share; ++i) newer.insert(i, "newer");
  routine.server = newer;
  routine.differingRoomId = share + 9;
  routine.compared = 0;
  routine.onSummary(newer);
  QList<int> comparedPerTurn;
  for (int turn = 0; turn < 5 && routine.compared > 0; ++turn) {
    comparedPerTurn.append(routine.compared);
    routine.compared = 0;
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(comparedPerTurn, (QList<int>{share, 10}));
  EXPECT_EQ(routine.pagesAsked, QList<qint64>{share + 9});
  EXPECT_DOUBLE_EQ(routine.progress(), double(share + 10) / (2 * share));
  EXPECT_EQ(finished.count(), 0);
}
