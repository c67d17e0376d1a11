#pragma once

#include "protocol/Request.h"

#include "model_types/TextMarkupType.h"
#include "model_types/TextMessageType.h"

#include <QByteArray>
#include <QString>

// Posts a new text message, in a room's main thread or in the discussion of a top-level message.
// The message itself arrives later, with the server's TextMessageCreatedEvent, for the author too.
class CreateTextMessageRequest : public Request {
 public:
  CreateTextMessageRequest();
  CreateTextMessageRequest(int requestId, long long roomId, long long parentTextMessageId,
                           const TextMessageType& textMessageType, const TextMarkupType& textMarkupType,
                           const QString& text, const QByteArray& properties);

  long long roomId() const { return m_roomId; }
  // 0 for a message of the room's main thread.
  long long parentTextMessageId() const { return m_parentTextMessageId; }
  const TextMessageType& textMessageType() const { return m_textMessageType; }
  const TextMarkupType& textMarkupType() const { return m_textMarkupType; }
  const QString& text() const { return m_text; }
  // The TextMessageProperties blob as the sender wants it; carried, never decoded.
  const QByteArray& properties() const { return m_properties; }

  ArgList toArgs() const override;
  // Unknown type or markup numbers are read as Regular or TextPlain, after their log line.
  static CreateTextMessageRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_roomId = 0;
  long long m_parentTextMessageId = 0;
  TextMessageType m_textMessageType = TextMessageType::Regular;
  TextMarkupType m_textMarkupType = TextMarkupType::TextPlain;
  QString m_text;
  QByteArray m_properties;
};
