/*
 * Checks the attachment messages of the protocol on both sides of the wire: the bytes and log text
 * that a message object produces, and what the factory makes of good, odd and damaged argument
 * lists. The first tests run over the shared sample tables, and the later ones take single classes
 * with hand-made lists and worked-out values. Most lists go through an envelope and
 * NetworkMessage::createFromByteArray, so a list is judged as a receiver would judge it. Two
 * helpers split the outcomes: readAs hands back a typed message, while expectRefusedWithWrongArgs
 * wants null together with a critical log line. Where log lines are checked, a LogCapture has to
 * exist before the call that logs.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSharedPointer>

#include <functional>
#include <limits>
#include <memory>
#include <typeinfo>

#include "AttachmentMessageSamples.h"
#include "RecordSamples.h"
#include "core/serialization/ArgList.h"
#include "fuzz/ProtocolFuzzEntries.h"
#include "model_types/AttachmentSet.h"
#include "model_types/EntityIdToLastModifiedMap.h"
#include "protocol/AppendAttachmentChunkError.h"
#include "protocol/AppendAttachmentChunkRequest.h"
#include "protocol/AppendAttachmentChunkResponse.h"
#include "protocol/AttachmentChunkRequest.h"
#include "protocol/AttachmentChunkResponse.h"
#include "protocol/AttachmentCreatedEvent.h"
#include "protocol/AttachmentDeletedEvent.h"
#include "protocol/AttachmentFileInfoResponse.h"
#include "protocol/AttachmentIdToLastModifiedRequest.h"
#include "protocol/AttachmentIdToLastModifiedResponse.h"
#include "protocol/AttachmentPagesRequest.h"
#include "protocol/AttachmentPagesResponse.h"
#include "protocol/AttachmentSummaryChecksumsRequest.h"
#include "protocol/AttachmentSummaryChecksumsResponse.h"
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
#include "protocol/RenameAttachmentRequest.h"
#include "protocol/SetAttachmentFileChecksumRequest.h"
#include "protocol/SetAttachmentThumbnailRequest.h"
#include "protocol/UpdateAttachmentStateRequest.h"
#include "protocol/impl/AttachmentSerializer.h"
#include "protocol/impl/MessageRegistry.h"
#include "support/LogCapture.h"
#include "ArgListBuilder.h"

using protocol_impl::AttachmentSerializer;
using protocol_test::MessageSample;

namespace {

// The message the factory makes of the list, or null.
template <typename T>
std::unique_ptr<T> readAs(NetworkMessageType type, const ArgList& args) {
  // The factory returns a raw pointer that the caller owns. Holding it here at once means that the
  // early returns below free the message.
  std::unique_ptr<NetworkMessage> message(NetworkMessage::createFromByteArray(envelopeOf(type, args)));
  if (message == nullptr) {
    return nullptr;
  }
  // A message of another class than T gives null from the cast. That counts as a failure with the
  // message's text, and the caller then gets null, so its own ASSERT_NE stops the test before
  // anything is dereferenced.
  T* typed = dynamic_cast<T*>(message.get());
  EXPECT_NE(typed, nullptr) << message->toString().toStdString();
  if (typed == nullptr) {
    return nullptr;
  }
  // Ownership moves from the base pointer to the typed one. Without the release both would delete
  // the same object, since the cast made no copy.
  message.release();
  return std::unique_ptr<T>(typed);
}

// Returns the critical lines logged meanwhile.
QStringList expectRefusedWithWrongArgs(NetworkMessageType type, const ArgList& args) {
  // The capture has to start before the factory runs, because the reason for a refusal is logged
  // while the list is being read.
  LogCapture log;
  const std::unique_ptr<NetworkMessage> read(NetworkMessage::createFromByteArray(envelopeOf(type, args)));
  EXPECT_EQ(read, nullptr) << args.toString().toStdString();
  // A null result alone is not enough, as the factory can refuse for other reasons: a negative
  // chunk offset, for one, has its own log text. This line ties the null to the argument list.
  EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Wrong args:"))) << args.toString().toStdString();
  // The lines are copied out while the capture is still alive. Callers that care which element
  // failed can search them for the detailed reason.
  return log.messages(QtCriticalMsg);
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// Every family through the factory, and refusing damaged lists

TEST(AttachmentMessagesTest, EveryFamilyTripsThroughTheFactoryAndRefusesDamagedLists) {
  // The counts are written by hand and compared with the sizes of the tables, so a sample that
  // drops out of a table is noticed. Whoever adds a sample to a family has to raise its number
  // here too.
  const struct {
    const char* name;
    std::vector<MessageSample> samples;
    size_t classCount;
  } families[] = {
      {"creation and file state", protocol_test::attachmentCreationSamples(), 8},
      {"upload", protocol_test::attachmentUploadSamples(), 4},
      {"download", protocol_test::attachmentDownloadSamples(), 2},
      {"synchronisation", protocol_test::attachmentSyncSamples(), 8},
      {"change events", protocol_test::attachmentEventSamples(), 3},
      {"thumbnails", protocol_test::attachmentThumbnailSamples(), 4},
      {"editing", protocol_test::attachmentEditingSamples(), 6},
  };
  for (const auto& family : families) {
    SCOPED_TRACE(family.name);
    // A wrong count does not end the loop, so checkFamily still runs for this family and for those
    // after it. The trace above names the family in each failure.
    EXPECT_EQ(family.samples.size(), family.classCount);
    protocol_test::checkFamily(family.samples);
  }
}

// The samples serve only as a list of types here. For each one the registry creates a null
// message, and the test checks that its class, ids, error and text are those of a message without
// content.
TEST(AttachmentMessagesTest, NullMessagesOfEveryClass) {
  // The two classes whose first pair is named isNull() never take the short form.
  const QList<NetworkMessageType::Value> longFormTypes = {NetworkMessageType::SetAttachmentFileChecksumRequest,
                                                          NetworkMessageType::SetAttachmentThumbnailRequest};
  for (const MessageSample& sample : protocol_test::allAttachmentMessageSamples()) {
    const NetworkMessageType type = sample.message->type();
    SCOPED_TRACE(type.name().toStdString());
    const protocol_impl::MessageClass* messageClass = protocol_impl::messageClass(type);
    // This has to be an ASSERT, since the next line calls through the pointer. A type without a
    // registry entry ends the test here.
    ASSERT_NE(messageClass, nullptr);
    const std::unique_ptr<NetworkMessage> null(messageClass->createNull());
    EXPECT_TRUE(null->isNull());
    // typeid on a dereferenced polymorphic object gives its run-time class. This catches a
    // registry entry that pairs a type number with the wrong class, which isNull() alone would let
    // through.
    EXPECT_EQ(typeid(*null), typeid(*sample.message));
    if (null->isRequest()) {
      EXPECT_EQ(static_cast<const Request&>(*null).requestId(), 0);
    }
    // Responses come first in this chain because their null text may go on after the word Null.
    // The check therefore leaves out the closing bracket and compares the start only, while the
    // last branch wants exactly [Null].
    if (null->isResponse()) {
      EXPECT_EQ(static_cast<const Response&>(*null).requestId(), 0);
      EXPECT_FALSE(static_cast<const Response&>(*null).error().hasError());
      EXPECT_TRUE(null->toString().startsWith(type.name() + QStringLiteral("[Null"))) << null->toString().toStdString();
    } else if (longFormTypes.contains(type.value())) {
      EXPECT_TRUE(null->toString().startsWith(type.name() + QStringLiteral("[isNull()=true, requestId()=0")))
          << null->toString().toStdString();
    } else {
      EXPECT_EQ(null->toString(), type.name() + QStringLiteral("[Null]"));
    }
  }
  // Getters of a null message must give defined values. These are the defaults that code sees if
  // it reads a message without asking isNull() first.
  EXPECT_EQ(UpdateAttachmentStateRequest().attachmentState(), AttachmentState::Initial);
  EXPECT_EQ(AppendAttachmentChunkResponse().error(), AppendAttachmentChunkError::Ok);
  EXPECT_TRUE(CreateAttachmentResponse().attachment().isNull());
  EXPECT_EQ(AttachmentUploadProgressEvent().attachmentId(), 0);
  EXPECT_EQ(AttachmentUploadProgressEvent().numberOfBytesDone(), 0);
  EXPECT_EQ(AttachmentDeletedEvent().attachmentId(), 0);
  EXPECT_TRUE(AttachmentIdToLastModifiedRequest().attachmentIdRange().isNull());
}

TEST(AttachmentMessagesTest, ErrorResponsesExistOnlyForPairedRequestsAndKeepTheRequestId) {
  // The expected result, kept by hand: requests for which an error response can be made from the
  // request alone. CreateAttachmentRequest is not among them, although a CreateAttachmentResponse
  // class exists.
  const QList<NetworkMessageType::Value> pairedTypes = {
      NetworkMessageType::UpdateAttachmentStateRequest, NetworkMessageType::SetAttachmentFileChecksumRequest,
      NetworkMessageType::SetAttachmentThumbnailRequest, NetworkMessageType::RenameAttachmentRequest,
      NetworkMessageType::DeleteAttachmentRequest};
  const ResponseError error(ResponseErrorCode::ServerError, QStringLiteral("Disk full"));
  int pairedCount = 0;
  for (const MessageSample& sample : protocol_test::allAttachmentMessageSamples()) {
    if (!sample.message->isRequest()) continue;
    const auto& request = static_cast<const Request&>(*sample.message);
    SCOPED_TRACE(request.type().name().toStdString());
    // The response is built from the request, not from a sample, so that the id it carries can
    // only have come from that request.
    const QSharedPointer<Response> response = NetworkMessage::createErrorResponse(request, error);
    // Both sides are booleans, so this works in both directions: a listed type without a response
    // fails, and so does a response for a type that is not listed.
    ASSERT_EQ(!response.isNull(), pairedTypes.contains(request.type().value()));
    if (response.isNull()) continue;
    ++pairedCount;
    // A paired response has the number right after its request. A new message type put between the
    // two would break this rule.
    EXPECT_EQ(response->type().value(), request.type().value() + 1);
    EXPECT_EQ(response->requestId(), request.requestId());
    EXPECT_EQ(response->error(), error);
    // The object could hold the right id and error and still write them wrongly. Reading the plain
    // envelope back proves that both are on the wire.
    const std::unique_ptr<NetworkMessage> read(NetworkMessage::createFromByteArray(response->toByteArray(false)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<const Response&>(*read).requestId(), request.requestId());
    EXPECT_EQ(static_cast<const Response&>(*read).error(), error);
  }
  // Guards the loop against passing for want of samples: with one paired request missing from the
  // tables it would count four here instead of five.
  EXPECT_EQ(pairedCount, pairedTypes.size());
}

TEST(AttachmentMessagesTest, SamplesPassTheFuzzChecks) {
  for (const MessageSample& sample : protocol_test::allAttachmentMessageSamples()) {
    // Both forms of the envelope are fed to the check, since a receiver can get either. With true
    // a message may be compressed but need not be, so for some samples the two inputs can be the
    // same.
    for (const bool allowCompression : {false, true}) {
      // The check reports through its return value: an empty string means that the input passed,
      // and other text says what went wrong.
      const QString error = protocol_fuzz::checkNetworkMessageInput(sample.message->toByteArray(allowCompression));
      EXPECT_TRUE(error.isEmpty()) << sample.message->toString().toStdString() << ": " << error.toStdString();
    }
  }
}

// Writes the seed inputs of the factory's fuzz corpus for these classes: each sample's plain
// envelope, and its compressed one where that differs. Run it with --gtest_also_run_disabled_tests
// after adding samples.
TEST(AttachmentMessagesTest, DISABLED_WriteFuzzSeeds) { protocol_test::writeFuzzSeedsOf(protocol_test::allAttachmentMessageSamples()); }

// ---------------------------------------------------------------------------------------------
// Creation and file state

TEST(AttachmentMessagesTest, CreateAttachmentRequestWritesRoomBeforeTextMessageAndPrintsTheReverse) {
  // The two ids differ on purpose in the expected values: the room is 100 and the message 200.
  // With equal ids, a swap of these neighbouring Int64 elements would go unnoticed, both in the
  // bytes and in the text.
  const CreateAttachmentRequest request(5, 100, 200, QStringLiteral("report.pdf"), 42);
  const ArgList expected = argsOf([](ArgList* args) {
    args->appendInt32(5);
    args->appendInt64(100);
    args->appendInt64(200);
    args->appendString(QStringLiteral("report.pdf"));
    args->appendInt64(42);
  });
  // Comparing the raw data checks tags, order and values in one go. A field written as Int32
  // instead of Int64 would fail even with the same number in it.
  EXPECT_EQ(request.toArgs().data(), expected.data());
  EXPECT_EQ(request.toString(),
            QStringLiteral("CreateAttachmentRequest[requestId()=5, m_textMessageId=200, m_roomId=100, "
                           "m_fileName=report.pdf, m_fileSize=42]"));

  // The send-files way: the attachment goes with the text message created just before.
  const std::unique_ptr<CreateAttachmentRequest> read =
      readAs<CreateAttachmentRequest>(NetworkMessageType::CreateAttachmentRequest,
                                      CreateAttachmentRequest(6, 100, -1, QStringLiteral("a"), 1).toArgs());
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->textMessageId(), -1);
}

TEST(AttachmentMessagesTest, ServerFileNamesStayTextUnchanged) {
  // Names that look like paths come out as they went in. The message classes neither shorten nor
  // reject them, so code that builds a path from such a name gets it raw. The last entry is a null
  // string, which Qt compares as equal to an empty one, so the test does not tell these two apart.
  const QString names[] = {QStringLiteral("../../etc/passwd"), QStringLiteral("C:\\Windows\\x.dll"),
                           QStringLiteral("/abs/path"), QStringLiteral(".."), QString()};
  for (const QString& name : names) {
    SCOPED_TRACE(name.toStdString());
    const auto created = readAs<CreateAttachmentRequest>(NetworkMessageType::CreateAttachmentRequest,
                                                         CreateAttachmentRequest(1, 2, 3, name, 4).toArgs());
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->fileName(), name);
    const auto renamed = readAs<RenameAttachmentRequest>(NetworkMessageType::RenameAttachmentRequest,
                                                         RenameAttachmentRequest(1, 2, name).toArgs());
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->attachmentFileName(), name);
    // The third route is a name nested inside a serialized record within an event. The first two
    // carry it as a plain string element of the message itself.
    const Attachment attachment(7, 8, 9, AttachmentState::Initial, name, 10, QByteArray(), AttachmentProperties(), 11,
                                12);
    const auto event = readAs<AttachmentUpdatedEvent>(NetworkMessageType::AttachmentUpdatedEvent,
                                                      AttachmentUpdatedEvent(attachment).toArgs());
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(event->attachment().fileName(), name);
  }
}

TEST(AttachmentMessagesTest, CreateAttachmentResponseErrorElementAndRecord) {
  // The list has three elements: the request id at index 0, the error bytes at 1 and the
  // serialized record at 2. The replacements below rely on these positions.
  const ArgList written = CreateAttachmentResponse(5, protocol_test::sampleAttachment(9)).toArgs();
  ASSERT_EQ(written.size(), 3);
  // Filled with a byte beforehand, so that an empty result can only come from getByteArray.
  // Starting out empty, the variable would pass even if nothing had been stored in it.
  QByteArray errorBytes("x");
  ASSERT_TRUE(written.getByteArray(1, &errorBytes));
  EXPECT_TRUE(errorBytes.isEmpty());

  // A server error in the reserved element is not kept: the response is always NoError.
  const ArgList withError =
      withElementReplaced(written, 1, argsOf([](ArgList* args) {
                            args->appendByteArray(ResponseError(ResponseErrorCode::ServerError, "x").toByteArray());
                          }));
  const auto read = readAs<CreateAttachmentResponse>(NetworkMessageType::CreateAttachmentResponse, withError);
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->error().hasError());
  EXPECT_EQ(read->attachment(), protocol_test::sampleAttachment(9));
  // The list read with an error in it is written out like the original one. The error element thus
  // leaves no trace, not even when the message is passed on.
  EXPECT_EQ(read->toArgs().data(), written.data());

  // An empty record is a null attachment inside a non-null response.
  const auto empty = readAs<CreateAttachmentResponse>(
      NetworkMessageType::CreateAttachmentResponse,
      withElementReplaced(written, 2, argsOf([](ArgList* args) { args->appendByteArray(QByteArray()); })));
  ASSERT_NE(empty, nullptr);
  EXPECT_FALSE(empty->isNull());
  EXPECT_TRUE(empty->attachment().isNull());

  // A record of nine elements makes no message.
  ArgList record;
  // The record is an argument list of its own, packed as bytes into the outer list. Taking it
  // apart here allows one element to be removed while the rest stays well formed.
  ASSERT_TRUE(ArgList::fromByteArray(AttachmentSerializer::toByteArray(protocol_test::sampleAttachment(9)), &record));
  record.removeLast();
  const QStringList log = expectRefusedWithWrongArgs(
      NetworkMessageType::CreateAttachmentResponse,
      withElementReplaced(written, 2, argsOf([&](ArgList* args) { args->appendByteArray(record.data()); })));
  // Indexes count from 0, so index 9 is the tenth element, the one just removed. The line shows
  // that the refusal comes from inside the record and not from the three outer elements.
  EXPECT_TRUE(log.contains(QStringLiteral("Cannot read qint64 by index 9"))) << log.join('\n').toStdString();
}

TEST(AttachmentMessagesTest, AttachmentFileInfoResponseCarriesNoError) {
  // The file flag sits at index 2 and the error bytes that CreateAttachmentResponse has at index 1
  // are absent here. Code that treats index 1 of a response as the error would read the attachment
  // id instead.
  const ArgList args = AttachmentFileInfoResponse(5, 9, true, 5000).toArgs();
  const ArgList expected = argsOf([](ArgList* list) {
    list->appendInt32(5);
    list->appendInt64(9);
    list->appendBool(true);
    list->appendInt64(5000);
  });
  EXPECT_EQ(args.data(), expected.data());
  // A whole number 1 in place of the flag is refused. Values are not converted between tags, even
  // where the meaning would be plain.
  expectRefusedWithWrongArgs(NetworkMessageType::AttachmentFileInfoResponse,
                             withElementReplaced(args, 2, argsOf([](ArgList* list) { list->appendInt8(1); })));
}

// Where the upload resumes after an AttachmentFileInfoResponse: only a size within the file is
// taken from the server, anything else starts over.
TEST(AttachmentMessagesTest, ResumeOffsetTakesOnlyAnUploadedPartWithinTheFile) {
  // The valid range runs from 0 to the file size, both included. With a file of 10000 bytes, 10000
  // is kept and 10001 falls back to 0. The two extreme values check that the comparison holds at
  // the ends of the type.
  const long long max = std::numeric_limits<long long>::max();
  const struct {
    bool exists;
    long long uploadedPartSize;
    long long fileSize;
    long long expected;
    bool logged;
  } cases[] = {
      {false, 5000, 10000, 0, false},  // no copy on the server: from the start, whatever the size says
      {true, 5000, 10000, 5000, false},
      {true, 0, 10000, 0, false},
      {true, 10000, 10000, 10000, false},  // the whole file is there
      {true, 0, 0, 0, false},
      {true, 10001, 10000, 0, true},
      {true, -1, 10000, 0, true},
      {true, max, 10000, 0, true},
      {true, std::numeric_limits<long long>::min(), 10000, 0, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.exists << " " << c.uploadedPartSize << " of " << c.fileSize);
    LogCapture log;
    // Through the wire, as the uploader receives it.
    const auto read =
        readAs<AttachmentFileInfoResponse>(NetworkMessageType::AttachmentFileInfoResponse,
                                           AttachmentFileInfoResponse(1, 9, c.exists, c.uploadedPartSize).toArgs());
    ASSERT_NE(read, nullptr);
    // The getter still gives the server's number as received, even when it is negative. The range
    // check is in resumeOffset alone, so an upload position has to come from there.
    EXPECT_EQ(read->uploadedPartSize(), c.uploadedPartSize);
    EXPECT_EQ(read->resumeOffset(c.fileSize), c.expected);
    // Comparing with the flag also checks silence: a usable size, or one ignored because no file
    // exists, must not log this line.
    EXPECT_EQ(log.contains(QtCriticalMsg, QStringLiteral("Uploaded part size outside the file")), c.logged);
  }
}

TEST(AttachmentMessagesTest, UpdateAttachmentStateRequestReadsUnknownStatesAsInitial) {
  // An unknown number is a different matter from a wrong tag: the message is still made, with
  // Initial as its state, and the fault shows only in the log. The value 1 gives Initial as well,
  // but without a log line, so the two can be told apart there.
  const struct {
    signed char wireValue;
    AttachmentState expected;
    bool logged;
  } cases[] = {
      {5, AttachmentState::ChecksumCalculationOnClientSideInProgress, false},
      {7, AttachmentState::ChecksumCalculationOnClientSideFailed, false},
      {1, AttachmentState::Initial, false},
      {2, AttachmentState::Initial, true},
      {-15, AttachmentState::Initial, true},
  };
  for (const auto& c : cases) {
    // The cast prints the number. A signed char would otherwise be streamed as a character, and
    // the same holds for the expected log text below.
    SCOPED_TRACE(int(c.wireValue));
    LogCapture log;
    const auto read = readAs<UpdateAttachmentStateRequest>(NetworkMessageType::UpdateAttachmentStateRequest,
                                                           argsOf([&](ArgList* args) {
                                                             args->appendInt32(3);
                                                             args->appendInt64(9);
                                                             args->appendInt8(c.wireValue);
                                                           }));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->attachmentState(), c.expected);
    EXPECT_EQ(log.contains(QtCriticalMsg, QStringLiteral("Unexpected intValue: %1").arg(int(c.wireValue))), c.logged);
  }
  EXPECT_EQ(UpdateAttachmentStateRequest(3, 9, AttachmentState::ChecksumCalculationOnClientSideInProgress).toString(),
            QStringLiteral("UpdateAttachmentStateRequest[requestId()=3, m_attachmentId=9, "
                           "m_attachmentState.name()=ChecksumCalculationOnClientSideInProgress]"));
}

TEST(AttachmentMessagesTest, ChecksumRequestPrintsTheDigestAsLowerCaseHex) {
  // The input is in upper case so that the expected text shows the change to lower case.
  // QByteArray::fromHex takes both.
  const QByteArray digest = QByteArray::fromHex("A9993E364706816ABA3E25717850C26C9CD0D89D");
  EXPECT_EQ(SetAttachmentFileChecksumRequest(4, 9, digest).toString(),
            QStringLiteral("SetAttachmentFileChecksumRequest[isNull()=false, requestId()=4, m_attachmentId=9, "
                           "m_attachmentFileChecksum=a9993e364706816aba3e25717850c26c9cd0d89d]"));
}

// ---------------------------------------------------------------------------------------------
// Upload

TEST(AttachmentMessagesTest, AppendAttachmentChunkRequestBytesAsLaidOut) {
  // Each byte of the request id differs, which makes the byte order visible: 0x01020304 comes out
  // as 04 03 02 01. The offset 1024 is 0x400 and so starts with 00 04. The whole is 2 bytes of
  // type, 5 for the Int32, 9 for each Int64, and 5 plus 3 for the chunk, 33 in all.
  const AppendAttachmentChunkRequest request(0x01020304, 9, 1024, QByteArray("abc"));
  // Type 39, then Int32, Int64, Int64 and ByteArray, each behind its tag, little-endian.
  EXPECT_EQ(request.toByteArray(false).toHex(' '),
            QByteArray("27 00 06 04 03 02 01 08 09 00 00 00 00 00 00 00 08 00 04 00 00 00 00 00 00 "
                       "18 03 00 00 00 61 62 63"));
  // A fifth element is ignored.
  ArgList longer = request.toArgs();
  longer.appendInt32(1);
  const auto read = readAs<AppendAttachmentChunkRequest>(NetworkMessageType::AppendAttachmentChunkRequest, longer);
  ASSERT_NE(read, nullptr);
  // Writing the message out again gives the four known elements only. An extra element is dropped,
  // not carried along.
  EXPECT_EQ(read->toArgs().data(), request.toArgs().data());

  // Only the size of the chunk goes into the text, so logging an upload does not put the file's
  // contents into the log.
  EXPECT_EQ(AppendAttachmentChunkRequest(4, 9, 0, QByteArray(5000, 'x')).toString(),
            QStringLiteral("AppendAttachmentChunkRequest[requestId()=4, m_attachmentId=9, m_chunkOffset=0, "
                           "m_chunkData.size()=5000]"));
}

TEST(AttachmentMessagesTest, AppendAttachmentChunkResponseReadsItsOptionalResult) {
  // The three elements that have to be there. The error element holds a real server error on
  // purpose, so that every case also shows that it has no influence on the result.
  const auto base = [](ArgList* args) {
    args->appendInt32(8);
    args->appendByteArray(ResponseError(ResponseErrorCode::ServerError, QStringLiteral("ignored")).toByteArray());
    args->appendInt64(9);
  };
  const struct {
    const char* name;
    // Adds whatever follows the three base elements. The result is at index 3, so a tail that adds
    // nothing leaves it out.
    std::function<void(ArgList*)> tail;
    AppendAttachmentChunkError expected;
    QString log;
  } cases[] = {
      {"no result", [](ArgList*) {}, AppendAttachmentChunkError::Ok, QString()},
      {"file write error", [](ArgList* args) { args->appendInt8(5); }, AppendAttachmentChunkError::FileWriteError,
       QString()},
      {"unknown error", [](ArgList* args) { args->appendInt8(6); }, AppendAttachmentChunkError::UnknownError,
       QString()},
      {"9", [](ArgList* args) { args->appendInt8(9); }, AppendAttachmentChunkError::Ok,
       QStringLiteral("Unexpected value: 9")},
      {"negative", [](ArgList* args) { args->appendInt8(-2); }, AppendAttachmentChunkError::Ok,
       QStringLiteral("Unexpected value: -2")},
      {"fifth element",
       [](ArgList* args) {
         args->appendInt8(3);
         args->appendString(QStringLiteral("x"));
       },
       AppendAttachmentChunkError::WrongChunkOffsetError, QString()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const auto read = readAs<AppendAttachmentChunkResponse>(NetworkMessageType::AppendAttachmentChunkResponse,
                                                            argsOf([&](ArgList* args) {
                                                              base(args);
                                                              c.tail(args);
                                                            }));
    ASSERT_NE(read, nullptr);
    // This class has its own error(), which hides the one of Response and gives the chunk result.
    // The qualified call further down is needed to reach the base's error, and the two must not be
    // mixed up.
    EXPECT_EQ(read->error(), c.expected);
    EXPECT_EQ(read->attachmentId(), 9);
    // The base's error element is read and dropped; it is written empty again.
    EXPECT_FALSE(read->Response::error().hasError());
    QByteArray errorBytes("x");
    ASSERT_TRUE(read->toArgs().getByteArray(1, &errorBytes));
    EXPECT_TRUE(errorBytes.isEmpty());
    // The whole list is compared, so a case with a log text allows exactly that one critical line,
    // and a case without allows none. Unknown numbers such as 9 end up as Ok, which makes this
    // line the only sign of them.
    EXPECT_EQ(log.messages(QtCriticalMsg), c.log.isEmpty() ? QStringList() : QStringList{c.log});
  }
  // The number 3 is a valid result, but as Int32 it has the wrong tag. Leaving the element out is
  // allowed, while giving it in another type is not.
  expectRefusedWithWrongArgs(NetworkMessageType::AppendAttachmentChunkResponse, argsOf([&](ArgList* args) {
                               base(args);
                               args->appendInt32(3);
                             }));
  // The text has two parts called m_error. The first is the base's ResponseError, here without an
  // error, and the second the chunk result.
  EXPECT_EQ(AppendAttachmentChunkResponse(8, 9, AppendAttachmentChunkError::ChunkDataTooLongError).toString(),
            QStringLiteral("AppendAttachmentChunkResponse[m_requestId=8, m_error=") + ResponseError().toString() +
                QStringLiteral(", m_attachmentId=9, m_error.name()=ChunkDataTooLongError]"));
}

TEST(AttachmentMessagesTest, AppendAttachmentChunkErrorNamesAndNumbers) {
  // The position in the list is the number on the wire, so Ok is 0 and UnknownError is 6.
  // Reordering the names, or putting a new value in the middle, would change what the other side
  // understands.
  const QStringList names = {QStringLiteral("Ok"),
                             QStringLiteral("AttachmentNotFoundByAttachmentIdError"),
                             QStringLiteral("WrongAttachmentStateError"),
                             QStringLiteral("WrongChunkOffsetError"),
                             QStringLiteral("ChunkDataTooLongError"),
                             QStringLiteral("FileWriteError"),
                             QStringLiteral("UnknownError")};
  LogCapture log;
  for (int value = 0; value < names.size(); ++value) {
    EXPECT_EQ(AppendAttachmentChunkError::fromInt(value).name(), names.at(value));
    EXPECT_EQ(int(AppendAttachmentChunkError::fromInt(value).value()), value);
  }
  // Checked before the unknown value is tried, because the same capture goes on. It also makes
  // sure that the one line compared at the end belongs to the value 7.
  EXPECT_EQ(log.count(), 0);
  // The cast goes round fromInt, which would be one way to keep such a number out. The first
  // number past the list has no name, so name() gives its digits and logs.
  EXPECT_EQ(AppendAttachmentChunkError(static_cast<AppendAttachmentChunkError::Value>(7)).name(), QStringLiteral("7"));
  EXPECT_EQ(log.messages(QtCriticalMsg), QStringList{QStringLiteral("Unexpected m_value: 7")});
}

// ---------------------------------------------------------------------------------------------
// Download

TEST(AttachmentMessagesTest, AttachmentChunkRequestLengthIsOptional) {
  // The least that makes a request: request id, attachment id and offset. The length is the
  // optional fourth element.
  const auto base = [](ArgList* args) {
    args->appendInt32(2);
    args->appendInt64(9);
    args->appendInt64(262144);
  };
  const auto three = readAs<AttachmentChunkRequest>(NetworkMessageType::AttachmentChunkRequest, argsOf(base));
  ASSERT_NE(three, nullptr);
  // Without a length the request stands for 1024000 bytes. A reader that took 0 here would answer
  // with no data.
  EXPECT_EQ(three->dataChunkLength(), 1024000);
  EXPECT_EQ(three->dataChunkOffset(), 262144);
  const auto five =
      readAs<AttachmentChunkRequest>(NetworkMessageType::AttachmentChunkRequest, argsOf([&](ArgList* args) {
                                       base(args);
                                       args->appendInt32(131072);
                                       args->appendString(QStringLiteral("x"));
                                     }));
  ASSERT_NE(five, nullptr);
  // The fourth element counts even when a fifth follows. The page sizes of the synchronisation
  // requests behave differently: there an extra element brings back the default.
  EXPECT_EQ(five->dataChunkLength(), 131072);
  expectRefusedWithWrongArgs(NetworkMessageType::AttachmentChunkRequest, argsOf([&](ArgList* args) {
                               base(args);
                               args->appendInt64(131072);
                             }));
}

TEST(AttachmentMessagesTest, AttachmentChunkResponseTextAndErrorElement) {
  // A response without an error writes its error element as empty bytes. The element keeps its
  // place, so the attachment id is still at index 2.
  const AttachmentChunkResponse response(3, ResponseError(), 9, 131072, QByteArray(131072, 'x'));
  QByteArray errorBytes("x");
  ASSERT_TRUE(response.toArgs().getByteArray(1, &errorBytes));
  EXPECT_TRUE(errorBytes.isEmpty());
  EXPECT_EQ(response.toString(), QStringLiteral("AttachmentChunkResponse[m_requestId=3, m_error=") +
                                     ResponseError().toString() +
                                     QStringLiteral(", m_attachmentId=9, m_offset=131072, m_data.size()=131072]"));
}

TEST(AttachmentMessagesTest, AttachmentChunkResponseWithANegativeOffsetIsRefused) {
  for (const long long offset : {-1LL, std::numeric_limits<long long>::min()}) {
    SCOPED_TRACE(offset);
    LogCapture log;
    // The constructor and toArgs take a negative offset without complaint. Only reading refuses
    // it, which is why the list can be made with the class itself.
    const ArgList args = AttachmentChunkResponse(3, ResponseError(), 9, offset, QByteArray("abc")).toArgs();
    EXPECT_EQ(NetworkMessage::createFromByteArray(envelopeOf(NetworkMessageType::AttachmentChunkResponse, args)),
              nullptr);
    // A list refused for its offset is well formed, so the log names the offset instead of an
    // argument. That is why expectRefusedWithWrongArgs is not used in this test.
    EXPECT_TRUE(log.contains(QtCriticalMsg, QStringLiteral("Negative chunk offset: %1").arg(offset)));
  }
  // Offset 0 is the first byte of the file.
  EXPECT_NE(readAs<AttachmentChunkResponse>(NetworkMessageType::AttachmentChunkResponse,
                                            AttachmentChunkResponse(3, ResponseError(), 9, 0, "abc").toArgs()),
            nullptr);
}

// The downloader asks the response where its data may go before it writes a byte.
TEST(AttachmentMessagesTest, ChunkPlacementAgainstTheWrittenPartAndTheFileSize) {
  using Placement = AttachmentChunkResponse::Placement;
  // Continuity is decided before the end of the file. The early range would also end at 393216,
  // past 300000, and still counts as not continuing. At the end, 262144 + 37856 is exactly 300000
  // and fits, while one byte more does not. Near the largest offset the sum of offset and size
  // would overflow, so the room left, here 10 bytes against 100, has to be found by subtraction.
  const long long max = std::numeric_limits<long long>::max();
  const struct {
    const char* name;
    long long offset;
    int dataSize;
    long long writtenSize;
    long long fileSize;
    Placement expected;
    QString log;
  } cases[] = {
      {"first chunk", 0, 131072, 0, 300000, Placement::ContinuesFile, QString()},
      {"last chunk ends at the file's end", 262144, 37856, 262144, 300000, Placement::ContinuesFile, QString()},
      {"empty answer at the end", 300000, 0, 300000, 300000, Placement::ContinuesFile, QString()},
      {"early range", 262144, 131072, 131072, 300000, Placement::DoesNotContinueFile,
       QStringLiteral("Chunk does not continue the file")},
      {"repeated range", 0, 131072, 131072, 300000, Placement::DoesNotContinueFile,
       QStringLiteral("Chunk does not continue the file")},
      {"range beyond the end", 393216, 0, 262144, 300000, Placement::DoesNotContinueFile,
       QStringLiteral("Chunk does not continue the file")},
      {"one byte too many", 262144, 37857, 262144, 300000, Placement::PastEndOfFile,
       QStringLiteral("Chunk runs past the end of the file")},
      {"near the largest offset", max - 10, 100, max - 10, max, Placement::PastEndOfFile,
       QStringLiteral("Chunk runs past the end of the file")},
      {"written part larger than the file", 400, 1, 400, 300, Placement::PastEndOfFile,
       QStringLiteral("Chunk runs past the end of the file")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    // Built directly and not read from the wire, as only the placement rule is under test. The
    // answer depends on the offset, the size of the data and the two sizes passed in.
    const AttachmentChunkResponse response(3, ResponseError(), 9, c.offset, QByteArray(c.dataSize, 'x'));
    EXPECT_EQ(response.placementIn(c.writtenSize, c.fileSize), c.expected);
    if (c.log.isEmpty()) {
      EXPECT_EQ(log.count(), 0);
    } else {
      EXPECT_TRUE(log.contains(QtCriticalMsg, c.log));
    }
  }
}

// ---------------------------------------------------------------------------------------------
// Synchronisation

TEST(AttachmentMessagesTest, PageSizesAreReadOnlyFromListsOfTheirExactLength) {
  const auto ints = [](std::initializer_list<int> values) {
    return argsOf([&](ArgList* args) {
      for (const int value : values) args->appendInt32(value);
    });
  };
  // The size counts only in a list of exactly two elements. With [7, 50, 1] the 50 is passed over
  // and the default of 10 applies, without a refusal.
  const struct {
    const char* name;
    ArgList args;
    int expected;
  } summaryCases[] = {
      {"[7]", ints({7}), 10},
      {"[7, 50]", ints({7, 50}), 50},
      {"[7, 50, 1]", ints({7, 50, 1}), 10},
  };
  for (const auto& c : summaryCases) {
    SCOPED_TRACE(c.name);
    const auto read =
        readAs<AttachmentSummaryChecksumsRequest>(NetworkMessageType::AttachmentSummaryChecksumsRequest, c.args);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->requestId(), 7);
    EXPECT_EQ(read->attachmentsPerPage(), c.expected);
  }
  // With the right number of elements the second one is read, and then its tag matters. A string
  // is refused, where a missing size would merely have meant the default.
  expectRefusedWithWrongArgs(NetworkMessageType::AttachmentSummaryChecksumsRequest, argsOf([](ArgList* args) {
                               args->appendInt32(7);
                               args->appendString(QStringLiteral("50"));
                             }));

  // Request id and room come first, and the tail adds what follows. With the room in front, the
  // exact length that makes the size count is three here, not two.
  const auto pages = [](std::function<void(ArgList*)> tail) {
    return argsOf([&](ArgList* args) {
      args->appendInt32(7);
      args->appendInt64(12);
      tail(args);
    });
  };
  const struct {
    const char* name;
    ArgList args;
    int expected;
  } pagesCases[] = {
      {"[7, 12]", pages([](ArgList*) {}), 10},
      {"[7, 12, 100]", pages([](ArgList* args) { args->appendInt32(100); }), 100},
      {"[7, 12, 100, 1]", pages([](ArgList* args) {
         args->appendInt32(100);
         args->appendInt32(1);
       }),
       10},
  };
  for (const auto& c : pagesCases) {
    SCOPED_TRACE(c.name);
    const auto read = readAs<AttachmentPagesRequest>(NetworkMessageType::AttachmentPagesRequest, c.args);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->roomId(), 12);
    EXPECT_EQ(read->attachmentsPerPage(), c.expected);
  }
  // Three elements, so the size is read, but as Int64 it does not match. The number 100 passes in
  // the case above because it is written as Int32.
  expectRefusedWithWrongArgs(NetworkMessageType::AttachmentPagesRequest,
                             pages([](ArgList* args) { args->appendInt64(100); }));
}

TEST(AttachmentMessagesTest, AttachmentsRequestIdBytes) {
  // The ids are given as 5, 3 and written as 3, 5, since the set keeps them sorted. They are
  // packed as 8 little-endian bytes each, without tags or a count, so the number of ids follows
  // from the length alone.
  QByteArray idBytes;
  ASSERT_TRUE(AttachmentsRequest(1, FlatSet<long long>{5, 3}).toArgs().getByteArray(1, &idBytes));
  EXPECT_EQ(idBytes.toHex(' '), QByteArray("03 00 00 00 00 00 00 00 05 00 00 00 00 00 00 00"));
  // The variable still holds the 16 bytes from the call above, so an empty value here shows that
  // the empty set was really read into it.
  ASSERT_TRUE(AttachmentsRequest(1, FlatSet<long long>()).toArgs().getByteArray(1, &idBytes));
  EXPECT_TRUE(idBytes.isEmpty());
  EXPECT_EQ(AttachmentsRequest(1, FlatSet<long long>{5, 3}).toString(),
            QStringLiteral("AttachmentsRequest[requestId()=1, m_attachmentIds.size()=2]"));

  // The reader takes whole groups of 8 bytes and leaves the rest: 20 bytes give two ids and 4
  // unused bytes, and 7 bytes give none. Repeated ids collapse into one and the order on the wire
  // does not matter. Ids are signed, so fe followed by seven ff is -2. None of these lists is
  // refused.
  const struct {
    const char* name;
    QByteArray bytes;
    FlatSet<long long> expected;
  } cases[] = {
      {"20 bytes",
       QByteArray::fromHex("0300000000000000"
                           "0500000000000000"
                           "ffffffff"),
       {3, 5}},
      {"5, 3, 5",
       QByteArray::fromHex("0500000000000000"
                           "0300000000000000"
                           "0500000000000000"),
       {3, 5}},
      {"7 bytes", QByteArray(7, '\x01'), {}},
      {"negative", QByteArray::fromHex("feffffffffffffff"), {-2}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const auto read = readAs<AttachmentsRequest>(NetworkMessageType::AttachmentsRequest, argsOf([&](ArgList* args) {
                                                   args->appendInt32(1);
                                                   args->appendByteArray(c.bytes);
                                                 }));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(read->attachmentIds(), c.expected);
  }
}

TEST(AttachmentMessagesTest, IdRangesTravelAsTheirTwoEnds) {
  // Room and range are three Int64 elements in a row, so the tags cannot reveal a wrong order. The
  // different values 7, 100 and 199 do.
  const ArgList args = AttachmentIdToLastModifiedRequest(1, 7, EntityIdRange(100, 199)).toArgs();
  const ArgList expected = argsOf([](ArgList* list) {
    list->appendInt32(1);
    list->appendInt64(7);
    list->appendInt64(100);
    list->appendInt64(199);
  });
  EXPECT_EQ(args.data(), expected.data());
  const auto read =
      readAs<AttachmentIdToLastModifiedRequest>(NetworkMessageType::AttachmentIdToLastModifiedRequest, args);
  ASSERT_NE(read, nullptr);
  EXPECT_FALSE(read->attachmentIdRange().isNull());
  EXPECT_EQ(read->attachmentIdRange(), EntityIdRange(100, 199));
  // Even the null range comes back as a range.
  const auto zero =
      readAs<AttachmentIdToLastModifiedRequest>(NetworkMessageType::AttachmentIdToLastModifiedRequest,
                                                AttachmentIdToLastModifiedRequest(1, 7, EntityIdRange()).toArgs());
  ASSERT_NE(zero, nullptr);
  // The list has no mark for a null range, just two numbers. A default range is therefore written
  // as 0 and 0, and the receiver cannot tell it from a real range with these ends.
  EXPECT_EQ(zero->attachmentIdRange(), EntityIdRange(0, 0));
}

TEST(AttachmentMessagesTest, SyncResponsesRefuseNestedFormsTheyCannotRead) {
  // Four valid responses are made first, and each case then damages a single nested element. The
  // outer list stays readable, so a refusal has to come from the nested form.
  QMap<long long, long long> lastModified;
  lastModified.insert(101, 1000);
  const ArgList mapResponse =
      AttachmentIdToLastModifiedResponse(1, 7, EntityIdRange(100, 199), EntityIdToLastModifiedMap(lastModified))
          .toArgs();
  const ArgList pagesResponse =
      AttachmentPagesResponse(1, 7, EntityIdToLastModifiedMap(lastModified).paginate(100)).toArgs();
  const ArgList checksumsResponse = AttachmentSummaryChecksumsResponse(1, {{5, QByteArray(20, 'c')}}).toArgs();
  const ArgList setResponse =
      AttachmentsResponse(1, AttachmentSet({protocol_test::sampleAttachment(3), protocol_test::sampleAttachment(7)}))
          .toArgs();
  // The set is a list of records, each stored as bytes, so it takes two steps to get at the second
  // record.
  QByteArray setBytes;
  ASSERT_TRUE(setResponse.getByteArray(1, &setBytes));
  ArgList records;
  ASSERT_TRUE(ArgList::fromByteArray(setBytes, &records));
  QByteArray second;
  ASSERT_TRUE(records.getByteArray(1, &second));
  // The first record stays whole and only the last one is replaced. A reader that checked just the
  // first record, or kept the good ones, would let this list through.
  records.removeLast();
  // The 9 bytes are one tag and the 8 bytes of an Int64, so the cut falls between two elements.
  // What remains is a well-formed list with one element too few.
  records.appendByteArray(second.left(second.size() - 9));  // the second record loses its last element

  const auto bytes = [](const QByteArray& value) {
    return argsOf([&](ArgList* args) { args->appendByteArray(value); });
  };
  // The pages case is a ByteArray tag followed by the length 0x7fffffff, that is 2147483647 bytes,
  // with no data behind it. The reader has to compare the length with what is left before using
  // it. The checksum case has a room id without the checksum that belongs to it.
  const struct {
    const char* name;
    NetworkMessageType type;
    ArgList args;
  } cases[] = {
      {"map of 12 bytes", NetworkMessageType::AttachmentIdToLastModifiedResponse,
       withElementReplaced(mapResponse, 4, bytes(QByteArray(12, '\x01')))},
      {"pages that are no list", NetworkMessageType::AttachmentPagesResponse,
       withElementReplaced(pagesResponse, 2, bytes(QByteArray("\x18\xff\xff\xff\x7f", 5)))},
      {"checksum map of an odd length", NetworkMessageType::AttachmentSummaryChecksumsResponse,
       withElementReplaced(checksumsResponse, 1, bytes(argsOf([](ArgList* args) { args->appendInt64(5); }).data()))},
      {"second record of the set malformed", NetworkMessageType::AttachmentsResponse,
       withElementReplaced(setResponse, 1, bytes(records.data()))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    expectRefusedWithWrongArgs(c.type, c.args);
  }
}

TEST(AttachmentMessagesTest, SyncResponseTexts) {
  // A checksum is printed in hex after its room id. The set of attachments further down is printed
  // as its size only, so its text stays short however many records it holds.
  QMap<long long, QByteArray> checksums;
  checksums.insert(5, QByteArray::fromHex("ab01"));
  EXPECT_EQ(AttachmentSummaryChecksumsResponse(4, checksums).toString(),
            QStringLiteral("AttachmentSummaryChecksumsResponse[m_requestId=4, m_error=") + ResponseError().toString() +
                QStringLiteral(", m_roomIdToChecksumMap={5:ab01}]"));
  EXPECT_EQ(
      AttachmentsResponse(4, AttachmentSet({protocol_test::sampleAttachment(3), protocol_test::sampleAttachment(7)}))
          .toString(),
      QStringLiteral("AttachmentsResponse[m_requestId=4, m_error=") + ResponseError().toString() +
          QStringLiteral(", m_attachments.size()=2]"));
}

// Pages computed from a room's map travel unchanged; their checksums are the SHA-1 of each id and
// time as 8 little-endian bytes, as the server computes them.
TEST(AttachmentMessagesTest, PageChecksumsTravelAsWorkedOutByHand) {
  // Three entries with two to a page give the pages 3 to 5 and 9 to 9. The last page is simply
  // shorter, and its first and last id are the same.
  QMap<long long, long long> lastModified;
  lastModified.insert(3, 1000);
  lastModified.insert(5, 2000);
  lastModified.insert(9, 3000);
  const auto read = readAs<AttachmentPagesResponse>(
      NetworkMessageType::AttachmentPagesResponse,
      AttachmentPagesResponse(1, 7, EntityIdToLastModifiedMap(lastModified).paginate(2)).toArgs());
  ASSERT_NE(read, nullptr);
  // A reference into the message, so read has to stay alive until the last check on the pages.
  const EntityPageList& pages = read->attachmentPages();
  ASSERT_EQ(pages.size(), 2);
  // The times in hex are 1000 = 0x3e8, 2000 = 0x7d0 and 3000 = 0xbb8, written low byte first as e8
  // 03, d0 07 and b8 0b. Id and time alternate, entry by entry in the order of the ids. Client and
  // server have to hash the same bytes, or equal pages would look changed.
  const QByteArray first = QCryptographicHash::hash(QByteArray::fromHex("0300000000000000"
                                                                        "e803000000000000"
                                                                        "0500000000000000"
                                                                        "d007000000000000"),
                                                    QCryptographicHash::Sha1);
  const QByteArray second = QCryptographicHash::hash(QByteArray::fromHex("0900000000000000"
                                                                         "b80b000000000000"),
                                                     QCryptographicHash::Sha1);
  EXPECT_EQ(pages.at(0), EntityPage(3, 5, first));
  EXPECT_EQ(pages.at(1), EntityPage(9, 9, second));
  // The checksum of the whole list is taken over the page digests put together, 20 bytes each and
  // 40 in all, and not over the ids and times again.
  EXPECT_EQ(pages.calculateChecksum(), QCryptographicHash::hash(first + second, QCryptographicHash::Sha1));
}

// ---------------------------------------------------------------------------------------------
// Change events

TEST(AttachmentMessagesTest, CreatedEventBytesCarryTheRecordAsLaidOut) {
  // Fixed bytes are used here because a round trip cannot notice a change made to the writer and
  // the reader alike. The expected event is 2 bytes of type, a tag, 4 bytes of length and the
  // record: 0x74 is 116 and 0x52 is 82.
  const Attachment attachment(1, 2, 3, AttachmentState::ReadyForDownloadFromServerToClient, QStringLiteral("a"), 5,
                              QByteArray(), AttachmentProperties(false), 0, 0);
  const QByteArray record = QByteArray::fromHex(
      "08 01 00 00 00 00 00 00 00 08 02 00 00 00 00 00 00 00 08 03 00 00 00 00 00 00 00 02 0F 1A 01 00 00 00 61 08 "
      "05 00 00 00 00 00 00 00 18 00 00 00 00 18 0A 00 00 00 04 01 00 18 02 00 00 00 01 00 08 00 00 00 00 00 00 00 "
      "00 08 00 00 00 00 00 00 00 00");
  ASSERT_EQ(record.size(), 82);
  // Type 116, then one ByteArray of 82 bytes.
  EXPECT_EQ(AttachmentCreatedEvent(attachment).toByteArray(false).toHex(),
            (QByteArray::fromHex("74 00 18 52 00 00 00") + record).toHex());
  // The same record behind type 0x75, which is 117, reads as an update. The two events differ in
  // their type number only, so a change to the record's layout affects both.
  const std::unique_ptr<NetworkMessage> read(
      NetworkMessage::createFromByteArray(QByteArray::fromHex("75 00 18 52 00 00 00") + record));
  ASSERT_NE(read, nullptr);
  ASSERT_EQ(read->type(), NetworkMessageType::AttachmentUpdatedEvent);
  EXPECT_EQ(static_cast<const AttachmentUpdatedEvent&>(*read).attachment(), attachment);
}

TEST(AttachmentMessagesTest, RecordEventsRefuseWhatCarriesNoRecord) {
  // A sample record without its last element: still a valid argument list, but not a full record.
  ArgList nineElements;
  ASSERT_TRUE(
      ArgList::fromByteArray(AttachmentSerializer::toByteArray(protocol_test::sampleAttachment(9)), &nineElements));
  nineElements.removeLast();
  const struct {
    const char* name;
    ArgList args;
  } cases[] = {
      {"Int64 instead of a record", argsOf([](ArgList* args) { args->appendInt64(9); })},
      {"record the serializer refuses", argsOf([&](ArgList* args) { args->appendByteArray(nineElements.data()); })},
      {"empty record", argsOf([](ArgList* args) { args->appendByteArray(QByteArray()); })},
  };
  // Both events have to refuse the same lists. The empty record marks a difference to
  // CreateAttachmentResponse, which takes one as a null attachment: an event has nothing to
  // announce without its record.
  for (const NetworkMessageType::Value type :
       {NetworkMessageType::AttachmentCreatedEvent, NetworkMessageType::AttachmentUpdatedEvent}) {
    for (const auto& c : cases) {
      SCOPED_TRACE(testing::Message() << NetworkMessageType(type).name().toStdString() << ": " << c.name);
      expectRefusedWithWrongArgs(type, c.args);
    }
  }
}

TEST(AttachmentMessagesTest, DeletedEventIgnoresTrailingElements) {
  // Only the first element, the attachment id, is needed. The Int32 behind it neither causes a
  // refusal nor changes the text.
  const auto read =
      readAs<AttachmentDeletedEvent>(NetworkMessageType::AttachmentDeletedEvent, argsOf([](ArgList* args) {
                                       args->appendInt64(42);
                                       args->appendInt32(1);
                                     }));
  ASSERT_NE(read, nullptr);
  EXPECT_EQ(read->attachmentId(), 42);
  EXPECT_EQ(read->toString(), QStringLiteral("AttachmentDeletedEvent[m_attachmentId=42]"));
}

// ---------------------------------------------------------------------------------------------
// Thumbnails and editing

TEST(AttachmentMessagesTest, ThumbnailImagesPrintAsLengthsAndMayBeEmpty) {
  // Image data shows up in the text as its length, 12345 here, in the request as well as in the
  // response.
  const QByteArray image(12345, '\x42');
  EXPECT_EQ(SetAttachmentThumbnailRequest(6, 9, image).toString(),
            QStringLiteral("SetAttachmentThumbnailRequest[isNull()=false, requestId()=6, m_attachmentId=9, "
                           "m_thumbnailImageData.length()=12345]"));
  EXPECT_EQ(AttachmentThumbnailResponse(6, ResponseError(), 9, image).toString(),
            QStringLiteral("AttachmentThumbnailResponse[m_requestId=6, m_error=") + ResponseError().toString() +
                QStringLiteral(", m_attachmentId=9, m_thumbnailImageData.length()=12345]"));
  // An answer without image data is still a valid message. Whoever shows the thumbnail has to be
  // ready for an empty array and cannot rely on a refusal.
  const auto empty = readAs<AttachmentThumbnailResponse>(
      NetworkMessageType::AttachmentThumbnailResponse, AttachmentThumbnailResponse(6, ResponseError(), 9, "").toArgs());
  ASSERT_NE(empty, nullptr);
  EXPECT_TRUE(empty->thumbnailImageData().isEmpty());
}

TEST(AttachmentMessagesTest, EditingRequestsPrintNoRequestId) {
  // The request ids 61, 63 and 65 appear nowhere in the expected texts. A log line with one of
  // these requests can therefore be matched to its response by the attachment id at best.
  EXPECT_EQ(RenameAttachmentRequest(61, 9, QStringLiteral("new.txt")).toString(),
            QStringLiteral("RenameAttachmentRequest[m_attachmentId=9, m_attachmentFileName=new.txt]"));
  EXPECT_EQ(DeleteAttachmentRequest(63, 9).toString(), QStringLiteral("DeleteAttachmentRequest[m_attachmentId=9]"));
  EXPECT_EQ(DeleteAttachmentRequest().toString(), QStringLiteral("DeleteAttachmentRequest[Null]"));
  EXPECT_EQ(MoveAttachmentToAnotherTextMessageRequest(65, 9, 41).toString(),
            QStringLiteral("MoveAttachmentToAnotherTextMessageRequest[m_attachmentIdToBeMoved=9, "
                           "m_textMessageIdToMoveInto=41]"));
}

TEST(AttachmentMessagesTest, RenameRequestNamesAndDeleteResponseSuccess) {
  // An empty name is taken as it is, so a check that a new name is usable cannot be left to the
  // message. isEmpty() holds for null and empty strings alike.
  const auto emptyName = readAs<RenameAttachmentRequest>(NetworkMessageType::RenameAttachmentRequest,
                                                         RenameAttachmentRequest(1, 9, QString()).toArgs());
  ASSERT_NE(emptyName, nullptr);
  EXPECT_TRUE(emptyName->attachmentFileName().isEmpty());
  // The text is fine but tagged as a byte array. A name has to come as a string element, because
  // bytes are not converted to text on reading.
  expectRefusedWithWrongArgs(NetworkMessageType::RenameAttachmentRequest, argsOf([](ArgList* args) {
                               args->appendInt32(1);
                               args->appendInt64(9);
                               args->appendByteArray(QByteArray("new.txt"));
                             }));
  // Success is an error element with no bytes in it, not a list without that element. It reads as
  // a default ResponseError, which is what the two checks below compare with.
  const auto deleted =
      readAs<DeleteAttachmentResponse>(NetworkMessageType::DeleteAttachmentResponse, argsOf([](ArgList* args) {
                                         args->appendInt32(64);
                                         args->appendByteArray(QByteArray());
                                       }));
  ASSERT_NE(deleted, nullptr);
  EXPECT_EQ(deleted->error(), ResponseError());
  EXPECT_FALSE(deleted->error().hasError());
}
