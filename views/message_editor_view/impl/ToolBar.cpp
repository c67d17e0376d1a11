/*
 * Shows choosers for the properties of the message being written and arranges them, with three
 * buttons, in one or two rows. The choosers themselves hold the values: the getters and choices()
 * read them on request, and the bar keeps only the id of the edited message and the current row
 * mode. Values come in from a blank message, an edited message or a saved editor state, and each
 * of these paths ends in adjustControls(), which shows the choosers that fit the type and rebuilds
 * the layout. Later width changes go straight to relayoutToFit(), which rebuilds only when the
 * number of rows changes.
 */
#include "views/message_editor_view/impl/ToolBar.h"

#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include "engine/Engine.h"
#include "engine/TextMessageEngine.h"
#include "engine/TextMessageUtil.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "look/PainterUtil.h"
#include "model/Model.h"
#include "model_types/TextMessage.h"
#include "view_util/ViewContext.h"
#include "views/message_editor_view/impl/EditorControls.h"
#include "views/message_editor_view/impl/TextMessageEditorState.h"
#include "views/message_editor_view/impl/TextMessageEditorViewImpl.h"
#include "views/message_kit/SelectMeetingAndAssigneesButtons.h"
#include "views/message_kit/SelectTextMessagePropertyButtons.h"

