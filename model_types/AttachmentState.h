#pragma once
// The stage of an attachment's upload and checksum pipeline. The numbers are stored and sent as
// they are; the gaps name no state.
#include <QString>
#include <QtGlobal>

class AttachmentState {
 public:
  enum Value : qint8 {
    Initial = 1,
    ChecksumCalculationOnClientSideInProgress = 5,
    ChecksumCalculationOnClientSideFailed = 7,
    UploadFromClientToServerInProgress = 8,
    UploadFromClientToServerFailed = 9,
    ChecksumVerificationOnServerSideInProgress = 12,
    ChecksumVerificationOnServerSideMismatch = 13,
    ChecksumVerificationOnServerSideFailed = 14,
    ReadyForDownloadFromServerToClient = 15,
  };

  AttachmentState(Value value) : m_value(value) {}

  Value value() const { return m_value; }
  QString name() const;

  // The three stages that run: the client's checksum, the upload, the server's verification.
  bool isShowProgressToUserRequired() const;

  // A number outside the table is logged and becomes Initial.
  static AttachmentState fromInt(int intValue);

  bool operator==(const AttachmentState& other) const { return m_value == other.m_value; }
  bool operator!=(const AttachmentState& other) const { return m_value != other.m_value; }

 private:
  Value m_value;
};
