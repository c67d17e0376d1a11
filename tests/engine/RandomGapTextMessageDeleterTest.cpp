#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEvent>
#include <QPointer>
#include <QSignalSpy>

#include <random>

#include "TextMessageEngineFixture.h"
#include "engine/RandomGapTextMessageDeleter.h"
#include "support/LogCapture.h"

class RandomGapTextMessageDeleterTest : public TextMessageEngineFixture {
 protected:
  // A deleter driven step by step; the timer it starts is never waited for.
  QPointer<RandomGapTextMessageDeleter> startDeleter(const QList<quint32>& randomValues = {}) {
    auto* deleter = new RandomGapTextMessageDeleter(m_engine.get(), m_engine.get());
    if (!randomValues.isEmpty()) {
      auto values = std::make_shared<QList<quint32>>(randomValues);
      deleter->setRandomSource([values] { return values->takeFirst(); });
    }
    deleter->startAndDeleteLater();
    return deleter;
  }

  static void processDeferredDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

  QList<qint64> deletedIds() const {
    QList<qint64> ids;
    for (const QString& name : m_named)
      if (name.startsWith("MessageDeleted:"))
        ids.append(name.mid(15).toLongLong());
    return ids;
  }
};

TEST_F(RandomGapTextMessageDeleterTest, WithoutMessagesTheFirstStepEndsTheDeleter) {
  QPointer<RandomGapTextMessageDeleter> deleter = startDeleter();
  deleter->onService();
  processDeferredDeletes();
  EXPECT_TRUE(deleter.isNull());
  EXPECT_TRUE(m_named.isEmpty());
}

TEST_F(RandomGapTextMessageDeleterTest, ASingleMessageFallsIntoTheGapAndStays) {
  seed(message(5, 1, 10));
  QPointer<RandomGapTextMessageDeleter> deleter = startDeleter();
  deleter->onService();
  processDeferredDeletes();
  ASSERT_FALSE(deleter.isNull());
  deleter->onService();
  processDeferredDeletes();
  EXPECT_TRUE(deleter.isNull());
  EXPECT_EQ(allIds(), FlatSet<qint64>{5});
  EXPECT_TRUE(m_named.isEmpty());
}

TEST_F(RandomGapTextMessageDeleterTest, RunLengthsAreUniformFromOneToTheShorterOfListAndLimit) {
  for (qint64 id = 1; id <= 400; ++id)
    seed(message(id, 1, 10));
  struct Case {
    quint32 random;
    int expectedLength;
  };
  // 400 ids left: the limit of 300 applies; then fewer ids than the limit are left.
  QPointer<RandomGapTextMessageDeleter> deleter = startDeleter({0u, 0xFFFFFFFFu, 0x80000000u, 0xFFFFFFFFu, 0u});
  const QList<Case> cases = {{0u, 1}, {0xFFFFFFFFu, 300}, {0x80000000u, 50}, {0xFFFFFFFFu, 49}, {0u, 0}};
  qint64 nextId = 1;
  for (const Case& c : cases) {
    const QList<qint64> run = deleter->takeRandomSubvectorFromTextMessageIdsToProcess();
    ASSERT_EQ(run.size(), c.expectedLength) << c.random;
    if (!run.isEmpty()) {
      EXPECT_EQ(run.first(), nextId);
      nextId = run.last() + 1;
    }
  }
  delete deleter;
}

TEST_F(RandomGapTextMessageDeleterTest, RepliesAlreadyTakenWithTheirParentAreSkippedQuietly) {
  seed(message(1, 1, 10));
  seed(message(2, 1, 10));
  seed(message(3, 2, 10, 2));
  // Keep a run of one, then delete a run of two: the parent, then its reply that went with it.
  QPointer<RandomGapTextMessageDeleter> deleter = startDeleter({0u, 0xFFFFFFFFu});
  LogCapture log;
  deleter->onService();
  EXPECT_EQ(deletedIds(), (QList<qint64>{3, 2}));
  EXPECT_EQ(allIds(), FlatSet<qint64>{1});
  EXPECT_TRUE(log.messages(QtCriticalMsg).isEmpty()) << log.messages().join('|').toStdString();
  delete deleter;
}

// Ids run on across rooms; kept and deleted runs alternate, each 1 to 300 long, and about half of
// the messages go.
TEST_F(RandomGapTextMessageDeleterTest, KeptAndDeletedRunsAlternateOverAllRooms) {
  constexpr qint64 kCount = 12000;
  for (qint64 id = 1; id <= kCount; ++id)
    seed(message(id, 1, id <= kCount / 2 ? 10 : 20));
  auto random = std::make_shared<std::mt19937>(7);
  auto* deleter = new RandomGapTextMessageDeleter(m_engine.get(), m_engine.get());
  deleter->setRandomSource([random] { return quint32((*random)()); });
  QPointer<RandomGapTextMessageDeleter> watched(deleter);
  deleter->startAndDeleteLater();
  while (!watched.isNull()) {
    watched->onService();
    processDeferredDeletes();
  }

  const FlatSet<qint64> deleted(deletedIds());
  QList<int> runLengths;
  bool previousDeleted = true;
  for (qint64 id = 1; id <= kCount; ++id) {
    const bool isDeleted = deleted.contains(id);
    if (runLengths.isEmpty() || isDeleted != previousDeleted)
      runLengths.append(0);
    ++runLengths.last();
    previousDeleted = isDeleted;
    EXPECT_EQ(stored(id).isNull(), isDeleted) << id;
  }
  EXPECT_FALSE(deleted.contains(1));  // the first run is a gap
  for (int length : runLengths) {
    EXPECT_GE(length, 1);
    EXPECT_LE(length, 300);
  }
  EXPECT_GT(runLengths.size(), 40);
  EXPECT_GT(deleted.size(), kCount * 35 / 100);
  EXPECT_LT(deleted.size(), kCount * 65 / 100);
}

// Driven by its own timer, the deleter finishes and ends itself.
TEST_F(RandomGapTextMessageDeleterTest, TheTimerDrivesTheDeleterToItsEnd) {
  for (qint64 id = 1; id <= 50; ++id)
    seed(message(id, 1, 10));
  auto* deleter = new RandomGapTextMessageDeleter(m_engine.get(), m_engine.get());
  deleter->setRandomSource([] { return 0u; });  // runs of one: every second message goes
  QSignalSpy destroyed(deleter, &QObject::destroyed);
  deleter->startAndDeleteLater();
  ASSERT_TRUE(destroyed.wait(10000));
  EXPECT_EQ(engine()->textMessageCount(), 25);
  EXPECT_FALSE(stored(49).isNull());
  EXPECT_TRUE(stored(50).isNull());
}
