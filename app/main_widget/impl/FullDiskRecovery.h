#pragma once
// What a profile's window showed while the disk was full may be missing from its database, and the
// storage's memory may hold rows that a failed commit took out of the database again. Once a full
// disk is told, this looks every ProbeIntervalMillis whether the database has room again; when it
// has, what memory kept of the messages and their attachments is written to the database and the
// memory dropped, so that it holds only what the database does, and a new synchronisation pass
// fetches from the server what is missing, without a restart. Until then the
// memory is dropped before the storage keeps its snapshot, which must not claim what the database
// lacks at the next start. GUI thread only.
#include <QObject>

class Controller;
class GreenTimer;
class Network;
class Storage;

namespace main_widget_impl {

class FullDiskRecovery : public QObject {
 public:
  static constexpr int ProbeIntervalMillis = 10'000;

  FullDiskRecovery(Storage* storage, Controller* controller, Network* network, QObject* parent);

  // Before the storage writes its snapshot.
  void forgetWhatTheDatabaseMayLack();

 private:
  void onDiskFull();
  void lookForRoom();

  Storage* m_storage;
  Controller* m_controller;
  Network* m_network;
  GreenTimer* m_probeTimer;
  // Between a full disk and the room found again.
  bool m_isWaitingForRoom = false;
};

}  // namespace main_widget_impl
