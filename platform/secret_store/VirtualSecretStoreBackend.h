#pragma once
// Secrets kept in memory, for tests. The keyring outlives the back end, so that the store of a
// second start finds what the first one kept, and it can be switched to answer as a machine
// without a secret service does, to hold its answers to reads back, as a locked keyring does
// while its unlock prompt waits for the user, or to keep what it is given for the session only,
// as a keyring without a login keyring does. Every operation may be called from any thread.
#include <QList>
#include <QMap>
#include <QMutex>
#include <QPair>
#include <QSet>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

#include "platform/secret_store/SecretStoreBackend.h"

class VirtualKeyring {
 public:
  void setSecretServiceAvailable(bool available);
  bool isSecretServiceAvailable() const;
  // Every request answers Failed, as a keyring does whose unlock prompt the user refused.
  void setRefusing(bool refusing);

  // Secrets written from now on are kept for the session only, as GNOME Keyring keeps them in its
  // in-memory session collection where there is no login keyring; the writes still answer Ok, and
  // the back end tells such a secret from one kept for good.
  void setSessionOnly(bool sessionOnly);
  // The session ends when the last back end over the keyring goes, as a keyring daemon started on
  // demand ends with the program's session: the next start finds none of the session's secrets.
  void setSessionEndsWithItsBackEnds(bool ends);
  // The secrets kept for the session only are gone, as when the keyring daemon ends.
  void endSession();
  // Whether the key's secret is kept for the session only.
  bool isKeptForTheSessionOnly(const QString& service, const QString& key) const;

  bool contains(const QString& service, const QString& key) const;
  // Empty when there is no entry.
  QString secret(const QString& service, const QString& key) const;
  // Kept for good, whatever the session mode.
  void setSecret(const QString& service, const QString& key, const QString& secret);
  // The keys with an entry, in ascending order.
  QStringList keys(const QString& service) const;

  // Writes and removals that the back end carried out.
  int writeCount() const;
  int removeCount() const;

  // While held, reads get no answer; releasing answers every held read, on its back end's thread,
  // from the keyring as it is then.
  void holdReads();
  void releaseReads();
  // Reads waiting for releaseReads().
  int heldReadCount() const;

 private:
  friend class VirtualSecretStoreBackend;

  mutable QMutex m_mutex;
  void endSessionLocked();

  QMap<QPair<QString, QString>, QString> m_secrets;
  // The entries of m_secrets that live only as long as the session.
  QSet<QPair<QString, QString>> m_sessionKeys;
  bool m_isSecretServiceAvailable = true;
  bool m_isRefusing = false;
  bool m_isSessionOnly = false;
  bool m_doesSessionEndWithBackEnds = false;
  int m_backEndCount = 0;
  bool m_areReadsHeld = false;
  // Each answers one held read, or nothing once its back end is gone.
  QList<std::function<void()>> m_heldReads;
  int m_writeCount = 0;
  int m_removeCount = 0;
};

class VirtualSecretStoreBackend : public SecretStoreBackend {
 public:
  explicit VirtualSecretStoreBackend(std::shared_ptr<VirtualKeyring> keyring = std::make_shared<VirtualKeyring>());

  const std::shared_ptr<VirtualKeyring>& keyring() const { return m_keyring; }

  ~VirtualSecretStoreBackend() override;

  // Answers at once, within the call, unless the keyring holds reads.
  void read(const QString& service, const QString& key, ReadCallback done) override;
  void write(const QString& service, const QString& key, const QString& secret, Callback done) override;
  void remove(const QString& service, const QString& key, Callback done) override;
  // False for a secret kept for the session only.
  void isKeptForGood(const QString& service, const QString& key, KeptCallback done) override;

  struct HeldReadContext;

 private:
  void answerRead(const QString& service, const QString& key, const ReadCallback& done);

  std::shared_ptr<VirtualKeyring> m_keyring;
  // Where held reads are answered: made on the calling thread at the first held read.
  std::shared_ptr<HeldReadContext> m_heldReadContext;
};
