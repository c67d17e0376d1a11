#pragma once
// The kind of change an engine event announces. The numbers are fixed: receivers compare against
// them.
#include <QString>
#include <QtGlobal>

class EngineEventType {
 public:
  enum Value : qint32 {
    UserCreated = 0,
    UserUpdated = 1,
    UserDeleted = 2,
    UserPictureCreated = 3,  // named only; no engine announces it
    UserPictureChanged = 4,
    UserPictureDeleted = 5,
    RoomCreated = 6,
    RoomUpdated = 7,
    RoomDeleted = 8,
    ChatHistoryCleared = 9,
    UserToRoomRelationCreated = 10,
    UserToRoomRelationUpdated = 11,
    UserToRoomRelationDeleted = 12,
    TextMessagesCreated = 13,
    TextMessagesUpdated = 14,
    TextMessageDeleted = 15,
    AttachmentCreated = 16,
    AttachmentUpdated = 17,
    AttachmentDeleted = 18,
    AttachmentUploadTaskCreated = 19,
    AttachmentUploadTaskUpdated = 20,
    AttachmentUploadTaskDeleted = 21,
    AttachmentDownloadTaskCreated = 22,
    AttachmentDownloadTaskUpdated = 23,
    AttachmentDownloadTaskDeleted = 24,
    LocalDataItemCreated = 25,
    LocalDataItemUpdated = 26,  // named only; no engine announces it
    LocalDataItemDeleted = 27,
    ServerPropertyChanged = 28,
    TextMessagesMarkedAsRead = 29,
  };

  EngineEventType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The event class's name; a value outside the table is logged and given as its number.
  QString name() const;

  bool operator==(const EngineEventType& other) const { return m_value == other.m_value; }
  bool operator!=(const EngineEventType& other) const { return m_value != other.m_value; }
  bool operator==(Value value) const { return m_value == value; }
  bool operator!=(Value value) const { return m_value != value; }

 private:
  Value m_value;
};
