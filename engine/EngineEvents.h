/*
 * Carries the details of a change from the entity engine that made it to the receivers of
 * Engine::engineEvent. Each constructor hands its own fixed type to the base class, and receivers
 * rely on that pairing when they cast, so a class and its type must stay matched. Payloads are
 * copied into the event and handed out as const references, which are valid only as long as the
 * event. Some events carry whole records and others only ids, which leaves the lookup to the
 * receiver. Classes that do not override toString show the type's name without any payload.
 */
#pragma once
// The event classes, one per kind of change. Receivers test EngineEvent::type() and cast to the
// class of that type. In every pair of new and old values the new one comes first.
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "engine/EngineEvent.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentUploadTask.h"
#include "model_types/LocalDataItem.h"
#include "model_types/ServerProperty.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageSet.h"
#include "model_types/User.h"

// Carries the id alone, so a receiver that needs the record looks it up. The base text is kept, so
// a log line does not show which user it was.
class UserCreatedEngineEvent : public EngineEvent {
 public:
  explicit UserCreatedEngineEvent(qint64 userId) : EngineEvent(EngineEventType::UserCreated), m_userId(userId) {}
  qint64 userId() const { return m_userId; }

 private:
  qint64 m_userId;
};

// Keeps the base text: the records would carry personal details into logs.
class UserUpdatedEngineEvent : public EngineEvent {
 public:
  // Both arguments have the same type, so the compiler does not notice if new and old are swapped.
  UserUpdatedEngineEvent(const User& user, const User& oldUser)
      : EngineEvent(EngineEventType::UserUpdated), m_user(user), m_oldUser(oldUser) {}
  const User& user() const { return m_user; }
  const User& oldUser() const { return m_oldUser; }

 private:
  // Both are full copies, so a receiver can compare them to find what changed, even though the
  // stored record may already hold the new values.
  User m_user;
  User m_oldUser;
};

// One event covers the user and the attachments deleted along with it. The two sets have the same
// type, so only their order in the constructor, attachments first, tells them apart.
class UserDeletedEngineEvent : public EngineEvent {
 public:
  UserDeletedEngineEvent(qint64 userId, const FlatSet<qint64>& deletedAttachmentIds, const FlatSet<qint64>& usersToNotify)
      : EngineEvent(EngineEventType::UserDeleted),
        m_userId(userId),
        m_deletedAttachmentIds(deletedAttachmentIds),
        m_usersToNotify(usersToNotify) {}
  qint64 userId() const { return m_userId; }
  const FlatSet<qint64>& deletedAttachmentIds() const { return m_deletedAttachmentIds; }
  const FlatSet<qint64>& usersToNotify() const { return m_usersToNotify; }
  QString toString() const override;

 private:
  qint64 m_userId;
  FlatSet<qint64> m_deletedAttachmentIds;
  // Travels with the event because the receiver may no longer be able to work out this set from
  // the local data after the deletion.
  FlatSet<qint64> m_usersToNotify;
};

// Tells whose picture changed but does not carry the picture. No engine announces
// UserPictureCreated, so the type does not tell a first picture from a replaced one.
class UserPictureChangedEngineEvent : public EngineEvent {
 public:
  explicit UserPictureChangedEngineEvent(qint64 userId)
      : EngineEvent(EngineEventType::UserPictureChanged), m_userId(userId) {}
  qint64 userId() const { return m_userId; }
  QString toString() const override;

 private:
  qint64 m_userId;
};

// Has the same payload as UserPictureChangedEngineEvent, but neither class derives from the other,
// so a receiver handling both needs a cast for each.
class UserPictureDeletedEngineEvent : public EngineEvent {
 public:
  explicit UserPictureDeletedEngineEvent(qint64 userId)
      : EngineEvent(EngineEventType::UserPictureDeleted), m_userId(userId) {}
  qint64 userId() const { return m_userId; }
  QString toString() const override;

 private:
  qint64 m_userId;
};

// Carries only the room's id. Users' relations to the room are announced by events of their own.
class RoomCreatedEngineEvent : public EngineEvent {
 public:
  explicit RoomCreatedEngineEvent(qint64 roomId) : EngineEvent(EngineEventType::RoomCreated), m_roomId(roomId) {}
  qint64 roomId() const { return m_roomId; }
  QString toString() const override;

