/*
 * Turns engine events and their types into readable text. EngineEventType::name() maps a type to a
 * fixed string, while the toString() overrides take the class name from the compiler's own
 * signature of the method and then append labelled fields. The two ways are independent: renaming
 * a class changes its toString() text but not the literal in name(). Labels repeat the expression
 * that was printed, so a label ending in ".size()" or ".toString()" tells the reader that the
 * value is a count or the field's own text.
 */
#include "engine/EngineEvents.h"

#include <QDebug>

#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"

namespace {

// Named after the method's signature so a renamed class names itself.
ToStringHelper helperFor(const char* fullMethodName) {
  // The caller has to pass its own Q_FUNC_INFO. The macro expands to the function it is written
  // in, so using it here would name this helper instead of the event class.
  return ToStringHelper(StringUtil::shortClassNameFromFullMethodName(QString::fromLatin1(fullMethodName)));
}

// Common body of the three events that remove many things at once. The id's label is a parameter
// because it is a user's id in one event and a room's in the other two.
QString idsAndUsersText(const char* fullMethodName, const QString& idLabel, qint64 id,
                        const FlatSet<qint64>& deletedAttachmentIds, const FlatSet<qint64>& usersToNotify) {
  ToStringHelper helper = helperFor(fullMethodName);
  helper.append(idLabel, id);
  // Only the number of attachments is printed, so the text stays short however many were deleted;
  // the users to notify are handed over as a whole set.
  helper.append(QStringLiteral("m_deletedAttachmentIds.size()"), deletedAttachmentIds.size());
  helper.append(QStringLiteral("m_usersToNotify"), usersToNotify);
  return helper.toString();
}

}  // namespace

// Each string is the enumerator's name followed by "EngineEvent". A new event type needs a case
// here, or its name becomes a bare number.
QString EngineEventType::name() const {
  switch (m_value) {
    case UserCreated: return QStringLiteral("UserCreatedEngineEvent");
    case UserUpdated: return QStringLiteral("UserUpdatedEngineEvent");
    case UserDeleted: return QStringLiteral("UserDeletedEngineEvent");
    case UserPictureCreated: return QStringLiteral("UserPictureCreatedEngineEvent");
    case UserPictureChanged: return QStringLiteral("UserPictureChangedEngineEvent");
    case UserPictureDeleted: return QStringLiteral("UserPictureDeletedEngineEvent");
    case RoomCreated: return QStringLiteral("RoomCreatedEngineEvent");
    case RoomUpdated: return QStringLiteral("RoomUpdatedEngineEvent");
    case RoomDeleted: return QStringLiteral("RoomDeletedEngineEvent");
    case ChatHistoryCleared: return QStringLiteral("ChatHistoryClearedEngineEvent");
    case UserToRoomRelationCreated: return QStringLiteral("UserToRoomRelationCreatedEngineEvent");
    case UserToRoomRelationUpdated: return QStringLiteral("UserToRoomRelationUpdatedEngineEvent");
    case UserToRoomRelationDeleted: return QStringLiteral("UserToRoomRelationDeletedEngineEvent");
    case TextMessagesCreated: return QStringLiteral("TextMessagesCreatedEngineEvent");
    case TextMessagesUpdated: return QStringLiteral("TextMessagesUpdatedEngineEvent");
    case TextMessageDeleted: return QStringLiteral("TextMessageDeletedEngineEvent");
    case AttachmentCreated: return QStringLiteral("AttachmentCreatedEngineEvent");
    case AttachmentUpdated: return QStringLiteral("AttachmentUpdatedEngineEvent");
    case AttachmentDeleted: return QStringLiteral("AttachmentDeletedEngineEvent");
    case AttachmentUploadTaskCreated: return QStringLiteral("AttachmentUploadTaskCreatedEngineEvent");
    case AttachmentUploadTaskUpdated: return QStringLiteral("AttachmentUploadTaskUpdatedEngineEvent");
    case AttachmentUploadTaskDeleted: return QStringLiteral("AttachmentUploadTaskDeletedEngineEvent");
    case AttachmentDownloadTaskCreated: return QStringLiteral("AttachmentDownloadTaskCreatedEngineEvent");
    case AttachmentDownloadTaskUpdated: return QStringLiteral("AttachmentDownloadTaskUpdatedEngineEvent");
    case AttachmentDownloadTaskDeleted: return QStringLiteral("AttachmentDownloadTaskDeletedEngineEvent");
    case LocalDataItemCreated: return QStringLiteral("LocalDataItemCreatedEngineEvent");
    case LocalDataItemUpdated: return QStringLiteral("LocalDataItemUpdatedEngineEvent");
    case LocalDataItemDeleted: return QStringLiteral("LocalDataItemDeletedEngineEvent");
    case ServerPropertyChanged: return QStringLiteral("ServerPropertyChangedEngineEvent");
    case TextMessagesMarkedAsRead: return QStringLiteral("TextMessagesMarkedAsReadEngineEvent");
  }
  // Reached only when the value matches no case. The problem is logged and the number itself
  // returned, so a value of 99 is named "99" and the caller still has something to print.
  qCritical() << "Unexpected m_value:" << static_cast<qint32>(m_value);
  return QString::number(static_cast<qint32>(m_value));
}

EngineEvent::~EngineEvent() = default;

