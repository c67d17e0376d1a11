#include <gtest/gtest.h>

#include <functional>

#include "TextMessageEngineFixture.h"
#include "engine/RoomEngine.h"
#include "model_types/AttachmentSet.h"
#include "support/LogCapture.h"

using TextMessageEngineCreateUpdateTest = TextMessageEngineFixture;

TEST_F(TextMessageEngineCreateUpdateTest, CreatingFromPartsStampsTheAuthorAsReaderAndReturnsTheId) {
  TextMessageProperties properties;
  properties.setPriority(TextMessagePriority::High);
  properties.mutableTextMessageReadTimestamps().insert(2, 5);  // replaced: only the author has read it
  properties.setLastEditedUtcMillis(7);

  const qint64 id = engine()->createTextMessage(1, 10, 0, TextMessageType::Issue, TextMarkupType::TextMarkdown,
                                                "*fix*", properties);

  const TextMessage message = stored(id);
  ASSERT_FALSE(message.isNull());
  EXPECT_EQ(message.userId(), 1);
  EXPECT_EQ(message.roomId(), 10);
  EXPECT_EQ(message.textMessageType(), TextMessageType::Issue);
  EXPECT_EQ(message.text(), "*fix*");
  EXPECT_EQ(message.properties().priority(), TextMessagePriority::High);
  EXPECT_EQ(message.properties().textMessageReadTimestamps().readUtcMillisByUserId(), (QMap<qint64, qint64>{{1, kNow}}));
  EXPECT_EQ(message.createdUtcMillis(), kNow);
  EXPECT_EQ(message.lastModifiedUtcMillis(), kNow);
  EXPECT_EQ(message.properties().lastEditedUtcMillis(), kNow);
  EXPECT_EQ(m_named, QStringList{"Created:" + QString::number(id) + " new"});

  // The id is handed out even when the message cannot be stored.
  m_named.clear();
  LogCapture log;
  const qint64 lostId = engine()->createTextMessage(1, 99, 0, TextMessageType::Regular, TextMarkupType::TextPlain,
                                                    "x", TextMessageProperties());
  EXPECT_GT(lostId, id);
  EXPECT_TRUE(stored(lostId).isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Room not found by roomId=99."));
  EXPECT_TRUE(log.contains(QtDebugMsg, "doCreateTextMessage failed"));
  EXPECT_TRUE(m_named.isEmpty());
}

TEST_F(TextMessageEngineCreateUpdateTest, ACompleteMessageIsStoredUnchangedEvenBeforeItsParent) {
  TextMessage comment = message(31, 2, 10, 30, "first!", 500);
  comment.mutableProperties().mutableTextMessageReadTimestamps().insert(3, 9);
  engine()->createTextMessage(comment);
  EXPECT_EQ(stored(31), comment);
  EXPECT_EQ(m_named, QStringList{"Created:31 new"});
}

// Messages created together are each stored as createTextMessage() stores one, and the stored ones
// are one event's set; what createTextMessage() refuses is refused here too, with the same line,
// among them an id that comes twice.
TEST_F(TextMessageEngineCreateUpdateTest, MessagesCreatedTogetherAreStoredAsOneByOneAndAnnouncedTogether) {
  seed(message(5, 1, 10, 0, "held"));
  LogCapture log;
  engine()->createTextMessages({message(12, 2, 10, 0, "b", 600), message(11, 1, 10, 0, "a", 500),
                                message(5, 2, 20, 0, "taken"), message(12, 1, 10, 0, "again"),
                                message(13, 9, 10), message(14, 1, 99), message(15, 1, 10, 15),
                                message(16, 3, 20, 11, "reply", 700)});
  EXPECT_EQ(m_named, QStringList{"Created:11,12,16 new"});
  EXPECT_EQ(stored(11), message(11, 1, 10, 0, "a", 500));
  EXPECT_EQ(stored(12), message(12, 2, 10, 0, "b", 600));
  EXPECT_EQ(stored(16), message(16, 3, 20, 11, "reply", 700));
  EXPECT_EQ(stored(5).text(), QStringLiteral("held"));
  EXPECT_EQ(ids(allIds()), QStringLiteral("5,11,12,16"));
  const QStringList refusals{"TextMessage already exists with textMessageId=5.",
                             "TextMessage already exists with textMessageId=12.", "User not found by userId=9.",
                             "Room not found by roomId=99.", "TextMessage cannot be its own parent: textMessageId= 15"};
  for (const QString& refusal : refusals) EXPECT_TRUE(log.contains(QtCriticalMsg, refusal)) << refusal.toStdString();
  EXPECT_EQ(log.messages(QtCriticalMsg).size(), refusals.size()) << log.messages().join('|').toStdString();

  // Nothing new: no event.
  m_named.clear();
  engine()->createTextMessages({message(11, 1, 10)});
  engine()->createTextMessages({});
  EXPECT_TRUE(m_named.isEmpty()) << m_named.join('|').toStdString();
}

// Every refused change leaves the messages, their attachments and the event stream as they were,
// and says why in one critical line.
TEST_F(TextMessageEngineCreateUpdateTest, RefusedChangesLeaveDataAndEventsUntouched) {
  seed(message(5, 1, 10));
  seed(message(6, 2, 10, 5));
  seedAttachment(100, 5);
  seedAttachment(101, 6);
  const QList<TextMessage> before = m_storage->textMessageDao()->selectTextMessagesByTextMessageIds(allIds()).list();

  struct Case {
    const char* name;
    std::function<void()> call;
    QString logged;
    QString notLogged;
  };
  const QList<Case> cases = {
      {"create with a taken id", [&] { engine()->createTextMessage(message(5, 2, 20, 0, "other")); },
       "TextMessage already exists with textMessageId=5.", "User not found"},
      {"create by an unknown author in an unknown room", [&] { engine()->createTextMessage(message(8, 9, 99)); },
       "User not found by userId=9.", "Room not found"},
      {"create in an unknown room", [&] { engine()->createTextMessage(message(8, 1, 99)); },
       "Room not found by roomId=99.", ""},
      {"create as its own parent", [&] { engine()->createTextMessage(message(8, 1, 10, 8)); },
       "TextMessage cannot be its own parent: textMessageId= 8", ""},
      {"update of an id not stored", [&] { engine()->updateTextMessage(message(77, 1, 10)); },
       "TextMessage not found by textMessageId=77.", ""},
      {"move to an unknown room", [&] { engine()->updateTextMessage(message(5, 1, 99)); },
       "Room not found by roomId=99.", ""},
      {"move to an unknown author", [&] { engine()->updateTextMessage(message(5, 9, 10)); },
       "User not found by userId=9.", ""},
      {"move under itself", [&] { engine()->updateTextMessage(message(5, 1, 10, 5)); },
       "TextMessage cannot be its own parent: textMessageId= 5", ""},
      {"batch move to an unknown room", [&] { engine()->createOrUpdateTextMessages(TextMessageSet(message(5, 1, 99))); },
       "Room not found by roomId=99.", ""},
      {"batch create in an unknown room", [&] { engine()->createOrUpdateTextMessages(TextMessageSet(message(8, 1, 99))); },
       "Room not found by roomId=99.", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    c.call();
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logged)) << log.messages().join('|').toStdString();
    if (!c.notLogged.isEmpty()) {
      EXPECT_FALSE(log.contains(c.notLogged));
    }
    EXPECT_EQ(log.messages(QtCriticalMsg).size(), 1) << log.messages().join('|').toStdString();
    EXPECT_EQ(m_storage->textMessageDao()->selectTextMessagesByTextMessageIds(allIds()).list(), before);
    EXPECT_EQ(m_storage->attachmentDao()->selectAttachmentsByTextMessageId(5).attachmentIds(), FlatSet<qint64>{100});
    EXPECT_EQ(m_storage->attachmentDao()->selectAttachmentsByTextMessageId(6).attachmentIds(), FlatSet<qint64>{101});
    EXPECT_TRUE(m_named.isEmpty()) << m_named.join('|').toStdString();
  }
}

