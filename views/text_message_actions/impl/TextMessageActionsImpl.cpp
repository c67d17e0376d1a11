/*
 * Builds the action set of one message and hands it to the menus of other modules. Those modules
 * hold function slots; registerInTextMessageMenus() fills them, so it has to run before a menu
 * asks for the actions. Each request goes through createImpl() to a new set, whose constructor
 * looks the message up by id. A message that is found gives one shared snapshot and eleven working
 * actions, one that is missing gives eleven empty ones, so the getters return an object in both
 * cases.
 */
#include "views/text_message_actions/impl/TextMessageActionsImpl.h"

#include <QDebug>

#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/TextMessageEngine.h"
#include "model/Model.h"
#include "view_util/ViewContext.h"
#include "views/message_kit/MessageKitSlots.h"
#include "views/text_message_actions/impl/TextMessageActionClasses.h"
#include "views/text_message_actions/impl/TextMessageActionContext.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"

// Stores two functions that capture nothing, so they may be called long after this method has
// returned. Calling it again replaces them with the same ones.
void TextMessageActions::registerInTextMessageMenus() {
  TextMessageWidgetSlots::instance().menuRows.messageActions = [](qint64 textMessageId, ViewContext* viewContext,
                                                                  QObject* parent) {
    // The set lives as long as the menu it was made for, and its actions with it.
    const TextMessageActions* set = createImpl(textMessageId, viewContext, parent);
    TextMessageMenuRows::MessageActions actions;
    actions.reply = set->replyToTextMessageAction();
    actions.openDiscussion = set->openDiscussionAction();
    actions.copyTextMessageLink = set->copyTextMessageLinkAction();
    actions.editText = set->editTextMessageTextAction();
    actions.attachFile = set->attachFileAction();
    actions.attachFilesFromClipboard = set->attachFilesFromClipboardAction();
    actions.attachScreenArea = set->attachScreenAreaActionAction();
    actions.changeTypeToRegular = set->changeTextMessageTypeToRegularAction();
    actions.changeTypeToIssue = set->changeTextMessageTypeToIssueAction();
    actions.changeTypeToMeeting = set->changeTextMessageTypeToMeetingAction();
    actions.deleteTextMessage = set->deleteTextMessageAction();
    return actions;
  };
  text_message_view_kit::MessageKitSlots::instance().copyTextMessageLinkAction =
      [](qint64 textMessageId, ViewContext* viewContext, QObject* parent) {
        // A whole set is made for the one action returned; its other ten live on unused until the
        // parent goes. Each call makes another set.
        return createImpl(textMessageId, viewContext, parent)->copyTextMessageLinkAction();
      };
}

// The parent owns the set returned, so the caller does not delete it.
TextMessageActions* TextMessageActions::createImpl(qint64 textMessageId, ViewContext* viewContext, QObject* parent) {
  return new text_message_actions_impl::TextMessageActionsImpl(textMessageId, viewContext, parent);
}

namespace text_message_actions_impl {

TextMessageActionsImpl::TextMessageActionsImpl(qint64 textMessageId, ViewContext* viewContext, QObject* parent)
    : TextMessageActions(parent) {
  const TextMessage textMessage =
      viewContext->model()->engine()->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
  // With no message there is no snapshot to take, so the loop fills the members through their
  // addresses and the constructor ends early. A new action member needs an entry in that list too,
  // or its getter returns null here.
  if (textMessage.isNull()) {
    qCritical().noquote() << EngineError::msgTextMessageNotFoundByTextMessageId(textMessageId);
    // Callers need no check: they get inert actions.
    for (QAction** slot : {&m_replyToTextMessageAction, &m_openDiscussionAction,
                           &m_changeTextMessageTypeToRegularAction, &m_changeTextMessageTypeToIssueAction,
                           &m_changeTextMessageTypeToMeetingAction, &m_editTextMessageTextAction, &m_attachFileAction,
                           &m_attachFilesFromClipboardAction, &m_attachScreenAreaAction, &m_deleteTextMessageAction,
                           &m_copyTextMessageLinkAction}) {
      *slot = new QAction(this);
    }
    qCritical().noquote() << "Invalid TextMessageActionContext";
    return;
  }
  // Passing this as the parent ties the lifetime of the actions to the set. The context itself may
  // be a local, because the actions keep their own copy of it or, for the link, just the id.
  const TextMessageActionContext context(textMessage, this, viewContext);
  m_replyToTextMessageAction = new ReplyToTextMessageAction(context);
  m_openDiscussionAction = new OpenDiscussionAction(context);
  m_changeTextMessageTypeToRegularAction = new ChangeTextMessageTypeAction(TextMessageType::Regular, context);
  m_changeTextMessageTypeToIssueAction = new ChangeTextMessageTypeAction(TextMessageType::Issue, context);
  m_changeTextMessageTypeToMeetingAction = new ChangeTextMessageTypeAction(TextMessageType::Meeting, context);
  m_editTextMessageTextAction = new EditTextMessageTextAction(context);
  m_attachFileAction = new AttachFileAction(context);
  m_attachFilesFromClipboardAction = new AttachFilesFromClipboardAction(context);
  m_attachScreenAreaAction = new AttachScreenAreaAction(context);
  m_deleteTextMessageAction = new DeleteTextMessageAction(context);
  m_copyTextMessageLinkAction = new CopyTextMessageLinkAction(context);
}

// Nine of the eleven actions: opening the discussion and copying the link are left out, so code
// that walks this list does not reach them.
QList<QAction*> TextMessageActionsImpl::allTextMessageActions() const {
  return {m_replyToTextMessageAction,       m_changeTextMessageTypeToRegularAction,
          m_changeTextMessageTypeToIssueAction, m_changeTextMessageTypeToMeetingAction,
          m_editTextMessageTextAction,      m_attachFileAction,
          m_attachFilesFromClipboardAction, m_attachScreenAreaAction,
          m_deleteTextMessageAction};
}

}  // namespace text_message_actions_impl
