#include "network/ServerCertificateRefusal.h"

#include "core/internationalization/Tr.h"
#include "core/prime/ToStringHelper.h"

namespace {

QString reasonName(ServerCertificateRefusal::Reason reason) {
  switch (reason) {
    case ServerCertificateRefusal::UntrustedCertificate:
      return QStringLiteral("UntrustedCertificate");
    case ServerCertificateRefusal::ChangedCertificate:
      return QStringLiteral("ChangedCertificate");
    case ServerCertificateRefusal::InvalidCertificate:
      return QStringLiteral("InvalidCertificate");
  }
  return QString::number(int(reason));
}

const Tr::Texts kUntrustedTexts = {.de = "Das Zertifikat des Servers %1 ist von keiner vertrauenswürdigen Stelle "
                                         "ausgestellt. Vertrauen Sie ihm nur, wenn der Fingerabdruck mit dem "
                                         "übereinstimmt, den Ihr Administrator nennt: %2",
                                   .en = "The certificate of the server %1 is not issued by a trusted authority. "
                                         "Trust it only if its fingerprint matches the one your administrator gives "
                                         "you: %2",
                                   .es = "El certificado del servidor %1 no lo emite una autoridad de confianza. "
                                         "Confíe en él solo si su huella coincide con la que le indica su "
                                         "administrador: %2",
                                   .fr = "Le certificat du serveur %1 n'est pas émis par une autorité de confiance. "
                                         "Ne lui faites confiance que si son empreinte correspond à celle indiquée "
                                         "par votre administrateur : %2",
                                   .hu = "A(z) %1 szerver tanúsítványát nem megbízható hitelesítő adta ki. Csak "
                                         "akkor bízzon meg benne, ha az ujjlenyomata egyezik a rendszergazdája "
                                         "által megadottal: %2",
                                   .ro = "Certificatul serverului %1 nu este emis de o autoritate de încredere. "
                                         "Aveți încredere în el doar dacă amprenta sa coincide cu cea dată de "
                                         "administratorul dvs.: %2",
                                   .ru = "Сертификат сервера %1 выдан не доверенным центром. Доверяйте ему, только "
                                         "если его отпечаток совпадает с тем, который сообщил ваш администратор: %2",
                                   .tr = "%1 sunucusunun sertifikası güvenilir bir makam tarafından verilmemiş. "
                                         "Yalnızca parmak izi yöneticinizin verdiğiyle eşleşiyorsa güvenin: %2",
                                   .uk = "Сертифікат сервера %1 видано не довіреним центром. Довіряйте йому, лише "
                                         "якщо його відбиток збігається з тим, який повідомив ваш адміністратор: %2",
                                   .zh = "服务器 %1 的证书并非由受信任的机构颁发。仅当其指纹与管理员提供的指纹一致时才信任它：%2"};

const Tr::Texts kChangedTexts = {.de = "Das Zertifikat des Servers %1 hat sich geändert, seit Sie ihm vertraut "
                                       "haben. Die Verbindung wurde abgelehnt, denn jemand könnte sie abhören. "
                                       "Fingerabdruck jetzt: %2",
                                 .en = "The certificate of the server %1 has changed since you trusted it. The "
                                       "connection was refused, because someone may be listening in. Fingerprint "
                                       "now: %2",
                                 .es = "El certificado del servidor %1 ha cambiado desde que confió en él. Se "
                                       "rechazó la conexión porque alguien podría estar escuchando. Huella actual: "
                                       "%2",
                                 .fr = "Le certificat du serveur %1 a changé depuis que vous lui avez fait "
                                       "confiance. La connexion a été refusée, car quelqu'un pourrait l'écouter. "
                                       "Empreinte actuelle : %2",
                                 .hu = "A(z) %1 szerver tanúsítványa megváltozott, mióta megbízott benne. A "
                                       "kapcsolatot elutasítottuk, mert valaki lehallgathatja. Jelenlegi "
                                       "ujjlenyomat: %2",
                                 .ro = "Certificatul serverului %1 s-a schimbat de când ați avut încredere în el. "
                                       "Conexiunea a fost refuzată, deoarece cineva ar putea asculta. Amprenta "
                                       "actuală: %2",
                                 .ru = "Сертификат сервера %1 изменился с тех пор, как вы ему доверились. "
                                       "Соединение отклонено: его могут прослушивать. Текущий отпечаток: %2",
                                 .tr = "%1 sunucusunun sertifikası siz ona güvendikten sonra değişti. Birisi "
                                       "dinliyor olabileceği için bağlantı reddedildi. Şimdiki parmak izi: %2",
                                 .uk = "Сертифікат сервера %1 змінився відтоді, як ви йому довірилися. З'єднання "
                                       "відхилено: його можуть прослуховувати. Поточний відбиток: %2",
                                 .zh = "服务器 %1 的证书在您信任之后已更改。连接已被拒绝，因为可能有人在窃听。当前指纹：%2"};

const Tr::Texts kInvalidTexts = {.de = "Das Zertifikat des Servers %1 ist ungültig (%2). Die Verbindung wurde "
                                       "abgelehnt.",
                                 .en = "The certificate of the server %1 is not valid (%2). The connection was "
                                       "refused.",
                                 .es = "El certificado del servidor %1 no es válido (%2). Se rechazó la conexión.",
                                 .fr = "Le certificat du serveur %1 n'est pas valide (%2). La connexion a été "
                                       "refusée.",
                                 .hu = "A(z) %1 szerver tanúsítványa érvénytelen (%2). A kapcsolatot elutasítottuk.",
                                 .ro = "Certificatul serverului %1 nu este valid (%2). Conexiunea a fost refuzată.",
                                 .ru = "Сертификат сервера %1 недействителен (%2). Соединение отклонено.",
                                 .tr = "%1 sunucusunun sertifikası geçerli değil (%2). Bağlantı reddedildi.",
                                 .uk = "Сертифікат сервера %1 недійсний (%2). З'єднання відхилено.",
                                 .zh = "服务器 %1 的证书无效（%2）。连接已被拒绝。"};

}  // namespace

