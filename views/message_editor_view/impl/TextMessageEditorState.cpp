/*
 * Builds, keys and hands over the drafts of editor views. A state goes in under its StateKey when
 * a view ends, and the next view with the same key takes it out, so a draft has one owner at a
 * time. All views share the single storage instance.
 */
#include "views/message_editor_view/impl/TextMessageEditorState.h"

namespace text_message_editor_view_impl {

size_t qHash(const StateKey& key, size_t seed) {
  // Hashes the same three fields that operator== compares: equal keys must give equal hashes, or
  // QHash would miss a stored draft.
  return qHashMulti(seed, key.profileName(), key.roomId(), key.parentTextMessageId());
}

// Four qint64 ids stand in a row, so the compiler does not notice two of them swapped.
TextMessageEditorState::TextMessageEditorState(
    const QString& profileName, qint64 roomId, qint64 parentTextMessageId, qint64 editingTextMessageId,
    qint64 quoteTextMessageId, const TextMessageType& textMessageType, const TextMessagePriority& textMessagePriority,
    const TextMarkupType& textMarkupType, const IssueType& issueType, const IssueStatus& issueStatus,
    const FlatSet<qint64>& assignedUserIds, const DateTimeDuration& meetingDateTimeDuration,
    const QList<QString>& attachmentFiles, const QString& text)
    : m_profileName(profileName),
      m_roomId(roomId),
      m_parentTextMessageId(parentTextMessageId),
      m_editingTextMessageId(editingTextMessageId),
      m_quoteTextMessageId(quoteTextMessageId),
      m_textMessageType(textMessageType),
      m_textMessagePriority(textMessagePriority),
      m_textMarkupType(textMarkupType),
      m_issueType(issueType),
      m_issueStatus(issueStatus),
      m_assignedUserIds(assignedUserIds),
      m_meetingDateTimeDuration(meetingDateTimeDuration),
      m_attachmentFiles(attachmentFiles),
      m_text(text) {}

TextMessageEditorStateStorage* TextMessageEditorStateStorage::globalInstance() {
  static TextMessageEditorStateStorage instance;
  return &instance;
}

void TextMessageEditorStateStorage::insertState(const TextMessageEditorState& state) {
  m_states.insert(state.key(), state);
}

TextMessageEditorState TextMessageEditorStateStorage::takeState(const StateKey& key) {
  const auto found = m_states.constFind(key);
  if (found == m_states.constEnd()) return makeDefaultState(key);
  // Copied before the erase, which destroys the stored value and leaves the iterator unusable.
  const TextMessageEditorState state = found.value();
  m_states.erase(found);
  return state;
}

TextMessageEditorState TextMessageEditorStateStorage::makeDefaultState(const StateKey& key) {
  // The two -1 are the edited and the quoted message: neither exists in a fresh state. Nothing is
  // stored here.
  return TextMessageEditorState(key.profileName(), key.roomId(), key.parentTextMessageId(), -1, -1,
                                TextMessageType::Regular, TextMessagePriority::Normal, TextMarkupType::TextPlain,
                                IssueType::Task, IssueStatus::Backlog, {}, DateTimeDuration(), {}, QString());
}

}  // namespace text_message_editor_view_impl
