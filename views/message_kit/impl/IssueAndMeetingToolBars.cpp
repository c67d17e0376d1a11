/*
 * Builds the rows of controls for one issue or one meeting message. Each constructor fills a
 * left-aligned row from toolBarLayout() and hands the same message id and view context to every
 * control in it. The bars keep neither value themselves, and the controls are created as children
 * of their bar.
 */
#include "views/message_kit/IssueAndMeetingToolBars.h"

#include <QHBoxLayout>

#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "views/message_kit/SetTextMessagePropertyControls.h"
#include "views/message_kit/impl/TextMessageNumberLabel.h"

namespace text_message_view_kit {

namespace {

// Passing the tool bar to the layout's constructor installs it there, and a widget holds one
// layout, so call this once per bar. Spacing stays at the style's default unless the caller sets
// it, as the issue bar does.
QHBoxLayout* toolBarLayout(QWidget* toolBar) {
  const DpiInfo dpi(toolBar);
  auto* layout = new QHBoxLayout(toolBar);
  layout->setContentsMargins(dpi.dipToLogicalX(2), 0, dpi.dipToLogicalX(2), 0);
  layout->setAlignment(Qt::AlignLeft);
  return layout;
}

}  // namespace

IssueToolBar::IssueToolBar(long long textMessageId, ViewContext* context, QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
  QHBoxLayout* layout = toolBarLayout(this);
  layout->setSpacing(DpiInfo(this).dipToLogicalX(4));
  layout->addWidget(new text_message_view_kit_impl::TextMessageNumberLabel(textMessageId, context, this), 0,
                    Qt::AlignVCenter);
  layout->addWidget(new SetIssueTypeButton(textMessageId, context, this), 0, Qt::AlignVCenter);
  layout->addWidget(new SetIssueStatusButton(textMessageId, context, this), 0, Qt::AlignVCenter);
  layout->addWidget(new SetTextMessagePriorityButton(textMessageId, context, this), 0, Qt::AlignVCenter);
  // The stretch takes the spare width, which pushes the assignees added after it to the right end.
  layout->addStretch();
  auto* assignees = new SetIssueAssigneesButton(textMessageId, context, this);
  assignees->setFixedHeight(DpiInfo(this).dipToLogicalY(22));
  layout->addWidget(assignees, 0, Qt::AlignVCenter);
}

MeetingToolBar::MeetingToolBar(long long textMessageId, ViewContext* context, QWidget* parent) : QWidget(parent) {
  auto* palette = new MPalette(this);
  // QColor ignores the alpha byte of a plain RGB number, so this grey is opaque.
  palette->setDarkColors(QColor(0x808080u));
  palette->setInstanceOn(this);
  QHBoxLayout* layout = toolBarLayout(this);
  auto* number = new text_message_view_kit_impl::TextMessageNumberLabel(textMessageId, context, this);
  number->setTextContrastLevel(1);
  number->setTextElidingEnabled(true);
  layout->addWidget(number, 0, Qt::AlignVCenter);
  layout->addWidget(new SetTextMessagePriorityButton(textMessageId, context, this), 0, Qt::AlignVCenter);
  layout->addWidget(new SetMeetingDateTimeDurationLabel(textMessageId, context, this), 0, Qt::AlignVCenter);
}

}  // namespace text_message_view_kit