// Used by event classes that define no toString() of their own: the type's name with empty
// brackets, such as "UserCreatedEngineEvent[]". Here the name comes from m_type, not from the
// method signature.
QString EngineEvent::toString() const { return m_type.name() + QStringLiteral("[]"); }

QString UserDeletedEngineEvent::toString() const {
  return idsAndUsersText(Q_FUNC_INFO, QStringLiteral("m_userId"), m_userId, m_deletedAttachmentIds, m_usersToNotify);
}

QString RoomDeletedEngineEvent::toString() const {
  return idsAndUsersText(Q_FUNC_INFO, QStringLiteral("m_roomId"), m_roomId, m_deletedAttachmentIds, m_usersToNotify);
}

// Prints the same fields under the same labels as RoomDeletedEngineEvent; only the class name in
// front tells the two apart.
QString ChatHistoryClearedEngineEvent::toString() const {
  return idsAndUsersText(Q_FUNC_INFO, QStringLiteral("m_roomId"), m_roomId, m_deletedAttachmentIds, m_usersToNotify);
}

// Identifies the picture by its user alone; nothing about the picture itself is printed.
QString UserPictureChangedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_userId"), m_userId);
  return helper.toString();
}

QString UserPictureDeletedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_userId"), m_userId);
  return helper.toString();
}

QString RoomCreatedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  return helper.toString();
}

// Shows which room changed but not what changed in it, unlike the text message and task updates
// below, which print old and new values.
QString RoomUpdatedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  return helper.toString();
}

QString UserToRoomRelationCreatedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  return helper.toString();
}

// The pair of ids identifies the relation, so both are needed; its changed values are not part of
// the text.
QString UserToRoomRelationUpdatedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  return helper.toString();
}

// The only one of the three relation events whose text lists users to notify, which helps when
// tracing who is told that a member has gone.
QString UserToRoomRelationDeletedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_userId"), m_userId);
  helper.append(QStringLiteral("m_roomId"), m_roomId);
  helper.append(QStringLiteral("m_usersToNotify"), m_usersToNotify);
  return helper.toString();
}

// The whole set of messages goes in as one field, using the set's own text, since one event may
// cover several messages.
QString TextMessagesCreatedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_textMessages.toString()"), m_textMessages.toString());
  helper.append(QStringLiteral("m_isNewlyCreated"), m_isNewlyCreated);
  return helper.toString();
}

// The new messages come first and the old ones second. The task updates and the server property
// change below keep the same order, so the texts can be read alike.
QString TextMessagesUpdatedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_textMessages.toString()"), m_textMessages.toString());
  helper.append(QStringLiteral("m_oldTextMessages.toString()"), m_oldTextMessages.toString());
  return helper.toString();
}

// Shows the attachment next to the task, the same pair that createAttachmentUploadTask() puts into
// the event.
QString AttachmentUploadTaskCreatedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_attachmentUploadTask.toString()"), m_attachmentUploadTask.toString());
  helper.append(QStringLiteral("m_attachment.toString()"), m_attachment.toString());
  return helper.toString();
}

// The old task is the one read from storage before it was replaced, so comparing the two fields
// shows what the update changed.
QString AttachmentUploadTaskUpdatedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_attachmentUploadTask.toString()"), m_attachmentUploadTask.toString());
  helper.append(QStringLiteral("m_oldAttachmentUploadTask.toString()"), m_oldAttachmentUploadTask.toString());
  return helper.toString();
}

// The task has already left the storage when this event is emitted, so the copy inside the event
// is what gets printed.
QString AttachmentUploadTaskDeletedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_deletedAttachmentUploadTask.toString()"), m_deletedAttachmentUploadTask.toString());
  return helper.toString();
}

// Mirrors the upload event: the task first, then the attachment it belongs to.
QString AttachmentDownloadTaskCreatedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_attachmentDownloadTask.toString()"), m_attachmentDownloadTask.toString());
  helper.append(QStringLiteral("m_attachment.toString()"), m_attachment.toString());
  return helper.toString();
}

QString AttachmentDownloadTaskUpdatedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_attachmentDownloadTask.toString()"), m_attachmentDownloadTask.toString());
  helper.append(QStringLiteral("m_oldAttachmentDownloadTask.toString()"), m_oldAttachmentDownloadTask.toString());
  return helper.toString();
}

// The field name says "deleted", so the text cannot be mistaken for a task that is still pending.
QString AttachmentDownloadTaskDeletedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_deletedAttachmentDownloadTask.toString()"),
                m_deletedAttachmentDownloadTask.toString());
  return helper.toString();
}

QString LocalDataItemCreatedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_localDataItem.toString()"), m_localDataItem.toString());
  return helper.toString();
}

// The label is the same as in the created event; that the item was deleted shows only in the class
// name.
QString LocalDataItemDeletedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_localDataItem.toString()"), m_localDataItem.toString());
  return helper.toString();
}

QString ServerPropertyChangedEngineEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  // A property's own text shows its secrets only by their length, so the event can print it whole.
  helper.append(QStringLiteral("m_serverProperty.toString()"), m_serverProperty.toString());
  // The old value goes through the same toString() as the new one, so whatever that leaves out is
  // left out here too. Appending a raw value instead would bypass it.
  helper.append(QStringLiteral("m_oldServerProperty.toString()"), m_oldServerProperty.toString());
  return helper.toString();
}