 private:
  qint64 m_roomId;
};

// Unlike UserUpdatedEngineEvent it brings neither the new nor the old record. A receiver that must
// know what changed has to compare the room it looks up with a copy it kept.
class RoomUpdatedEngineEvent : public EngineEvent {
 public:
  explicit RoomUpdatedEngineEvent(qint64 roomId) : EngineEvent(EngineEventType::RoomUpdated), m_roomId(roomId) {}
  qint64 roomId() const { return m_roomId; }
  QString toString() const override;

 private:
  qint64 m_roomId;
};

// Has the shape of UserDeletedEngineEvent with a room id in first place. Both ids are qint64, so
// the compiler does not catch one passed for the other.
class RoomDeletedEngineEvent : public EngineEvent {
 public:
  RoomDeletedEngineEvent(qint64 roomId, const FlatSet<qint64>& deletedAttachmentIds, const FlatSet<qint64>& usersToNotify)
      : EngineEvent(EngineEventType::RoomDeleted),
        m_roomId(roomId),
        m_deletedAttachmentIds(deletedAttachmentIds),
        m_usersToNotify(usersToNotify) {}
  qint64 roomId() const { return m_roomId; }
  const FlatSet<qint64>& deletedAttachmentIds() const { return m_deletedAttachmentIds; }
  const FlatSet<qint64>& usersToNotify() const { return m_usersToNotify; }
  QString toString() const override;

 private:
  qint64 m_roomId;
  // Holds ids and not records, so anything else a receiver needs to know about these attachments
  // must come from what it has kept itself.
  FlatSet<qint64> m_deletedAttachmentIds;
  FlatSet<qint64> m_usersToNotify;
};

// The payload matches that of RoomDeletedEngineEvent field for field, and only type() tells the
// two apart. A receiver must test it before it treats the room itself as gone.
class ChatHistoryClearedEngineEvent : public EngineEvent {
 public:
  ChatHistoryClearedEngineEvent(qint64 roomId, const FlatSet<qint64>& deletedAttachmentIds,
                                const FlatSet<qint64>& usersToNotify)
      : EngineEvent(EngineEventType::ChatHistoryCleared),
        m_roomId(roomId),
        m_deletedAttachmentIds(deletedAttachmentIds),
        m_usersToNotify(usersToNotify) {}
  qint64 roomId() const { return m_roomId; }
  const FlatSet<qint64>& deletedAttachmentIds() const { return m_deletedAttachmentIds; }
  const FlatSet<qint64>& usersToNotify() const { return m_usersToNotify; }
  QString toString() const override;

 private:
  qint64 m_roomId;
  FlatSet<qint64> m_deletedAttachmentIds;
  FlatSet<qint64> m_usersToNotify;
};

// The user id comes before the room id in all three relation events. Both are qint64, so swapped
// arguments would compile.
class UserToRoomRelationCreatedEngineEvent : public EngineEvent {
 public:
  UserToRoomRelationCreatedEngineEvent(qint64 userId, qint64 roomId)
      : EngineEvent(EngineEventType::UserToRoomRelationCreated), m_userId(userId), m_roomId(roomId) {}
  qint64 userId() const { return m_userId; }
  qint64 roomId() const { return m_roomId; }
  QString toString() const override;

 private:
  qint64 m_userId;
  qint64 m_roomId;
};

// The pair of ids names the relation, but its new values are not included: a receiver looks them
// up, and cannot learn the old ones from this event.
class UserToRoomRelationUpdatedEngineEvent : public EngineEvent {
 public:
  UserToRoomRelationUpdatedEngineEvent(qint64 userId, qint64 roomId)
      : EngineEvent(EngineEventType::UserToRoomRelationUpdated), m_userId(userId), m_roomId(roomId) {}
  qint64 userId() const { return m_userId; }
  qint64 roomId() const { return m_roomId; }
  QString toString() const override;

 private:
  qint64 m_userId;
  qint64 m_roomId;
};

