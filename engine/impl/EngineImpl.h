/*
 * Declares the concrete Engine, which hands out one long-lived instance of each entity engine
 * through getters typed as the abstract interfaces. Callers therefore depend on the interfaces,
 * and only EngineImpl.cpp needs the implementation headers. The getters return plain pointers that
 * stay the same after construction.
 */
#pragma once
#include <QObject>

#include "engine/Engine.h"

class Storage;

namespace engine_impl {

// Owns the storage it is given and the entity engines, and passes every event of every entity
// engine on through Engine::engineEvent.
class EngineImpl : public Engine {
  Q_OBJECT

 public:
  EngineImpl(Storage* storage, QObject* parent);
  ~EngineImpl() override;

  UserEngine* userEngine() const override { return m_userEngine; }
  // The one getter that is not const, so it cannot be called through a const Engine.
  UserPictureEngine* userPictureEngine() override { return m_userPictureEngine; }
  RoomEngine* roomEngine() const override { return m_roomEngine; }
  UserToRoomRelationEngine* userToRoomRelationEngine() const override { return m_userToRoomRelationEngine; }
  TextMessageEngine* textMessageEngine() const override { return m_textMessageEngine; }
  AttachmentEngine* attachmentEngine() const override { return m_attachmentEngine; }
  AttachmentUploadTaskEngine* attachmentUploadTaskEngine() const override { return m_attachmentUploadTaskEngine; }
  AttachmentDownloadTaskEngine* attachmentDownloadTaskEngine() const override { return m_attachmentDownloadTaskEngine; }
  LocalDataItemEngine* localDataItemEngine() const override { return m_localDataItemEngine; }
  QString databaseFilePathName() const override;
  ServerPropertyEngine* serverPropertyEngine() const override { return m_serverPropertyEngine; }
  UserSessionSnapshotEngine* userSessionSnapshotEngine() const override { return m_userSessionSnapshotEngine; }

 public slots:
  // The slot to which each entity engine's signal is connected; calling it directly sends an event
  // to the listeners in the same way.
  void emitEngineEvent(const EngineEvent& event);

 private:
  // Defined in EngineImpl.cpp, so it can be instantiated only there.
  template <typename EngineImplClass>
  EngineImplClass* createEntityEngine();

  // Becomes a child of this object in the constructor.
  Storage* m_storage;
  // These start as null because the constructor fills them one by one in its body, and an entity
  // engine under construction may ask for a sister.
  UserEngine* m_userEngine = nullptr;
  UserPictureEngine* m_userPictureEngine = nullptr;
  RoomEngine* m_roomEngine = nullptr;
  UserToRoomRelationEngine* m_userToRoomRelationEngine = nullptr;
  TextMessageEngine* m_textMessageEngine = nullptr;
  AttachmentEngine* m_attachmentEngine = nullptr;
  AttachmentUploadTaskEngine* m_attachmentUploadTaskEngine = nullptr;
  AttachmentDownloadTaskEngine* m_attachmentDownloadTaskEngine = nullptr;
  LocalDataItemEngine* m_localDataItemEngine = nullptr;
  ServerPropertyEngine* m_serverPropertyEngine = nullptr;
  UserSessionSnapshotEngine* m_userSessionSnapshotEngine = nullptr;
};

}  // namespace engine_impl
