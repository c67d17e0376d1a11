#pragma once
// Shared looks of message values. For now the colour of each priority; the icons of types,
// statuses and priorities join it with the issue views.
#include <QColor>

class TextMessagePriority;

namespace text_message_view_kit {

class Resources {
 public:
  // Opaque; grey (logged) for a value outside the table. The reference stays valid for the process.
  static const QColor& textMessagePriorityColor(const TextMessagePriority& priority);
};

}  // namespace text_message_view_kit
