#pragma once

#include "protocol/Request.h"

#include "model_types/TextMarkupType.h"
#include "model_types/TextMessageBroadcastRecipients.h"
#include "model_types/TextMessageType.h"

#include <QByteArray>
#include <QString>

// Posts one text to a list of users and rooms, or to all of them, at once. The client writes and
// reads it but never sends it.
class BroadcastTextMessageRequest : public Request {
 public:
  BroadcastTextMessageRequest();
  BroadcastTextMessageRequest(int requestId, const TextMessageBroadcastRecipients& recipients,
                              const TextMessageType& textMessageType, const TextMarkupType& textMarkupType,
                              const QString& text, const QByteArray& properties);

  const TextMessageBroadcastRecipients& recipients() const { return m_recipients; }
  const TextMessageType& textMessageType() const { return m_textMessageType; }
  const TextMarkupType& textMarkupType() const { return m_textMarkupType; }
  const QString& text() const { return m_text; }
  // The TextMessageProperties blob; carried, never decoded.
  const QByteArray& properties() const { return m_properties; }

  ArgList toArgs() const override;
  // Recipients that cannot be read are the null recipients (after their own log line), and the
  // request is read all the same.
  static BroadcastTextMessageRequest fromArgs(const ArgList& args);
  QString toString() const override;

 private:
  TextMessageBroadcastRecipients m_recipients;
  TextMessageType m_textMessageType = TextMessageType::Regular;
  TextMarkupType m_textMarkupType = TextMarkupType::TextPlain;
  QString m_text;
  QByteArray m_properties;
};
