#include "app/main_widget/impl/FullDiskRecovery.h"

#include <QDebug>

#include "app/main_widget/DataLayerExceptionBox.h"
#include "controller/Controller.h"
#include "core/time/GreenTimer.h"
#include "network/Network.h"
#include "storage/Storage.h"

namespace main_widget_impl {

FullDiskRecovery::FullDiskRecovery(Storage* storage, Controller* controller, Network* network, QObject* parent)
    : QObject(parent), m_storage(storage), m_controller(controller), m_network(network),
      m_probeTimer(new GreenTimer(this)) {
  m_probeTimer->setInterval(ProbeIntervalMillis);
  connect(m_probeTimer, &GreenTimer::timeout, this, &FullDiskRecovery::lookForRoom);
  // Told for whichever profile met it: the profiles share the disk, and a pass that finds nothing
  // missing costs little.
  connect(DataLayerExceptionBox::instance(), &DataLayerExceptionBox::diskFullReported, this,
          &FullDiskRecovery::onDiskFull);
}

void FullDiskRecovery::forgetWhatTheDatabaseMayLack() {
  if (m_isWaitingForRoom) m_storage->clearCache();
}

void FullDiskRecovery::onDiskFull() {
  if (m_isWaitingForRoom) return;
  m_isWaitingForRoom = true;
  m_probeTimer->start();
}

void FullDiskRecovery::lookForRoom() {
  if (!m_storage->hasRoomToGrow()) return;
  m_probeTimer->stop();
  m_isWaitingForRoom = false;
  qInfo() << "The database has room again: what is missing is fetched again from the server.";
  // What the window showed from memory goes into the database first: fetched again, it would
  // come as new to the views that show it already.
  m_storage->writeWhatMemoryKept();
  m_storage->clearCache();
  // A login to come synchronises anyway.
  if (m_network->isLoggedIn()) m_controller->startSyncCycle();
}

}  // namespace main_widget_impl
