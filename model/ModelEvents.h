#pragma once
// The model event classes, one per kind. Receivers test ModelEvent::type() and cast to the class
// of that type. Fields are public and read-only by convention; in every pair of new and old
// values the new one comes first.
#include <QString>
#include <QtGlobal>

#include "core/prime/FlatSet.h"
#include "model/ModelEvent.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/PresenceStatus.h"
#include "model_types/UserIntercomSummary.h"

class CameraSnapshotChangedModelEvent : public ModelEvent {
 public:
  explicit CameraSnapshotChangedModelEvent(qint64 userId)
      : ModelEvent(ModelEventType::CameraSnapshotChanged), m_userId(userId) {}
  QString toString() const override;

  qint64 m_userId;
};

class VideoFrameChangedModelEvent : public ModelEvent {
 public:
  explicit VideoFrameChangedModelEvent(qint64 userId) : ModelEvent(ModelEventType::VideoFrameChanged), m_userId(userId) {}
  QString toString() const override;

  qint64 m_userId;
};

class AttachmentProgressUpdatedModelEvent : public ModelEvent {
 public:
  explicit AttachmentProgressUpdatedModelEvent(qint64 attachmentId)
      : ModelEvent(ModelEventType::AttachmentProgressUpdated), m_attachmentId(attachmentId) {}

  qint64 m_attachmentId;
};

class AttachmentDownloaderStateChangedModelEvent : public ModelEvent {
 public:
  explicit AttachmentDownloaderStateChangedModelEvent(qint64 attachmentId)
      : ModelEvent(ModelEventType::AttachmentDownloaderStateChanged), m_attachmentId(attachmentId) {}
  QString toString() const override;

  qint64 m_attachmentId;
};

class AttachmentDownloaderCreatedModelEvent : public ModelEvent {
 public:
  explicit AttachmentDownloaderCreatedModelEvent(qint64 attachmentId)
      : ModelEvent(ModelEventType::AttachmentDownloaderCreated), m_attachmentId(attachmentId) {}
  QString toString() const override;

  qint64 m_attachmentId;
};

class AttachmentDownloaderDeletedModelEvent : public ModelEvent {
 public:
  explicit AttachmentDownloaderDeletedModelEvent(qint64 attachmentId)
      : ModelEvent(ModelEventType::AttachmentDownloaderDeleted), m_attachmentId(attachmentId) {}
  QString toString() const override;

  qint64 m_attachmentId;
};

class AttachmentDownloadProgressModelEvent : public ModelEvent {
 public:
  AttachmentDownloadProgressModelEvent(qint64 attachmentId, qint64 bytesDownloaded, qint64 bytesTotal)
      : ModelEvent(ModelEventType::AttachmentDownloadProgress),
        m_attachmentId(attachmentId),
        m_bytesDownloaded(bytesDownloaded),
        m_bytesTotal(bytesTotal) {}
  QString toString() const override;

  qint64 m_attachmentId;
  qint64 m_bytesDownloaded;
  qint64 m_bytesTotal;
};

class UnreadTextMessagesSummaryChangedModelEvent : public ModelEvent {
 public:
  UnreadTextMessagesSummaryChangedModelEvent() : ModelEvent(ModelEventType::UnreadTextMessagesSummaryChanged) {}
};

// One user's new presence, or those of many set together (the server's answer, every runtime user
// reset as the connection drops), announced once for all of them: m_userIds holds every user whose
// status changed, each of whom has the new status when the event comes; m_userId and the two
// statuses are those of the first of them.
class PresenceStatusChangedModelEvent : public ModelEvent {
 public:
  PresenceStatusChangedModelEvent(qint64 userId, const PresenceStatus& presenceStatus,
                                  const PresenceStatus& oldPresenceStatus)
      : PresenceStatusChangedModelEvent(FlatSet<qint64>{userId}, presenceStatus, oldPresenceStatus) {}
  // userIds is not empty; the statuses are its first user's.
  PresenceStatusChangedModelEvent(const FlatSet<qint64>& userIds, const PresenceStatus& presenceStatus,
                                  const PresenceStatus& oldPresenceStatus)
      : ModelEvent(ModelEventType::PresenceStatusChanged),
        m_userId(userIds.first()),
        m_presenceStatus(presenceStatus),
        m_oldPresenceStatus(oldPresenceStatus),
        m_userIds(userIds) {}

  bool concerns(qint64 userId) const { return m_userIds.contains(userId); }

  qint64 m_userId;
  PresenceStatus m_presenceStatus;
  PresenceStatus m_oldPresenceStatus;
  FlatSet<qint64> m_userIds;
};

// The editing id is the message being edited, -1 while a new message is written.
class LocalTypingStateModelEvent : public ModelEvent {
 public:
  LocalTypingStateModelEvent(qint64 userId, qint64 roomId, bool isTyping, qint64 editingTextMessageId)
      : ModelEvent(ModelEventType::LocalTypingState),
        m_userId(userId),
        m_roomId(roomId),
        m_isTyping(isTyping),
        m_editingTextMessageId(editingTextMessageId) {}
  QString toString() const override;

  qint64 m_userId;
  qint64 m_roomId;
  bool m_isTyping;
  qint64 m_editingTextMessageId;
};

class RemoteTypingStateModelEvent : public ModelEvent {
 public:
  RemoteTypingStateModelEvent(qint64 userId, qint64 roomId, bool isTyping, qint64 editingTextMessageId)
      : ModelEvent(ModelEventType::RemoteTypingState),
        m_userId(userId),
        m_roomId(roomId),
        m_isTyping(isTyping),
        m_editingTextMessageId(editingTextMessageId) {}
  QString toString() const override;