// Adds to the pair of ids the set of users to notify, which the created and updated events for
// relations do not have.
class UserToRoomRelationDeletedEngineEvent : public EngineEvent {
 public:
  UserToRoomRelationDeletedEngineEvent(qint64 userId, qint64 roomId, const FlatSet<qint64>& usersToNotify)
      : EngineEvent(EngineEventType::UserToRoomRelationDeleted),
        m_userId(userId),
        m_roomId(roomId),
        m_usersToNotify(usersToNotify) {}
  qint64 userId() const { return m_userId; }
  qint64 roomId() const { return m_roomId; }
  const FlatSet<qint64>& usersToNotify() const { return m_usersToNotify; }
  QString toString() const override;

 private:
  qint64 m_userId;
  qint64 m_roomId;
  FlatSet<qint64> m_usersToNotify;
};

// One event can announce several messages, so receivers must go through the set and not expect a
// single message.
class TextMessagesCreatedEngineEvent : public EngineEvent {
 public:
  TextMessagesCreatedEngineEvent(const TextMessageSet& textMessages, bool isNewlyCreated)
      : EngineEvent(EngineEventType::TextMessagesCreated), m_textMessages(textMessages), m_isNewlyCreated(isNewlyCreated) {}
  const TextMessageSet& textMessages() const { return m_textMessages; }
  bool isNewlyCreated() const { return m_isNewlyCreated; }
  QString toString() const override;

 private:
  TextMessageSet m_textMessages;
  // Passed on just as the announcing code gave it; nothing here derives it from the messages.
  bool m_isNewlyCreated;
};

// Holds the whole batch before and after the change. The sets are stored as given and not paired
// up here, so a receiver should match messages by id and not by position.
class TextMessagesUpdatedEngineEvent : public EngineEvent {
 public:
  TextMessagesUpdatedEngineEvent(const TextMessageSet& textMessages, const TextMessageSet& oldTextMessages)
      : EngineEvent(EngineEventType::TextMessagesUpdated), m_textMessages(textMessages), m_oldTextMessages(oldTextMessages) {}
  const TextMessageSet& textMessages() const { return m_textMessages; }
  const TextMessageSet& oldTextMessages() const { return m_oldTextMessages; }
  QString toString() const override;

 private:
  TextMessageSet m_textMessages;
  TextMessageSet m_oldTextMessages;
};

// Covers one message, unlike the created and updated events, which take sets. It brings the record
// itself, since a lookup by id may fail once the message is deleted. The base text keeps the
// message out of logs.
class TextMessageDeletedEngineEvent : public EngineEvent {
 public:
  explicit TextMessageDeletedEngineEvent(const TextMessage& textMessage)
      : EngineEvent(EngineEventType::TextMessageDeleted), m_textMessage(textMessage) {}
  const TextMessage& textMessage() const { return m_textMessage; }

 private:
  TextMessage m_textMessage;
};

// Brings the whole record, so a receiver need not look it up. The text shows none of it, as
// toString is not overridden.
class AttachmentCreatedEngineEvent : public EngineEvent {
 public:
  explicit AttachmentCreatedEngineEvent(const Attachment& attachment)
      : EngineEvent(EngineEventType::AttachmentCreated), m_attachment(attachment) {}
  const Attachment& attachment() const { return m_attachment; }

 private:
  Attachment m_attachment;
};

// Gives the record before and after the change, so a receiver can tell which part of it changed
// and skip updates that do not concern it.
class AttachmentUpdatedEngineEvent : public EngineEvent {
 public:
  AttachmentUpdatedEngineEvent(const Attachment& attachment, const Attachment& oldAttachment)
      : EngineEvent(EngineEventType::AttachmentUpdated), m_attachment(attachment), m_oldAttachment(oldAttachment) {}
  const Attachment& attachment() const { return m_attachment; }
  const Attachment& oldAttachment() const { return m_oldAttachment; }

 private:
  Attachment m_attachment;
  Attachment m_oldAttachment;
};

