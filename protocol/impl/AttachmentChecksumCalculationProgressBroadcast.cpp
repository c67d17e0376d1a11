/*
 * Reports how many bytes of an attachment the checksum calculation has covered so far. It derives
 * directly from NetworkMessage and has no request id, so the attachment id alone tells a receiver
 * what the progress belongs to.
 */
#include "protocol/AttachmentChecksumCalculationProgressBroadcast.h"

#include "core/prime/ToStringHelper.h"
#include "core/serialization/ArgList.h"

#include <QDebug>

// This base class takes the null flag explicitly: true here, false in the constructor below. Null
// is thus not deduced from the numbers, and a broadcast with 0 bytes done is a valid one.
AttachmentChecksumCalculationProgressBroadcast::AttachmentChecksumCalculationProgressBroadcast()
    : NetworkMessage(NetworkMessageType::AttachmentChecksumCalculationProgressBroadcast, true) {}

AttachmentChecksumCalculationProgressBroadcast::AttachmentChecksumCalculationProgressBroadcast(qint64 attachmentId,
                                                                                               qint64 numberOfBytesDone)
    : NetworkMessage(NetworkMessageType::AttachmentChecksumCalculationProgressBroadcast, false),
      m_attachmentId(attachmentId),
      m_numberOfBytesDone(numberOfBytesDone) {}

ArgList AttachmentChecksumCalculationProgressBroadcast::toArgs() const {
  ArgList args;
  args.appendInt64(m_attachmentId);
  // An absolute count, without the total. To show a percentage the receiver needs the file size
  // from elsewhere: 50 bytes done is half of a file of 100.
  args.appendInt64(m_numberOfBytesDone);
  return args;
}

AttachmentChecksumCalculationProgressBroadcast AttachmentChecksumCalculationProgressBroadcast::fromArgs(
    const ArgList& args) {
  long long attachmentId = 0;
  long long numberOfBytesDone = 0;
  if (!args.getInt64(0, &attachmentId) || !args.getInt64(1, &numberOfBytesDone)) {
    qCritical().noquote() << "Wrong args:" << args.toString();
    return AttachmentChecksumCalculationProgressBroadcast();
  }
  return AttachmentChecksumCalculationProgressBroadcast(attachmentId, numberOfBytesDone);
}

QString AttachmentChecksumCalculationProgressBroadcast::toString() const {
  ToStringHelper helper(QStringLiteral("AttachmentChecksumCalculationProgressBroadcast"));
  helper.append(QStringLiteral("m_isNull"), isNull());
  helper.append(QStringLiteral("m_attachmentId"), m_attachmentId);
  helper.append(QStringLiteral("m_numberOfBytesDone"), m_numberOfBytesDone);
  return helper.toString();
}
