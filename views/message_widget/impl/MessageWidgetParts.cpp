/*
 * Puts factories into the shared slots object: lambdas that return a new widget or menu action, or
 * in the case of the read mark perhaps none. Nothing is built while registering; a part comes into
 * being when its factory is called with the message's needs, a link, an image or an address, and
 * with the parent for the new object. The lambdas capture nothing, so they depend on no state of
 * this class.
 */
#include "views/message_widget/MessageWidgetParts.h"

#include "views/message_widget/impl/TextMessageReadIndicator.h"
#include "views/message_widget/impl/TextMessageTimeLabel.h"
#include "views/message_widget/impl/UnreadCommentsIndicatorButton.h"
#include "views/message_widget/impl/message_actions/MessageActions.h"
#include "views/text_message_widget/TextMessageWidgetSlots.h"

void MessageWidgetParts::registerInTextMessageWidget() {
  using namespace text_message_widget_impl;
  // This has to be a reference: the assignments below must land in the shared instance, not in a
  // copy.
  TextMessageWidgetSlots& parts = TextMessageWidgetSlots::instance();
  parts.timeLabel = [](TextMessageWidgetNeeds* needs, QWidget* parent) -> QWidget* {
    return new TextMessageTimeLabel(needs, parent);
  };
  // Most messages of a chat are the other member's and carry no mark: none is made for them.
  parts.readIndicator = [](TextMessageWidgetNeeds* needs, QWidget* parent) -> QWidget* {
    // Null is a regular result here, as for another member's message in a private room, so users
    // of this slot must cope with getting no widget.
    return TextMessageReadIndicator::createIfShown(needs, parent);
  };
  parts.unreadCommentsIndicator = [](TextMessageWidgetNeeds* needs, QWidget* parent) -> QWidget* {
    return new UnreadCommentsIndicatorButton(needs, parent);
  };
  // Link, image and address rows receive the value they act on; the others receive the message's
  // needs.
  TextMessageMenuRows& rows = parts.menuRows;
  rows.openLink = [](const QString& link, QObject* parent) -> QAction* { return new OpenLinkAction(link, parent); };
  rows.copyLink = [](const QString& link, QObject* parent) -> QAction* { return new CopyLinkAction(link, parent); };
  rows.copySelection = [](TextMessageWidgetNeeds* needs, QObject* parent) -> QAction* {
    return new CopySelectionAction(needs, parent);
  };
  rows.copyImage = [](const QImage& image, QObject* parent) -> QAction* { return new CopyImageAction(image, parent); };
  rows.saveImage = [](const QImage& image, QObject* parent) -> QAction* { return new SaveImageAction(image, parent); };
  rows.copyImageAddress = [](const QUrl& url, QObject* parent) -> QAction* {
    return new CopyImageAddressAction(url, parent);
  };
  rows.copyMessage = [](TextMessageWidgetNeeds* needs, QObject* parent) -> QAction* {
    return new CopyMessageAction(needs, parent);
  };
  rows.selectMessage = [](TextMessageWidgetNeeds* needs, QObject* parent) -> QAction* {
    return new SelectMessageAction(needs, parent);
  };
  rows.markAllCommentsAsRead = [](TextMessageWidgetNeeds* needs, QObject* parent) -> QAction* {
    return new MarkAllCommentsAsReadAction(needs, parent);
  };
}
