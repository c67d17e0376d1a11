/*
 * Computes the order of user ids away from the GUI thread. AsyncUserSorter starts a SortUsersTask
 * on construction, on a changed search phrase and when a user is created or deleted; the task
 * works on its own copy of the users and reports the ids back by signal. Task ids tell the newest
 * report from outdated ones.
 */
#include "views/user_actions/impl/AsyncUserSorter.h"

#include <QThreadPool>

#include <algorithm>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "engine/Engine.h"
#include "engine/EngineEvent.h"
#include "engine/EngineEventType.h"
#include "engine/UserEngine.h"
#include "model/Model.h"
#include "model_types/UserSearchFilter.h"
#include "model_types/UserSet.h"
#include "view_util/ViewContext.h"

namespace user_actions_impl {

namespace {
// Tasks are made on the GUI thread only.
qint64 taskIdCounter = 0;
constexpr int kMaxSearchMatches = 10;
}  // namespace

bool UserComparator::operator()(const User& a, const User& b) const {
  if (a.isAdmin() != b.isAdmin()) return a.isAdmin();
  if (a.status() != b.status()) return a.status().value() < b.status().value();
  const bool isAMine = a.userId() == m_myUserId;
  const bool isBMine = b.userId() == m_myUserId;
  if (isAMine != isBMine) return isAMine;
  // Compares by character code: "Zoe" comes before "anna", because upper-case letters have the
  // smaller codes.
  return QString::compare(a.displayName(), b.displayName(), Qt::CaseSensitive) < 0;
}

// Users and phrase are copied here, on the GUI thread, so that run() need not touch the model from
// the pool.
SortUsersTask::SortUsersTask(const UserSet& users, qint64 myUserId, const QString& searchPhrase)
    : m_taskId(taskIdCounter++), m_users(users.users()), m_myUserId(myUserId), m_searchPhrase(searchPhrase) {
  setAutoDelete(true);
}

void SortUsersTask::run() {
  ExecutionMonitor::execute([this] { runMonitored(); });
}

void SortUsersTask::runMonitored() {
  // The task runs once, so its list can be moved away.
  emit done(m_taskId, sortedUserIds(std::move(m_users), m_myUserId, m_searchPhrase));
}

QList<qint64> SortUsersTask::sortedUserIds(QList<User> users, qint64 myUserId, const QString& searchPhrase) {
  if (!searchPhrase.isEmpty()) {
    // The filter brings its own order, best matches first; UserComparator plays no part while a
    // phrase is set.
    users = UserSearchFilter::filteredAndSortedBySearchPhrase(users, searchPhrase, kMaxSearchMatches);
  } else {
    std::sort(users.begin(), users.end(), UserComparator(myUserId));
  }
  QList<qint64> ids;
  ids.reserve(users.size());
  for (const User& user : std::as_const(users)) ids.append(user.userId());
  return ids;
}

AsyncUserSorter::AsyncUserSorter(ViewContext* viewContext, QObject* parent)
    : QObject(parent), m_viewContext(viewContext) {
  connect(viewContext->model()->engine(), &Engine::engineEvent, this, &AsyncUserSorter::onEngineEvent);
  startSortUsersTask();
}

void AsyncUserSorter::setSearchPhrase(const QString& searchPhrase) {
  if (searchPhrase == m_searchPhrase) return;
  m_searchPhrase = searchPhrase;
  startSortUsersTask();
}

void AsyncUserSorter::onEngineEvent(const EngineEvent& event) {
  if (event.type() == EngineEventType::UserCreated || event.type() == EngineEventType::UserDeleted)
    startSortUsersTask();
}

void AsyncUserSorter::onSortUsersTaskDone(qint64 taskId, const QList<qint64>& userIds) {
  // Tasks may finish out of order. If task 5 was started after task 4 and reports first, the late
  // report of 4 is dropped here.
  if (taskId != m_lastTaskId || userIds == m_sortedUserIds) return;
  m_sortedUserIds = userIds;
  emit changed();
}

void AsyncUserSorter::startSortUsersTask() {
  Model* model = m_viewContext->model();
  auto* task = new SortUsersTask(model->engine()->userEngine()->allUsers(), model->myUserId(), m_searchPhrase);
  // The id must be read before start(): the pool deletes the task once it has run.
  m_lastTaskId = task->taskId();
  // The signal is emitted on a pool thread, so Qt queues it and the slot runs on the sorter's own
  // thread.
  connect(task, &SortUsersTask::done, this, &AsyncUserSorter::onSortUsersTaskDone);
  QThreadPool::globalInstance()->start(task, 0);
}

}  // namespace user_actions_impl

#include "views/user_actions/impl/moc_AsyncUserSorter.cpp"