ServerCertificateRefusal::ServerCertificateRefusal(Reason reason, const HostPort& hostPort,
                                                   const QByteArray& sha256Fingerprint,
                                                   const QByteArray& pinnedSha256Fingerprint,
                                                   const QString& subjectName, const QString& issuerName,
                                                   qint64 expiryUtcMillis, const QStringList& errorNames)
    : m_isNull(false),
      m_reason(reason),
      m_hostPort(hostPort),
      m_sha256Fingerprint(sha256Fingerprint),
      m_pinnedSha256Fingerprint(pinnedSha256Fingerprint),
      m_subjectName(subjectName),
      m_issuerName(issuerName),
      m_expiryUtcMillis(expiryUtcMillis),
      m_errorNames(errorNames) {}

QString ServerCertificateRefusal::fingerprintText(const QByteArray& fingerprint) {
  return QString::fromLatin1(fingerprint.toHex(':').toUpper());
}

QString ServerCertificateRefusal::displayText() const {
  const QString server = m_hostPort.host() + QLatin1Char(':') + QString::number(m_hostPort.port());
  switch (m_reason) {
    case UntrustedCertificate:
      return Tr(kUntrustedTexts).text().arg(server, fingerprintText(m_sha256Fingerprint));
    case ChangedCertificate:
      return Tr(kChangedTexts).text().arg(server, fingerprintText(m_sha256Fingerprint));
    case InvalidCertificate:
      break;
  }
  return Tr(kInvalidTexts).text().arg(server, m_errorNames.join(QStringLiteral(", ")));
}

bool ServerCertificateRefusal::operator==(const ServerCertificateRefusal& other) const {
  return m_isNull == other.m_isNull && m_reason == other.m_reason && m_hostPort == other.m_hostPort &&
         m_sha256Fingerprint == other.m_sha256Fingerprint &&
         m_pinnedSha256Fingerprint == other.m_pinnedSha256Fingerprint && m_subjectName == other.m_subjectName &&
         m_issuerName == other.m_issuerName && m_expiryUtcMillis == other.m_expiryUtcMillis &&
         m_errorNames == other.m_errorNames;
}

QString ServerCertificateRefusal::toString() const {
  ToStringHelper helper(QStringLiteral("ServerCertificateRefusal"));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_reason"), reasonName(m_reason));
  helper.append(QStringLiteral("m_hostPort.toString()"), m_hostPort.toString());
  helper.append(QStringLiteral("m_sha256Fingerprint"), fingerprintText(m_sha256Fingerprint));
  helper.append(QStringLiteral("m_pinnedSha256Fingerprint"), fingerprintText(m_pinnedSha256Fingerprint));
  helper.append(QStringLiteral("m_subjectName"), m_subjectName);
  helper.append(QStringLiteral("m_issuerName"), m_issuerName);
  helper.append(QStringLiteral("m_expiryUtcMillis"), m_expiryUtcMillis);
  helper.append(QStringLiteral("m_errorNames"), m_errorNames.join(QLatin1Char(',')));
  return helper.toString();
}