namespace text_message_editor_view_impl {

// Compares the fields that do not apply to the type too, so two regular messages with different
// issue statuses count as different.
bool ToolBarChoices::operator==(const ToolBarChoices& other) const {
  return textMessageType == other.textMessageType && textMarkupType == other.textMarkupType &&
         textMessagePriority == other.textMessagePriority && meetingDateTimeDuration == other.meetingDateTimeDuration &&
         issueType == other.issueType && issueStatus == other.issueStatus && assignedUserIds == other.assignedUserIds;
}

// The view's context and room are read here, so the view must have them set before it creates the
// bar.
ToolBar::ToolBar(TextMessageEditorViewImpl* view, QWidget* parent) : QWidget(parent), m_view(view) {
  ViewContext* viewContext = view->viewContext();
  m_attachButton = new AttachFilesButton(view, this);
  m_emoticonButton = new SelectEmoticonButton(view, this);
  m_snippingButton = new ShowSnippingToolButton(view, this);
  m_typeChooser =
      new text_message_view_kit::SelectTextMessageTypeButton(viewContext, view->roomId(), view->isInDiscussion(), this);
  m_meetingChooser = new text_message_view_kit::SelectMeetingDateTimeDurationButton(this);
  m_markupChooser = new text_message_view_kit::SelectTextMarkupTypeButton(viewContext, this);
  m_priorityChooser = new text_message_view_kit::SelectTextMessagePriorityButton(viewContext, this);
  m_issueTypeChooser = new text_message_view_kit::SelectIssueTypeButton(viewContext, this);
  m_issueStatusChooser = new text_message_view_kit::SelectIssueStatusButton(viewContext, this);
  m_assigneesChooser = new text_message_view_kit::SelectIssueAssigneesButton(view->roomId(), viewContext, this);
  m_assigneesChooser->setFixedHeight(DpiInfo(this).dipToLogicalY(22));
  // The blank message gives the choosers their starting values before the signals are connected,
  // so adjustControls() is called directly.
  setChoicesFrom(TextMessage());
  adjustControls();
  connect(m_typeChooser, &text_message_view_kit::SelectTextMessageTypeButton::textMessageTypeChanged, this,
          &ToolBar::adjustControls);
  connect(m_markupChooser, &text_message_view_kit::SelectTextMarkupTypeButton::textMarkupTypeChanged, this,
          &ToolBar::contentTypeChanged);
}

TextMessageType ToolBar::textMessageType() const { return m_typeChooser->textMessageType(); }
TextMarkupType ToolBar::textMarkupType() const { return m_markupChooser->textMarkupType(); }
TextMessagePriority ToolBar::textMessagePriority() const { return m_priorityChooser->textMessagePriority(); }
DateTimeDuration ToolBar::meetingDateTimeDuration() const { return m_meetingChooser->meetingDateTimeDuration(); }
IssueType ToolBar::issueType() const { return m_issueTypeChooser->issueType(); }
IssueStatus ToolBar::issueStatus() const { return m_issueStatusChooser->issueStatus(); }
FlatSet<qint64> ToolBar::assignedUserIds() const { return m_assigneesChooser->assignedUserIds(); }

// Hidden choosers are read as well, so the result can carry, for example, assignees while the type
// is a meeting.
ToolBarChoices ToolBar::choices() const {
  return ToolBarChoices{textMessageType(), textMarkupType(), textMessagePriority(), meetingDateTimeDuration(),
                        issueType(),       issueStatus(),    assignedUserIds()};
}

// Sets values only and leaves visibility and layout alone, so callers run adjustControls()
// afterwards.
void ToolBar::setChoicesFrom(const TextMessage& textMessage) {
  const TextMessageProperties& properties = textMessage.properties();
  m_typeChooser->setTextMessageType(textMessage.textMessageType());
  m_markupChooser->setTextMarkupType(textMessage.textMarkupType());
  m_priorityChooser->setTextMessagePriority(properties.priority());
  m_meetingChooser->setMeetingDateTimeDuration(properties.dateTimeDuration());
  m_issueTypeChooser->setIssueType(properties.issueType());
  m_issueStatusChooser->setIssueStatus(properties.issueStatus());
  m_assigneesChooser->setAssignedUserIds(properties.issueAssignees());
}

void ToolBar::reset() {
  m_editingTextMessageId = -1;
  setChoicesFrom(TextMessage());
  adjustControls();
}

void ToolBar::setEditingTextMessageId(qint64 editingTextMessageId) {
  // A repeated call with the same id must not reload the message, as that would discard choices
  // changed since the first call.
  if (editingTextMessageId == m_editingTextMessageId) return;
  m_editingTextMessageId = editingTextMessageId;
  setChoicesFrom(m_view->viewContext()->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(
      editingTextMessageId));
  adjustControls();
}

void ToolBar::loadFromTextMessageEditorState(const TextMessageEditorState& state) {
  // The id is stored directly because setEditingTextMessageId() would load the choices from the
  // engine's message instead of the saved state. A later call there with the same id then returns
  // early and keeps the restored choices.
  m_editingTextMessageId = state.editingTextMessageId();
  m_typeChooser->setTextMessageType(state.textMessageType());
  m_markupChooser->setTextMarkupType(state.textMarkupType());
  m_priorityChooser->setTextMessagePriority(state.textMessagePriority());
  if (state.textMessageType() == TextMessageType::Meeting) {
    // Shown before adjustControls() runs, which would otherwise see the chooser appear on a
    // visible bar and replace the restored time with a guess.
    m_meetingChooser->show();
    m_meetingChooser->setMeetingDateTimeDuration(state.meetingDateTimeDuration());
  } else if (state.textMessageType() == TextMessageType::Issue) {
    m_issueTypeChooser->setIssueType(state.issueType());
    m_issueStatusChooser->setIssueStatus(state.issueStatus());
    m_assigneesChooser->setAssignedUserIds(state.assignedUserIds());
  }
  adjustControls();
}

void ToolBar::adjustControls() {
  // Without a layout relayoutToFit() cannot return early, so the rows are built anew for the
  // current type.
  delete layout();
  const TextMessageType type = textMessageType();
  const bool wasMeetingVisible = m_meetingChooser->isVisible();
  const bool isIssue = type == TextMessageType::Issue;
  m_issueTypeChooser->setVisible(isIssue);
  m_issueStatusChooser->setVisible(isIssue);
  m_assigneesChooser->setVisible(isIssue);
  m_meetingChooser->setVisible(type == TextMessageType::Meeting);
  // The time is guessed only when the chooser goes from unseen to seen, so a further call leaves a
  // time already picked alone. isVisible() also depends on the parents, so no guess is made while
  // the bar itself is not shown.
  if (m_meetingChooser->isVisible() && !wasMeetingVisible) {
    m_meetingChooser->setMeetingDateTimeDuration(
        TextMessageUtil(m_view->viewContext()->model()->engine()).guessNextMeetingDateTimeDurationByRoomId(m_view->roomId()));
  }
  relayoutToFit();
}

void ToolBar::relayoutToFit() {
  const bool needsTwoRows = textMessageType() == TextMessageType::Issue && oneRowWidth() > width();
  // Most resizes end here, as the existing layout adapts to a new width by itself.
  if (layout() && needsTwoRows == m_isInTwoRows) return;
  relayout1();
  if (needsTwoRows) relayout2();
}

// Must add up the same margins and spacing as setUpRow(), or the switch to two rows comes at the
// wrong width. With one pixel per unit, three shown widgets of 50, 60 and 70 need 8 + 180 + 2 * 6
// = 200: an issue stays in one row at width 200 and takes two at 199.
int ToolBar::oneRowWidth() const {
  const DpiInfo dpi(this);
  int total = dpi.dipToLogicalX(8);
  int count = 0;
  for (QWidget* widget : QList<QWidget*>{m_typeChooser, m_priorityChooser, m_markupChooser, m_meetingChooser,
                                         m_issueTypeChooser, m_issueStatusChooser, m_assigneesChooser, m_attachButton,
                                         m_snippingButton, m_emoticonButton}) {
    // isHidden() tells whether the widget itself was hidden, so the sum is also right before the
    // bar is shown; isVisible() would be false for all of them then.
    if (widget->isHidden()) continue;
    total += widget->sizeHint().width();
    ++count;
  }
  return total + qMax(0, count - 1) * dpi.dipToLogicalY(6);
}

void ToolBar::setUpRow(QLayout* row) const {
  const DpiInfo dpi(this);
  row->setContentsMargins(dpi.dipToLogicalMargins(4, 1, 4, 3));
  row->setSpacing(dpi.dipToLogicalY(6));
}

void ToolBar::relayout1() {
  m_isInTwoRows = false;
  // A widget takes a new layout only once the old one is gone. Deleting a layout leaves its
  // widgets alive as children of the bar.
  delete layout();
  auto* row = new QHBoxLayout(this);
  setUpRow(row);
  row->addStretch();
  // Hidden choosers are added too; they take no space until they are shown.
  for (QWidget* widget : QList<QWidget*>{m_typeChooser, m_priorityChooser, m_markupChooser, m_meetingChooser,
                                         m_issueTypeChooser, m_issueStatusChooser, m_assigneesChooser, m_attachButton,
                                         m_snippingButton, m_emoticonButton})
    row->addWidget(widget);
}

void ToolBar::relayout2() {
  // Only an issue has fields for the second row, so other types fall back to one row.
  if (textMessageType() != TextMessageType::Issue) {
    relayout1();
    return;
  }
  m_isInTwoRows = true;
  delete layout();
  auto* column = new QVBoxLayout(this);
  // The column adds no margins because setUpRow() gives each row its own.
  column->setContentsMargins(0, 0, 0, 0);
  column->setSpacing(0);
  auto* first = new QHBoxLayout();
  setUpRow(first);
  first->addStretch();
  for (QWidget* widget : QList<QWidget*>{m_typeChooser, m_priorityChooser, m_markupChooser, m_meetingChooser,
                                         m_attachButton, m_snippingButton, m_emoticonButton})
    first->addWidget(widget);
  auto* second = new QHBoxLayout();
  setUpRow(second);
  second->addStretch();
  for (QWidget* widget : QList<QWidget*>{m_issueTypeChooser, m_issueStatusChooser, m_assigneesChooser})
    second->addWidget(widget);
  column->addLayout(first);
  column->addLayout(second);
}

void ToolBar::paintEvent(QPaintEvent*) {
  const MPalette* palette = MPalette::instance(this);
  QPainter painter(this);
  painter.fillRect(rect(), palette->bg(2));
  PainterUtil::drawOnePhysicalPixelEdges(palette->edge(), Qt::TopEdge | Qt::BottomEdge, &painter);
}

void ToolBar::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // width() already returns the new width here, so the fit is judged by the current size.
  relayoutToFit();
}

}  // namespace text_message_editor_view_impl

#include "views/message_editor_view/impl/moc_ToolBar.cpp"
