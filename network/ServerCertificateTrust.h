#pragma once
// Turns the certificate refusals of connections into questions to the user, and the user's "yes"
// into a pin, after which a new connection attempt to that server succeeds. An invalid certificate
// is never asked about, and a changed one only when the user asks for it: otherwise they are only
// reported.
#include <QByteArray>
#include <QList>
#include <QObject>

#include "network/ServerCertificateRefusal.h"

class ServerCertificatePinStore;
class ServerCertificateTrustAsker;

class ServerCertificateTrust : public QObject {
  Q_OBJECT

 public:
  // Neither the store nor the asker is owned; both must outlive this object.
  ServerCertificateTrust(ServerCertificatePinStore* store, ServerCertificateTrustAsker* asker,
                         QObject* parent = nullptr);

  // Returns true when the user is (or is already being) asked about the certificate.
  bool onServerCertificateRefused(const ServerCertificateRefusal& refusal);
  // The user asked to trust a changed certificate: asks, with the fingerprint trusted before
  // beside the new one; a "yes" replaces the pin. Returns true when the user is (or is already
  // being) asked.
  bool askToTrustInPlaceOfThePin(const ServerCertificateRefusal& refusal);

 signals:
  // The user trusted the certificate and it is pinned: connecting again will succeed.
  void certificatePinned(const ServerCertificateRefusal& refusal);
  // The user did not trust it; the connection stays refused.
  void certificateDistrusted(const ServerCertificateRefusal& refusal);

 private:
  void onUserAnswered(const ServerCertificateRefusal& refusal, bool isTrusted);
  bool ask(const ServerCertificateRefusal& refusal);

  ServerCertificatePinStore* m_store;
  ServerCertificateTrustAsker* m_asker;
  // The questions put and not yet answered, so that every reconnection does not ask again.
  QList<ServerCertificateRefusal> m_openQuestions;
};
