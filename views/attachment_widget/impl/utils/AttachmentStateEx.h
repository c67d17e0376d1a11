#pragma once
// Where one attachment stands as its widgets show it: the attachment's own state, its local
// upload and download tasks and its running downloader folded into one value.
#include <QDataStream>
#include <QMetaType>
#include <QtGlobal>

namespace attachment_widget_impl {

enum AttachmentStateEx : qint32 {
  Initial = 0,
  ChecksumCalculationOnClientSideInProgress = 1,
  ChecksumCalculationOnClientSideFailed = 2,
  UploadFromClientToServerInProgress = 3,
  UploadFromClientToServerPaused = 4,
  UploadFromClientToServerFailed = 5,
  ChecksumVerificationOnServerSideInProgress = 6,
  ChecksumVerificationOnServerSideMismatch = 7,
  ChecksumVerificationOnServerSideFailed = 8,
  ReadyForDownloadFromServerToClient = 9,
  DownloadFromServerToClientInProgress = 10,
  DownloadFromServerToClientPaused = 11,
  DownloadFromServerToClientFailed = 12,
  DownloadedFromServerToClient = 13,
};

// The kind of file an attachment holds, told by its name alone.
enum class AttachmentMediaType : qint32 {
  Other = 0,
  Image = 1,
  Movie = 2,
  Audio = 3,
  Video = 4,
};

inline QDataStream& operator<<(QDataStream& out, AttachmentStateEx state) {
  return out << qint32(state);
}
inline QDataStream& operator>>(QDataStream& in, AttachmentStateEx& state) {
  qint32 value = 0;
  in >> value;
  state = AttachmentStateEx(value);
  return in;
}

}  // namespace attachment_widget_impl

Q_DECLARE_METATYPE(attachment_widget_impl::AttachmentStateEx)
