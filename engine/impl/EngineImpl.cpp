/*
 * Assembles the engine: takes over the storage, creates the entity engines on top of it and joins
 * their events into one signal. An event runs from an entity engine's engineEvent to
 * emitEngineEvent() and out through Engine::engineEvent. It also tells client from server by the
 * kind of application object that is running.
 */
#include "engine/impl/EngineImpl.h"

#include <QCoreApplication>

#include "engine/EngineEvent.h"
#include "engine/impl/AttachmentDownloadTaskEngineImpl.h"
#include "engine/impl/AttachmentEngineImpl.h"
#include "engine/impl/AttachmentUploadTaskEngineImpl.h"
#include "engine/impl/LocalDataItemEngineImpl.h"
#include "engine/impl/RoomEngineImpl.h"
#include "engine/impl/ServerPropertyEngineImpl.h"
#include "engine/impl/TextMessageEngineImpl.h"
#include "engine/impl/UserEngineImpl.h"
#include "engine/impl/UserPictureEngineImpl.h"
#include "engine/impl/UserSessionSnapshotEngineImpl.h"
#include "engine/impl/UserToRoomRelationEngineImpl.h"
#include "storage/Storage.h"

Engine::Engine(QObject* parent) : QObject(parent) {}

Engine::~Engine() = default;

// The class is checked by name, so no GUI header is needed here, and subclasses such as
// QApplication match too. A plain QCoreApplication, or no application object yet, counts as server
// side.
bool Engine::isClientSide() {
  const QCoreApplication* application = QCoreApplication::instance();
  return application != nullptr && application->inherits("QGuiApplication");
}

bool Engine::isServerSide() { return !isClientSide(); }

namespace engine_impl {

EngineImpl::EngineImpl(Storage* storage, QObject* parent) : Engine(parent), m_storage(storage) {
  // From here on the storage is deleted with this object, so it must not be null or deleted
  // elsewhere. Entity engine destructors must not count on it still being there.
  m_storage->setParent(this);
  // The construction order is the order of the members: sister engines may be looked up from a
  // constructor only once they exist.
  m_userEngine = createEntityEngine<UserEngineImpl>();
  // While one of these constructors runs, the getters of the engines below it still return null.
  m_userPictureEngine = createEntityEngine<UserPictureEngineImpl>();
  m_roomEngine = createEntityEngine<RoomEngineImpl>();
  m_userToRoomRelationEngine = createEntityEngine<UserToRoomRelationEngineImpl>();
  m_textMessageEngine = createEntityEngine<TextMessageEngineImpl>();
  m_attachmentEngine = createEntityEngine<AttachmentEngineImpl>();
  m_attachmentUploadTaskEngine = createEntityEngine<AttachmentUploadTaskEngineImpl>();
  m_attachmentDownloadTaskEngine = createEntityEngine<AttachmentDownloadTaskEngineImpl>();
  m_localDataItemEngine = createEntityEngine<LocalDataItemEngineImpl>();
  m_serverPropertyEngine = createEntityEngine<ServerPropertyEngineImpl>();
  m_userSessionSnapshotEngine = createEntityEngine<UserSessionSnapshotEngineImpl>();
}

EngineImpl::~EngineImpl() = default;

template <typename EngineImplClass>
EngineImplClass* EngineImpl::createEntityEngine() {
  auto* entityEngine = new EngineImplClass(m_storage, this);
  // Connected only after the constructor has returned, so an event emitted inside an entity
  // engine's constructor would not be passed on.
  connect(entityEngine, &EngineImplClass::engineEvent, this, &EngineImpl::emitEngineEvent);
  return entityEngine;
}

QString EngineImpl::databaseFilePathName() const { return m_storage->databaseFilePathName(); }

void EngineImpl::emitEngineEvent(const EngineEvent& event) { emit engineEvent(event); }

}  // namespace engine_impl

#include "engine/impl/moc_EngineImpl.cpp"
#include "engine/moc_Engine.cpp"
