#pragma once
// What the kit's widgets take from components built above it. An empty entry means the part is
// not in this build: the widget leaves it out instead of offering something that does nothing.
#include <QtGlobal>

#include <QStringList>
#include <functional>

class QAction;
class QObject;
class ViewContext;

namespace text_message_view_kit {

struct MessageKitSlots {
  static MessageKitSlots& instance();
  // The names of the entries still empty, as Table::entry.
  QStringList emptySlots() const;

  // The action that puts the message's entity link on the clipboard, owned by parent (the menu
  // behind a message's number label).
  std::function<QAction*(qint64 textMessageId, ViewContext*, QObject* parent)> copyTextMessageLinkAction;
};

}  // namespace text_message_view_kit