  qint64 m_userId;
  qint64 m_roomId;
  bool m_isTyping;
  qint64 m_editingTextMessageId;
};

class IntercomStateChangedModelEvent : public ModelEvent {
 public:
  explicit IntercomStateChangedModelEvent(qint64 roomId)
      : ModelEvent(ModelEventType::IntercomStateChanged), m_roomId(roomId) {}

  qint64 m_roomId;
};

// The affected rooms are worked out here: every room whose place in any of the four sets differs.
class UserIntercomSummaryChangedModelEvent : public ModelEvent {
 public:
  UserIntercomSummaryChangedModelEvent(qint64 userId, const UserIntercomSummary& userIntercomSummary,
                                       const UserIntercomSummary& oldUserIntercomSummary)
      : ModelEvent(ModelEventType::UserIntercomSummaryChanged),
        m_userId(userId),
        m_userIntercomSummary(userIntercomSummary),
        m_oldUserIntercomSummary(oldUserIntercomSummary),
        m_affectedRoomIds(UserIntercomSummary::affectedRoomIds(oldUserIntercomSummary, userIntercomSummary)) {}
  QString toString() const override;

  qint64 m_userId;
  UserIntercomSummary m_userIntercomSummary;
  UserIntercomSummary m_oldUserIntercomSummary;
  FlatSet<qint64> m_affectedRoomIds;
};

class MyUserCreatedModelEvent : public ModelEvent {
 public:
  MyUserCreatedModelEvent() : ModelEvent(ModelEventType::MyUserCreated) {}
};

class MyUserIdChangedModelEvent : public ModelEvent {
 public:
  MyUserIdChangedModelEvent() : ModelEvent(ModelEventType::MyUserIdChanged) {}
};

class MyUserIntercomSummaryChangedEvent : public ModelEvent {
 public:
  MyUserIntercomSummaryChangedEvent() : ModelEvent(ModelEventType::MyUserIntercomSummaryChanged) {}
};

class PingScoresChangedModelEvent : public ModelEvent {
 public:
  explicit PingScoresChangedModelEvent(qint64 userId) : ModelEvent(ModelEventType::PingScoresChanged), m_userId(userId) {}

  qint64 m_userId;
};

class PingTimesChangedModelEvent : public ModelEvent {
 public:
  PingTimesChangedModelEvent() : ModelEvent(ModelEventType::PingTimesChanged) {}
};

class OpenAttachmentFileRequestedModelEvent : public ModelEvent {
 public:
  explicit OpenAttachmentFileRequestedModelEvent(const AttachmentDownloadTask& attachmentDownloadTask)
      : ModelEvent(ModelEventType::OpenAttachmentFileRequested), m_attachmentDownloadTask(attachmentDownloadTask) {}
  QString toString() const override;

  AttachmentDownloadTask m_attachmentDownloadTask;
};

class TextMessageSearchChangedModelEvent : public ModelEvent {
 public:
  TextMessageSearchChangedModelEvent(qint64 roomId, qint64 searchResultsCount, qint64 oldSearchResultsCount)
      : ModelEvent(ModelEventType::TextMessageSearchChanged),
        m_roomId(roomId),
        m_searchResultsCount(searchResultsCount),
        m_oldSearchResultsCount(oldSearchResultsCount) {}

  qint64 m_roomId;
  qint64 m_searchResultsCount;
  qint64 m_oldSearchResultsCount;
};

class RoomsSearchCriteriaChangedModelEvent : public ModelEvent {
 public:
  RoomsSearchCriteriaChangedModelEvent(const QString& roomsSearchPhrase, const QString& oldRoomsSearchPhrase)
      : ModelEvent(ModelEventType::RoomsSearchCriteriaChanged),
        m_roomsSearchPhrase(roomsSearchPhrase),
        m_oldRoomsSearchPhrase(oldRoomsSearchPhrase) {}

  QString m_roomsSearchPhrase;
  QString m_oldRoomsSearchPhrase;
};

class RoomRemoteControlSummaryChangedModelEvent : public ModelEvent {
 public:
  explicit RoomRemoteControlSummaryChangedModelEvent(qint64 roomId)
      : ModelEvent(ModelEventType::RoomRemoteControlSummaryChanged), m_roomId(roomId) {}
  QString toString() const override;

  qint64 m_roomId;
};

class UserSessionInfoListChangedModelEvent : public ModelEvent {
 public:
  UserSessionInfoListChangedModelEvent() : ModelEvent(ModelEventType::UserSessionInfoListChanged) {}
};

// True when the history moved or left its current position, false after a new entry was pushed.
class NavigationHistoryChangedModelEvent : public ModelEvent {
 public:
  explicit NavigationHistoryChangedModelEvent(bool isCurrentEntryChanged)
      : ModelEvent(ModelEventType::NavigationHistoryChanged), m_isCurrentEntryChanged(isCurrentEntryChanged) {}

  bool m_isCurrentEntryChanged;
};

// One runtime user made, or a batch of them made at once (UserPool::createCUsers) and announced
// together: m_userIds holds every id made, m_userId the lowest of them.
class CUserCreatedModelEvent : public ModelEvent {
 public:
  explicit CUserCreatedModelEvent(qint64 userId)
      : ModelEvent(ModelEventType::CUserCreated), m_userId(userId), m_userIds{userId} {}
  // userIds is not empty.
  explicit CUserCreatedModelEvent(const FlatSet<qint64>& userIds)
      : ModelEvent(ModelEventType::CUserCreated), m_userId(userIds.first()), m_userIds(userIds) {}

  qint64 m_userId;
  FlatSet<qint64> m_userIds;
};
