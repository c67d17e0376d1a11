#include "model_types/TextMessageProperties.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgMap.h"
#include "model_types/PropertyBlob.h"
#include "model_types/RecordText.h"

namespace {

// The keys of the blob; their numbers are shared with the server and the database.
enum TextMessagePropertiesKey : short {
  PriorityKey = 1,
  LastEditedUtcMillisKey = 2,
  TextMessageReadTimestampsKey = 3,
  IssueTypeKey = 4,
  IssueStatusKey = 5,
  IssueAssigneesKey = 6,
  DateTimeDurationKey = 7,
  RepliedToTextMessageIdKey = 8,
  TextMessageUserReactionsKey = 9,
};

// What a missing enumeration key reads as: no number of any of the three tables.
constexpr int kMissingEnumNumber = -1;
constexpr qint64 kNoRepliedToTextMessageId = -1;

}  // namespace

TextMessageProperties::TextMessageProperties()
    : m_priority(TextMessagePriority::Normal),
      m_lastEditedUtcMillis(0),
      m_issueType(IssueType::Task),
      m_issueStatus(IssueStatus::Backlog),
      m_repliedToTextMessageId(kNoRepliedToTextMessageId) {}

QByteArray TextMessageProperties::toByteArray() const {
  return PropertyBlob::write([this](ArgMap* map) {
    map->insertInt8(PriorityKey, static_cast<signed char>(m_priority.value()));
    map->insertInt64(LastEditedUtcMillisKey, m_lastEditedUtcMillis);
    map->insertByteArray(TextMessageReadTimestampsKey, m_textMessageReadTimestamps.toByteArray());
    map->insertInt8(IssueTypeKey, static_cast<signed char>(m_issueType.value()));
    map->insertInt8(IssueStatusKey, static_cast<signed char>(m_issueStatus.value()));
    map->insertInt64List(IssueAssigneesKey, m_issueAssignees.list());
    map->insertByteArray(DateTimeDurationKey, m_dateTimeDuration.toByteArray());
    map->insertInt64(RepliedToTextMessageIdKey, m_repliedToTextMessageId);
    map->insertByteArray(TextMessageUserReactionsKey, m_textMessageUserReactions.toByteArray());
  });
}

TextMessageProperties TextMessageProperties::fromByteArray(const QByteArray& bytes) {
  return PropertyBlob::read<TextMessageProperties>(bytes, [](const ArgMap& map, TextMessageProperties* out) {
    out->m_priority = TextMessagePriority::fromInt(map.getInt8(PriorityKey, kMissingEnumNumber));
    out->m_lastEditedUtcMillis = map.getInt64(LastEditedUtcMillisKey, 0);
    out->m_textMessageReadTimestamps =
        TextMessageReadTimestamps::fromByteArray(map.getByteArray(TextMessageReadTimestampsKey, QByteArray()));
    out->m_issueType = IssueType::fromInt(map.getInt8(IssueTypeKey, kMissingEnumNumber));
    out->m_issueStatus = IssueStatus::fromInt(map.getInt8(IssueStatusKey, kMissingEnumNumber));
    // Most messages are no issue: an empty list needs no sorting (nor the copy that sorting makes).
    const QList<long long> assignees = map.getInt64List(IssueAssigneesKey, QList<long long>());
    if (!assignees.isEmpty())
      out->m_issueAssignees = FlatSet<qint64>(assignees);
    out->m_dateTimeDuration = DateTimeDuration::fromByteArray(map.getByteArray(DateTimeDurationKey, QByteArray()));
    out->m_repliedToTextMessageId = map.getInt64(RepliedToTextMessageIdKey, kNoRepliedToTextMessageId);
    out->m_textMessageUserReactions =
        TextMessageUserReactions::fromByteArray(map.getByteArray(TextMessageUserReactionsKey, QByteArray()));
  });
}

TextMessageReadTimestamps TextMessageProperties::extractTextMessageReadTimestamps(const QByteArray& bytes) {
  ArgMap map;
  if (!ArgMap::fromByteArray(bytes, &map))
    return TextMessageReadTimestamps();
  return TextMessageReadTimestamps::fromByteArray(map.getByteArray(TextMessageReadTimestampsKey, QByteArray()));
}

QString TextMessageProperties::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_priority.name()"), m_priority.name());
  helper.append(QStringLiteral("m_lastEditedUtcMillis"), m_lastEditedUtcMillis);
  helper.append(QStringLiteral("m_textMessageReadTimestamps.toString()"), m_textMessageReadTimestamps.toString());
  helper.append(QStringLiteral("m_issueType.name()"), m_issueType.name());
  helper.append(QStringLiteral("m_issueStatus.name()"), m_issueStatus.name());
  helper.append(QStringLiteral("m_issueAssignees"), m_issueAssignees);
  helper.append(QStringLiteral("m_dateTimeDuration.toDebugString()"), m_dateTimeDuration.toDebugString());
  helper.append(QStringLiteral("m_repliedToTextMessageId"), m_repliedToTextMessageId);
  return helper.toString();
}

bool TextMessageProperties::operator==(const TextMessageProperties& other) const {
  return m_priority == other.m_priority && m_lastEditedUtcMillis == other.m_lastEditedUtcMillis &&
         m_textMessageReadTimestamps == other.m_textMessageReadTimestamps && m_issueType == other.m_issueType &&
         m_issueStatus == other.m_issueStatus && m_issueAssignees == other.m_issueAssignees &&
         m_dateTimeDuration == other.m_dateTimeDuration &&
         m_repliedToTextMessageId == other.m_repliedToTextMessageId &&
         m_textMessageUserReactions == other.m_textMessageUserReactions;
}
