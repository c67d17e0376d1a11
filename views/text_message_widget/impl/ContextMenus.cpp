/*
 * Builds the menu of a message and that of an attachment, largely from actions made by the
 * factories in the slot table's menuRows; an unset factory or a null action just leaves its entry
 * out. For a message, popup() stores the link and image first and then runs init(), which picks
 * the entries from them. Choosing a reaction sends a request and ends the menu, while expanding
 * the reactions row strips the menu down to that row. The attachment's menu has an entry that
 * opens the message's menu. Both menus keep a plain pointer to the needs object and are deleted
 * after it is destroyed.
 */
#include "views/text_message_widget/impl/ContextMenus.h"

#include <QAction>
#include <QPointer>

#include "model/Model.h"
#include "model_types/EntityType.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageUserReactions.h"
#include "network/Network.h"
#include "protocol/Request.h"
#include "protocol/SetTextMessageUserReactionRequest.h"
#include "view_util/EntityAccents.h"
#include "view_util/ViewContext.h"
#include "views/emoticons/Emoticon.h"
#include "views/emoticons/EmoticonList.h"
#include "views/text_message_widget/TextMessageWidgetNeeds.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/TextMessageWidgetUtil.h"
#include "views/text_message_widget/impl/ReactionPicker.h"
#include "views/text_message_widget/impl/Texts.h"
#include "widgets/maction/MAction.h"