TEST_F(TextMessageEngineCreateUpdateTest, UpdatingInPlaceAnnouncesTheNewAndTheReplacedMessage) {
  seed(message(5, 1, 10, 0, "old"));
  struct Case {
    const char* name;
    QString text;
  };
  for (const Case& c : {Case{"changed text", "new"}, Case{"identical content", "new"}}) {
    SCOPED_TRACE(c.name);
    const TextMessage old = stored(5);
    TextMessageSet announced;
    TextMessageSet announcedOld;
    m_onNamedEvent = [&](const EngineEvent& event) {
      const auto& updated = static_cast<const TextMessagesUpdatedEngineEvent&>(event);
      announced = updated.textMessages();
      announcedOld = updated.oldTextMessages();
    };
    m_named.clear();
    const TextMessage changed = message(5, 1, 10, 0, c.text);
    engine()->updateTextMessage(changed);
    EXPECT_EQ(stored(5), changed);
    EXPECT_EQ(m_named, QStringList{"Updated:5"});
    EXPECT_EQ(announced, TextMessageSet(changed));
    EXPECT_EQ(announcedOld, TextMessageSet(old));
  }
}

// A change of room, author or parent is a deletion with the whole discussion and a new creation;
// updateTextMessage still reports it as an update.
TEST_F(TextMessageEngineCreateUpdateTest, MovingDeletesTheDiscussionAndStoresTheMessageAtItsNewPlace) {
  struct Case {
    const char* name;
    TextMessage moved;
  };
  const QList<Case> cases = {
      {"other room", message(5, 1, 20, 0, "moved")},
      {"other author", message(5, 2, 10, 0, "moved")},
      {"other parent", message(5, 1, 10, 4, "moved")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (qint64 id : allIds())
      m_storage->textMessageDao()->deleteTextMessageByTextMessageId(id);
    seed(message(4, 2, 10));
    seed(message(5, 1, 10));
    seed(message(6, 2, 10, 5));
    seedAttachment(100, 5);
    seedAttachment(101, 6);
    const TextMessage old = stored(5);
    TextMessageSet announcedOld;
    bool commentGoneBeforeParent = false;
    m_onNamedEvent = [&](const EngineEvent& event) {
      if (event.type() == EngineEventType::TextMessageDeleted &&
          static_cast<const TextMessageDeletedEngineEvent&>(event).textMessage().textMessageId() == 6)
        commentGoneBeforeParent = stored(6).isNull() && !stored(5).isNull();
      if (event.type() == EngineEventType::TextMessagesUpdated)
        announcedOld = static_cast<const TextMessagesUpdatedEngineEvent&>(event).oldTextMessages();
    };
    m_named.clear();
    LogCapture log;
    engine()->updateTextMessage(c.moved);
    EXPECT_TRUE(log.contains(QtWarningMsg, "TextMessage database keys or parent changed"));
    EXPECT_EQ(m_named, (QStringList{"AttachmentDeleted:101", "MessageDeleted:6", "AttachmentDeleted:100",
                                    "MessageDeleted:5", "Updated:5"}));
    EXPECT_TRUE(commentGoneBeforeParent);
    EXPECT_EQ(stored(5), c.moved);
    EXPECT_TRUE(stored(6).isNull());
    EXPECT_EQ(announcedOld, TextMessageSet(old));
    EXPECT_TRUE(m_storage->attachmentDao()->selectAttachmentsByTextMessageId(5).isEmpty());
  }
}

// The deletion events of a move reach receivers that may change the data; when the message can no
// longer be stored at its new place, it is not announced as updated.
TEST_F(TextMessageEngineCreateUpdateTest, AMoveWhoseNewAuthorVanishesDuringTheDeletionIsNotAnnouncedAsUpdated) {
  seed(message(5, 1, 10));
  m_onNamedEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::TextMessageDeleted)
      m_storage->userDao()->deleteUserByUserId(4);
  };
  LogCapture log;
  engine()->updateTextMessage(message(5, 4, 10));
  EXPECT_EQ(m_named, QStringList{"MessageDeleted:5"});
  EXPECT_TRUE(log.contains(QtCriticalMsg, "User not found by userId=4."));
  EXPECT_TRUE(stored(5).isNull());
}

