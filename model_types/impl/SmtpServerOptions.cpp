/*
 * Carries the settings for sending mail through an SMTP server as one value with a byte form, a
 * debug text and an equality test. Eight values go out in a fixed order and are read back in that
 * same order, so a field added to toByteArray needs its read at the same place in fromByteArray. A
 * decoding error is logged and the partly read values are dropped in favour of a
 * default-constructed object.
 */
#include "model_types/SmtpServerOptions.h"

#include <QDebug>

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"
#include "core/serialization/ArgReader.h"
#include "model_types/RecordText.h"

namespace {
// 587 is the standard port for mail submission; defaultValue() uses it.
constexpr unsigned short kSubmissionPort = 587;
}

// Four of the texts follow each other, and so do the two flags at the end: swapped arguments of
// the same type still compile, so check the order at each call.
SmtpServerOptions::SmtpServerOptions(const QString& smtpServerHost, unsigned short smtpServerPort,
                                     const QString& userName, const QString& password, const QString& senderEmail,
                                     const QString& senderDisplayName, bool useSmtpsProtocol,
                                     bool isUnencryptedSmtpConnectionAllowed)
    : m_isNull(false),
      m_smtpServerHost(smtpServerHost),
      m_smtpServerPort(smtpServerPort),
      m_userName(userName),
      m_password(password),
      m_senderEmail(senderEmail),
      m_senderDisplayName(senderDisplayName),
      m_useSmtpsProtocol(useSmtpsProtocol),
      m_isUnencryptedSmtpConnectionAllowed(isUnencryptedSmtpConnectionAllowed) {}

const SmtpServerOptions& SmtpServerOptions::defaultValue() {
  // The shared defaults are non-null, with empty texts, the submission port and both flags off:
  // neither SMTPS nor an unencrypted connection is turned on unless someone sets it.
  static const SmtpServerOptions options(QString(), kSubmissionPort, QString(), QString(), QString(), QString(),
                                         false, false);
  return options;
}

QByteArray SmtpServerOptions::toByteArray() const {
  ArgList args;
  args.appendString(m_smtpServerHost);
  // Written as 16 bits, the counterpart of nextUInt16 in the reader; the width has to change on
  // both sides or on neither.
  args.appendUInt16(m_smtpServerPort);
  args.appendString(m_userName);
  args.appendString(m_password);
  args.appendString(m_senderEmail);
  args.appendString(m_senderDisplayName);
  args.appendBool(m_useSmtpsProtocol);
  args.appendBool(m_isUnencryptedSmtpConnectionAllowed);
  return args.data();
}

SmtpServerOptions SmtpServerOptions::fromByteArray(const QByteArray& bytes) {
  ArgReader reader(bytes);
  // The order of these statements is the order of the stored values, host first and the two flags
  // last.
  const QString smtpServerHost = reader.nextString();
  const unsigned short smtpServerPort = reader.nextUInt16();
  const QString userName = reader.nextString();
  const QString password = reader.nextString();
  const QString senderEmail = reader.nextString();
  const QString senderDisplayName = reader.nextString();
  const bool useSmtpsProtocol = reader.nextBool();
  const bool isUnencryptedSmtpConnectionAllowed = reader.nextBool();
  // Checked once, after the last read and before any value is used, so no half-filled object
  // leaves this method.
  if (reader.hasError()) {
    qCritical().noquote() << reader.errorText();
    return SmtpServerOptions();
  }
  return SmtpServerOptions(smtpServerHost, smtpServerPort, userName, password, senderEmail, senderDisplayName,
                           useSmtpsProtocol, isUnencryptedSmtpConnectionAllowed);
}

QString SmtpServerOptions::toString() const {
  ToStringHelper helper(RecordText::label(Q_FUNC_INFO));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_smtpServerHost"), m_smtpServerHost);
  helper.append(QStringLiteral("m_smtpServerPort"), m_smtpServerPort);
  helper.append(QStringLiteral("m_userName"), m_userName);
  // m_password is skipped between the user name and this field, which keeps it out of any text
  // made from toString.
  helper.append(QStringLiteral("m_senderEmail"), m_senderEmail);
  helper.append(QStringLiteral("m_senderDisplayName"), m_senderDisplayName);
  helper.append(QStringLiteral("m_useSmtpsProtocol"), m_useSmtpsProtocol);
  helper.append(QStringLiteral("m_isUnencryptedSmtpConnectionAllowed"), m_isUnencryptedSmtpConnectionAllowed);
  return helper.toString();
}

bool SmtpServerOptions::operator==(const SmtpServerOptions& other) const {
  // The password does count here: options that differ in it alone are unequal though they print
  // the same.
  return m_isNull == other.m_isNull && m_smtpServerHost == other.m_smtpServerHost &&
         m_smtpServerPort == other.m_smtpServerPort && m_userName == other.m_userName &&
         m_password == other.m_password && m_senderEmail == other.m_senderEmail &&
         m_senderDisplayName == other.m_senderDisplayName && m_useSmtpsProtocol == other.m_useSmtpsProtocol &&
         m_isUnencryptedSmtpConnectionAllowed == other.m_isUnencryptedSmtpConnectionAllowed;
}
