#pragma once
// The domain layer over one profile's local data: hands out the eleven entity engines, through
// which every change passes, and announces every change of every one of them on engineEvent.
#include <QObject>
#include <QString>

class EngineEvent;
class Storage;
class UserEngine;
class UserPictureEngine;
class RoomEngine;
class UserToRoomRelationEngine;
class TextMessageEngine;
class AttachmentEngine;
class AttachmentUploadTaskEngine;
class AttachmentDownloadTaskEngine;
class LocalDataItemEngine;
class ServerPropertyEngine;
class UserSessionSnapshotEngine;

class Engine : public QObject {
  Q_OBJECT

 public:
  explicit Engine(QObject* parent);
  ~Engine() override;

  // The entity engines over the local data of `storage`.
  static Engine* createImpl(Storage* storage, QObject* parent);

  // The model types and engines are shared with a server build; this tells them apart by the
  // kind of application object.
  static bool isClientSide();
  static bool isServerSide();

  virtual UserEngine* userEngine() const = 0;
  virtual UserPictureEngine* userPictureEngine() = 0;
  virtual RoomEngine* roomEngine() const = 0;
  virtual UserToRoomRelationEngine* userToRoomRelationEngine() const = 0;
  virtual TextMessageEngine* textMessageEngine() const = 0;
  virtual AttachmentEngine* attachmentEngine() const = 0;
  virtual AttachmentUploadTaskEngine* attachmentUploadTaskEngine() const = 0;
  virtual AttachmentDownloadTaskEngine* attachmentDownloadTaskEngine() const = 0;
  virtual LocalDataItemEngine* localDataItemEngine() const = 0;
  virtual QString databaseFilePathName() const = 0;
  virtual ServerPropertyEngine* serverPropertyEngine() const = 0;
  virtual UserSessionSnapshotEngine* userSessionSnapshotEngine() const = 0;

 signals:
  // Once per change, synchronously: every receiver has run before the changing operation goes on.
  // The event lives only during the emission.
  void engineEvent(const EngineEvent& event);
};
