#include "AttachmentMessageSamples.h"

#include <memory>

#include "RecordSamples.h"
#include "model_types/AttachmentSet.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "model_types/EntityPageList.h"
#include "protocol/AppendAttachmentChunkRequest.h"
#include "protocol/AppendAttachmentChunkResponse.h"
#include "protocol/AttachmentChecksumCalculationProgressBroadcast.h"
#include "protocol/AttachmentChunkRequest.h"
#include "protocol/AttachmentChunkResponse.h"
#include "protocol/AttachmentCreatedEvent.h"
#include "protocol/AttachmentDeletedEvent.h"
#include "protocol/AttachmentFileInfoRequest.h"
#include "protocol/AttachmentFileInfoResponse.h"
#include "protocol/AttachmentIdToLastModifiedRequest.h"
#include "protocol/AttachmentIdToLastModifiedResponse.h"
#include "protocol/AttachmentPagesRequest.h"
#include "protocol/AttachmentPagesResponse.h"
#include "protocol/AttachmentSummaryChecksumsRequest.h"
#include "protocol/AttachmentSummaryChecksumsResponse.h"
#include "protocol/AttachmentThumbnailRequest.h"
#include "protocol/AttachmentThumbnailResponse.h"
#include "protocol/AttachmentUpdatedEvent.h"
#include "protocol/AttachmentUploadProgressEvent.h"
#include "protocol/AttachmentsRequest.h"
#include "protocol/AttachmentsResponse.h"
#include "protocol/CreateAttachmentRequest.h"
#include "protocol/CreateAttachmentResponse.h"
#include "protocol/DeleteAttachmentRequest.h"
#include "protocol/DeleteAttachmentResponse.h"
#include "protocol/MoveAttachmentToAnotherTextMessageRequest.h"
#include "protocol/MoveAttachmentToAnotherTextMessageResponse.h"
#include "protocol/RenameAttachmentRequest.h"
#include "protocol/RenameAttachmentResponse.h"
#include "protocol/SetAttachmentFileChecksumRequest.h"
#include "protocol/SetAttachmentFileChecksumResponse.h"
#include "protocol/SetAttachmentThumbnailRequest.h"
#include "protocol/SetAttachmentThumbnailResponse.h"
#include "protocol/UpdateAttachmentStateRequest.h"
#include "protocol/UpdateAttachmentStateResponse.h"

