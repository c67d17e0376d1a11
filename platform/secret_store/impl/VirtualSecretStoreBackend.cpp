/*
 * Simulates a secret service in memory. Back ends share one keyring, whose mutex guards the
 * secrets, the set of session-only keys, the switches and the counters. A request settles its
 * status under that mutex and calls its callback after letting go, so the callback may use the
 * keyring again. While reads are held they wait in the keyring as functions; a release posts them
 * back to the threads they were asked on.
 */
#include "platform/secret_store/VirtualSecretStoreBackend.h"

#include <QMutexLocker>
#include <QObject>

void VirtualKeyring::setSecretServiceAvailable(bool available) {
  QMutexLocker locker(&m_mutex);
  m_isSecretServiceAvailable = available;
}

bool VirtualKeyring::isSecretServiceAvailable() const {
  QMutexLocker locker(&m_mutex);
  return m_isSecretServiceAvailable;
}

void VirtualKeyring::setRefusing(bool refusing) {
  QMutexLocker locker(&m_mutex);
  m_isRefusing = refusing;
}

void VirtualKeyring::setSessionOnly(bool sessionOnly) {
  QMutexLocker locker(&m_mutex);
  m_isSessionOnly = sessionOnly;
}

void VirtualKeyring::setSessionEndsWithItsBackEnds(bool ends) {
  QMutexLocker locker(&m_mutex);
  m_doesSessionEndWithBackEnds = ends;
}

void VirtualKeyring::endSession() {
  QMutexLocker locker(&m_mutex);
  endSessionLocked();
}

// The caller must hold m_mutex. The mutex is not locked here because endSession() and the back
// end's destructor come in with it already locked.
void VirtualKeyring::endSessionLocked() {
  for (const auto& key : std::as_const(m_sessionKeys)) m_secrets.remove(key);
  m_sessionKeys.clear();
}

bool VirtualKeyring::isKeptForTheSessionOnly(const QString& service, const QString& key) const {
  QMutexLocker locker(&m_mutex);
  return m_sessionKeys.contains({service, key});
}

bool VirtualKeyring::contains(const QString& service, const QString& key) const {
  QMutexLocker locker(&m_mutex);
  return m_secrets.contains({service, key});
}

QString VirtualKeyring::secret(const QString& service, const QString& key) const {
  QMutexLocker locker(&m_mutex);
  // A missing key gives a null string; contains() tells it apart from a stored empty secret.
  return m_secrets.value({service, key});
}

void VirtualKeyring::setSecret(const QString& service, const QString& key, const QString& secret) {
  QMutexLocker locker(&m_mutex);
  m_secrets.insert({service, key}, secret);
  // A secret set here outlives the session. If an earlier session-only write left its key in the
  // set, the next session end would delete the new value.
  m_sessionKeys.remove({service, key});
}

QStringList VirtualKeyring::keys(const QString& service) const {
  QMutexLocker locker(&m_mutex);
  QStringList result;
  for (auto it = m_secrets.cbegin(); it != m_secrets.cend(); ++it) {
    if (it.key().first == service) {
      result.append(it.key().second);
    }
  }
  return result;
}

int VirtualKeyring::writeCount() const {
  QMutexLocker locker(&m_mutex);
  return m_writeCount;
}

int VirtualKeyring::removeCount() const {
  QMutexLocker locker(&m_mutex);
  return m_removeCount;
}

void VirtualKeyring::holdReads() {
  QMutexLocker locker(&m_mutex);
  m_areReadsHeld = true;
}

void VirtualKeyring::releaseReads() {
  QList<std::function<void()>> held;
  {
    QMutexLocker locker(&m_mutex);
    m_areReadsHeld = false;
    // Taken out under the lock and run after it. A read made once the flag is clear is answered
    // directly, so it can overtake held ones, which still go through an event loop.
    held.swap(m_heldReads);
  }
  for (const auto& answer : held) answer();
}

int VirtualKeyring::heldReadCount() const {
  QMutexLocker locker(&m_mutex);
  // Counts held reads whose back end is already gone too; they stay queued until the release.
  return int(m_heldReads.size());
}

// The object on the back end's thread that held reads are answered through. It goes with the back
// end, under the lock, so that a release never posts to an object already deleted.
struct VirtualSecretStoreBackend::HeldReadContext {
  QMutex mutex;
  std::unique_ptr<QObject> object = std::make_unique<QObject>();
};

VirtualSecretStoreBackend::VirtualSecretStoreBackend(std::shared_ptr<VirtualKeyring> keyring)
    : m_keyring(std::move(keyring)) {
  QMutexLocker locker(&m_keyring->m_mutex);
  ++m_keyring->m_backEndCount;
}

