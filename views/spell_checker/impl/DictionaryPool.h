#pragma once
// The process-wide pool of loaded dictionaries, shared by the sessions of all profiles. A lookup
// never waits: an unknown key gets a placeholder at once while its dictionary loads in the
// background, and changed() tells when it is there. GUI thread only.
#include <QHash>
#include <QObject>

#include "views/spell_checker/impl/CreateDictionaryTask.h"
#include "views/spell_checker/impl/DictionaryKey.h"

class QThreadPool;

namespace spell_checker_impl {

class Dictionary;

class DictionaryPool : public QObject {
  Q_OBJECT

 public:
  // A pool of its own that loads through the factory on the given thread pool (tests); the global
  // pool loads by kind on Qt's global thread pool.
  explicit DictionaryPool(CreateDictionaryTask::Factory factory = CreateDictionaryTask::Factory(),
                          QThreadPool* threadPool = nullptr, QObject* parent = nullptr);
  ~DictionaryPool() override;

  // Null only while the process ends, after the pool was destroyed.
  static DictionaryPool* global();

  // Never null; owned by the pool and valid until the next clear() or the key's next load: use
  // it at once, do not keep it.
  Dictionary* find(const DictionaryKey& key);
  // Drops every dictionary; changed() follows on the next turn of the event loop.
  void clear();

  int size() const { return int(m_dictionaryByKey.size()); }

 signals:
  void changed();

 private slots:
  void onCreateDictionaryTaskFinished(spell_checker_impl::Dictionary* dictionary);

 private:
  void deleteAll();

  QHash<DictionaryKey, Dictionary*> m_dictionaryByKey;
  CreateDictionaryTask::Factory m_factory;
  QThreadPool* m_threadPool = nullptr;
};

}  // namespace spell_checker_impl
