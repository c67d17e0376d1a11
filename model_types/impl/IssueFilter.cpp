#include "model_types/IssueFilter.h"

#include <QHashFunctions>
#include <QStringList>

#include "core/prime/ToStringHelper.h"
#include "model_types/RecordText.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"

namespace {

// An empty set lets everything through.
template <typename T>
bool passes(const FlatSet<T>& allowed, const T& value) {
  return allowed.isEmpty() || allowed.contains(value);
}

bool intersects(const FlatSet<qint64>& a, const FlatSet<qint64>& b) {
  const FlatSet<qint64>& smaller = a.size() <= b.size() ? a : b;
  const FlatSet<qint64>& larger = a.size() <= b.size() ? b : a;
  for (const qint64 id : smaller) {
    if (larger.contains(id))
      return true;
  }
  return false;
}

template <typename T>
QString namesOf(const FlatSet<T>& values) {
  QStringList names;
  names.reserve(values.size());
  for (const T& value : values)
    names.append(value.name());
  return RecordText::textList(names);
}

}  // namespace

IssueFilter::IssueFilter(const FlatSet<qint64>& userIds, const FlatSet<qint64>& roomIds,
                         const FlatSet<qint64>& assigneesUserIds, const FlatSet<IssueType>& issueTypes,
                         const FlatSet<IssueStatus>& issueStatuses, const FlatSet<TextMessagePriority>& priorities,
                         bool isUnassignedIssuesIncluded)
    : m_userIds(userIds),
      m_roomIds(roomIds),
      m_assigneesUserIds(assigneesUserIds),
      m_issueTypes(issueTypes),
      m_issueStatuses(issueStatuses),
      m_priorities(priorities),
      m_isUnassignedIssuesIncluded(isUnassignedIssuesIncluded) {}

bool IssueFilter::matches(const TextMessage& textMessage) const {
  if (textMessage.textMessageType() != TextMessageType::Issue)
    return false;
  return matches(textMessage.userId(), textMessage.roomId(), textMessage.properties());
}

bool IssueFilter::matches(qint64 userId, qint64 roomId, const TextMessageProperties& properties) const {
  return passes(m_userIds, userId) && passes(m_roomIds, roomId) && matchesAssignees(properties.issueAssignees()) &&
         passes(m_issueTypes, properties.issueType()) && passes(m_issueStatuses, properties.issueStatus()) &&
         passes(m_priorities, properties.priority());
}

bool IssueFilter::matchesAssignees(const FlatSet<qint64>& assignees) const {
  if (assignees.isEmpty())
    return m_isUnassignedIssuesIncluded || m_assigneesUserIds.isEmpty();
  if (m_assigneesUserIds.isEmpty())
    return !m_isUnassignedIssuesIncluded;  // the flag alone asks for the unassigned issues only
  return intersects(m_assigneesUserIds, assignees);
}

size_t IssueFilter::hashCode(size_t seed) const {
  return qHashRange(m_userIds.begin(), m_userIds.end(), seed) +
         qHashRange(m_roomIds.begin(), m_roomIds.end(), seed) +
         qHashRange(m_assigneesUserIds.begin(), m_assigneesUserIds.end(), seed) +
         qHashRange(m_issueTypes.begin(), m_issueTypes.end(), seed) +
         qHashRange(m_issueStatuses.begin(), m_issueStatuses.end(), seed) +
         qHashRange(m_priorities.begin(), m_priorities.end(), seed) + qHash(m_isUnassignedIssuesIncluded, seed);
}

QString IssueFilter::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_userIds"), m_userIds);
  helper.append(QStringLiteral("m_roomIds"), m_roomIds);
  helper.append(QStringLiteral("m_assigneesUserIds"), m_assigneesUserIds);
  helper.append(QStringLiteral("m_issueTypes"), namesOf(m_issueTypes));
  helper.append(QStringLiteral("m_issueStatuses"), namesOf(m_issueStatuses));
  helper.append(QStringLiteral("m_priorities"), namesOf(m_priorities));
  helper.append(QStringLiteral("m_isUnassignedIssuesIncluded"), m_isUnassignedIssuesIncluded);
  return helper.toString();
}

bool IssueFilter::operator==(const IssueFilter& other) const {
  return m_userIds == other.m_userIds && m_roomIds == other.m_roomIds &&
         m_assigneesUserIds == other.m_assigneesUserIds && m_issueTypes == other.m_issueTypes &&
         m_issueStatuses == other.m_issueStatuses && m_priorities == other.m_priorities &&
         m_isUnassignedIssuesIncluded == other.m_isUnassignedIssuesIncluded;
}

size_t qHash(const IssueFilter& filter, size_t seed) {
  return filter.hashCode(seed);
}
