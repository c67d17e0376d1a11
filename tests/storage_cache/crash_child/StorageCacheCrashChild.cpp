// Opens a profile's database through the storage cache, writes batches of text messages, one batch
// per turn of the event loop, and reports on standard output how far it got, so that a test can
// kill it with SIGKILL at a chosen point and look at what the file holds afterwards.
//
//   storage_cache_crash_child <database path> <first batch> <last batch> <end>
//
// Batch K writes the messages K * 1000 and on. Lines: "opened" once the cache is built (its start,
// snapshot removal included, not yet committed), "committed K" once batch K is committed, then,
// by <end>:
//   stay           nothing more;
//   save           "saved" once a snapshot is saved and committed;
//   save-write     "saved", then "written" once one more message is committed after the snapshot.
// With no batch (first above last) and <end> stay the child stops right after "opened", before its
// first commit.
// After its last line the child waits until it is killed.
#include <QApplication>
#include <QTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

#include "core/prime/DataLayerException.h"
#include "model_types/DiscussionChart.h"
#include "model_types/Room.h"
#include "model_types/TextMessage.h"
#include "model_types/UnreadTextMessagesSummary.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "sqlite/SQLiteDatabase.h"
#include "storage/RoomDao.h"
#include "storage/TextMessageDao.h"
#include "storage/UserDao.h"
#include "storage/UserToRoomRelationDao.h"
#include "storage/impl/StorageImpl.h"
#include "storage_cache/StorageCache.h"

namespace {

constexpr int kMessagesPerBatch = 20;

void report(const char* what, int batch = -1) {
  if (batch < 0)
    std::printf("%s\n", what);
  else
    std::printf("%s %d\n", what, batch);
  std::fflush(stdout);
}

[[noreturn]] void waitToBeKilled() {
  for (;;)
    std::getchar();
}

TextMessage message(qint64 id, qint64 userId, qint64 roomId, qint64 parentId) {
  return TextMessage(id, userId, roomId, parentId, TextMessageType::Regular, TextMarkupType::TextPlain,
                     QStringLiteral("message %1").arg(id), TextMessageProperties(), id, id);
}

// Users 1 and 2 in room 10; messages alternate between the two authors, every third a reply.
void writeBatch(StorageCache* storage, int batch) {
  if (storage->roomDao()->findRoomByRoomId(10).isNull()) {
    for (qint64 userId : {1, 2}) {
      storage->userDao()->insertOrReplaceUser(User(userId, QStringLiteral("user%1").arg(userId), QString(),
                                                   UserStatus::Active, false, UserProperties(), 1, 1));
    }
    storage->roomDao()->insertOrReplaceRoom(Room(10, RoomType::Public, "room", RoomProperties(), 1, 1));
    for (qint64 userId : {1, 2})
      storage->userToRoomRelationDao()->insertOrReplaceUserToRoomRelation(
          UserToRoomRelation(userId, 10, UserToRoomRelationProperties()));
  }
  for (int i = 0; i < kMessagesPerBatch; ++i) {
    const qint64 id = qint64(batch) * 1000 + i;
    const qint64 parentId = i % 3 == 2 ? id - 1 : 0;
    storage->textMessageDao()->insertTextMessage(message(id, 1 + i % 2, 10, parentId));
  }
}

// What the snapshot keeps, so that it has something to hold.
void askForSummaries(StorageCache* storage) {
  storage->textMessageDao()->unreadTextMessagesSummaryByUserId(1);
  storage->textMessageDao()->unreadTextMessagesSummaryByUserId(2);
  storage->textMessageDao()->discussionChartByRoomId(10);
  storage->textMessageDao()->textMessageSummaryChecksum(10, 7);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 5)
    return 2;
  // A widget application, as the client is: the storage runs with the write-ahead log.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QApplication application(argc, argv);
  const QString path = QString::fromLocal8Bit(argv[1]);
  const int firstBatch = std::atoi(argv[2]);
  const int lastBatch = std::atoi(argv[3]);
  const QByteArray end = argv[4];

  auto* database = new StorageImpl(path, nullptr);
  std::unique_ptr<StorageCache> storage(StorageCache::createImpl(database, nullptr));
  // A failed commit must not pass for a committed batch.
  storage->setDataLayerExceptionHandler([](const DataLayerException& exception) {
    std::fprintf(stderr, "%s\n", qPrintable(exception.toString()));
    std::_Exit(4);
  });
  report("opened");
  if (firstBatch > lastBatch && end == "stay")
    waitToBeKilled();

  // Each step runs on a turn of its own once the previous batch is committed.
  QList<std::function<void()>> steps;
  for (int batch = firstBatch; batch <= lastBatch; ++batch) {
    steps << [&storage, batch]() { writeBatch(storage.get(), batch); };
    steps << [batch]() { report("committed", batch); };
  }
  if (end == "save" || end == "save-write") {
    steps << [&storage]() {
      askForSummaries(storage.get());
      storage->saveCache();
    };
    steps << []() { report("saved"); };
  }
  if (end == "save-write") {
    steps << [&storage, lastBatch]() { writeBatch(storage.get(), lastBatch + 1); };
    steps << []() { report("written"); };
  }
  steps << []() { waitToBeKilled(); };

  int next = 0;
  int turnsWaitedForCommit = 0;
  std::function<void()> nextTurn = [&]() {
    // The commit timer runs on one of the next turns of the event loop.
    if (database->database()->isInTransaction()) {
      if (++turnsWaitedForCommit > 1000)
        return application.exit(3);
      return QTimer::singleShot(0, &application, nextTurn);
    }
    turnsWaitedForCommit = 0;
    steps.at(next++)();
    QTimer::singleShot(0, &application, nextTurn);
  };
  QTimer::singleShot(0, &application, nextTurn);
  return application.exec();
}
