#include "model_types/TextMessageProperties.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgMap.h"
#include "core/serialization/ArgMapView.h"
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

// Bytes of the view without a copy, for decoders that take a byte array and keep nothing of it.
QByteArray borrowed(QByteArrayView bytes) {
  return QByteArray::fromRawData(bytes.data(), bytes.size());
}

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

TextMessageProperties TextMessageProperties::fromByteArray(QByteArrayView bytes) {
  // Read where the bytes lie: no map is built and only the values kept are copied. What is read
  // is what PropertyBlob::read gives: every key with its default, the defaults for no blob.
  TextMessageProperties out;
  ArgMapView map;
  if (!map.parse(bytes))
    return out;
  out.m_priority = TextMessagePriority::fromInt(map.getInt8(PriorityKey, kMissingEnumNumber));
  out.m_lastEditedUtcMillis = map.getInt64(LastEditedUtcMillisKey, 0);
  out.m_textMessageReadTimestamps =
      TextMessageReadTimestamps::fromByteArray(map.getByteArray(TextMessageReadTimestampsKey, QByteArrayView()));
  out.m_issueType = IssueType::fromInt(map.getInt8(IssueTypeKey, kMissingEnumNumber));
  out.m_issueStatus = IssueStatus::fromInt(map.getInt8(IssueStatusKey, kMissingEnumNumber));
  // Most messages are no issue: an empty list needs no sorting (nor the copy that sorting makes).
  const QList<long long> assignees = map.getInt64List(IssueAssigneesKey, QList<long long>());
  if (!assignees.isEmpty())
    out.m_issueAssignees = FlatSet<qint64>(assignees);
  // Both decoders copy what they keep, so they may read the blob's own bytes.
  out.m_dateTimeDuration = DateTimeDuration::fromByteArray(borrowed(map.getByteArray(DateTimeDurationKey, {})));
  out.m_repliedToTextMessageId = map.getInt64(RepliedToTextMessageIdKey, kNoRepliedToTextMessageId);
  out.m_textMessageUserReactions =
      TextMessageUserReactions::fromByteArray(borrowed(map.getByteArray(TextMessageUserReactionsKey, {})));
  return out;
}

TextMessageReadTimestamps TextMessageProperties::extractTextMessageReadTimestamps(QByteArrayView bytes) {
  ArgMapView map;
  if (!map.parse(bytes))
    return TextMessageReadTimestamps();
  return TextMessageReadTimestamps::fromByteArray(map.getByteArray(TextMessageReadTimestampsKey, QByteArrayView()));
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
