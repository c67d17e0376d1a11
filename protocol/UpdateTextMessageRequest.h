#pragma once

#include "protocol/Request.h"

#include "model_types/TextMarkupType.h"
#include "model_types/TextMessageType.h"

#include <QByteArray>
#include <QString>

// Changes the type, markup, text and properties of a message. The change arrives, for every client,
// with the server's TextMessageUpdatedEvent.
class UpdateTextMessageRequest : public Request {
 public:
  UpdateTextMessageRequest();
  UpdateTextMessageRequest(int requestId, long long textMessageId, const TextMessageType& textMessageType,
                           const TextMarkupType& textMarkupType, const QString& text, const QByteArray& properties);

  long long textMessageId() const { return m_textMessageId; }
  const TextMessageType& textMessageType() const { return m_textMessageType; }
  const TextMarkupType& textMarkupType() const { return m_textMarkupType; }
  const QString& text() const { return m_text; }
  // The TextMessageProperties blob after the edit; carried, never decoded.
  const QByteArray& properties() const { return m_properties; }

  ArgList toArgs() const override;
  // Unknown type or markup numbers are read as Regular or TextPlain, after their log line.
  static UpdateTextMessageRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  long long m_textMessageId = 0;
  TextMessageType m_textMessageType = TextMessageType::Regular;
  TextMarkupType m_textMarkupType = TextMarkupType::TextPlain;
  QString m_text;
  QByteArray m_properties;
};
