#pragma once
// What an editor view held when it was destroyed, kept in memory for the next view of the same
// profile, room and discussion: the text, the quote, the edit, the files and the tool-bar choices.
// The key holds the profile's name, so a draft never shows up in a room of another profile that
// has the same id. GUI thread only.
#include <QHash>
#include <QList>
#include <QString>

#include "core/prime/FlatSet.h"
#include "model_types/DateTimeDuration.h"
#include "model_types/IssueStatus.h"
#include "model_types/IssueType.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessagePriority.h"
#include "model_types/TextMessageType.h"

namespace text_message_editor_view_impl {

class StateKey {
 public:
  StateKey(const QString& profileName, qint64 roomId, qint64 parentTextMessageId)
      : m_profileName(profileName), m_roomId(roomId), m_parentTextMessageId(parentTextMessageId) {}

  const QString& profileName() const { return m_profileName; }
  qint64 roomId() const { return m_roomId; }
  qint64 parentTextMessageId() const { return m_parentTextMessageId; }

  bool operator==(const StateKey& other) const {
    return m_profileName == other.m_profileName && m_roomId == other.m_roomId &&
           m_parentTextMessageId == other.m_parentTextMessageId;
  }

 private:
  QString m_profileName;
  qint64 m_roomId;
  qint64 m_parentTextMessageId;
};

size_t qHash(const StateKey& key, size_t seed = 0);

class TextMessageEditorState {
 public:
  TextMessageEditorState() = default;
  TextMessageEditorState(const QString& profileName, qint64 roomId, qint64 parentTextMessageId,
                         qint64 editingTextMessageId, qint64 quoteTextMessageId, const TextMessageType& textMessageType,
                         const TextMessagePriority& textMessagePriority, const TextMarkupType& textMarkupType,
                         const IssueType& issueType, const IssueStatus& issueStatus,
                         const FlatSet<qint64>& assignedUserIds, const DateTimeDuration& meetingDateTimeDuration,
                         const QList<QString>& attachmentFiles, const QString& text);

  StateKey key() const { return StateKey(m_profileName, m_roomId, m_parentTextMessageId); }
  const QString& profileName() const { return m_profileName; }
  qint64 roomId() const { return m_roomId; }
  qint64 parentTextMessageId() const { return m_parentTextMessageId; }
  qint64 editingTextMessageId() const { return m_editingTextMessageId; }
  qint64 quoteTextMessageId() const { return m_quoteTextMessageId; }
  const TextMessageType& textMessageType() const { return m_textMessageType; }
  const TextMessagePriority& textMessagePriority() const { return m_textMessagePriority; }
  const TextMarkupType& textMarkupType() const { return m_textMarkupType; }
  const IssueType& issueType() const { return m_issueType; }
  const IssueStatus& issueStatus() const { return m_issueStatus; }
  const FlatSet<qint64>& assignedUserIds() const { return m_assignedUserIds; }
  const DateTimeDuration& meetingDateTimeDuration() const { return m_meetingDateTimeDuration; }
  const QList<QString>& attachmentFiles() const { return m_attachmentFiles; }
  const QString& text() const { return m_text; }

 private:
  QString m_profileName;
  qint64 m_roomId = -1;
  qint64 m_parentTextMessageId = -1;
  qint64 m_editingTextMessageId = -1;
  qint64 m_quoteTextMessageId = -1;
  TextMessageType m_textMessageType = TextMessageType::Regular;
  TextMessagePriority m_textMessagePriority = TextMessagePriority::Normal;
  TextMarkupType m_textMarkupType = TextMarkupType::TextPlain;
  IssueType m_issueType = IssueType::Task;
  IssueStatus m_issueStatus = IssueStatus::Backlog;
  FlatSet<qint64> m_assignedUserIds;
  DateTimeDuration m_meetingDateTimeDuration;
  QList<QString> m_attachmentFiles;
  QString m_text;
};

// The saved states of the process: no limit, no expiry, nothing on disk.
class TextMessageEditorStateStorage {
 public:
  static TextMessageEditorStateStorage* globalInstance();

  // Replaces a state stored under the same key.
  void insertState(const TextMessageEditorState& state);
  // Removes what it returns; the default state of the key when none is stored.
  TextMessageEditorState takeState(const StateKey& key);
  bool containsState(const StateKey& key) const { return m_states.contains(key); }
  static TextMessageEditorState makeDefaultState(const StateKey& key);
  // Forgets every state (a test starts from none).
  void clear() { m_states.clear(); }

 private:
  QHash<StateKey, TextMessageEditorState> m_states;
};

}  // namespace text_message_editor_view_impl
