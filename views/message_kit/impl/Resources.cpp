#include "views/message_kit/Resources.h"

#include <QDebug>

#include "model_types/TextMessagePriority.h"

namespace text_message_view_kit {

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
  qCritical().nospace() << "Unhandled case: textMessagePriority=" << int(priority.value());
  static const QColor grey(0x80, 0x80, 0x80);
  return grey;
}

}  // namespace text_message_view_kit