// Brings ids only, not the record. The message id is included so that a receiver can find the
// message concerned without looking up the deleted attachment. For attachments that go with a
// user, a room or a cleared history, see the deletedAttachmentIds sets of those events.
class AttachmentDeletedEngineEvent : public EngineEvent {
 public:
  AttachmentDeletedEngineEvent(qint64 attachmentId, qint64 textMessageId)
      : EngineEvent(EngineEventType::AttachmentDeleted), m_attachmentId(attachmentId), m_textMessageId(textMessageId) {}
  qint64 attachmentId() const { return m_attachmentId; }
  qint64 textMessageId() const { return m_textMessageId; }

 private:
  qint64 m_attachmentId;
  qint64 m_textMessageId;
};

// Brings the attachment along with the task, which spares the receiver a lookup by attachment id.
class AttachmentUploadTaskCreatedEngineEvent : public EngineEvent {
 public:
  AttachmentUploadTaskCreatedEngineEvent(const AttachmentUploadTask& attachmentUploadTask, const Attachment& attachment)
      : EngineEvent(EngineEventType::AttachmentUploadTaskCreated),
        m_attachmentUploadTask(attachmentUploadTask),
        m_attachment(attachment) {}
  const AttachmentUploadTask& attachmentUploadTask() const { return m_attachmentUploadTask; }
  const Attachment& attachment() const { return m_attachment; }
  QString toString() const override;

 private:
  AttachmentUploadTask m_attachmentUploadTask;
  Attachment m_attachment;
};

// The second record is the task's earlier state, not the attachment as in the created event. Both
// arguments have the same type, so their order matters.
class AttachmentUploadTaskUpdatedEngineEvent : public EngineEvent {
 public:
  AttachmentUploadTaskUpdatedEngineEvent(const AttachmentUploadTask& attachmentUploadTask,
                                         const AttachmentUploadTask& oldAttachmentUploadTask)
      : EngineEvent(EngineEventType::AttachmentUploadTaskUpdated),
        m_attachmentUploadTask(attachmentUploadTask),
        m_oldAttachmentUploadTask(oldAttachmentUploadTask) {}
  const AttachmentUploadTask& attachmentUploadTask() const { return m_attachmentUploadTask; }
  const AttachmentUploadTask& oldAttachmentUploadTask() const { return m_oldAttachmentUploadTask; }
  QString toString() const override;

 private:
  AttachmentUploadTask m_attachmentUploadTask;
  AttachmentUploadTask m_oldAttachmentUploadTask;
};

// Keeps a copy of the deleted task, so a receiver can still read its details when the task can no
// longer be looked up.
class AttachmentUploadTaskDeletedEngineEvent : public EngineEvent {
 public:
  explicit AttachmentUploadTaskDeletedEngineEvent(const AttachmentUploadTask& deletedAttachmentUploadTask)
      : EngineEvent(EngineEventType::AttachmentUploadTaskDeleted),
        m_deletedAttachmentUploadTask(deletedAttachmentUploadTask) {}
  const AttachmentUploadTask& deletedAttachmentUploadTask() const { return m_deletedAttachmentUploadTask; }
  QString toString() const override;

 private:
  AttachmentUploadTask m_deletedAttachmentUploadTask;
};

// The download counterpart of AttachmentUploadTaskCreatedEngineEvent: the attachment again comes
// with the task. The two classes are unrelated, so a receiver must not cast one to the other.
class AttachmentDownloadTaskCreatedEngineEvent : public EngineEvent {
 public:
  AttachmentDownloadTaskCreatedEngineEvent(const AttachmentDownloadTask& attachmentDownloadTask,
                                           const Attachment& attachment)
      : EngineEvent(EngineEventType::AttachmentDownloadTaskCreated),
        m_attachmentDownloadTask(attachmentDownloadTask),
        m_attachment(attachment) {}
  const AttachmentDownloadTask& attachmentDownloadTask() const { return m_attachmentDownloadTask; }
  const Attachment& attachment() const { return m_attachment; }
  QString toString() const override;

 private:
  AttachmentDownloadTask m_attachmentDownloadTask;
  Attachment m_attachment;
};

