#pragma once
// The icons of the message kit (issue types and statuses, priorities, message and markup types,
// the meeting time and the assignees) and the colour of each message priority. One instance for
// the process, made on first use; its icons never change afterwards. GUI thread.
#include <QColor>

#include "look/SvgIcon.h"
#include "model_types/IssueStatus.h"
#include "model_types/IssueType.h"
#include "model_types/TextMarkupType.h"
#include "model_types/TextMessagePriority.h"
#include "model_types/TextMessageType.h"

namespace text_message_view_kit {

class Resources {
 public:
  static Resources* global();

  // Grey for a value outside the enumeration (logged). The reference stays valid for the process.
  static const QColor& textMessagePriorityColor(const TextMessagePriority& priority);
  // Every "#000000" of the drawing becomes the colour.
  static void colorize(SvgIcon* icon, const QColor& color);

  // A value outside the enumeration is logged and gives the first value's icon (Normal for
  // priorities).
  const SvgIcon& issueTypeIcon(const IssueType& issueType) const;
  const SvgIcon& issueStatusIcon(const IssueStatus& issueStatus) const;
  const SvgIcon& textMessagePriorityIcon(const TextMessagePriority& priority) const;
  const SvgIcon& textMessageTypeIcon(const TextMessageType& type) const;
  const SvgIcon& textMarkupTypeIcon(const TextMarkupType& markupType) const;
  const SvgIcon& meetingDateTimeDurationIcon() const { return m_meetingDateTimeDurationIcon; }
  const SvgIcon& assignIcon() const { return m_assignIcon; }

 private:
  Resources();

  SvgIcon m_issueTypeTaskIcon;
  SvgIcon m_issueTypeSubtaskIcon;
  SvgIcon m_issueTypeBugIcon;
  SvgIcon m_issueTypeEpicIcon;
  SvgIcon m_issueTypeStoryIcon;
  SvgIcon m_issueTypeFeatureRequestIcon;
  SvgIcon m_issueTypeMergeRequestIcon;
  SvgIcon m_issueStatusBacklogIcon;
  SvgIcon m_issueStatusToDoIcon;
  SvgIcon m_issueStatusInProgressIcon;
  SvgIcon m_issueStatusToVerifyIcon;
  SvgIcon m_issueStatusDoneIcon;
  SvgIcon m_issueStatusDeclinedIcon;
  SvgIcon m_priorityBlockerIcon;
  SvgIcon m_priorityCriticalIcon;
  SvgIcon m_priorityHighIcon;
  SvgIcon m_priorityNormalIcon;
  SvgIcon m_priorityLowIcon;
  SvgIcon m_priorityTrivialIcon;
  SvgIcon m_typeRegularIcon;
  SvgIcon m_typeIssueIcon;
  SvgIcon m_typeMeetingIcon;
  SvgIcon m_markupPlainIcon;
  SvgIcon m_markupHtmlIcon;
  SvgIcon m_markupMarkdownIcon;
  SvgIcon m_markupCodeIcon;
  SvgIcon m_markupLatexIcon;
  SvgIcon m_meetingDateTimeDurationIcon;
  SvgIcon m_assignIcon;
};

}  // namespace text_message_view_kit
