/*
 * Takes a refused certificate to the user and the user's answer to the pin store. A refusal that
 * qualifies is kept as an open question until the asker's signal brings it back; then either
 * certificatePinned or certificateDistrusted is emitted.
 */
#include "network/ServerCertificateTrust.h"

#include <QDebug>

#include "network/ServerCertificatePinStore.h"
#include "network/ServerCertificateTrustAsker.h"

ServerCertificateTrust::ServerCertificateTrust(ServerCertificatePinStore* store, ServerCertificateTrustAsker* asker,
                                               QObject* parent)
    : QObject(parent), m_store(store), m_asker(asker) {
  connect(m_asker, &ServerCertificateTrustAsker::userAnswered, this, &ServerCertificateTrust::onUserAnswered);
}

bool ServerCertificateTrust::onServerCertificateRefused(const ServerCertificateRefusal& refusal) {
  return refusal.canBeTrustedByUser() && ask(refusal);
}

bool ServerCertificateTrust::askToTrustInPlaceOfThePin(const ServerCertificateRefusal& refusal) {
  return refusal.canReplaceThePinOnRequest() && ask(refusal);
}

bool ServerCertificateTrust::ask(const ServerCertificateRefusal& refusal) {
  // The same refusal may arrive again, for example on a reconnect; true then means that a question
  // is open, not that a new one was put.
  if (m_openQuestions.contains(refusal)) return true;
  // Listed before asking, so that an answer given from within askToTrust() already finds its
  // question.
  m_openQuestions.append(refusal);
  m_asker->askToTrust(refusal);
  return true;
}

void ServerCertificateTrust::onUserAnswered(const ServerCertificateRefusal& refusal, bool isTrusted) {
  // Only an answer to a question this object put can pin anything.
  if (!m_openQuestions.removeOne(refusal)) {
    qWarning() << "Answer to a question that was not asked:" << refusal.toString();
    return;
  }
  // The store can still decline after a yes, for instance when the pin has changed meanwhile; that
  // ends as distrusted too.
  const bool isPinned = isTrusted && (refusal.canBeTrustedByUser() ? m_store->pinAcceptedCertificate(refusal)
                                                                   : m_store->replacePinByChangedCertificate(refusal));
  if (isPinned) {
    emit certificatePinned(refusal);
    return;
  }
  emit certificateDistrusted(refusal);
}

#include "network/moc_ServerCertificateTrust.cpp"
#include "network/moc_ServerCertificateTrustAsker.cpp"
