/*
 * Keeps the eleven actions of one message as plain pointers, which the constructor fills and the
 * getters hand out unchanged.
 */
#pragma once
#include <QAction>

#include "views/text_message_actions/TextMessageActions.h"

namespace text_message_actions_impl {

// The actions are children of the set: callers may show and trigger them but do not delete them or
// use them after the set is gone.
class TextMessageActionsImpl : public TextMessageActions {
 public:
  // An id without a message is allowed: the getters then return actions that do nothing.
  TextMessageActionsImpl(qint64 textMessageId, ViewContext* viewContext, QObject* parent);

  QAction* replyToTextMessageAction() const override { return m_replyToTextMessageAction; }
  QAction* openDiscussionAction() const override { return m_openDiscussionAction; }
  QAction* changeTextMessageTypeToRegularAction() const override { return m_changeTextMessageTypeToRegularAction; }
  QAction* changeTextMessageTypeToIssueAction() const override { return m_changeTextMessageTypeToIssueAction; }
  QAction* changeTextMessageTypeToMeetingAction() const override { return m_changeTextMessageTypeToMeetingAction; }
  QAction* editTextMessageTextAction() const override { return m_editTextMessageTextAction; }
  QAction* attachFileAction() const override { return m_attachFileAction; }
  QAction* attachFilesFromClipboardAction() const override { return m_attachFilesFromClipboardAction; }
  // The doubled word belongs to the name in the base class, which an override has to repeat.
  QAction* attachScreenAreaActionAction() const override { return m_attachScreenAreaAction; }
  QAction* deleteTextMessageAction() const override { return m_deleteTextMessageAction; }
  QAction* copyTextMessageLinkAction() const override { return m_copyTextMessageLinkAction; }
  QList<QAction*> allTextMessageActions() const override;

 private:
  // Null lasts only until the constructor body has run. Both of its branches set all eleven
  // members, so the getters need no check.
  QAction* m_replyToTextMessageAction = nullptr;
  QAction* m_openDiscussionAction = nullptr;
  QAction* m_changeTextMessageTypeToRegularAction = nullptr;
  QAction* m_changeTextMessageTypeToIssueAction = nullptr;
  QAction* m_changeTextMessageTypeToMeetingAction = nullptr;
  QAction* m_editTextMessageTextAction = nullptr;
  QAction* m_attachFileAction = nullptr;
  QAction* m_attachFilesFromClipboardAction = nullptr;
  QAction* m_attachScreenAreaAction = nullptr;
  QAction* m_deleteTextMessageAction = nullptr;
  QAction* m_copyTextMessageLinkAction = nullptr;
};

}  // namespace text_message_actions_impl
