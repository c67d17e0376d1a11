/*
 * Announces changed SMTP server options as an argument list with a single element, the serialized
 * options. No request id is sent, as this is an event built on NetworkMessage and not an answer to
 * a request. fromArgs accepts the event once that element can be read; otherwise it logs the list
 * and returns the default-constructed event.
 */
#include "protocol/SmtpServerOptionsChangedEvent.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

// Passes true where the other constructor passes false, so a failed parse can be told from an
// event that carries a null record.
SmtpServerOptionsChangedEvent::SmtpServerOptionsChangedEvent()
    : NetworkMessage(NetworkMessageType::SmtpServerOptionsChangedEvent, true) {}

SmtpServerOptionsChangedEvent::SmtpServerOptionsChangedEvent(const SmtpServerOptions& smtpServerOptions)
    : NetworkMessage(NetworkMessageType::SmtpServerOptionsChangedEvent, false),
      m_smtpServerOptions(smtpServerOptions) {}

ArgList SmtpServerOptionsChangedEvent::toArgs() const {
  ArgList args;
  args.appendByteArray(m_smtpServerOptions.toByteArray());
  return args;
}

SmtpServerOptionsChangedEvent SmtpServerOptionsChangedEvent::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const QByteArray smtpServerOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SmtpServerOptionsChangedEvent();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return SmtpServerOptionsChangedEvent(SmtpServerOptions::fromByteArray(smtpServerOptionsBytes));
}

QString SmtpServerOptionsChangedEvent::toString() const {
  ToStringHelper helper(QStringLiteral("SmtpServerOptionsChangedEvent"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_smtpServerOptions.toString()"), m_smtpServerOptions.toString());
  return helper.toString();
}
