// The parts of a bubble that this component builds itself, entered into the slot table.
#include "views/message_kit/IssueAndMeetingToolBars.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"
#include "views/text_message_widget/impl/AttachmentsWidget.h"
#include "views/text_message_widget/impl/ContextMenus.h"
#include "views/text_message_widget/impl/QuoteAndDiscussionLink.h"
#include "views/text_message_widget/impl/ReactionsBar.h"
#include "views/text_message_widget/impl/TextSearchHandler.h"
#include "views/text_message_widget/impl/UrlClickHandler.h"

// The slots are filled with lambdas that capture nothing, so an entry keeps no state and works
// only from its arguments. Factories pass the parent on to the part they create. Entries that get
// a part back receive it as a plain QWidget and recover its class themselves, so callers need none
// of the impl headers.
TextMessageWidgetSlots::TextMessageWidgetSlots() {
  using text_message_widget_impl::AttachmentsWidget;
  attachments = [](TextMessageWidgetNeeds* needs, QWidget* parent) { return new AttachmentsWidget(needs, parent); };
  // This is more than a lookup: for a listed attachment whose row is out of view, the list makes
  // the widget now. Null comes back for an attachment not listed, and also when the list is null
  // or of another class, since qobject_cast then gives null.
  attachmentWidgetById = [](QWidget* list, qint64 attachmentId) -> QWidget* {
    auto* attachmentsList = qobject_cast<AttachmentsWidget*>(list);
    return attachmentsList ? attachmentsList->findAttachmentWidgetByAttachmentId(attachmentId) : nullptr;
  };
  // Unlike the lookup by id, this finds only widgets that rows already have.
  attachmentWidgetAt = [](QWidget* list, const QPoint& pos) -> QWidget* {
    auto* attachmentsList = qobject_cast<AttachmentsWidget*>(list);
    return attachmentsList ? attachmentsList->attachmentWidgetAt(pos) : nullptr;
  };
  // Needs no list, as the id is read from the widget itself; -1 means it is not an attachment
  // widget.
  attachmentIdOf = [](QWidget* widget) { return AttachmentsWidget::attachmentIdOf(widget); };
  quote = [](ViewContext* viewContext, qint64 quotedTextMessageId, QWidget* parent) -> QWidget* {
    return new text_message_widget_impl::ClickableTextMessageQuoteWidget(viewContext, quotedTextMessageId, parent);
  };
  reactions = [](TextMessageWidgetNeeds* needs, QWidget* parent) -> QWidget* {
    return new text_message_widget_impl::ReactionsWidget(needs, parent);
  };
  // A bar of another class, or a null one, is passed over without a word.
  refreshReactions = [](QWidget* bar, const TextMessageUserReactions& groups) {
    if (auto* reactionsBar = qobject_cast<text_message_widget_impl::ReactionsWidget*>(bar)) reactionsBar->refresh(groups);
  };
  discussionLink = [](TextMessageWidgetNeeds* needs, QWidget* parent) -> QWidget* {
    return new text_message_widget_impl::OpenDiscussionWidget(needs, parent);
  };
  // The menu that popup() returns is not handed on: its life is tied to the needs object, not to
  // the caller.
  popupTextMessageContextMenu = [](TextMessageWidgetNeeds* needs, QWidget* bubble, const QString& link,
                                   const QUrl& imageUrl, const QImage& image) {
    text_message_widget_impl::TextMessageContextMenu::popup(needs, bubble, link, imageUrl, image);
  };
  popupAttachmentContextMenu = [](qint64 attachmentId, TextMessageWidgetNeeds* needs) {
    text_message_widget_impl::AttachmentContextMenu::popup(attachmentId, needs);
  };
  issueToolBar = [](qint64 textMessageId, ViewContext* viewContext, QWidget* parent) -> QWidget* {
    return new text_message_view_kit::IssueToolBar(textMessageId, viewContext, parent);
  };
  meetingToolBar = [](qint64 textMessageId, ViewContext* viewContext, QWidget* parent) -> QWidget* {
    return new text_message_view_kit::MeetingToolBar(textMessageId, viewContext, parent);
  };
  textSearchHandler = [](TextMessageWidgetNeeds* needs, text_message_view_kit::GenericTextDocumentWidget* widget,
                         QObject* parent) -> QObject* {
    return new text_message_widget_impl::TextSearchHandler(needs, widget, parent);
  };
  // The handler is a temporary that is gone once handle() returns, so nothing that runs later may
  // refer to it.
  handleUrlClick = [](ViewContext* viewContext, const QUrl& url) {
    text_message_widget_impl::UrlClickHandler(viewContext).handle(url);
  };
}