// Brings the task in both states and no attachment; a receiver that needs the attachment looks it
// up.
class AttachmentDownloadTaskUpdatedEngineEvent : public EngineEvent {
 public:
  AttachmentDownloadTaskUpdatedEngineEvent(const AttachmentDownloadTask& attachmentDownloadTask,
                                           const AttachmentDownloadTask& oldAttachmentDownloadTask)
      : EngineEvent(EngineEventType::AttachmentDownloadTaskUpdated),
        m_attachmentDownloadTask(attachmentDownloadTask),
        m_oldAttachmentDownloadTask(oldAttachmentDownloadTask) {}
  const AttachmentDownloadTask& attachmentDownloadTask() const { return m_attachmentDownloadTask; }
  const AttachmentDownloadTask& oldAttachmentDownloadTask() const { return m_oldAttachmentDownloadTask; }
  QString toString() const override;

 private:
  AttachmentDownloadTask m_attachmentDownloadTask;
  AttachmentDownloadTask m_oldAttachmentDownloadTask;
};

// Holds a single task, so one event cannot report several deleted tasks, even if they were deleted
// by a set of ids.
class AttachmentDownloadTaskDeletedEngineEvent : public EngineEvent {
 public:
  explicit AttachmentDownloadTaskDeletedEngineEvent(const AttachmentDownloadTask& deletedAttachmentDownloadTask)
      : EngineEvent(EngineEventType::AttachmentDownloadTaskDeleted),
        m_deletedAttachmentDownloadTask(deletedAttachmentDownloadTask) {}
  const AttachmentDownloadTask& deletedAttachmentDownloadTask() const { return m_deletedAttachmentDownloadTask; }
  QString toString() const override;

 private:
  AttachmentDownloadTask m_deletedAttachmentDownloadTask;
};

// Carries the whole item. There is no event class for updated items, as no engine announces
// LocalDataItemUpdated.
class LocalDataItemCreatedEngineEvent : public EngineEvent {
 public:
  explicit LocalDataItemCreatedEngineEvent(const LocalDataItem& localDataItem)
      : EngineEvent(EngineEventType::LocalDataItemCreated), m_localDataItem(localDataItem) {}
  const LocalDataItem& localDataItem() const { return m_localDataItem; }
  QString toString() const override;

 private:
  LocalDataItem m_localDataItem;
};

// Has the same payload as the created event, and here the item is the one that was deleted. Only
// type() tells a receiver whether to add or drop it.
class LocalDataItemDeletedEngineEvent : public EngineEvent {
 public:
  explicit LocalDataItemDeletedEngineEvent(const LocalDataItem& localDataItem)
      : EngineEvent(EngineEventType::LocalDataItemDeleted), m_localDataItem(localDataItem) {}
  const LocalDataItem& localDataItem() const { return m_localDataItem; }
  QString toString() const override;

 private:
  LocalDataItem m_localDataItem;
};

// The text shows each record's type and data size only: the data of some types holds keys,
// passwords and access tokens.
class ServerPropertyChangedEngineEvent : public EngineEvent {
 public:
  // Takes the new record first; both have the same type, so a swap would compile.
  // ServerPropertyChanged is the only event type for server properties, so there is no separate
  // one for creation or deletion.
  ServerPropertyChangedEngineEvent(const ServerProperty& serverProperty, const ServerProperty& oldServerProperty)
      : EngineEvent(EngineEventType::ServerPropertyChanged),
        m_serverProperty(serverProperty),
        m_oldServerProperty(oldServerProperty) {}
  // The accessors return the complete records, including the data that toString holds back, so do
  // not log what they return.
  const ServerProperty& serverProperty() const { return m_serverProperty; }
  const ServerProperty& oldServerProperty() const { return m_oldServerProperty; }
  QString toString() const override;

 private:
  ServerProperty m_serverProperty;
  ServerProperty m_oldServerProperty;
};

// Names only the user, not the messages or their room, so a receiver cannot limit its refresh to
// certain messages from this event alone.
class TextMessagesMarkedAsReadEngineEvent : public EngineEvent {
 public:
  explicit TextMessagesMarkedAsReadEngineEvent(qint64 userId)
      : EngineEvent(EngineEventType::TextMessagesMarkedAsRead), m_userId(userId) {}
  qint64 userId() const { return m_userId; }

 private:
  qint64 m_userId;
};
