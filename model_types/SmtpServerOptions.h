#pragma once
// The server for the server's outgoing mail (e-mail verification and the like). The password is a
// secret: the debug text leaves it out.
#include <QByteArray>
#include <QString>

class SmtpServerOptions {
 public:
  // The null record.
  SmtpServerOptions() = default;
  SmtpServerOptions(const QString& smtpServerHost, unsigned short smtpServerPort, const QString& userName,
                    const QString& password, const QString& senderEmail, const QString& senderDisplayName,
                    bool useSmtpsProtocol, bool isUnencryptedSmtpConnectionAllowed);

  bool isNull() const { return m_isNull; }
  const QString& smtpServerHost() const { return m_smtpServerHost; }
  unsigned short smtpServerPort() const { return m_smtpServerPort; }
  const QString& userName() const { return m_userName; }
  const QString& password() const { return m_password; }
  const QString& senderEmail() const { return m_senderEmail; }
  const QString& senderDisplayName() const { return m_senderDisplayName; }
  // Implicit TLS (SMTPS) rather than a plain connection upgraded with STARTTLS.
  bool useSmtpsProtocol() const { return m_useSmtpsProtocol; }
  bool isUnencryptedSmtpConnectionAllowed() const { return m_isUnencryptedSmtpConnectionAllowed; }

  // No server, submission port 587, encryption required.
  static const SmtpServerOptions& defaultValue();

  // A positional argument list of the eight fields, also for the null record (its fields are
  // empty), so that the bytes read back as a record that is not null.
  QByteArray toByteArray() const;
  // Unreadable bytes, empty ones included, are logged and give the null record.
  static SmtpServerOptions fromByteArray(const QByteArray& bytes);

  QString toString() const;

  bool operator==(const SmtpServerOptions& other) const;
  bool operator!=(const SmtpServerOptions& other) const { return !(*this == other); }

 private:
  bool m_isNull = true;
  QString m_smtpServerHost;
  unsigned short m_smtpServerPort = 0;
  QString m_userName;
  QString m_password;
  QString m_senderEmail;
  QString m_senderDisplayName;
  bool m_useSmtpsProtocol = false;
  bool m_isUnencryptedSmtpConnectionAllowed = false;
};
