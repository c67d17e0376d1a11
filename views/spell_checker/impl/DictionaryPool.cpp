/*
 * Maps keys to dictionaries and replaces each placeholder once its load is done. find() files the
 * placeholder and starts a task; the task's done() comes back to the pool's thread, where the slot
 * swaps the entry and emits changed().
 */
#include "views/spell_checker/impl/DictionaryPool.h"

#include <QThreadPool>
#include <QTimer>

#include "views/spell_checker/impl/Dictionary.h"

namespace spell_checker_impl {

// Ends with the process, after the application object: its destructor drops the dictionaries.
Q_GLOBAL_STATIC(DictionaryPool, globalDictionaryPool)

DictionaryPool::DictionaryPool(CreateDictionaryTask::Factory factory, QThreadPool* threadPool, QObject* parent)
    : QObject(parent), m_factory(std::move(factory)), m_threadPool(threadPool) {
  // Needed because done() is emitted on a pool thread: a queued call must be able to copy its
  // argument by type.
  qRegisterMetaType<spell_checker_impl::Dictionary*>();
}

DictionaryPool::~DictionaryPool() { deleteAll(); }

DictionaryPool* DictionaryPool::global() { return globalDictionaryPool(); }

Dictionary* DictionaryPool::find(const DictionaryKey& key) {
  if (Dictionary* found = m_dictionaryByKey.value(key)) return found;
  auto* placeholder = new DummyDictionary(key);
  // Filed before the task starts, so further lookups of this key find the placeholder and don't
  // start a second load.
  m_dictionaryByKey.insert(key, placeholder);
  auto* task = new CreateDictionaryTask(key, m_factory);
  connect(task, &CreateDictionaryTask::done, this, &DictionaryPool::onCreateDictionaryTaskFinished);
  (m_threadPool ? m_threadPool : QThreadPool::globalInstance())->start(task, 0);
  return placeholder;
}

void DictionaryPool::clear() {
  deleteAll();
  QTimer::singleShot(0, this, [this] { emit changed(); });
}

void DictionaryPool::deleteAll() {
  // The map is emptied before the deletes, so it never holds dangling pointers.
  const QHash<DictionaryKey, Dictionary*> dictionaries = std::exchange(m_dictionaryByKey, {});
  qDeleteAll(dictionaries);
}

void DictionaryPool::onCreateDictionaryTaskFinished(Dictionary* dictionary) {
  if (!dictionary) return;
  const DictionaryKey key = dictionary->key();
  // Deletes the placeholder, or an earlier load of the same key; after a clear() the value is null
  // and the delete does nothing.
  delete m_dictionaryByKey.value(key);
  m_dictionaryByKey.insert(key, dictionary);
  emit changed();
}

}  // namespace spell_checker_impl

#include "views/spell_checker/impl/moc_DictionaryPool.cpp"
