#pragma once
// Shows the user a server certificate that does not verify, with its fingerprint, and reports
// whether the user trusts it. The network's host supplies one: a dialog in the application; a
// scripted answer in tests.
#include <QObject>

#include "network/ServerCertificateRefusal.h"

class ServerCertificateTrustAsker : public QObject {
  Q_OBJECT

 public:
  explicit ServerCertificateTrustAsker(QObject* parent = nullptr) : QObject(parent) {}

  // Asked only about refusals that canBeTrustedByUser(), and about those that
  // canReplaceThePinOnRequest() when the user asked for it; the question is the refusal's
  // questionText(). The answer follows as userAnswered(), on this object's thread, during the call
  // or later; a question may also stay unanswered.
  virtual void askToTrust(const ServerCertificateRefusal& refusal) = 0;

 signals:
  void userAnswered(const ServerCertificateRefusal& refusal, bool isTrusted);
};