namespace protocol_test {

namespace {

ResponseError sampleError() { return ResponseError(ResponseErrorCode::ClientError, QStringLiteral("Not allowed")); }

QByteArray sampleDigest() { return QByteArray::fromHex("a9993e364706816aba3e25717850c26c9cd0d89d"); }

// Bytes of every value, so that a chunk cut or shifted anywhere shows.
QByteArray sampleChunk(int size) {
  QByteArray bytes(size, '\0');
  for (int i = 0; i < size; ++i) bytes[i] = char(i * 7 + 3);
  return bytes;
}

}  // namespace

std::vector<MessageSample> attachmentCreationSamples() {
  return {
      // Names from the wire are text: slashes and dots travel as they are.
      sample<CreateAttachmentRequest>(5, 11, 100LL, 200LL, QStringLiteral("../r\u00e9sum\u00e9/2024.pdf"), 42LL),
      sample<CreateAttachmentResponse>(3, 12, sampleAttachment(9)),
      sample<AttachmentFileInfoRequest>(2, 13, 9LL),
      sample<AttachmentFileInfoResponse>(4, 14, 9LL, true, 5000LL),
      sample<SetAttachmentFileChecksumRequest>(3, 15, 9LL, sampleDigest()),
      sample<SetAttachmentFileChecksumResponse>(2, 16, sampleError()),
      sample<UpdateAttachmentStateRequest>(3, 17, 9LL, AttachmentState::ChecksumCalculationOnClientSideFailed),
      sample<UpdateAttachmentStateResponse>(2, 18, sampleError()),
  };
}

std::vector<MessageSample> attachmentUploadSamples() {
  return {
      sample<AppendAttachmentChunkRequest>(4, 21, 9LL, 1024LL, sampleChunk(1034)),
      // The chunk result is optional.
      sample<AppendAttachmentChunkResponse>(3, 22, 9LL, AppendAttachmentChunkError::WrongChunkOffsetError),
      sample<AttachmentUploadProgressEvent>(2, 9LL, 4096LL),
      sample<AttachmentChecksumCalculationProgressBroadcast>(2, 9LL, 8192LL),
  };
}

std::vector<MessageSample> attachmentDownloadSamples() {
  return {
      // The length is optional.
      sample<AttachmentChunkRequest>(3, 31, 9LL, 131072LL, 132383),
      sample<AttachmentChunkResponse>(5, 32, sampleError(), 9LL, 131072LL, sampleChunk(300)),
  };
}

std::vector<MessageSample> attachmentSyncSamples() {
  QMap<long long, QByteArray> checksums;
  checksums.insert(9, QByteArray(20, '\x09'));
  checksums.insert(4, QByteArray::fromHex("ab01"));
  QMap<long long, long long> lastModified;
  lastModified.insert(103, 1400000003103LL);
  lastModified.insert(101, 1400000003101LL);
  const EntityIdToLastModifiedMap map(lastModified);
  return {
      // The page size is optional.
      sample<AttachmentSummaryChecksumsRequest>(1, 41, 100),
      sample<AttachmentSummaryChecksumsResponse>(2, 42, checksums),
      sample<AttachmentPagesRequest>(2, 43, 7LL, 100),
      sample<AttachmentPagesResponse>(3, 44, 7LL, map.paginate(1)),
      sample<AttachmentIdToLastModifiedRequest>(4, 45, 7LL, EntityIdRange(101, 200)),
      sample<AttachmentIdToLastModifiedResponse>(5, 46, 7LL, EntityIdRange(101, 200), map),
      sample<AttachmentsRequest>(2, 47, FlatSet<long long>{101, 103}),
      sample<AttachmentsResponse>(2, 48, AttachmentSet({sampleAttachment(103), sampleAttachment(101)})),
  };
}

std::vector<MessageSample> attachmentEventSamples() {
  return {
      sample<AttachmentCreatedEvent>(1, sampleAttachment(9)),
      sample<AttachmentUpdatedEvent>(1, sampleAttachment(10)),
      sample<AttachmentDeletedEvent>(1, 11LL),
  };
}

std::vector<MessageSample> attachmentThumbnailSamples() {
  return {
      sample<AttachmentThumbnailRequest>(2, 51, 9LL),
      sample<AttachmentThumbnailResponse>(4, 52, sampleError(), 9LL, QByteArray("\x89PNG\r\n\x1a\n", 8)),
      sample<SetAttachmentThumbnailRequest>(3, 53, 9LL, QByteArray("\x89PNG\r\n\x1a\n", 8)),
      sample<SetAttachmentThumbnailResponse>(2, 54, sampleError()),
  };
}

std::vector<MessageSample> attachmentEditingSamples() {
  return {
      sample<RenameAttachmentRequest>(3, 61, 9LL, QStringLiteral("notes/../final \u00e9.txt")),
      sample<RenameAttachmentResponse>(2, 62, sampleError()),
      sample<DeleteAttachmentRequest>(2, 63, 9LL),
      sample<DeleteAttachmentResponse>(2, 64, sampleError()),
      sample<MoveAttachmentToAnotherTextMessageRequest>(3, 65, 9LL, 41LL),
      sample<MoveAttachmentToAnotherTextMessageResponse>(2, 66, sampleError()),
  };
}

std::vector<MessageSample> allAttachmentMessageSamples() {
  std::vector<MessageSample> all;
  for (const auto& family :
       {attachmentCreationSamples(), attachmentUploadSamples(), attachmentDownloadSamples(), attachmentSyncSamples(),
        attachmentEventSamples(), attachmentThumbnailSamples(), attachmentEditingSamples()}) {
    all.insert(all.end(), family.begin(), family.end());
  }
  return all;
}

}  // namespace protocol_test
