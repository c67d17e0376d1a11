#pragma once
// The fields of a text message that are not columns of their own: priority, last edit, read marks,
// issue fields, meeting time, reply target and reactions. They travel and are stored as one blob
// whose keys bind the server and the database alike.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "model_types/DateTimeDuration.h"
#include "model_types/IssueStatus.h"
#include "model_types/IssueType.h"
#include "model_types/TextMessagePriority.h"
#include "model_types/TextMessageReadTimestamps.h"
#include "model_types/TextMessageUserReactions.h"

class TextMessageProperties {
 public:
  // Priority Normal, issue type Task and status Backlog, replying to no message (-1), everything
  // else empty or null.
  TextMessageProperties();

  TextMessagePriority priority() const { return m_priority; }
  void setPriority(const TextMessagePriority& priority) { m_priority = priority; }

  // UTC milliseconds since the epoch; 0 when never edited.
  qint64 lastEditedUtcMillis() const { return m_lastEditedUtcMillis; }
  void setLastEditedUtcMillis(qint64 utcMillis) { m_lastEditedUtcMillis = utcMillis; }

  const TextMessageReadTimestamps& textMessageReadTimestamps() const { return m_textMessageReadTimestamps; }
  TextMessageReadTimestamps& mutableTextMessageReadTimestamps() { return m_textMessageReadTimestamps; }
  void setTextMessageReadTimestamps(const TextMessageReadTimestamps& timestamps) {
    m_textMessageReadTimestamps = timestamps;
  }

  IssueType issueType() const { return m_issueType; }
  void setIssueType(const IssueType& issueType) { m_issueType = issueType; }

  IssueStatus issueStatus() const { return m_issueStatus; }
  void setIssueStatus(const IssueStatus& issueStatus) { m_issueStatus = issueStatus; }

  const FlatSet<qint64>& issueAssignees() const { return m_issueAssignees; }
  void setIssueAssignees(const FlatSet<qint64>& userIds) { m_issueAssignees = userIds; }

  const DateTimeDuration& dateTimeDuration() const { return m_dateTimeDuration; }
  void setDateTimeDuration(const DateTimeDuration& dateTimeDuration) { m_dateTimeDuration = dateTimeDuration; }

  // -1 when the message replies to none.
  qint64 repliedToTextMessageId() const { return m_repliedToTextMessageId; }
  void setRepliedToTextMessageId(qint64 textMessageId) { m_repliedToTextMessageId = textMessageId; }

  const TextMessageUserReactions& textMessageUserReactions() const { return m_textMessageUserReactions; }
  TextMessageUserReactions& mutableTextMessageUserReactions() { return m_textMessageUserReactions; }
  void setTextMessageUserReactions(const TextMessageUserReactions& reactions) {
    m_textMessageUserReactions = reactions;
  }

  // The blob with all nine keys, default values included.
  QByteArray toByteArray() const;
  // Bytes that are no blob give the defaults silently. A missing or mistyped priority, issue type
  // or issue status is logged by its fromInt and read as Normal, Task or Backlog.
  static TextMessageProperties fromByteArray(QByteArrayView bytes);
  // Only the read marks of a blob, without reading (and logging about) the other keys: for the
  // storage that scans many stored messages for unread ones. No entries for bytes that are no blob.
  static TextMessageReadTimestamps extractTextMessageReadTimestamps(QByteArrayView bytes);

  // The reactions are left out.
  QString toString() const;

  bool operator==(const TextMessageProperties& other) const;
  bool operator!=(const TextMessageProperties& other) const { return !(*this == other); }

 private:
  TextMessagePriority m_priority;
  qint64 m_lastEditedUtcMillis;
  TextMessageReadTimestamps m_textMessageReadTimestamps;
  IssueType m_issueType;
  IssueStatus m_issueStatus;
  FlatSet<qint64> m_issueAssignees;
  DateTimeDuration m_dateTimeDuration;
  qint64 m_repliedToTextMessageId;
  TextMessageUserReactions m_textMessageUserReactions;
};