TEST_F(TextMessageEngineCreateUpdateTest, ABatchAnnouncesDeletionsThenOneCreatedThenOneUpdatedEvent) {
  seed(message(5, 1, 10, 0, "old"));
  seed(message(6, 1, 10));
  seed(message(7, 2, 10, 6));
  seedAttachment(100, 7);
  TextMessageSet created;
  m_onNamedEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::TextMessagesCreated)
      created = static_cast<const TextMessagesCreatedEngineEvent&>(event).textMessages();
  };
  LogCapture log;
  TextMessageSet batch;
  batch.insert(message(4, 2, 10, 0, "new"));
  batch.insert(message(5, 1, 10, 0, "changed"));
  batch.insert(message(6, 1, 20, 0, "moved"));  // keys changed: reported as created
  batch.insert(message(8, 1, 99));              // room unknown: skipped
  batch.insert(message(9, 3, 20, 0, "also new"));
  engine()->createOrUpdateTextMessages(batch);

  EXPECT_EQ(m_named, (QStringList{"AttachmentDeleted:100", "MessageDeleted:7", "MessageDeleted:6", "Created:4,6,9",
                                  "Updated:5"}));
  EXPECT_EQ(created.list(), (QList<TextMessage>{message(4, 2, 10, 0, "new"), message(6, 1, 20, 0, "moved"),
                                                message(9, 3, 20, 0, "also new")}));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Room not found by roomId=99."));
  EXPECT_EQ(stored(5).text(), "changed");
  EXPECT_EQ(allIds(), (FlatSet<qint64>{4, 5, 6, 9}));

  m_named.clear();
  engine()->createOrUpdateTextMessages(TextMessageSet());
  EXPECT_TRUE(m_named.isEmpty());
}

