/*
 * Describes why a server's certificate was refused and turns that into text for the user and for
 * logs. The reason selects the wording: an untrusted certificate shows its fingerprint, a changed
 * one shows the old and the new, an invalid one lists its errors. displayText() states the
 * refusal, while questionText() is the wording for asking whether to trust the certificate. The
 * object is a value: the profile flag is set on a copy, and equality takes in that flag as well,
 * which ServerCertificateTrust relies on to match answers to questions.
 */
#include "network/ServerCertificateRefusal.h"

#include "core/internationalization/Tr.h"
#include "core/prime/ToStringHelper.h"

namespace {

// The switch has no default, so a compiler that checks enum switches can report a reason added
// without a name. A value outside the enum leaves the switch and is printed as its number.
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

// %1 is the server as host:port and %2 the fingerprint of the certificate it presented. Every
// translation needs both, since the user is told to compare the fingerprint. The text already
// contains the advice on when to trust, so displayText() and questionText() both use it unchanged.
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

// The sentences of a changed certificate: who trusted the one before, why the connection was
// refused or what to check before trusting the new one, and both fingerprints on lines of their own.
const Tr::Texts kChangedSinceYouTrustedTexts = {
    .de = "Das Zertifikat des Servers %1 hat sich geändert, seit Sie ihm vertraut haben.",
    .en = "The certificate of the server %1 has changed since you trusted it.",
    .es = "El certificado del servidor %1 ha cambiado desde que confió en él.",
    .fr = "Le certificat du serveur %1 a changé depuis que vous lui avez fait confiance.",
    .hu = "A(z) %1 szerver tanúsítványa megváltozott, mióta megbízott benne.",
    .ro = "Certificatul serverului %1 s-a schimbat de când ați avut încredere în el.",
    .ru = "Сертификат сервера %1 изменился с тех пор, как вы ему доверились.",
    .tr = "%1 sunucusunun sertifikası siz ona güvendikten sonra değişti.",
    .uk = "Сертифікат сервера %1 змінився відтоді, як ви йому довірилися.",
    .zh = "服务器 %1 的证书在您信任之后已更改。"};

// The lead sentence when the pin was not trusted by this profile: it speaks of the computer,
// because "since you trusted it" would be untrue for this user. %1 is the server, as in the table
// above, since both are filled by the same call.
const Tr::Texts kTrustedElsewhereTexts = {
    .de = "Das Zertifikat des Servers %1 hat sich geändert: Dieser Computer hat einem anderen Zertifikat für "
          "diesen Server vertraut.",
    .en = "The certificate of the server %1 has changed: this computer trusted another certificate for this "
          "server.",
    .es = "El certificado del servidor %1 ha cambiado: este equipo confió en otro certificado para este servidor.",
    .fr = "Le certificat du serveur %1 a changé : cet ordinateur a fait confiance à un autre certificat pour ce "
          "serveur.",
    .hu = "A(z) %1 szerver tanúsítványa megváltozott: ez a számítógép egy másik tanúsítványban bízott meg ennél a "
          "szervernél.",
    .ro = "Certificatul serverului %1 s-a schimbat: acest computer a avut încredere într-un alt certificat pentru "
          "acest server.",
    .ru = "Сертификат сервера %1 изменился: этот компьютер доверял другому сертификату этого сервера.",
    .tr = "%1 sunucusunun sertifikası değişti: bu bilgisayar bu sunucu için başka bir sertifikaya güvendi.",
    .uk = "Сертифікат сервера %1 змінився: цей комп'ютер довіряв іншому сертифікату цього сервера.",
    .zh = "服务器 %1 的证书已更改：此计算机曾信任此服务器的另一个证书。"};

// The middle sentence when a changed certificate is only reported. It has no placeholder, because
// changedCertificateText() inserts it as it stands.
const Tr::Texts kRefusedTexts = {.de = "Die Verbindung wurde abgelehnt, denn jemand könnte sie abhören.",
                                 .en = "The connection was refused, because someone may be listening in.",
                                 .es = "Se rechazó la conexión porque alguien podría estar escuchando.",
                                 .fr = "La connexion a été refusée, car quelqu'un pourrait l'écouter.",
                                 .hu = "A kapcsolatot elutasítottuk, mert valaki lehallgathatja.",
                                 .ro = "Conexiunea a fost refuzată, deoarece cineva ar putea asculta.",
                                 .ru = "Соединение отклонено: его могут прослушивать.",
                                 .tr = "Birisi dinliyor olabileceği için bağlantı reddedildi.",
                                 .uk = "З'єднання відхилено: його можуть прослуховувати.",
                                 .zh = "连接已被拒绝，因为可能有人在窃听。"};

// The middle sentence when the user is asked about a changed certificate; it takes the place of
// the statement that the connection was refused. It is inserted as it stands too, so a placeholder
// here would reach the user unfilled.
const Tr::Texts kTrustTheNewOneOnlyIfTexts = {
    .de = "Vertrauen Sie dem neuen Zertifikat nur, wenn sein Fingerabdruck mit dem übereinstimmt, den Ihr "
          "Administrator nennt.",
    .en = "Trust the new certificate only if its fingerprint matches the one your administrator gives you.",
    .es = "Confíe en el nuevo certificado solo si su huella coincide con la que le indica su administrador.",
    .fr = "Ne faites confiance au nouveau certificat que si son empreinte correspond à celle indiquée par votre "
          "administrateur.",
    .hu = "Csak akkor bízzon meg az új tanúsítványban, ha az ujjlenyomata egyezik a rendszergazdája által "
          "megadottal.",
    .ro = "Aveți încredere în noul certificat doar dacă amprenta sa coincide cu cea dată de administratorul dvs.",
    .ru = "Доверяйте новому сертификату, только если его отпечаток совпадает с тем, который сообщил ваш "
          "администратор.",
    .tr = "Yeni sertifikaya yalnızca parmak izi yöneticinizin verdiğiyle eşleşiyorsa güvenin.",
    .uk = "Довіряйте новому сертифікату, лише якщо його відбиток збігається з тим, який повідомив ваш "
          "адміністратор.",
    .zh = "仅当新证书的指纹与管理员提供的指纹一致时才信任它。"};

// %1 is the pinned fingerprint, the one the server's certificate was compared with.
const Tr::Texts kFingerprintBeforeTexts = {.de = "Bisher vertrauter Fingerabdruck: %1",
                                           .en = "Fingerprint trusted before: %1",
                                           .es = "Huella de confianza anterior: %1",
                                           .fr = "Empreinte approuvée auparavant : %1",
                                           .hu = "Korábban elfogadott ujjlenyomat: %1",
                                           .ro = "Amprenta de încredere anterioară: %1",
                                           .ru = "Прежний доверенный отпечаток: %1",
                                           .tr = "Daha önce güvenilen parmak izi: %1",
                                           .uk = "Попередній довірений відбиток: %1",
                                           .zh = "之前信任的指纹：%1"};

// %1 is the fingerprint of the certificate the server presents now. This line comes directly below
// the one with the earlier fingerprint, so that the two can be compared.
const Tr::Texts kFingerprintNowTexts = {.de = "Fingerabdruck jetzt: %1",
                                        .en = "Fingerprint now: %1",
                                        .es = "Huella actual: %1",
                                        .fr = "Empreinte actuelle : %1",
                                        .hu = "Jelenlegi ujjlenyomat: %1",
                                        .ro = "Amprenta actuală: %1",
                                        .ru = "Текущий отпечаток: %1",
                                        .tr = "Şimdiki parmak izi: %1",
                                        .uk = "Поточний відбиток: %1",
                                        .zh = "当前指纹：%1"};

// %1 is the server and %2 the list of error names, which are the same in every language. There is
// no fingerprint and no advice on trusting here: the text only reports that the connection was
// refused.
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

// Makes a refusal that is not null, in contrast to the default-constructed one that
// ServerCertificateVerifier::check() returns for acceptance. Both fingerprints are raw digest
// bytes, not hex text; the pinned one is empty when the server has no pin. The expiry is in
// milliseconds since the epoch, and the verifier passes 0 when there is no certificate. Whether
// this profile trusted the pin is not an argument; withPinTrustedByThisProfile() sets it
// afterwards.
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

// Writes the bytes as upper-case hex pairs with colons between them: the bytes 0x0a 0xff become
// "0A:FF", and a SHA-256 digest becomes 95 characters. An empty fingerprint gives an empty text.
QString ServerCertificateRefusal::fingerprintText(const QByteArray& fingerprint) {
  return QString::fromLatin1(fingerprint.toHex(':').toUpper());
}

// True only for a changed certificate with a valid server and two fingerprints of full length, so
// a refusal without a pin never qualifies. ServerCertificateTrust checks this before it asks and
// ServerCertificatePinStore again before it writes, so both depend on these conditions staying
// complete.
bool ServerCertificateRefusal::canReplaceThePinOnRequest() const {
  return !m_isNull && m_reason == ChangedCertificate && m_hostPort.isValid() &&
         m_sha256Fingerprint.size() == Sha256Size && m_pinnedSha256Fingerprint.size() == Sha256Size;
}

// Returns a changed copy and leaves this object alone. Since operator== compares the flag, a copy
// with another flag is a different refusal: set it before the question is put, or the answer will
// not match the open question.
ServerCertificateRefusal ServerCertificateRefusal::withPinTrustedByThisProfile(bool isTrustedByThisProfile) const {
  ServerCertificateRefusal refusal = *this;
  refusal.m_isPinTrustedByThisProfile = isTrustedByThisProfile;
  return refusal;
}

// Puts together three lines: the lead and the middle sentence on the first, the earlier
// fingerprint on the second, the present one on the third. The callers differ only in the middle
// sentence they pass.
QString ServerCertificateRefusal::changedCertificateText(const QString& middleSentence) const {
  const QString server = serverText();
  // The flag changes nothing but this sentence; the fingerprints and the rest of the text are the
  // same for both cases.
  const QString lead = Tr(m_isPinTrustedByThisProfile ? kChangedSinceYouTrustedTexts : kTrustedElsewhereTexts)
                           .text()
                           .arg(server);
  // Chinese runs its sentences on without a space.
  const QString space = lead.endsWith(QChar(0x3002)) ? QString() : QStringLiteral(" ");
  // Each template gets its own arg() before the parts are joined. All of them use %1, so a single
  // arg() on the joined text would put the same value in every place.
  return lead + space + middleSentence + QLatin1Char('\n') +
         Tr(kFingerprintBeforeTexts).text().arg(fingerprintText(m_pinnedSha256Fingerprint)) + QLatin1Char('\n') +
         Tr(kFingerprintNowTexts).text().arg(fingerprintText(m_sha256Fingerprint));
}

// The port is shown even when it is a usual one, for example "mail.example.com:443", because pins
// are kept per host and port.
QString ServerCertificateRefusal::serverText() const {
  return m_hostPort.host() + QLatin1Char(':') + QString::number(m_hostPort.port());
}

QString ServerCertificateRefusal::displayText() const {
  switch (m_reason) {
    case UntrustedCertificate:
      // Both values go into one arg() call, which replaces the placeholders in a single pass. With
      // two chained calls, a "%2" inside the first value would be taken for a placeholder.
      return Tr(kUntrustedTexts).text().arg(serverText(), fingerprintText(m_sha256Fingerprint));
    case ChangedCertificate:
      return changedCertificateText(Tr(kRefusedTexts).text());
    case InvalidCertificate:
      // Leaves the switch for the return below it, which also serves a value outside the enum:
      // such a refusal is worded as invalid and not as something the user might trust.
      break;
  }
  // Two errors appear as "first, second" inside the parentheses of the sentence.
  return Tr(kInvalidTexts).text().arg(serverText(), m_errorNames.join(QStringLiteral(", ")));
}

// Only a changed certificate needs other words here, as its displayText() says that the connection
// was refused and not what to check. The text for an untrusted one has that advice already, and an
// invalid one keeps its plain statement.
QString ServerCertificateRefusal::questionText() const {
  if (m_reason == ChangedCertificate) return changedCertificateText(Tr(kTrustTheNewOneOnlyIfTexts).text());
  return displayText();
}

// ServerCertificateTrust finds its open questions through this comparison, by contains() and
// removeOne(). A field left out here would let an answer about one refusal settle another that
// differs in just that field.
bool ServerCertificateRefusal::operator==(const ServerCertificateRefusal& other) const {
  return m_isNull == other.m_isNull && m_reason == other.m_reason && m_hostPort == other.m_hostPort &&
         m_sha256Fingerprint == other.m_sha256Fingerprint &&
         m_pinnedSha256Fingerprint == other.m_pinnedSha256Fingerprint && m_subjectName == other.m_subjectName &&
         m_issuerName == other.m_issuerName && m_expiryUtcMillis == other.m_expiryUtcMillis &&
         m_errorNames == other.m_errorNames && m_isPinTrustedByThisProfile == other.m_isPinTrustedByThisProfile;
}

// Text for logs, independent of the user's language: the reason appears by its enum name and not
// as a translated sentence.
QString ServerCertificateRefusal::toString() const {
  ToStringHelper helper(QStringLiteral("ServerCertificateRefusal"));
  helper.append(QStringLiteral("m_isNull"), m_isNull);
  helper.append(QStringLiteral("m_reason"), reasonName(m_reason));
  helper.append(QStringLiteral("m_hostPort.toString()"), m_hostPort.toString());
  // In the same form as in the user's texts, so a fingerprint from a log can be compared with the
  // one on the screen.
  helper.append(QStringLiteral("m_sha256Fingerprint"), fingerprintText(m_sha256Fingerprint));
  helper.append(QStringLiteral("m_pinnedSha256Fingerprint"), fingerprintText(m_pinnedSha256Fingerprint));
  helper.append(QStringLiteral("m_subjectName"), m_subjectName);
  helper.append(QStringLiteral("m_issuerName"), m_issuerName);
  helper.append(QStringLiteral("m_expiryUtcMillis"), m_expiryUtcMillis);
  helper.append(QStringLiteral("m_errorNames"), m_errorNames.join(QLatin1Char(',')));
  helper.append(QStringLiteral("m_isPinTrustedByThisProfile"), m_isPinTrustedByThisProfile);
  return helper.toString();
}
