/*
 * Gives model events a readable text. The leading name comes from one of two places: the switch in
 * ModelEventType::name(), or the class name cut out of the calling method's signature. Events that
 * print a single id share idText(), the two typing events share typingText(), and those with more
 * fields append them one by one to a ToStringHelper. The base class version prints just the name.
 */
#include "model/ModelEvents.h"

#include <QDebug>

#include "core/prime/CsvUtil.h"
#include "core/prime/StringUtil.h"
#include "core/prime/ToStringHelper.h"

namespace {

// Named after the method's signature so a renamed class names itself.
ToStringHelper helperFor(const char* fullMethodName) {
  // The exact form of Q_FUNC_INFO depends on the compiler, so cutting out the class name is left
  // to StringUtil.
  return ToStringHelper(StringUtil::shortClassNameFromFullMethodName(QString::fromLatin1(fullMethodName)));
}

// The caller must pass its own Q_FUNC_INFO: the macro names the function it is written in, so used
// in here it would give this helper's name for each event.
QString idText(const char* fullMethodName, const QString& label, qint64 id) {
  ToStringHelper helper = helperFor(fullMethodName);
  helper.append(label, id);
  return helper.toString();
}

QString typingText(const ModelEventType& type, qint64 userId, qint64 roomId, bool isTyping,
                   qint64 editingTextMessageId) {
  // Each arg() fills the lowest marker still left, so the calls must stay in the order of the
  // markers. User 3 typing in room 8 with editing id 25 gives, for a local event,
  // LocalTypingStateModelEvent[m_userId=3, m_roomId=8, m_isTyping=true,
  // m_editingTextMessageId=25].
  return QStringLiteral("%1[m_userId=%2, m_roomId=%3, m_isTyping=%4, m_editingTextMessageId=%5]")
      .arg(type.name())
      .arg(userId)
      .arg(roomId)
      .arg(isTyping ? QStringLiteral("true") : QStringLiteral("false"))
      .arg(editingTextMessageId);
}

}  // namespace

QString ModelEventType::name() const {
  // There is no default label, so a compiler that checks switches over enums can warn when a new
  // type has no name here.
  switch (m_value) {
    case CameraSnapshotChanged: return QStringLiteral("CameraSnapshotChangedModelEvent");
    case VideoFrameChanged: return QStringLiteral("VideoFrameChangedModelEvent");
    case AttachmentUploadCreated: return QStringLiteral("AttachmentUploadCreatedModelEvent");
    case AttachmentUploadStateChanged: return QStringLiteral("AttachmentUploadStateChangedModelEvent");
    case AttachmentProgressUpdated: return QStringLiteral("AttachmentProgressUpdatedModelEvent");
    case AttachmentChecksumCalculationProgress: return QStringLiteral("AttachmentChecksumCalculationProgressModelEvent");
    case AttachmentDownloaderStateChanged: return QStringLiteral("AttachmentDownloaderStateChangedModelEvent");
    case AttachmentDownloaderCreated: return QStringLiteral("AttachmentDownloaderCreatedModelEvent");
    case AttachmentDownloaderDeleted: return QStringLiteral("AttachmentDownloaderDeletedModelEvent");
    case AttachmentDownloadProgress: return QStringLiteral("AttachmentDownloadProgressModelEvent");
    case UnreadTextMessagesSummaryChanged: return QStringLiteral("UnreadTextMessagesSummaryChangedModelEvent");
    case PresenceStatusChanged: return QStringLiteral("PresenceStatusChangedModelEvent");
    case LocalTypingState: return QStringLiteral("LocalTypingStateModelEvent");
    case RemoteTypingState: return QStringLiteral("RemoteTypingStateModelEvent");
    case IntercomStateChanged: return QStringLiteral("IntercomStateChangedModelEvent");
    case UserIntercomSummaryChanged: return QStringLiteral("UserIntercomSummaryChangedModelEvent");
    case MyUserCreated: return QStringLiteral("MyUserCreatedModelEvent");
    case MyUserIdChanged: return QStringLiteral("MyUserIdChangedModelEvent");
    // This name has no "Model" before "Event", in line with the class that Model::onModelEvent()
    // emits.
    case MyUserIntercomSummaryChanged: return QStringLiteral("MyUserIntercomSummaryChangedEvent");
    case PingScoresChanged: return QStringLiteral("PingScoresChangedModelEvent");
    case PingTimesChanged: return QStringLiteral("PingTimesChangedModelEvent");
    case OpenAttachmentFileRequested: return QStringLiteral("OpenAttachmentFileRequestedModelEvent");
    case TextMessageSearchChanged: return QStringLiteral("TextMessageSearchChangedModelEvent");
    case RoomsSearchCriteriaChanged: return QStringLiteral("RoomsSearchCriteriaChangedModelEvent");
    case RoomRemoteControlSummaryChanged: return QStringLiteral("RoomRemoteControlSummaryChangedModelEvent");
    case UserSessionInfoListChanged: return QStringLiteral("UserSessionInfoListChangedModelEvent");
    case NavigationHistoryChanged: return QStringLiteral("NavigationHistoryChangedModelEvent");
    case CUserCreated: return QStringLiteral("CUserCreatedModelEvent");
  }
  // Reached when the value matches no case above. The number is returned as text, so the output
  // still shows which value it was.
  qCritical() << "Unexpected m_value:" << qint32(m_value);
  return QString::number(qint32(m_value));
}

