/*
 * Delivers the SMTP server options along with the request id and an error record. The list has
 * three elements in a fixed order: id, error bytes, options bytes. toArgs writes the options
 * element even when the response reports an error, and fromArgs expects to find it there. A read
 * error is logged and gives the default-constructed response.
 */
#include "protocol/SmtpServerOptionsResponse.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"

#include <QDebug>

SmtpServerOptionsResponse::SmtpServerOptionsResponse() : Response(NetworkMessageType::SmtpServerOptionsResponse) {}

SmtpServerOptionsResponse::SmtpServerOptionsResponse(int requestId, const ResponseError& error,
                                                     const SmtpServerOptions& smtpServerOptions)
    : Response(NetworkMessageType::SmtpServerOptionsResponse, requestId, error),
      m_smtpServerOptions(smtpServerOptions) {}

ArgList SmtpServerOptionsResponse::toArgs() const {
  ArgList args;
  args.appendInt32(requestId());
  args.appendByteArray(error().toByteArray());
  args.appendByteArray(m_smtpServerOptions.toByteArray());
  return args;
}

SmtpServerOptionsResponse SmtpServerOptionsResponse::fromArgs(const ArgList& args) {
  ArgReader reader(args);
  const int requestId = reader.nextInt32();
  const QByteArray errorBytes = reader.nextByteArray();
  // Required in error replies as well: a list that stops after the error record fails this read
  // and is rejected by the check below.
  const QByteArray smtpServerOptionsBytes = reader.nextByteArray();
  if (reader.hasError()) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return SmtpServerOptionsResponse();
  }
  // An unreadable record is no reason to drop the message: its reader has logged why, and the
  // message carries the null record.
  return SmtpServerOptionsResponse(requestId, ResponseError::fromByteArray(errorBytes),
                                   SmtpServerOptions::fromByteArray(smtpServerOptionsBytes));
}

QString SmtpServerOptionsResponse::toString() const {
  ToStringHelper helper(QStringLiteral("SmtpServerOptionsResponse"), Response::toString());
  helper.append(QStringLiteral("m_smtpServerOptions.toString()"), m_smtpServerOptions.toString());
  return helper.toString();
}
