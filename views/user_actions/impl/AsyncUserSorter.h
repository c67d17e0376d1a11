#pragma once
// The order of the manage-users grid: all users of the local data (administrators first, then by
// state, my own user first among equals, then by display name), or, while a search phrase is set,
// the best ten matches of the phrase. The work runs on the global thread pool; only the report of
// the task started last counts, and a report equal to the current list announces nothing.
#include <QList>
#include <QObject>
#include <QRunnable>
#include <QString>

#include "model_types/User.h"

class EngineEvent;
class UserSet;
class ViewContext;

namespace user_actions_impl {

// True when a is shown before b. Only exactly one of the two being my own user puts mine first,
// so equal users compare false both ways, as std::sort needs.
class UserComparator {
 public:
  explicit UserComparator(qint64 myUserId) : m_myUserId(myUserId) {}

  bool operator()(const User& a, const User& b) const;

 private:
  qint64 m_myUserId;
};

class SortUsersTask : public QObject, public QRunnable {
  Q_OBJECT

 public:
  SortUsersTask(const UserSet& users, qint64 myUserId, const QString& searchPhrase);

  qint64 taskId() const { return m_taskId; }
  void run() override;

  // The sorted or filtered ids, on the GUI thread the task's own list.
  static QList<qint64> sortedUserIds(QList<User> users, qint64 myUserId, const QString& searchPhrase);

 signals:
  // From the pool thread.
  void done(qint64 taskId, const QList<qint64>& userIds);

 private:
  void runMonitored();

  qint64 m_taskId;
  QList<User> m_users;
  qint64 m_myUserId;
  QString m_searchPhrase;
};

class AsyncUserSorter : public QObject {
  Q_OBJECT

 public:
  AsyncUserSorter(ViewContext* viewContext, QObject* parent);

  // Exact comparison: a phrase of blanks is a phrase (the filter then finds nobody).
  void setSearchPhrase(const QString& searchPhrase);

  const QList<qint64>& sortedUserIds() const { return m_sortedUserIds; }
  const QString& searchPhrase() const { return m_searchPhrase; }
  qint64 lastTaskId() const { return m_lastTaskId; }

 signals:
  void changed();

 private slots:
  void onEngineEvent(const EngineEvent& event);
  void onSortUsersTaskDone(qint64 taskId, const QList<qint64>& userIds);

 private:
  void startSortUsersTask();

  ViewContext* m_viewContext;
  QList<qint64> m_sortedUserIds;
  QString m_searchPhrase;
  qint64 m_lastTaskId = -1;
};

}  // namespace user_actions_impl
