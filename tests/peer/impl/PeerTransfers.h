#pragma once
// The server side of attachment files: creation of the record, the checksum the uploading client
// reports, its chunked upload at byte offsets with the server's own verification at the end, the
// file state questions, downloads by byte range, thumbnails, and the progress reports. Every
// change of a record is announced to every member of its room, the uploader included.
//
// The uploading user alone changes the file, its state and its thumbnail; every member of the
// room may read the file and the thumbnail.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QString>

#include <functional>
#include <utility>

#include "model_types/Attachment.h"

class NetworkMessage;
class PeerLink;
class PeerStore;

namespace peer_impl {

class PeerReplies;

class PeerTransfers {
 public:
  using Handler = std::function<void(PeerLink& link, const NetworkMessage& message)>;
  using Sender = std::function<void(qint64 userId, const NetworkMessage& message)>;

  // The longest chunk accepted from a client and the longest range sent in one download answer.
  static constexpr qint64 MaxChunkLength = 7 * 1024 * 1024;

  PeerTransfers(PeerStore* store, PeerReplies* replies, Sender sender);

  QList<std::pair<short, Handler>> handlers();

  // --- Test data (nothing announced unless said) ---
  // A record ready for download with this content, its size and SHA-1 digest; the null
  // attachment when the text message is not stored.
  Attachment seedAttachment(qint64 textMessageId, const QString& fileName, const QByteArray& content,
                            const QByteArray& thumbnail, qint64 uploaderUserId);
  // What the peer holds of the file: the whole of a ready one, the part received of one being
  // uploaded; empty for an unknown id.
  QByteArray content(qint64 attachmentId) const { return m_files.value(attachmentId).content; }
  QByteArray thumbnail(qint64 attachmentId) const { return m_files.value(attachmentId).thumbnail; }
  // New content of a stored attachment, ready for download, announced updated; the null
  // attachment when there is none.
  Attachment changeContent(qint64 attachmentId, const QByteArray& content);
  // Empty bytes remove the thumbnail; announced updated.
  Attachment changeThumbnail(qint64 attachmentId, const QByteArray& thumbnail);
  // Removes the record and its file, announced deleted to the members of its room; false when
  // there is none.
  bool deleteAttachment(qint64 attachmentId);

  // --- Faults ---
  // After this many accepted chunks (over all connections) the connection that sent the last one
  // is closed before it is answered: the chunk is kept, its answer lost. The rule then ends.
  void dropConnectionAfterChunks(int count);
  // The next accepted chunk is kept with its first byte changed, once: the upload ends in a
  // checksum mismatch.
  void corruptNextChunk() { m_corruptNextChunk = true; }
  // While held, a whole upload stays announced as being verified; released, the held ones end.
  void holdVerifications() { m_holdVerifications = true; }
  void releaseVerifications();

 private:
  struct File {
    QByteArray content;
    QByteArray thumbnail;
    qint64 uploaderUserId = 0;
    // The digest the client announced for the bytes held; a different one starts them afresh.
    QByteArray contentChecksum;
  };

  void createAttachment(PeerLink& link, const NetworkMessage& message);
  void fileInfo(PeerLink& link, const NetworkMessage& message);
  void setFileChecksum(PeerLink& link, const NetworkMessage& message);
  void updateState(PeerLink& link, const NetworkMessage& message);
  void appendChunk(PeerLink& link, const NetworkMessage& message);
  void chunk(PeerLink& link, const NetworkMessage& message);
  void setThumbnail(PeerLink& link, const NetworkMessage& message);
  void thumbnailRequest(PeerLink& link, const NetworkMessage& message);
  void checksumProgress(PeerLink& link, const NetworkMessage& message);
  // Rename, move and delete by members of the attachment's room, announced to its members.
  void renameAttachment(PeerLink& link, const NetworkMessage& message);
  void moveAttachment(PeerLink& link, const NetworkMessage& message);
  void deleteAttachmentRequest(PeerLink& link, const NetworkMessage& message);

  // The text message an attachment created with the id -1 belongs to: the user's newest in the
  // room. 0 when there is none.
  qint64 newestTextMessageOf(qint64 userId, qint64 roomId) const;
  // The stored record, when the user is a member of its room; else the null attachment.
  Attachment readableAttachment(qint64 userId, qint64 attachmentId) const;
  // The stored record, when the user uploads it; else the null attachment.
  Attachment writableAttachment(qint64 userId, qint64 attachmentId) const;
  // Stores the record with a later last-modified time and announces it updated.
  Attachment storeAndAnnounce(Attachment attachment);
  Attachment withState(const Attachment& attachment, AttachmentState state) const;
  // With the whole file held: verification, then ready or mismatch, each announced.
  void verify(const Attachment& attachment);
  void finishVerification(const Attachment& verifying);
  void sendToMembers(qint64 roomId, const NetworkMessage& message, qint64 exceptUserId = -1);

  PeerStore* m_store;
  PeerReplies* m_replies;
  Sender m_sender;
  QHash<qint64, File> m_files;
  int m_dropAfterChunks = 0;
  int m_acceptedChunks = 0;
  bool m_corruptNextChunk = false;
  bool m_holdVerifications = false;
  QList<qint64> m_heldVerifications;
};

}  // namespace peer_impl
