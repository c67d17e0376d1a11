#pragma once
// The kind of a model event. The numbers are fixed and keep their gaps: receivers compare against
// them.
#include <QString>
#include <QtGlobal>

class ModelEventType {
 public:
  enum Value : qint32 {
    CameraSnapshotChanged = 0,
    VideoFrameChanged = 1,
    AttachmentUploadCreated = 2,  // named only; never emitted
    AttachmentUploadStateChanged = 3,  // named only; never emitted
    AttachmentProgressUpdated = 4,
    AttachmentChecksumCalculationProgress = 5,  // named only; never emitted
    AttachmentDownloaderStateChanged = 6,
    AttachmentDownloaderCreated = 7,
    AttachmentDownloaderDeleted = 8,
    AttachmentDownloadProgress = 9,
    UnreadTextMessagesSummaryChanged = 10,
    PresenceStatusChanged = 11,
    LocalTypingState = 12,
    RemoteTypingState = 13,
    IntercomStateChanged = 14,
    UserIntercomSummaryChanged = 15,
    MyUserCreated = 16,
    MyUserIdChanged = 17,
    MyUserIntercomSummaryChanged = 19,
    PingScoresChanged = 20,
    PingTimesChanged = 21,
    OpenAttachmentFileRequested = 22,
    TextMessageSearchChanged = 23,
    RoomsSearchCriteriaChanged = 24,
    RoomRemoteControlSummaryChanged = 25,
    UserSessionInfoListChanged = 26,
    NavigationHistoryChanged = 27,
    CUserCreated = 28,
  };

  ModelEventType(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  // The event class's name; a value outside the table is logged and given as its number.
  QString name() const;

  bool operator==(const ModelEventType& other) const { return m_value == other.m_value; }
  bool operator!=(const ModelEventType& other) const { return m_value != other.m_value; }
  bool operator==(Value value) const { return m_value == value; }
  bool operator!=(Value value) const { return m_value != value; }

 private:
  Value m_value;
};
