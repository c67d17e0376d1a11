#include "platform/secret_store/SecretStore.h"

#include <QCoreApplication>
#include <QDebug>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QSemaphore>
#include <QThread>

#include "platform/secret_store/KeychainSecretStoreBackend.h"
#include "platform/secret_store/impl/SecretStoreWorker.h"

using platform_secret_store_impl::SecretStoreWorker;

namespace {

bool canKeepSecretsAfter(SecretStoreStatus status) {
  return status == SecretStoreStatus::Ok || status == SecretStoreStatus::NotFound;
}

// libsecret keeps one connection to the secret service per process and answers on the thread that
// made it, so every store of the process runs its requests on one thread, which lives until the
// process ends (after the application object, whose children flush their stores first).
class SecretStoreThread {
 public:
  SecretStoreThread() {
    m_thread.setObjectName(QStringLiteral("SecretStore"));
    m_anchor.moveToThread(&m_thread);
    m_thread.start();
  }
  ~SecretStoreThread() {
    m_thread.quit();
    m_thread.wait();
  }

  static SecretStoreThread& instance() {
    static SecretStoreThread thread;
    return thread;
  }

  QThread* thread() { return &m_thread; }
  // Deletes the object on the thread and returns when it is gone. Once the application object is
  // gone the thread's loop drops what is posted to it undelivered (a store that goes with the
  // application's children), so the thread ends first and the object goes on the caller's thread:
  // the thread could answer nothing more anyway.
  void deleteThere(QObject* object) {
    if (!QCoreApplication::instance()) {
      m_thread.quit();
      m_thread.wait();
    }
    if (!m_thread.isRunning()) {
      delete object;
      return;
    }
    QMetaObject::invokeMethod(&m_anchor, [object] { delete object; }, Qt::BlockingQueuedConnection);
  }

 private:
  QThread m_thread;
  QObject m_anchor;
};

}  // namespace

SecretStore::SecretStore(const QString& service, std::unique_ptr<SecretStoreBackend> backend, QObject* parent)
    : QObject(parent), m_service(service) {
  m_worker = new SecretStoreWorker(std::move(backend));
  m_worker->moveToThread(SecretStoreThread::instance().thread());
}

SecretStore::~SecretStore() {
  // Once the application object is gone the store's thread delivers nothing more, so waiting would
  // only hold up the end of the process.
  const bool hasPending = m_pendingChanges->load() > 0;
  if (hasPending && (!QCoreApplication::instance() || !waitForPendingChanges())) {
    qWarning() << "Secret store closed with changes not carried out, service:" << m_service;
  }
  // The back end goes with the worker, on the worker's thread: a request still running then
  // answers no one.
  SecretStoreThread::instance().deleteThere(m_worker);
}

std::unique_ptr<SecretStoreBackend> SecretStore::createPlatformBackend() {
  return std::make_unique<KeychainSecretStoreBackend>();
}

bool SecretStore::canKeepSecrets() const { return canKeepSecretsAfter(m_lastStatus.load()); }

void SecretStore::onStatus(SecretStoreStatus status) {
  const SecretStoreStatus old = m_lastStatus.exchange(status);
  const bool canKeep = canKeepSecretsAfter(status);
  if (canKeep != canKeepSecretsAfter(old)) {
    QMetaObject::invokeMethod(this, [this, canKeep] { emit canKeepSecretsChanged(canKeep); }, Qt::QueuedConnection);
  }
}

void SecretStore::readLater(const QStringList& keys, QObject* context, ReadDone done) {
  // Touched on the store's thread only, one request after the other.
  struct Reading {
    QHash<QString, QString> secrets;
    SecretStoreStatus status = SecretStoreStatus::Ok;
    QSet<QString> keptForTheSessionOnly;
  };
  auto reading = std::make_shared<Reading>();
  for (const QString& key : keys) {
    m_worker->post([this, reading, key](SecretStoreBackend& backend, const SecretStoreWorker::Finished& finished) {
      backend.read(m_service, key, [this, &backend, reading, key, finished](SecretStoreStatus status,
                                                                            const QString& secret) {
        onStatus(status);
        if (status == SecretStoreStatus::Ok) {
          reading->secrets.insert(key, secret);
          backend.isKeptForGood(m_service, key, [reading, key, finished](bool isKeptForGood) {
            if (!isKeptForGood) reading->keptForTheSessionOnly.insert(key);
            finished();
          });
          return;
        }
        if (status == SecretStoreStatus::NoSecretService ||
            (status == SecretStoreStatus::Failed && reading->status == SecretStoreStatus::Ok)) {
          reading->status = status;
        }
        finished();
      });
    });
  }
  // The answer goes through this store to the caller's thread; the context is checked there, where
  // it lives.
  m_worker->post([this, reading, context = QPointer<QObject>(context), done = std::move(done)](
                     SecretStoreBackend&, const SecretStoreWorker::Finished& finished) {
    QMetaObject::invokeMethod(
        this,
        [reading, context, done] {
          if (context) done(reading->secrets, reading->status, reading->keptForTheSessionOnly);
        },
        Qt::QueuedConnection);
    finished();
  });
}

