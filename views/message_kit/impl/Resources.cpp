/*
 * Loads the kit's SVG icons once and hands them out by issue type, issue status, priority, message
 * type and markup type. The single instance is built on the first call of global(): the
 * constructor makes the embedded files available, loads the icons and then tints the priority ones
 * with the colours from textMessagePriorityColor(). After that the getters merely pick a member,
 * so they read no file and return references that live as long as the instance. A value that no
 * case covers is logged and answered with a neutral default.
 */
#include "views/message_kit/Resources.h"

#include <QDebug>

#include "core/prime/Resources.h"

// The argument is part of the name ensure_message_kit_resources(), which the constructor calls, so
// the two have to change together.
QUELDA_RESOURCES(message_kit);

namespace text_message_view_kit {

namespace {

// Builds a path into Qt's resource system, marked by the leading ":/". For example,
// "assign-icon.svg" becomes ":/text_message_view_kit/assign-icon.svg".
QString resourcePath(const char* name) { return QStringLiteral(":/text_message_view_kit/") + QLatin1String(name); }

}  // namespace

// The instance is made on the first call, not at program start. The constructor must not call
// global() itself, not even indirectly, because re-entering the initialisation of a local static
// is undefined behaviour.
Resources* Resources::global() {
  static Resources instance;
  return &instance;
}

Resources::Resources() {
  // Has to come before the first load(), since the paths below point into the embedded resources.
  ensure_message_kit_resources();
  // Each icon is loaded up front into its own member. A new enum value needs a member, a load()
  // here and a case in the matching getter; without the case the getter falls back to its default.
  m_issueTypeTaskIcon.load(resourcePath("issue-type-icon/task.svg"));
  m_issueTypeSubtaskIcon.load(resourcePath("issue-type-icon/subtask.svg"));
  m_issueTypeBugIcon.load(resourcePath("issue-type-icon/bug.svg"));
  m_issueTypeEpicIcon.load(resourcePath("issue-type-icon/epic.svg"));
  m_issueTypeStoryIcon.load(resourcePath("issue-type-icon/story.svg"));
  m_issueTypeFeatureRequestIcon.load(resourcePath("issue-type-icon/feature-request.svg"));
  m_issueTypeMergeRequestIcon.load(resourcePath("issue-type-icon/merge-request.svg"));
  m_issueStatusBacklogIcon.load(resourcePath("issue-status-icon/backlog.svg"));
  m_issueStatusToDoIcon.load(resourcePath("issue-status-icon/todo.svg"));
  m_issueStatusInProgressIcon.load(resourcePath("issue-status-icon/in-progress.svg"));
  m_issueStatusToVerifyIcon.load(resourcePath("issue-status-icon/to-verify.svg"));
  m_issueStatusDoneIcon.load(resourcePath("issue-status-icon/done.svg"));
  m_issueStatusDeclinedIcon.load(resourcePath("issue-status-icon/declined.svg"));
  m_priorityBlockerIcon.load(resourcePath("text-message-priority-icon/blocker.svg"));
  m_priorityCriticalIcon.load(resourcePath("text-message-priority-icon/critical.svg"));
  m_priorityHighIcon.load(resourcePath("text-message-priority-icon/high.svg"));
  m_priorityNormalIcon.load(resourcePath("text-message-priority-icon/normal.svg"));
  m_priorityLowIcon.load(resourcePath("text-message-priority-icon/low.svg"));
  m_priorityTrivialIcon.load(resourcePath("text-message-priority-icon/trivial.svg"));
  m_typeRegularIcon.load(resourcePath("text-message-type-icon/regular.svg"));
  m_typeIssueIcon.load(resourcePath("text-message-type-icon/issue.svg"));
  m_typeMeetingIcon.load(resourcePath("text-message-type-icon/meeting.svg"));
  m_markupPlainIcon.load(resourcePath("text-markup-type-icon/text-plain.svg"));
  m_markupHtmlIcon.load(resourcePath("text-markup-type-icon/text-html.svg"));
  m_markupMarkdownIcon.load(resourcePath("text-markup-type-icon/text-markdown.svg"));
  m_markupCodeIcon.load(resourcePath("text-markup-type-icon/text-code.svg"));
  m_markupLatexIcon.load(resourcePath("text-markup-type-icon/text-latex.svg"));
  m_meetingDateTimeDurationIcon.load(resourcePath("meeting-date-time-duration-icon.svg"));
  m_assignIcon.load(resourcePath("assign-icon.svg"));

  // The priority drawings are black outlines: each keeps its priority's colour in every palette.
  colorize(&m_priorityBlockerIcon, textMessagePriorityColor(TextMessagePriority::Blocker));
  colorize(&m_priorityCriticalIcon, textMessagePriorityColor(TextMessagePriority::Critical));
  colorize(&m_priorityHighIcon, textMessagePriorityColor(TextMessagePriority::High));
  colorize(&m_priorityNormalIcon, textMessagePriorityColor(TextMessagePriority::Normal));
  colorize(&m_priorityLowIcon, textMessagePriorityColor(TextMessagePriority::Low));
  colorize(&m_priorityTrivialIcon, textMessagePriorityColor(TextMessagePriority::Trivial));
}

// Uses no icon, so the constructor can call it while the instance is still being built. The
// colours are local statics, which keeps the returned references valid after the call.
const QColor& Resources::textMessagePriorityColor(const TextMessagePriority& priority) {
  switch (priority.value()) {
    case TextMessagePriority::Blocker: {
      static const QColor color(0xe8, 0x00, 0x00);
      return color;
    }
    case TextMessagePriority::Critical: {
      static const QColor color(0xff, 0x66, 0x00);
      return color;
    }
    case TextMessagePriority::High: {
      static const QColor color(0xfb, 0xbc, 0x05);
      return color;
    }
    case TextMessagePriority::Normal: {
      static const QColor color(0x34, 0xa8, 0x53);
      return color;
    }
    case TextMessagePriority::Low: {
      static const QColor color(0x42, 0x85, 0xf4);
      return color;
    }
    case TextMessagePriority::Trivial: {
      static const QColor color(0x78, 0x66, 0xf6);
      return color;
    }
  }
  // Reached just for a value without a case above. The switch has no default label, so compilers
  // that check enum switches can point out a new priority that was not added here.
  qCritical() << "Unhandled case: textMessagePriority=" << qint32(priority.value());
  static const QColor grey(0x80, 0x80, 0x80);
  return grey;
}

// Recolours an icon by editing its SVG source as text and building a new icon from the result. It
// works on a freshly loaded drawing: once black has been replaced by another colour, a second call
// finds nothing left to replace.
void Resources::colorize(SvgIcon* icon, const QColor& color) {
  QByteArray svg = icon->data();
  // HexRgb yields a string of the same form as the one searched for, so Blocker's (0xe8, 0x00,
  // 0x00) turns each "#000000" into "#e80000". The match is literal: black written as "#000" or
  // "black" would stay black.
  svg.replace("#000000", color.name(QColor::HexRgb).toLatin1());
  *icon = SvgIcon::fromData(svg);
}

// The reference points at a member of this object, so it must not outlive it. An unknown type is
// logged and shown as a task.
const SvgIcon& Resources::issueTypeIcon(const IssueType& issueType) const {
  switch (issueType.value()) {
    case IssueType::Task:
      return m_issueTypeTaskIcon;
    case IssueType::Subtask:
      return m_issueTypeSubtaskIcon;
    case IssueType::Bug:
      return m_issueTypeBugIcon;
    case IssueType::Epic:
      return m_issueTypeEpicIcon;
    case IssueType::Story:
      return m_issueTypeStoryIcon;
    case IssueType::FeatureRequest:
      return m_issueTypeFeatureRequestIcon;
    case IssueType::MergeRequest:
      return m_issueTypeMergeRequestIcon;
  }
  qCritical() << "Unexpected issueType:" << issueType.name();
  return m_issueTypeTaskIcon;
}

const SvgIcon& Resources::issueStatusIcon(const IssueStatus& issueStatus) const {
  switch (issueStatus.value()) {
    case IssueStatus::Backlog:
      return m_issueStatusBacklogIcon;
    case IssueStatus::ToDo:
      return m_issueStatusToDoIcon;
    case IssueStatus::InProgress:
      return m_issueStatusInProgressIcon;
    case IssueStatus::ToVerify:
      return m_issueStatusToVerifyIcon;
    case IssueStatus::Done:
      return m_issueStatusDoneIcon;
    case IssueStatus::Declined:
      return m_issueStatusDeclinedIcon;
  }
  // Falls back to the backlog icon, so the caller gets a usable reference even for an unknown
  // status.
  qCritical() << "Unexpected issueStatus:" << issueStatus.name();
  return m_issueStatusBacklogIcon;
}

// The icons returned here were tinted in the constructor, so their colours agree with
// textMessagePriorityColor(). The fallbacks differ, though: an unknown priority gets the normal
// icon here, but grey as its colour there.
const SvgIcon& Resources::textMessagePriorityIcon(const TextMessagePriority& priority) const {
  switch (priority.value()) {
    case TextMessagePriority::Blocker:
      return m_priorityBlockerIcon;
    case TextMessagePriority::Critical:
      return m_priorityCriticalIcon;
    case TextMessagePriority::High:
      return m_priorityHighIcon;
    case TextMessagePriority::Normal:
      return m_priorityNormalIcon;
    case TextMessagePriority::Low:
      return m_priorityLowIcon;
    case TextMessagePriority::Trivial:
      return m_priorityTrivialIcon;
  }
  qCritical() << "Unexpected textMessagePriority:" << priority.name();
  return m_priorityNormalIcon;
}

const SvgIcon& Resources::textMessageTypeIcon(const TextMessageType& type) const {
  switch (type.value()) {
    case TextMessageType::Regular:
      return m_typeRegularIcon;
    case TextMessageType::Issue:
      return m_typeIssueIcon;
    case TextMessageType::Meeting:
      return m_typeMeetingIcon;
  }
  // An unknown message type is drawn as a regular message.
  qCritical() << "Unexpected textMessageType:" << type.name();
  return m_typeRegularIcon;
}

const SvgIcon& Resources::textMarkupTypeIcon(const TextMarkupType& markupType) const {
  switch (markupType.value()) {
    case TextMarkupType::TextPlain:
      return m_markupPlainIcon;
    case TextMarkupType::TextHtml:
      return m_markupHtmlIcon;
    case TextMarkupType::TextMarkdown:
      return m_markupMarkdownIcon;
    case TextMarkupType::TextCode:
      return m_markupCodeIcon;
    case TextMarkupType::TextLatex:
      return m_markupLatexIcon;
  }
  // An unknown markup type is drawn as plain text.
  qCritical() << "Unexpected textMarkupType:" << markupType.name();
  return m_markupPlainIcon;
}

}  // namespace text_message_view_kit
