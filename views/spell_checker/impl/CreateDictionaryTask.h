#pragma once
// Loads one dictionary on a thread of Qt's global pool and hands it over with done().
#include <QObject>
#include <QRunnable>

#include <functional>

#include "views/spell_checker/impl/DictionaryKey.h"

namespace spell_checker_impl {

class Dictionary;

class CreateDictionaryTask : public QObject, public QRunnable {
  Q_OBJECT

 public:
  // Makes the dictionary of a key; the default builds it by the key's kind.
  using Factory = std::function<Dictionary*(const DictionaryKey&)>;

  explicit CreateDictionaryTask(const DictionaryKey& key, Factory factory = Factory());

  void run() override;
  void runMonitored();

  // The receiver owns the dictionary.
  static Dictionary* createByKind(const DictionaryKey& key);

 signals:
  void done(spell_checker_impl::Dictionary* dictionary);

 private:
  DictionaryKey m_key;
  Factory m_factory;
};

}  // namespace spell_checker_impl
