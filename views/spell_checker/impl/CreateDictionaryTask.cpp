/*
 * Builds a dictionary inside run(), so that slow file loading stays off the thread that started
 * the task, and passes the result on through done(). A factory given at construction takes the
 * place of the choice by kind.
 */
#include "views/spell_checker/impl/CreateDictionaryTask.h"

#include <QDebug>

#include "core/execution_monitor/ExecutionMonitor.h"
#include "views/spell_checker/impl/Dictionary.h"
#include "views/spell_checker/impl/HunspellDictionary.h"
#include "views/spell_checker/impl/SsceDictionary.h"

namespace spell_checker_impl {

CreateDictionaryTask::CreateDictionaryTask(const DictionaryKey& key, Factory factory)
    : m_key(key), m_factory(std::move(factory)) {}

void CreateDictionaryTask::run() {
  ExecutionMonitor::execute([this] { runMonitored(); });
}

void CreateDictionaryTask::runMonitored() {
  Dictionary* dictionary = m_factory ? m_factory(m_key) : createByKind(m_key);
  emit done(dictionary);
}

Dictionary* CreateDictionaryTask::createByKind(const DictionaryKey& key) {
  switch (key.m_type) {
    case DictionaryInfo::Ssce:
      return new SsceDictionary(key);
    case DictionaryInfo::Hunspell:
      return new HunspellDictionary(key);
  }
  // Reached only by a value outside the enum; the placeholder carries the key, so the receiver can
  // still file it.
  qCritical() << "Unhandled case:" << qint32(key.m_type);
  return new DummyDictionary(key);
}

}  // namespace spell_checker_impl

#include "views/spell_checker/impl/moc_CreateDictionaryTask.cpp"