// Serves events that do not override it: the type PingTimesChanged gives
// PingTimesChangedModelEvent[..], where the dots stand for fields that are not printed.
QString ModelEvent::toString() const {
  return m_type.name() + QStringLiteral("[..]");
}

QString CameraSnapshotChangedModelEvent::toString() const {
  return idText(Q_FUNC_INFO, QStringLiteral("m_userId"), m_userId);
}

QString VideoFrameChangedModelEvent::toString() const {
  return idText(Q_FUNC_INFO, QStringLiteral("m_userId"), m_userId);
}

// The state, created and deleted events of a downloader print the same single field, so the class
// name is what tells them apart in the text.
QString AttachmentDownloaderStateChangedModelEvent::toString() const {
  return idText(Q_FUNC_INFO, QStringLiteral("m_attachmentId"), m_attachmentId);
}

QString AttachmentDownloaderCreatedModelEvent::toString() const {
  return idText(Q_FUNC_INFO, QStringLiteral("m_attachmentId"), m_attachmentId);
}

QString AttachmentDownloaderDeletedModelEvent::toString() const {
  return idText(Q_FUNC_INFO, QStringLiteral("m_attachmentId"), m_attachmentId);
}

// Prints the two byte counts as they are and computes no percentage, so a total of zero needs no
// special case.
QString AttachmentDownloadProgressModelEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_bytesDownloaded"), m_bytesDownloaded);
  helper.append(QStringLiteral("m_bytesTotal"), m_bytesTotal);
  return helper.toString();
}

// Takes the name from the event's type and not from the method's signature, unlike the events that
// use helperFor().
QString LocalTypingStateModelEvent::toString() const {
  return typingText(type(), m_userId, m_roomId, m_isTyping, m_editingTextMessageId);
}

// Has the same fields as the local event, so the leading name is the one difference between the
// two texts.
QString RemoteTypingStateModelEvent::toString() const {
  return typingText(type(), m_userId, m_roomId, m_isTyping, m_editingTextMessageId);
}

QString UserIntercomSummaryChangedModelEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  helper.append(QStringLiteral("m_userId"), m_userId);
  // The new summary comes before the old one; keep that in mind when reading the text as a change.
  helper.append(QStringLiteral("m_userIntercomSummary"), m_userIntercomSummary.toString());
  helper.append(QStringLiteral("m_oldUserIntercomSummary"), m_oldUserIntercomSummary.toString());
  // The braces hold the ids together as one value among the other fields.
  helper.append(QStringLiteral("m_affectedRoomIds"),
                QLatin1Char('{') + CsvUtil::toCsv(m_affectedRoomIds.list()) + QLatin1Char('}'));
  return helper.toString();
}

QString OpenAttachmentFileRequestedModelEvent::toString() const {
  ToStringHelper helper = helperFor(Q_FUNC_INFO);
  // The label is the literal text of the call, parentheses included, not just the field's name.
  helper.append(QStringLiteral("m_attachmentDownloadTask.toString()"), m_attachmentDownloadTask.toString());
  return helper.toString();
}

QString RoomRemoteControlSummaryChangedModelEvent::toString() const {
  // arg() applies to the bracketed part alone, before the two strings are joined, so the name is
  // not searched for markers. Room 12 gives
  // RoomRemoteControlSummaryChangedModelEvent[m_roomId=12].
  return type().name() + QStringLiteral("[m_roomId=%1]").arg(m_roomId);
}
