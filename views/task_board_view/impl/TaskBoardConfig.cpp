#include "views/task_board_view/impl/TaskBoardConfig.h"

#include "model_types/IssueFilter.h"
#include "views/task_board_view/impl/TaskBoardTexts.h"

namespace task_board_view_impl {

namespace {
const QString kRoomIdsKey = QStringLiteral("m_selectedRoomIds");
const QString kStatusesKey = QStringLiteral("m_selectedIssueStatuses");
const QString kTypesKey = QStringLiteral("m_selectedIssueTypes");
const QString kPrioritiesKey = QStringLiteral("m_selectedPriorities");
const QString kReportersKey = QStringLiteral("m_selectedReportersUserIds");
const QString kAssigneesKey = QStringLiteral("m_selectedAssigneesUserIds");
const QString kSortCriterionKey = QStringLiteral("m_sortCriterion");
const QString kSortOrderKey = QStringLiteral("m_sortOrder");
const QString kUnassignedKey = QStringLiteral("m_isUnassignedIssuesSelected");

void logUnexpectedCriterion(int value) {
  qCritical().noquote() << "Unexpected issue sort criterion value:" << value;
}

template <class T>
QList<qint32> toNumbers(const FlatSet<T>& values) {
  QList<qint32> numbers;
  numbers.reserve(values.size());
  for (const T& value : values) numbers.append(qint32(value.value()));
  return numbers;
}

template <class T>
FlatSet<T> fromNumbers(const QList<qint32>& numbers) {
  FlatSet<T> values;
  for (qint32 number : numbers) values.insert(T::fromInt(number));
  return values;
}

FlatSet<qint64> idSet(const Opts& opts, const QString& key) {
  return FlatSet<qint64>(opts.getInt64List(key, QList<qint64>()));
}
}  // namespace

QString IssueSortCriterion::toString() const {
  switch (m_value) {
    case ByCreationTime: return QStringLiteral("ByCreationTime");
    case ByCreator: return QStringLiteral("ByCreator");
    case ByAssignee: return QStringLiteral("ByAssignee");
    case ByPriority: return QStringLiteral("ByPriority");
    case ByIssueType: return QStringLiteral("ByIssueType");
  }
  logUnexpectedCriterion(m_value);
  return QStringLiteral("Unknown");
}

QString IssueSortCriterion::displayString() const {
  switch (m_value) {
    case ByCreationTime: return Msg::byCreationTime();
    case ByCreator: return Msg::byCreator();
    case ByAssignee: return Msg::byAssignee();
    case ByPriority: return Msg::byPriority();
    case ByIssueType: return Msg::byIssueType();
  }
  logUnexpectedCriterion(m_value);
  return QStringLiteral("--");
}

IssueSortCriterion IssueSortCriterion::fromInt(int value) {
  if (value >= ByCreationTime && value <= ByIssueType) return IssueSortCriterion(static_cast<Value>(value));
  logUnexpectedCriterion(value);
  return IssueSortCriterion(ByCreationTime);
}

QList<IssueSortCriterion> IssueSortCriterion::allCriteria() {
  return {ByCreationTime, ByCreator, ByAssignee, ByPriority, ByIssueType};
}

QDebug operator<<(QDebug debug, IssueSortCriterion criterion) {
  QDebugStateSaver saver(debug);
  debug.noquote() << criterion.toString();
  return debug;
}

const QString TaskBoardConfig::ClassName = QStringLiteral("task_board_view_impl::TaskBoardConfig");

TaskBoardConfig::TaskBoardConfig() : ConfigSectionBase(QStringLiteral("TaskBoard")) { fromOpts(Opts()); }

Opts TaskBoardConfig::toOpts() const {
  Opts opts;
  opts.putInt64List(kRoomIdsKey, m_selectedRoomIds.toList());
  opts.putInt32List(kStatusesKey, toNumbers(m_selectedIssueStatuses));
  opts.putInt32List(kTypesKey, toNumbers(m_selectedIssueTypes));
  opts.putInt32List(kPrioritiesKey, toNumbers(m_selectedPriorities));
  opts.putInt64List(kReportersKey, m_selectedReportersUserIds.toList());
  opts.putInt64List(kAssigneesKey, m_selectedAssigneesUserIds.toList());
  opts.putInt32(kSortCriterionKey, m_sortCriterion);
  opts.putInt32(kSortOrderKey, m_sortOrder == Qt::DescendingOrder ? 1 : 0);
  opts.putBool(kUnassignedKey, m_isUnassignedIssuesSelected);
  return opts;
}

void TaskBoardConfig::fromOpts(const Opts& opts) {
  m_selectedRoomIds = idSet(opts, kRoomIdsKey);
  m_selectedIssueStatuses = fromNumbers<IssueStatus>(opts.getInt32List(kStatusesKey, QList<qint32>()));
  m_selectedIssueTypes = fromNumbers<IssueType>(opts.getInt32List(kTypesKey, QList<qint32>()));
  m_selectedPriorities = fromNumbers<TextMessagePriority>(opts.getInt32List(kPrioritiesKey, QList<qint32>()));
  m_selectedReportersUserIds = idSet(opts, kReportersKey);
  m_selectedAssigneesUserIds = idSet(opts, kAssigneesKey);
  m_sortCriterion = opts.getInt32(kSortCriterionKey, 0);
  m_sortOrder = opts.getInt32(kSortOrderKey, 0) == 1 ? Qt::DescendingOrder : Qt::AscendingOrder;
  m_isUnassignedIssuesSelected = opts.getBool(kUnassignedKey, false);
}

bool TaskBoardConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const TaskBoardConfig&>(other);
}

bool TaskBoardConfig::operator==(const TaskBoardConfig& other) const {
  return m_selectedRoomIds == other.m_selectedRoomIds && m_selectedIssueStatuses == other.m_selectedIssueStatuses &&
         m_selectedIssueTypes == other.m_selectedIssueTypes && m_selectedPriorities == other.m_selectedPriorities &&
         m_selectedReportersUserIds == other.m_selectedReportersUserIds &&
         m_selectedAssigneesUserIds == other.m_selectedAssigneesUserIds && m_sortCriterion == other.m_sortCriterion &&
         m_sortOrder == other.m_sortOrder && m_isUnassignedIssuesSelected == other.m_isUnassignedIssuesSelected;
}

IssueFilter TaskBoardConfig::issueFilter() const {
  return IssueFilter(m_selectedReportersUserIds, m_selectedRoomIds, m_selectedAssigneesUserIds, m_selectedIssueTypes,
                     m_selectedIssueStatuses, m_selectedPriorities, m_isUnassignedIssuesSelected);
}

}  // namespace task_board_view_impl