// A move deletes the message with its comments; a comment that comes later in the same batch is
// stored again from the batch, not taken for the record that was there when the batch began.
TEST_F(TextMessageEngineCreateUpdateTest, ACommentDeletedByAMoveEarlierInTheBatchIsStoredAgain) {
  seed(message(5, 1, 10));
  seed(message(6, 1, 10));
  seed(message(7, 2, 10, 6, "comment"));
  seed(message(8, 2, 10, 0, "kept"));
  LogCapture log;
  TextMessageSet batch;
  batch.insert(message(5, 1, 10, 0, "edited"));  // read before the move
  batch.insert(message(6, 1, 20, 0, "moved"));
  batch.insert(message(7, 2, 10, 6, "comment, edited"));
  batch.insert(message(8, 2, 10, 0, "kept, edited"));  // read after the move
  engine()->createOrUpdateTextMessages(batch);

  EXPECT_EQ(m_named, (QStringList{"MessageDeleted:7", "MessageDeleted:6", "Created:6,7", "Updated:5,8"}));
  EXPECT_EQ(stored(7), message(7, 2, 10, 6, "comment, edited"));
  EXPECT_EQ(stored(6).roomId(), 20);
  EXPECT_EQ(stored(5).text(), "edited");
  EXPECT_EQ(stored(8).text(), "kept, edited");
  EXPECT_FALSE(log.contains(QtCriticalMsg, "not found"));
}

TEST_F(TextMessageEngineCreateUpdateTest, ABatchOfOnlyFailuresOrOnlyUpdatesSendsOnlyWhatHappened) {
  seed(message(5, 1, 10));
  struct Case {
    const char* name;
    QList<TextMessage> batch;
    QStringList events;
  };
  const QList<Case> cases = {
      {"only failures", {message(8, 1, 99), message(9, 9, 10)}, {}},
      {"only updates", {message(5, 1, 10, 0, "a")}, {"Updated:5"}},
      {"only creations", {message(11, 1, 10), message(12, 2, 10, 11)}, {"Created:11,12"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    m_named.clear();
    engine()->createOrUpdateTextMessages(TextMessageSet(c.batch));
    EXPECT_EQ(m_named, c.events);
  }
}

// New messages of a batch may be written together, but what comes after them in the batch sees
// them stored: a move takes a new comment that came before it along with its discussion.
TEST_F(TextMessageEngineCreateUpdateTest, AMoveLaterInTheBatchTakesANewCommentWrittenBeforeIt) {
  seed(message(6, 1, 10));
  TextMessageSet batch;
  batch.insert(message(5, 2, 10, 6, "new comment"));
  batch.insert(message(6, 1, 20, 0, "moved"));
  engine()->createOrUpdateTextMessages(batch);

  EXPECT_EQ(m_named.mid(0, 2), (QStringList{"MessageDeleted:5", "MessageDeleted:6"}));
  EXPECT_EQ(allIds(), FlatSet<qint64>{6});
  EXPECT_EQ(stored(6), message(6, 1, 20, 0, "moved"));
}

// Receivers of a move's deletion events may write; a message they stored is then found and
// updated from the batch, not taken for new because it was absent when the batch began.
TEST_F(TextMessageEngineCreateUpdateTest, AMessageAReceiverStoredDuringTheBatchIsUpdatedFromIt) {
  seed(message(6, 1, 10));
  m_onNamedEvent = [&](const EngineEvent& event) {
    if (event.type() == EngineEventType::TextMessageDeleted && stored(9).isNull())
      seed(message(9, 2, 10, 0, "written by a receiver"));
  };
  LogCapture log;
  TextMessageSet batch;
  batch.insert(message(6, 1, 20, 0, "moved"));
  batch.insert(message(9, 2, 10, 0, "from the batch"));
  engine()->createOrUpdateTextMessages(batch);

  EXPECT_EQ(m_named, (QStringList{"MessageDeleted:6", "Created:6", "Updated:9"}));
  EXPECT_EQ(stored(9), message(9, 2, 10, 0, "from the batch"));
  EXPECT_FALSE(log.contains(QtCriticalMsg, "already exists"));
}
