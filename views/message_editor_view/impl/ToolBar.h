#pragma once
// The bar above the editor: the choosers of the new message's type, priority, markup and meeting
// time, the issue fields for an issue, and the attach, snipping and emoticon buttons, all on the
// right; the issue fields go to a second row when one row does not fit.
#include <QWidget>

#include "core/prime/FlatSet.h"
#include "model_types/DateTimeDuration.h"
#include "model_types/IssueStatus.h"
#include "model_types/IssueType.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessagePriority.h"
#include "model_types/TextMessageType.h"

class TextMessage;

namespace text_message_view_kit {
class SelectIssueAssigneesButton;
class SelectIssueStatusButton;
class SelectIssueTypeButton;
class SelectMeetingDateTimeDurationButton;
class SelectTextMarkupTypeButton;
class SelectTextMessagePriorityButton;
class SelectTextMessageTypeButton;
}  // namespace text_message_view_kit

namespace text_message_editor_view_impl {

class AttachFilesButton;
class SelectEmoticonButton;
class ShowSnippingToolButton;
class TextMessageEditorState;
class TextMessageEditorViewImpl;

// The seven choices, compared to tell whether they changed since a message was sent.
struct ToolBarChoices {
  TextMessageType textMessageType = TextMessageType::Regular;
  TextMarkupType textMarkupType = TextMarkupType::TextPlain;
  TextMessagePriority textMessagePriority = TextMessagePriority::Normal;
  DateTimeDuration meetingDateTimeDuration;
  IssueType issueType = IssueType::Task;
  IssueStatus issueStatus = IssueStatus::Backlog;
  FlatSet<qint64> assignedUserIds;

  bool operator==(const ToolBarChoices& other) const;
  bool operator!=(const ToolBarChoices& other) const { return !(*this == other); }
};

class ToolBar : public QWidget {
  Q_OBJECT

 public:
  ToolBar(TextMessageEditorViewImpl* view, QWidget* parent);

  TextMessageType textMessageType() const;
  TextMarkupType textMarkupType() const;
  TextMessagePriority textMessagePriority() const;
  DateTimeDuration meetingDateTimeDuration() const;
  IssueType issueType() const;
  IssueStatus issueStatus() const;
  FlatSet<qint64> assignedUserIds() const;
  ToolBarChoices choices() const;
  qint64 editingTextMessageId() const { return m_editingTextMessageId; }

  void reset();
  void setEditingTextMessageId(qint64 editingTextMessageId);
  void loadFromTextMessageEditorState(const TextMessageEditorState& state);
  void adjustControls();
  void relayout1();
  void relayout2();
  bool isInTwoRows() const { return m_isInTwoRows; }

  AttachFilesButton* attachButton() const { return m_attachButton; }
  SelectEmoticonButton* emoticonButton() const { return m_emoticonButton; }
  ShowSnippingToolButton* snippingButton() const { return m_snippingButton; }
  text_message_view_kit::SelectTextMessageTypeButton* typeChooser() const { return m_typeChooser; }
  text_message_view_kit::SelectMeetingDateTimeDurationButton* meetingChooser() const { return m_meetingChooser; }
  text_message_view_kit::SelectTextMarkupTypeButton* markupChooser() const { return m_markupChooser; }
  text_message_view_kit::SelectTextMessagePriorityButton* priorityChooser() const { return m_priorityChooser; }
  text_message_view_kit::SelectIssueTypeButton* issueTypeChooser() const { return m_issueTypeChooser; }
  text_message_view_kit::SelectIssueStatusButton* issueStatusChooser() const { return m_issueStatusChooser; }
  text_message_view_kit::SelectIssueAssigneesButton* assigneesChooser() const { return m_assigneesChooser; }

 signals:
  void contentTypeChanged();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void setChoicesFrom(const TextMessage& textMessage);
  // One row, or two for an issue whose one row does not fit; relayouts only on a change.
  void relayoutToFit();
  int oneRowWidth() const;
  // The rows' margins and spacing.
  void setUpRow(QLayout* row) const;

  TextMessageEditorViewImpl* m_view;
  AttachFilesButton* m_attachButton;
  SelectEmoticonButton* m_emoticonButton;
  ShowSnippingToolButton* m_snippingButton;
  text_message_view_kit::SelectTextMessageTypeButton* m_typeChooser;
  text_message_view_kit::SelectMeetingDateTimeDurationButton* m_meetingChooser;
  text_message_view_kit::SelectTextMarkupTypeButton* m_markupChooser;
  text_message_view_kit::SelectTextMessagePriorityButton* m_priorityChooser;
  text_message_view_kit::SelectIssueTypeButton* m_issueTypeChooser;
  text_message_view_kit::SelectIssueStatusButton* m_issueStatusChooser;
  text_message_view_kit::SelectIssueAssigneesButton* m_assigneesChooser;
  qint64 m_editingTextMessageId = -1;
  bool m_isInTwoRows = false;
};

}  // namespace text_message_editor_view_impl