VirtualSecretStoreBackend::~VirtualSecretStoreBackend() {
  if (m_heldReadContext) {
    QMutexLocker locker(&m_heldReadContext->mutex);
    // Done first, so that a release running on another thread either posts before this or finds no
    // object. Deleting the object also drops calls already posted to it, which would use this back
    // end.
    m_heldReadContext->object.reset();
  }
  QMutexLocker locker(&m_keyring->m_mutex);
  // With two back ends the first to go leaves 1 and the session lives on; the second leaves 0 and
  // ends it, if that switch is set.
  if (--m_keyring->m_backEndCount == 0 && m_keyring->m_doesSessionEndWithBackEnds) m_keyring->endSessionLocked();
}

void VirtualSecretStoreBackend::read(const QString& service, const QString& key, ReadCallback done) {
  {
    QMutexLocker locker(&m_keyring->m_mutex);
    if (m_keyring->m_areReadsHeld) {
      // Created by the first held read, so the object belongs to the thread that called read() and
      // the answer is delivered there.
      if (!m_heldReadContext) m_heldReadContext = std::make_shared<HeldReadContext>();
      // The weak pointer keeps the keyring's queue from prolonging the context's life beyond the
      // back end's.
      m_keyring->m_heldReads.append([this, context = std::weak_ptr<HeldReadContext>(m_heldReadContext), service, key,
                                     done] {
        const std::shared_ptr<HeldReadContext> alive = context.lock();
        if (!alive) return;
        // Held until the call is posted, so the destructor cannot delete the object between the
        // check and the post.
        QMutexLocker contextLocker(&alive->mutex);
        if (!alive->object) return;
        QMetaObject::invokeMethod(
            alive->object.get(), [this, service, key, done] { answerRead(service, key, done); }, Qt::QueuedConnection);
      });
      return;
    }
  }
  answerRead(service, key, done);
}

// Looks at the keyring when the answer is due, not when the read was asked: a secret set while the
// read was held is found. An unavailable service outranks refusing.
void VirtualSecretStoreBackend::answerRead(const QString& service, const QString& key, const ReadCallback& done) {
  SecretStoreStatus status = SecretStoreStatus::NotFound;
  QString secret;
  {
    QMutexLocker locker(&m_keyring->m_mutex);
    if (!m_keyring->m_isSecretServiceAvailable) {
      status = SecretStoreStatus::NoSecretService;
    } else if (m_keyring->m_isRefusing) {
      status = SecretStoreStatus::Failed;
    } else if (const auto it = m_keyring->m_secrets.constFind({service, key}); it != m_keyring->m_secrets.cend()) {
      status = SecretStoreStatus::Ok;
      secret = *it;
    }
  }
  done(status, secret);
}

void VirtualSecretStoreBackend::write(const QString& service, const QString& key, const QString& secret,
                                      Callback done) {
  // Stands when the service is unavailable, as neither branch below is then taken.
  SecretStoreStatus status = SecretStoreStatus::NoSecretService;
  {
    QMutexLocker locker(&m_keyring->m_mutex);
    if (m_keyring->m_isSecretServiceAvailable && m_keyring->m_isRefusing) {
      status = SecretStoreStatus::Failed;
    } else if (m_keyring->m_isSecretServiceAvailable) {
      m_keyring->m_secrets.insert({service, key}, secret);
      if (m_keyring->m_isSessionOnly) {
        m_keyring->m_sessionKeys.insert({service, key});
      } else {
        // The latest write decides: a lasting write over a session-only one takes the key out of
        // the set.
        m_keyring->m_sessionKeys.remove({service, key});
      }
      ++m_keyring->m_writeCount;
      status = SecretStoreStatus::Ok;
    }
  }
  done(status);
}

// Only membership in the session set counts, so a key that was never stored is also answered with
// true.
void VirtualSecretStoreBackend::isKeptForGood(const QString& service, const QString& key, KeptCallback done) {
  done(!m_keyring->isKeptForTheSessionOnly(service, key));
}

void VirtualSecretStoreBackend::remove(const QString& service, const QString& key, Callback done) {
  SecretStoreStatus status = SecretStoreStatus::NoSecretService;
  {
    QMutexLocker locker(&m_keyring->m_mutex);
    if (m_keyring->m_isSecretServiceAvailable && m_keyring->m_isRefusing) {
      status = SecretStoreStatus::Failed;
    } else if (m_keyring->m_isSecretServiceAvailable) {
      // Removing a missing key still succeeds but is not counted.
      if (m_keyring->m_secrets.remove({service, key}) > 0) {
        ++m_keyring->m_removeCount;
      }
      m_keyring->m_sessionKeys.remove({service, key});
      status = SecretStoreStatus::Ok;
    }
  }
  done(status);
}
