#include "storage/Storage.h"

#include <QDebug>
#include <QMetaObject>

#include "core/prime/DataLayerException.h"

Storage::Storage(QObject* parent) : QObject(parent) {}

Storage::~Storage() = default;

void Storage::clearCache() {}

void Storage::saveCache() {}

void Storage::writeWhatMemoryKept() {}

bool Storage::hasRoomToGrow() const { return true; }

void Storage::setBatchOutcomeListener(const BatchOutcomeListener&) {}

void Storage::setDataLayerExceptionHandler(const DataLayerExceptionHandler& handler) {
  m_dataLayerExceptionHandler = handler;
}

void Storage::reportDataLayerException(const DataLayerException& exception) {
  // Copies: the handler runs after the slot has returned and may replace itself meanwhile.
  const DataLayerExceptionHandler handler = m_dataLayerExceptionHandler;
  const DataLayerException copy = exception;
  QMetaObject::invokeMethod(
      this,
      [handler, copy]() {
        if (handler)
          handler(copy);
        else
          qCritical() << copy.toString();
      },
      Qt::QueuedConnection);
}

void Storage::setDatabaseDamageHandler(const DatabaseDamageHandler& handler) {
  m_databaseDamageHandler = handler;
}

void Storage::reportDatabaseDamage() {
  if (m_isDatabaseDamageReported)
    return;
  m_isDatabaseDamageReported = true;
  // The handler of the time it runs: damage found while the storage is still being built is told
  // to the handler set right after.
  QMetaObject::invokeMethod(
      this,
      [this]() {
        if (m_databaseDamageHandler)
          m_databaseDamageHandler();
      },
      Qt::QueuedConnection);
}
