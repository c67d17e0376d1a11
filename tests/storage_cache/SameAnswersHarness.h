#pragma once
// Runs one table of steps against two profiles that start equal: one reached through the storage
// cache, one through the database storage alone. After every step it asks both the same battery
// of reads and compares every answer, so that a cache that fell behind the database shows at the
// step that made it so. Answers are compared as texts that hold every field.
#include <gtest/gtest.h>

#include <QSet>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "core/prime/CsvUtil.h"
#include "core/prime/DataLayerException.h"
#include "support/LogCapture.h"
#include "MessageCacheFixture.h"

namespace message_cache_test {

inline QString describe(const FlatSet<qint64>& ids) {
  return '{' + CsvUtil::toCsv(ids.list(), 10) + '}';
}

inline QString describe(const TextMessage& m) {
  if (m.isNull())
    return "null";
  return QStringList({QString::number(m.textMessageId()), QString::number(m.userId()), QString::number(m.roomId()),
                      QString::number(m.parentTextMessageId()), QString::number(m.textMessageType().value()),
                      QString::number(m.textMarkupType().value()), m.text(),
                      QString::fromLatin1(m.properties().toByteArray().toHex()), QString::number(m.createdUtcMillis()),
                      QString::number(m.lastModifiedUtcMillis())})
      .join('|');
}

inline QString describe(const TextMessageSet& set) {
  QStringList texts;
  for (const TextMessage& m : set)
    texts << describe(m);
  return '[' + texts.join(", ") + ']';
}

inline QString describe(const IssueChart& chart) {
  QStringList parts;
  for (const IssueStatus& status : IssueStatus::all())
    if (chart.textMessageIdsByIssueStatus().contains(status))
      parts << status.name() + ':' + describe(chart.textMessageIdsByIssueStatus(status));
  parts << "rooms" + describe(chart.roomIds()) << "users" + describe(chart.userIds())
        << "assignees" + describe(chart.assigneesUserIds());
  return parts.join(' ');
}

inline QString describe(const Attachment& a) {
  return a.isNull() ? QStringLiteral("null") : a.toString();
}

inline QString describe(const AttachmentSet& set) {
  QStringList texts;
  for (const Attachment& a : set.attachments())
    texts << describe(a);
  return '[' + texts.join(", ") + ']';
}

template <typename Task>
QString describe(const QList<Task>& tasks) {
  QStringList texts;
  for (const Task& task : tasks)
    texts << task.toString();
  return '[' + texts.join(", ") + ']';
}

// One labelled answer of a read.
struct Answer {
  QString label;
  QString text;
};
using Answers = QList<Answer>;

// A write (or a read that changes something, such as an id counter) applied to both sides; its
// result, as text, is compared like an answer.
struct Step {
  QString name;
  std::function<QString(Storage*)> run;
  // The outcome the cache gives instead of the database's, when the two differ on purpose.
  QString cachedOutcome = QString();
  QString databaseOutcome = QString();
  // A critical line the cache logs where it refuses what the database would throw at.
  QString cachedLogLine = QString();
  // Answers that differ on purpose from this step on, and answers that agree again.
  QStringList startsDiffering = {};
  QStringList stopsDiffering = {};
};

class SameAnswersFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_cachedDir.isValid());
    ASSERT_TRUE(m_databaseDir.isValid());
    m_cached.reset(StorageCache::createImpl(
        new StorageImpl(m_cachedDir.filePath(StorageImpl::databaseFileName()), nullptr), nullptr));
    m_database = std::make_unique<StorageImpl>(m_databaseDir.filePath(StorageImpl::databaseFileName()), nullptr);
    for (Storage* storage : sides())
      seedUsersRoomsAndMemberships(storage);
  }

  void TearDown() override {
    m_cached.reset();
    m_database.reset();
  }

  QList<Storage*> sides() const { return {m_cached.get(), m_database.get()}; }

  // "returned <text>", or "threw" for a DataLayerException: the database refused the write.
  static QString outcome(const Step& step, Storage* storage) {
    try {
      return "returned " + step.run(storage);
    } catch (const DataLayerException&) {
      return QStringLiteral("threw");
    }
  }

  void runTable(const QList<Step>& steps, const std::function<Answers(Storage*)>& readAll) {
    QSet<QString> differing;
    compareAnswers("the start", readAll, differing);
    for (const Step& step : steps) {
      SCOPED_TRACE(step.name.toStdString());
      QString cached;
      {
        LogCapture log;
        cached = outcome(step, m_cached.get());
        if (!step.cachedLogLine.isEmpty()) {
          EXPECT_TRUE(log.contains(QtCriticalMsg, step.cachedLogLine)) << log.messages().join('\n').toStdString();
        }
      }
      LogCapture quiet;  // what the database alone logs about its refusals
      const QString database = outcome(step, m_database.get());
      if (step.cachedOutcome.isEmpty()) {
        EXPECT_EQ(cached.toStdString(), database.toStdString());
      } else {
        EXPECT_EQ(cached.toStdString(), step.cachedOutcome.toStdString());
        EXPECT_EQ(database.toStdString(), step.databaseOutcome.toStdString());
      }
      for (const QString& label : step.startsDiffering)
        differing.insert(label);
      for (const QString& label : step.stopsDiffering)
        differing.remove(label);
      compareAnswers(step.name, readAll, differing);
    }
  }

  std::unique_ptr<StorageCache> m_cached;
  std::unique_ptr<StorageImpl> m_database;

 private:
  void compareAnswers(const QString& after, const std::function<Answers(Storage*)>& readAll,
                      const QSet<QString>& differing) {
    const Answers cached = readAll(m_cached.get());
    const Answers database = readAll(m_database.get());
    ASSERT_EQ(cached.size(), database.size());
    for (qsizetype i = 0; i < cached.size(); ++i) {
      ASSERT_EQ(cached.at(i).label, database.at(i).label);
      if (differing.contains(cached.at(i).label))
        EXPECT_NE(cached.at(i).text.toStdString(), database.at(i).text.toStdString())
            << "after " << after.toStdString() << ": " << cached.at(i).label.toStdString()
            << " was to differ on purpose";
      else
        EXPECT_EQ(cached.at(i).text.toStdString(), database.at(i).text.toStdString())
            << "after " << after.toStdString() << ": " << cached.at(i).label.toStdString();
    }
  }

  QTemporaryDir m_cachedDir;
  QTemporaryDir m_databaseDir;
};

}  // namespace message_cache_test