QHash<QString, QString> SecretStore::read(const QStringList& keys, int timeoutMs) {
  struct Reading {
    QMutex mutex;
    QHash<QString, QString> secrets;
    QSemaphore done;
  };
  auto reading = std::make_shared<Reading>();
  for (const QString& key : keys) {
    m_worker->post([this, reading, key](SecretStoreBackend& backend, const SecretStoreWorker::Finished& finished) {
      backend.read(m_service, key, [this, reading, key, finished](SecretStoreStatus status, const QString& secret) {
        onStatus(status);
        if (status == SecretStoreStatus::Ok) {
          QMutexLocker locker(&reading->mutex);
          reading->secrets.insert(key, secret);
        }
        finished();
      });
    });
  }
  m_worker->post([reading](SecretStoreBackend&, const SecretStoreWorker::Finished& finished) {
    reading->done.release();
    finished();
  });
  if (!reading->done.tryAcquire(1, timeoutMs)) {
    qWarning() << "Secret store: reading timed out after" << timeoutMs << "ms, service:" << m_service;
  }
  QMutexLocker locker(&reading->mutex);
  return reading->secrets;
}

void SecretStore::postChange(
    std::function<void(SecretStoreBackend& backend, const std::function<void()>& finished)> change) {
  m_pendingChanges->fetch_add(1);
  m_worker->post([pending = m_pendingChanges, change = std::move(change)](
                     SecretStoreBackend& backend, const SecretStoreWorker::Finished& finished) {
    change(backend, [pending, finished] {
      pending->fetch_sub(1);
      finished();
    });
  });
}

void SecretStore::write(const QString& key, const QString& secret) {
  postChange([this, key, secret](SecretStoreBackend& backend, const SecretStoreWorker::Finished& finished) {
    backend.write(m_service, key, secret, [this, finished](SecretStoreStatus status) {
      onStatus(status);
      finished();
    });
  });
}

void SecretStore::remove(const QString& key) {
  postChange([this, key](SecretStoreBackend& backend, const SecretStoreWorker::Finished& finished) {
    backend.remove(m_service, key, [this, finished](SecretStoreStatus status) {
      onStatus(status);
      finished();
    });
  });
}

void SecretStore::move(const QString& oldKey, const QString& newKey) {
  postChange([this, oldKey, newKey](SecretStoreBackend& backend, const SecretStoreWorker::Finished& finished) {
    backend.read(m_service, oldKey, [this, &backend, oldKey, newKey, finished](SecretStoreStatus status,
                                                                               const QString& secret) {
      onStatus(status);
      if (status == SecretStoreStatus::NotFound) {
        // A secret left under the new key by an earlier owner of the name must not be inherited.
        backend.remove(m_service, newKey, [this, finished](SecretStoreStatus removed) {
          onStatus(removed);
          finished();
        });
        return;
      }
      if (status != SecretStoreStatus::Ok) {
        finished();
        return;
      }
      backend.write(m_service, newKey, secret, [this, &backend, oldKey, finished](SecretStoreStatus written) {
        onStatus(written);
        if (written != SecretStoreStatus::Ok) {
          // The secret stays where it was rather than being lost.
          finished();
          return;
        }
        backend.remove(m_service, oldKey, [this, finished](SecretStoreStatus removed) {
          onStatus(removed);
          finished();
        });
      });
    });
  });
}

bool SecretStore::waitForPendingChanges(int timeoutMs) {
  auto done = std::make_shared<QSemaphore>();
  m_worker->post([done](SecretStoreBackend&, const SecretStoreWorker::Finished& finished) {
    done->release();
    finished();
  });
  return done->tryAcquire(1, timeoutMs);
}

#include "platform/secret_store/moc_SecretStore.cpp"