namespace text_message_widget_impl {

namespace context_menus {

// A menu outlives nothing it reads: the message widget's needs object goes when the widget
// scrolls away, and the menu goes with it.
void closeWithNeeds(MMenu* menu, TextMessageWidgetNeeds* needs) {
  // deleteLater lets a menu function that is still on the stack finish first. With the menu as
  // receiver, the connection ends by itself when the menu goes before the needs object.
  QObject::connect(needs, &QObject::destroyed, menu, &QObject::deleteLater);
}

}  // namespace context_menus

// Only registers the accent and ties the lifetime; the menu has no entries until init() has run.
TextMessageContextMenu::TextMessageContextMenu(TextMessageWidgetNeeds* needs, QWidget* parent)
    : MMenu(parent), m_needs(needs), m_viewContext(needs->viewContext()), m_textMessageId(needs->textMessageId()) {
  EntityAccents::instance(m_viewContext)->registerEntityAccenter(EntityType::TextMessage, m_textMessageId, this);
  context_menus::closeWithNeeds(this, needs);
}

// Run it once, after the setters: the link, image and URL are read here and not looked at again,
// and a second run would add every entry twice.
void TextMessageContextMenu::init() {
  const TextMessageMenuRows& rows = TextMessageWidgetSlots::instance().menuRows;
  m_reactToTextMessageActionWidget = new ReactToTextMessageActionWidget(m_needs, this);
  addWidget(m_reactToTextMessageActionWidget);
  connect(m_reactToTextMessageActionWidget, &ReactToTextMessageActionWidget::reactionSelected, this,
          &TextMessageContextMenu::onReactionSelected);
  // Queued because the slot deletes widgets around the row at once; the row's own code that
  // emitted the signal must have returned by then.
  connect(m_reactToTextMessageActionWidget, &ReactToTextMessageActionWidget::expanded, this,
          &TextMessageContextMenu::onReactionsListExpanded, Qt::QueuedConnection);

  // Hands the action back, null included, so that a caller can add it and set its state in one
  // condition.
  const auto add = [this](QAction* action) {
    if (action) addAction(action);
    return action;
  };
  if (!m_link.isEmpty()) {
    if (rows.openLink) add(rows.openLink(m_link, this));
    if (rows.copyLink) add(rows.copyLink(m_link, this));
  }
  if (rows.copySelection) {
    // Without a selection the entry is hidden, not left out. The state is taken once, while the
    // menu is built.
    if (QAction* action = add(rows.copySelection(m_needs, this))) action->setVisible(m_needs->hasSelection());
  }
  if (!m_image.isNull()) {
    if (rows.copyImage) add(rows.copyImage(m_image, this));
    if (rows.saveImage) add(rows.saveImage(m_image, this));
    if (rows.copyImageAddress) {
      if (QAction* action = add(rows.copyImageAddress(m_imageUrl, this))) action->setEnabled(m_imageUrl.isValid());
    }
  }
  TextMessageMenuRows::MessageActions actions;
  // One call makes all the message's actions; they are added one by one below so that entries from
  // other factories can stand between them.
  if (rows.messageActions) actions = rows.messageActions(m_textMessageId, m_viewContext, this);
  add(actions.reply);
  // For any other value the action made above is simply not added to the menu.
  if (m_needs->topTextMessageId() == -1) add(actions.openDiscussion);
  if (rows.copyMessage) add(rows.copyMessage(m_needs, this));
  add(actions.copyTextMessageLink);
  if (rows.selectMessage) add(rows.selectMessage(m_needs, this));
  add(actions.editText);
  add(actions.attachFile);
  add(actions.attachFilesFromClipboard);
  add(actions.attachScreenArea);
  add(actions.changeTypeToRegular);
  add(actions.changeTypeToIssue);
  add(actions.changeTypeToMeeting);
  if (rows.markAllCommentsAsRead) {
    if (QAction* action = add(rows.markAllCommentsAsRead(m_needs, this))) {
      const bool unread = Util::unreadCommentsCount(m_needs) != 0;
      action->setVisible(unread);
      action->setEnabled(unread);
    }
  }
  add(actions.deleteTextMessage);
}

namespace {

// Compares the Emoticon objects, not the texts: two spellings match when the list looks both up to
// the same object.
bool isDrawnAs(const QString& emoticonUnicodeText, const Emoticon* emoticon) {
  return EmoticonList::instance()->emoticonByUnicodeCharacter(emoticonUnicodeText) == emoticon;
}

}  // namespace

// Other clients send many emoji with a variation selector (❤️ as U+2764 U+FE0F): the user's reaction
// is the chosen emoticon in whichever form it came.
bool TextMessageContextMenu::isReactionAlreadySet(const Emoticon* emoticon) const {
  // The local message must stay alive as long as `mine`, which may refer into it.
  const TextMessage message = Util::textMessage(m_needs);
  const TextMessageUserReaction& mine =
      message.properties().textMessageUserReactions().reactionBy(Util::model(m_needs)->myUserId());
  // A null emoticon gives false here, which reads as "not set yet"; onReactionSelected therefore
  // tests for null itself.
  return !mine.isNull() && emoticon && isDrawnAs(mine.emoticonUnicodeText(), emoticon);
}

// The form a colleague's reaction of that emoticon came in, so that the user joins its pill
// instead of starting a second one that looks the same.
QString TextMessageContextMenu::reactionTextFor(const Emoticon* emoticon) const {
  // The reactions belong to the message, which must outlive the loop over them.
  const TextMessage message = Util::textMessage(m_needs);
  const TextMessageUserReactions& reactions = message.properties().textMessageUserReactions();
  // The first group that draws the emoticon wins. With groups U+1F44D and U+2764 U+FE0F, choosing
  // the heart returns the second group's text, even if the emoticon's own text is U+2764 alone.
  for (qint64 i = 0; i < reactions.reactionGroupCount(); ++i) {
    const QString text = reactions.emoticonUnicodeTextOfGroupAt(i);
    if (isDrawnAs(text, emoticon)) return text;
  }
  // The emoticon must not be null here; onReactionSelected checks that before it calls.
  return emoticon->unicodeText();
}

// A null emoticon or one the user has already set sends nothing, but the menu closes in every
// case.
void TextMessageContextMenu::onReactionSelected(const Emoticon* emoticon) {
  if (!isReactionAlreadySet(emoticon) && emoticon) {
    m_viewContext->network()->sendUserTriggeredRequest(
        SetTextMessageUserReactionRequest(Request::nextRequestId(), m_textMessageId, reactionTextFor(emoticon)), this);
  }
  // The signal comes from a child of this menu, so deleting the menu at once would destroy the
  // sender in the middle of its emit.
  deleteLater();
}

// Climbs from the reactions row to the menu and at each level collects the siblings of the widget
// it came from. What stays is the row and the chain of parents that holds it.
void TextMessageContextMenu::onReactionsListExpanded() {
  // Deletion waits until the walk is over, because it changes the children() lists being read. A
  // QPointer turns null if deleting one widget takes another with it, and deleting null does
  // nothing.
  QList<QPointer<QWidget>> doomed;
  QWidget* keep = m_reactToTextMessageActionWidget;
  while (keep && keep != this) {
    QWidget* parent = keep->parentWidget();
    if (!parent) break;
    for (QObject* child : parent->children()) {
      auto* widget = qobject_cast<QWidget*>(child);
      if (widget && widget != keep) doomed.append(widget);
    }
    keep = parent;
  }
  for (const QPointer<QWidget>& widget : doomed) delete widget.data();
}

TextMessageContextMenu* TextMessageContextMenu::popup(TextMessageWidgetNeeds* needs, QWidget* parent,
                                                      const QString& link, const QUrl& imageUrl, const QImage& image) {
  auto* menu = new TextMessageContextMenu(needs, parent);
  menu->setLink(link);
  menu->setImage(image);
  menu->setImageUrl(imageUrl);
  menu->init();
  menu->popupIn(needs->viewContext()->hostWidgetForPopupIn());
  return menu;
}

// --- Attachment ---

AttachmentContextMenu::AttachmentContextMenu(qint64 attachmentId, TextMessageWidgetNeeds* needs)
    : MMenu(nullptr), m_attachmentId(attachmentId), m_needs(needs) {
  ViewContext* viewContext = needs->viewContext();
  EntityAccents::instance(viewContext)->registerEntityAccenter(EntityType::Attachment, attachmentId, this);
  context_menus::closeWithNeeds(this, needs);
  // Without this factory the menu still has its entry for the message.
  if (const auto& create = TextMessageWidgetSlots::instance().menuRows.attachmentActions)
    addActions(create(attachmentId, viewContext, this), Qt::Vertical);
  beginSection();
  MAction* message = addAction(texts::textMessage());
  connect(message, &QAction::triggered, this, &AttachmentContextMenu::onTextMessageActionTriggered);
}

AttachmentContextMenu* AttachmentContextMenu::popup(qint64 attachmentId, TextMessageWidgetNeeds* needs) {
  auto* menu = new AttachmentContextMenu(attachmentId, needs);
  needs->viewContext()->popup(menu);
  return menu;
}

void AttachmentContextMenu::onTextMessageActionTriggered() {
  // No link or image is set, so init() leaves out the entries that depend on them.
  auto* menu = new TextMessageContextMenu(m_needs, this);
  menu->init();
  menu->popupIn(m_needs->viewContext()->hostWidgetForPopupIn());
}

}  // namespace text_message_widget_impl

#include "views/text_message_widget/impl/moc_ContextMenus.cpp"
