/*
 * Checks the wire form, debug text and failure handling of the picture, presence, session,
 * account, user creation and self-registration messages. The first tests loop over the shared
 * samples and put them through the factory, through damaged argument lists and through a search
 * for secrets. The later ones mostly build argument lists by hand, feed them to fromArgs() or a
 * record serializer, and compare fields, null state and log. A LogCapture has to exist before the
 * call whose lines it should hold. Readers differ on bad values: some return a null message,
 * others keep the message with a fallback.
 */
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSharedPointer>
#include <functional>
#include <memory>
#include <typeinfo>

#include "UserAccountMessageSamples.h"
#include "core/serialization/ArgList.h"
#include "fuzz/ProtocolFuzzEntries.h"
#include "model_types/ClientType.h"
#include "model_types/UserSessionInfoList.h"
#include "protocol/CheckEmailAddressVerificationCodeRequest.h"
#include "protocol/CreateUserRequest.h"
#include "protocol/CreateUserResponse.h"
#include "protocol/DeleteUserSessionRequest.h"
#include "protocol/ForceUserToChangeItsPasswordResponse.h"
#include "protocol/ImportUsersRequest.h"
#include "protocol/PresenceStatusChangedEvent.h"
#include "protocol/PresenceStatusesRequest.h"
#include "protocol/PresenceStatusesResponse.h"
#include "protocol/Request.h"
#include "protocol/Response.h"
#include "protocol/SendEmailAddressVerificationCodeResponse.h"
#include "protocol/SetPresenceStatusRequest.h"
#include "protocol/SetUserAdminRoleRequest.h"
#include "protocol/SetUserPasswordRequest.h"
#include "protocol/SetUserPictureRequest.h"
#include "protocol/SetUserProfileFieldsRequest.h"
#include "protocol/SetUserSessionSettingsRequest.h"
#include "protocol/SetUserStatusRequest.h"
#include "protocol/UserPictureChangedEvent.h"
#include "protocol/UserPictureResponse.h"
#include "protocol/UserPicturesChecksumResponse.h"
#include "protocol/UserSelfRegistrationRequest.h"
#include "protocol/UserSelfRegistrationRequirementsResponse.h"
#include "protocol/UserSelfRegistrationResponse.h"
#include "protocol/UserSessionCreatedEvent.h"
#include "protocol/UserSessionInfosRequest.h"
#include "protocol/UserThumbnailsResponse.h"
#include "protocol/UserToImport.h"
#include "protocol/impl/MessageRegistry.h"
#include "protocol/impl/UserPictureSerializer.h"
#include "protocol/impl/UserSessionInfoSerializer.h"
#include "support/LogCapture.h"
#include "ArgListBuilder.h"

using protocol_impl::UserPictureSerializer;
using protocol_impl::UserSessionInfoSerializer;
using protocol_test::UserAccountSecrets;

namespace {

// Every list a damaged or hostile peer could send instead of the sample's: each truncation, each
// element replaced by one of another type, and each ByteArray element replaced by bytes that are
// no argument list or by a truncated copy of itself.
QList<ArgList> damagedAccountListsOf(const ArgList& args) {
  // For n elements this gives n truncations, from 0 to n - 1 elements, and n replacements by
  // another type, plus two more for each ByteArray element. UserThumbnailsResponse with 6
  // elements, two of them ByteArrays, gives 6 + 6 + 4 = 16 lists.
  QList<ArgList> lists;
  for (long long size = 0; size < args.size(); ++size) {
    ArgList truncated = args;
    while (truncated.size() > size) truncated.removeLast();
    lists.append(truncated);
  }
  for (long long index = 0; index < args.size(); ++index) {
    ArgList before = args;
    while (before.size() > index) before.removeLast();
    ArgList after = args;
    // One removal more than the index drops the replaced element as well: for index 1 of 4, before
    // keeps element 0 and after keeps elements 2 and 3.
    for (long long i = 0; i <= index; ++i) after.removeAt(0);
    QList<ArgList> replacements;
    ArgList mistyped;
    // An Int64 becomes an Int32 and any other type becomes an Int64, so the new element is sure to
    // differ in type from the old one. An Int64 throughout would leave Int64 elements undamaged.
    if (args.argTypeAt(index) == ArgType::Int64) {
      mistyped.appendInt32(1);
    } else {
      mistyped.appendInt64(1);
    }
    replacements.append(mistyped);
    QByteArray bytes;
    // The read doubles as a type test: it succeeds for ByteArray elements and hands over the
    // contents that the cut copy is made from.
    if (args.getByteArray(index, &bytes)) {
      ArgList garbage;
      garbage.appendByteArray(QByteArray("\x18\xff\xff\xff\x7f", 5));
      replacements.append(garbage);
      ArgList cut;
      cut.appendByteArray(bytes.left(bytes.size() - 1));
      replacements.append(cut);
    }
    for (const ArgList& replacement : replacements) {
      ArgList damaged;
      // Serialized lists can be joined end to end because the bytes hold the elements one after
      // another, with no count in front. The check confirms that the joined bytes parse again;
      // otherwise the damage would hit the whole list instead of one element.
      EXPECT_TRUE(ArgList::fromByteArray(before.data() + replacement.data() + after.data(), &damaged));
      lists.append(damaged);
    }
  }
  return lists;
}

// Returns the first matching form, so a failed check prints which secret leaked and in which
// encoding, or a null string that compares equal to the expected QString(). Case is ignored, which
// lets the lower-case hexadecimal form match upper-case output.
QString firstAccountSecretIn(const QString& text) {
  for (const QString& form : UserAccountSecrets::forms()) {
    if (text.contains(form, Qt::CaseInsensitive)) return form;
  }
  return QString();
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// The whole family

TEST(UserAccountMessagesTest, EveryClassTripsThroughTheFactoryAndRefusesDamagedLists) {
  const std::vector<protocol_test::MessageSample> samples = protocol_test::userAccountMessageSamples();
  // Nine picture, seven presence, nine session, twelve account, four creation and eight
  // registration samples make 49. The number has to be raised with each added sample, and a
  // dropped one fails here.
  EXPECT_EQ(samples.size(), 49u);
  protocol_test::checkFamily(samples);
}

TEST(UserAccountMessagesTest, NullMessagesOfEveryClass) {
  for (const protocol_test::MessageSample& sample : protocol_test::userAccountMessageSamples()) {
    const NetworkMessageType type = sample.message->type();
    SCOPED_TRACE(type.name().toStdString());
    const protocol_impl::MessageClass* messageClass = protocol_impl::messageClass(type);
    ASSERT_NE(messageClass, nullptr);
    // The raw pointer from createNull() is owned here from now on. The typeid comparison below
    // works on the dereferenced objects and so on their dynamic classes: the registry entry for a
    // type must build the same class as the sample.
    const std::unique_ptr<NetworkMessage> null(messageClass->createNull());
    EXPECT_TRUE(null->isNull());
    EXPECT_EQ(typeid(*null), typeid(*sample.message));
    if (null->isRequest()) {
      EXPECT_EQ(static_cast<const Request&>(*null).requestId(), 0);
    }
    if (null->isResponse()) {
      EXPECT_EQ(static_cast<const Response&>(*null).requestId(), 0);
      EXPECT_FALSE(static_cast<const Response&>(*null).error().hasError());
    }
    // The one class whose first pair is named isNull() never takes the short form.
    const QString expectedStart = type == NetworkMessageType::UserSessionInfosRequest
                                      ? QStringLiteral("UserSessionInfosRequest[isNull()=true, requestId()=0")
                                      : type.name() + QStringLiteral("[Null");
    EXPECT_TRUE(null->toString().startsWith(expectedStart)) << null->toString().toStdString();
    // For responses just the opening up to "[Null" is fixed, so they are left out of the exact
    // comparison; the other short forms must print nothing beyond "[Null]".
    if (!null->isResponse() && type != NetworkMessageType::UserSessionInfosRequest) {
      EXPECT_EQ(null->toString(), type.name() + QStringLiteral("[Null]"));
    }
  }
}

TEST(UserAccountMessagesTest, ErrorResponsesExistOnlyForPairedRequestsAndKeepTheRequestId) {
  struct Case {
    NetworkMessageType::Value requestType;
    bool hasErrorResponse;
  };
  // The 22 request classes among the samples need a row each, as a request without one stops the
  // test. The eight marked true get a ready-made error response. For the other fourteen
  // createErrorResponse() must return a null pointer, although SetUserNameRequest, for one, has a
  // response class with an error field.
  const Case cases[] = {
      {NetworkMessageType::SetUserSessionSettingsRequest, true},
      {NetworkMessageType::SetUserProfileFieldsRequest, true},
      {NetworkMessageType::SetUserAdminRoleRequest, true},
      {NetworkMessageType::SetUserPictureRequest, true},
      {NetworkMessageType::SetUserStatusRequest, true},
      {NetworkMessageType::SetIdleStateRequest, true},
      {NetworkMessageType::SetPresenceStatusRequest, true},
      {NetworkMessageType::DeleteUserSessionRequest, true},
      {NetworkMessageType::PresenceStatusesRequest, false},
      {NetworkMessageType::UserPicturesChecksumRequest, false},
      {NetworkMessageType::UserPictureRequest, false},
      {NetworkMessageType::UserThumbnailsRequest, false},
      {NetworkMessageType::UserSessionInfosRequest, false},
      {NetworkMessageType::CreateUserRequest, false},
      {NetworkMessageType::SetUserNameRequest, false},
      {NetworkMessageType::SetUserPasswordRequest, false},
      {NetworkMessageType::ForceUserToChangeItsPasswordRequest, false},
      {NetworkMessageType::ImportUsersRequest, false},
      {NetworkMessageType::UserSelfRegistrationRequirementsRequest, false},
      {NetworkMessageType::UserSelfRegistrationRequest, false},
      {NetworkMessageType::SendEmailAddressVerificationCodeRequest, false},
      {NetworkMessageType::CheckEmailAddressVerificationCodeRequest, false},
  };
  const ResponseError error(ResponseErrorCode::ServerError, QStringLiteral("Database is down"));
  for (const protocol_test::MessageSample& sample : protocol_test::userAccountMessageSamples()) {
    if (!sample.message->isRequest()) continue;
    const auto& request = static_cast<const Request&>(*sample.message);
    SCOPED_TRACE(request.type().name().toStdString());
    const Case* found = nullptr;
    for (const Case& c : cases) {
      if (c.requestType == request.type()) found = &c;
    }
    ASSERT_NE(found, nullptr);
    const QSharedPointer<Response> response = NetworkMessage::createErrorResponse(request, error);
    // A missing response is the expected result for rows marked false, so the loop moves on after
    // this check and before the pointer is used.
    ASSERT_EQ(!response.isNull(), found->hasErrorResponse);
    if (response.isNull()) continue;
    // A paired response has the type number right after its request's, so a new type number placed
    // between the two would break the pairing.
    EXPECT_EQ(response->type().value(), request.type().value() + 1);
    EXPECT_FALSE(response->isNull());
    EXPECT_EQ(response->requestId(), request.requestId());
    EXPECT_EQ(response->error(), error);
    // The error survives the wire too.
    const std::unique_ptr<NetworkMessage> read(NetworkMessage::createFromByteArray(response->toByteArray(false)));
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(static_cast<const Response&>(*read).error(), error);
  }
}

TEST(UserAccountMessagesTest, SamplesPassTheFuzzChecks) {
  for (const protocol_test::MessageSample& sample : protocol_test::userAccountMessageSamples()) {
    for (const bool allowCompression : {false, true}) {
      const QString error = protocol_fuzz::checkNetworkMessageInput(sample.message->toByteArray(allowCompression));
      EXPECT_TRUE(error.isEmpty()) << sample.message->toString().toStdString() << ": " << error.toStdString();
    }
  }
}

// Writes the seed inputs of the factory's fuzz corpus for these classes, in both envelope forms.
// Run it with --gtest_also_run_disabled_tests after adding samples.
TEST(UserAccountMessagesTest, DISABLED_WriteFuzzSeeds) { protocol_test::writeFuzzSeedsOf(protocol_test::userAccountMessageSamples()); }

// Every message, well-formed and damaged, through toString() and through the readers' logging:
// no password, temporary password or verification code shows, as text, hexadecimal or Base64.
TEST(UserAccountMessagesTest, NoSecretInAnyDebugTextOrLogLine) {
  int damagedListCount = 0;
  for (const protocol_test::MessageSample& sample : protocol_test::userAccountMessageSamples()) {
    const NetworkMessage& message = *sample.message;
    SCOPED_TRACE(message.type().name().toStdString());
    // Opens before the first toString() and lives for one sample, so it gathers the lines of the
    // good read and of the damaged reads of that class.
    LogCapture log;
    QStringList texts{message.toString()};
    const std::unique_ptr<NetworkMessage> read(NetworkMessage::createFromByteArray(message.toByteArray(true)));
    ASSERT_NE(read, nullptr);
    texts << read->toString();
    for (const ArgList& damaged : damagedAccountListsOf(message.toArgs())) {
      ++damagedListCount;
      const std::unique_ptr<NetworkMessage> result(
          NetworkMessage::createFromByteArray(envelopeOf(message.type(), damaged)));
      // Some damaged lists still give a message, for example PresenceStatusesRequest without its
      // optional id list, and the text of such a half-filled message must be free of secrets too.
      if (result != nullptr) texts << result->toString();
    }
    // Added after the last read; taken earlier, the texts would lack the log lines that the
    // damaged lists cause.
    texts << log.messages();
    for (const QString& text : texts) {
      EXPECT_EQ(firstAccountSecretIn(text), QString()) << text.toStdString();
    }
  }
  // Guards against an empty run: were the damaged lists no longer built, the loop would find no
  // secret and pass.
  EXPECT_GT(damagedListCount, 300);
}

TEST(UserAccountMessagesTest, SecretsTravelIntactAndPrintAsLengthsOnly) {
  const QString pw = UserAccountSecrets::initialPassword();
  struct Case {
    std::shared_ptr<const NetworkMessage> message;
    QString expectedText;
  };
  // The text must show a password's length in its place: 8 for CreateUserRequest, 6 and 9 for
  // SetUserPasswordRequest, 5 for the temporary password. The verification code isn't mentioned at
  // all, not even by length. The comparison is by prefix because the CreateUserRequest row stops
  // before the printed profile.
  const Case cases[] = {
      {std::make_shared<CreateUserRequest>(5, QStringLiteral("carol"), QStringLiteral("12345678"), UserProperties()),
       QStringLiteral("CreateUserRequest[m_userName=carol, m_password.length()=8, m_userProperties=")},
      {std::make_shared<SetUserPasswordRequest>(3, 7, QStringLiteral("abcdef"), QStringLiteral("123456789")),
       QStringLiteral("SetUserPasswordRequest[m_userId=7, m_currentPassword.length()=6, m_newPassword.length()=9]")},
      {std::make_shared<ForceUserToChangeItsPasswordResponse>(4, ResponseError(), 7, QStringLiteral("tmp12")),
       QStringLiteral("ForceUserToChangeItsPasswordResponse[m_requestId=4, m_error=") + ResponseError().toString() +
           QStringLiteral(", m_userId=7, m_newTemporaryPassword.length()=5]")},
      {std::make_shared<UserSelfRegistrationRequest>(2, QStringLiteral("dave"), QStringLiteral("8chars!!"),
                                                     QStringLiteral("d@x.org"), QStringLiteral("123456")),
       QStringLiteral("UserSelfRegistrationRequest[requestId()=2, m_userName=dave, m_password.size()=8, "
                      "m_emailAddress=d@x.org]")},
      {std::make_shared<CheckEmailAddressVerificationCodeRequest>(1, QStringLiteral("dave"), QStringLiteral("d@x.org"),
                                                                  QStringLiteral("123456")),
       QStringLiteral(
           "CheckEmailAddressVerificationCodeRequest[requestId()=1, m_userName=dave, m_emailAddress=d@x.org]")},
      {std::make_shared<ImportUsersRequest>(6, QList<UserToImport>{UserToImport(), UserToImport()}),
       QStringLiteral("ImportUsersRequest[m_usersToImport.size()=2]")},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.expectedText.toStdString());
    EXPECT_TRUE(c.message->toString().startsWith(c.expectedText)) << c.message->toString().toStdString();
  }

  // A missing current password is a valid message: it travels as an empty string at index 2, after
  // the request id and the user id, and must neither shift the new password nor make the request
  // null.
  const SetUserPasswordRequest change(3, 7, QString(), pw);
  const SetUserPasswordRequest changeRead = SetUserPasswordRequest::fromArgs(change.toArgs());
  EXPECT_FALSE(changeRead.isNull());
  EXPECT_EQ(changeRead.currentPassword(), QString());
  EXPECT_EQ(changeRead.newPassword(), pw);
  QString currentPasswordElement;
  EXPECT_TRUE(change.toArgs().getString(2, &currentPasswordElement));
  EXPECT_TRUE(currentPasswordElement.isEmpty());

  const UserSelfRegistrationRequest registration(2, QStringLiteral("dave"), pw, QStringLiteral("d@x.org"),
                                                 UserAccountSecrets::verificationCode());
  const UserSelfRegistrationRequest registrationRead = UserSelfRegistrationRequest::fromArgs(registration.toArgs());
  EXPECT_EQ(registrationRead.password(), pw);
  EXPECT_EQ(registrationRead.verificationCode(), UserAccountSecrets::verificationCode());
}

// ---------------------------------------------------------------------------------------------
// Pictures and thumbnails

TEST(UserPictureSerializerTest, RecordFormAndItsFailures) {
  // Null and empty correspond: a null picture writes no bytes, and reading no bytes succeeds and
  // resets a target that held old data.
  EXPECT_EQ(UserPictureSerializer::toByteArray(UserPicture()), QByteArray());
  UserPicture picture(3, QByteArray("old"), UserPictureProperties(), 1, 2);
  EXPECT_TRUE(UserPictureSerializer::fromByteArray(QByteArray(), &picture));
  EXPECT_TRUE(picture.isNull());

  // Int64 (9), ByteArray of 3 (8), empty ByteArray (5), two Int64 (18).
  const UserPicture sample(7, QByteArray("abc"), UserPictureProperties(), 1000, 2000);
  const QByteArray bytes = UserPictureSerializer::toByteArray(sample);
  // An Int64 takes nine bytes, one more than its value, and a ByteArray takes five plus its
  // contents. The sum 9 + 8 + 5 + 18 = 40 changes as soon as an element is added to the record or
  // dropped from it.
  EXPECT_EQ(bytes.size(), 40);
  UserPicture read;
  ASSERT_TRUE(UserPictureSerializer::fromByteArray(bytes, &read));
  EXPECT_EQ(UserPictureSerializer::toByteArray(read), bytes);
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.userId(), 7);
  EXPECT_EQ(read.imageData(), QByteArray("abc"));
  EXPECT_EQ(read.createdUtcMillis(), 1000);
  EXPECT_EQ(read.lastModifiedUtcMillis(), 2000);

  // A failed read must leave the target as it was. In the first row below the failure comes at
  // index 4, with four elements already read, so none of those may show in the target afterwards.
  const UserPicture before(9, QByteArray("keep"), UserPictureProperties(), 5, 6);
  struct Case {
    QByteArray bytes;
    const char* logLine;
  };
  // Cutting 9 bytes removes exactly the last Int64, so elements 0 to 3 read well and index 4 is
  // the one reported.
  const Case cases[] = {
      {bytes.left(bytes.size() - 9), "Cannot read qint64 by index 4"},
      {QByteArray("\x18\xff\xff\xff\x7f", 5), "Cannot create ArgList from QByteArray"},
  };
  for (const Case& c : cases) {
    LogCapture log;
    UserPicture target = before;
    EXPECT_FALSE(UserPictureSerializer::fromByteArray(c.bytes, &target));
    EXPECT_EQ(UserPictureSerializer::toByteArray(target), UserPictureSerializer::toByteArray(before));
    EXPECT_TRUE(log.contains(QtCriticalMsg, c.logLine)) << log.messages().join('\n').toStdString();
  }
}

TEST(UserPictureMessagesTest, ResponseStatusesAndTheUnreadablePicture) {
  struct Case {
    int number;
    UserPictureResponse::Status status;
    bool logged;
  };
  // Numbers outside 0 to 2, here 5 and -1, are logged and become StatusNotModified, and the
  // message itself stays valid. Number 2 with empty picture bytes is accepted as well: the reader
  // doesn't tie the status to the presence of a picture.
  const Case cases[] = {
      {0, UserPictureResponse::StatusNotFound, false},    {1, UserPictureResponse::StatusNotModified, false},
      {2, UserPictureResponse::CreatedOrUpdated, false},  {5, UserPictureResponse::StatusNotModified, true},
      {-1, UserPictureResponse::StatusNotModified, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    LogCapture log;
    const UserPictureResponse read = UserPictureResponse::fromArgs(argsOf([&](ArgList* a) {
      a->appendInt32(9);
      // The cast keeps -1 a negative byte whatever the signedness of plain char, so the log shows
      // -1 and not 255.
      a->appendInt8(static_cast<signed char>(c.number));
      a->appendInt64(7);
      a->appendByteArray(QByteArray());
    }));
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read.requestId(), 9);
    EXPECT_EQ(read.status(), c.status);
    EXPECT_EQ(read.userId(), 7);
    EXPECT_TRUE(read.userPicture().isNull());
    EXPECT_EQ(log.contains(QtCriticalMsg, "Unexpected statusValue: " + QString::number(c.number)), c.logged);
  }
  LogCapture log;
  // A value forced in by a cast has no name, so the number itself is returned and the case is
  // logged.
  EXPECT_EQ(UserPictureResponse::displayName(UserPictureResponse::Status(4)), QStringLiteral("4"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected status: 4"));

  // No error element: four elements, and an error ByteArray after the request id is refused.
  const UserPictureResponse response(9, UserPictureResponse::StatusNotFound, 7, UserPicture());
  const ArgList args = response.toArgs();
  ASSERT_EQ(args.size(), 4);
  EXPECT_EQ(args.argTypeAt(0), ArgType::Int32);
  EXPECT_EQ(args.argTypeAt(1), ArgType::Int8);
  EXPECT_EQ(args.argTypeAt(2), ArgType::Int64);
  EXPECT_EQ(args.argTypeAt(3), ArgType::ByteArray);
  EXPECT_TRUE(UserPictureResponse::fromArgs(argsOf([](ArgList* a) {
                a->appendInt32(9);
                a->appendByteArray(QByteArray());
                a->appendInt8(0);
                a->appendInt64(7);
                a->appendByteArray(QByteArray());
              })).isNull());
  EXPECT_EQ(UserPictureResponse().status(), UserPictureResponse::StatusNotModified);
  EXPECT_EQ(response.toString(),
            QStringLiteral("UserPictureResponse[m_requestId=9, m_error=") + ResponseError().toString() +
                QStringLiteral(", displayName(m_status)=StatusNotFound, m_userId=7, m_userPicture=") +
                UserPicture().toString() + QLatin1Char(']'));

  // A record that does not read makes the carrier null after two log lines.
  for (const NetworkMessageType::Value type :
       {NetworkMessageType::UserPictureResponse, NetworkMessageType::UserPictureChangedEvent}) {
    ArgList broken;
    if (type == NetworkMessageType::UserPictureResponse) {
      broken.appendInt32(9);
      broken.appendInt8(2);
      broken.appendInt64(7);
    }
    // The record ends after its user id, so its reader asks for the image at index 1 and fails.
    // That index belongs to the record and not to the outer list, where the picture is element 3
    // of the response and element 0 of the event.
    broken.appendByteArray(argsOf([](ArgList* a) { a->appendInt64(7); }).data());
    LogCapture brokenLog;
    EXPECT_EQ(std::unique_ptr<NetworkMessage>(NetworkMessage::createFromByteArray(envelopeOf(type, broken))), nullptr);
    EXPECT_TRUE(brokenLog.contains(QtCriticalMsg, "Cannot read QByteArray by index 1"));
    EXPECT_TRUE(brokenLog.contains(QtCriticalMsg, "Wrong args:"));
  }
  // Image data prints as its size alone; a run of the fill character in the text would show that
  // the bytes got in.
  const UserPicture picture(7, QByteArray(500, 'x'), UserPictureProperties(), 1, 2);
  EXPECT_TRUE(UserPictureChangedEvent(picture).toString().contains(QStringLiteral("m_imageData.length()=500")));
  EXPECT_FALSE(UserPictureChangedEvent(picture).toString().contains(QStringLiteral("xxx")));
  EXPECT_EQ(SetUserPictureRequest(5, 7, QByteArray(321, 'p'), UserPictureProperties()).toString(),
            QStringLiteral("SetUserPictureRequest[m_userId=7, m_userPictureData.size()=321, m_userPictureProperties=") +
                UserPictureProperties().toString() + QLatin1Char(']'));
}

TEST(UserPictureMessagesTest, ChecksumsAndTheirDigest) {
  const QByteArray first(20, '\x11');
  // Just the request id and the first digest are sent. The absent second digest reads as empty and
  // doesn't make the response null.
  const UserPicturesChecksumResponse onlyFirst = UserPicturesChecksumResponse::fromArgs(argsOf([&](ArgList* a) {
    a->appendInt32(3);
    a->appendByteArray(first);
  }));
  EXPECT_FALSE(onlyFirst.isNull());
  EXPECT_EQ(onlyFirst.requestId(), 3);
  EXPECT_EQ(onlyFirst.byMutualRoomsUserPicturesChecksum(), first);
  EXPECT_TRUE(onlyFirst.allUserPicturesChecksum().isEmpty());
  EXPECT_EQ(UserPicturesChecksumResponse(3, QByteArray::fromHex("0a1b"), QByteArray::fromHex("ff")).toString(),
            QStringLiteral("UserPicturesChecksumResponse[m_requestId=3, m_error=") + ResponseError().toString() +
                QStringLiteral(", m_byMutualRoomsUserPicturesChecksum=0a1b, m_allUserPicturesChecksum=ff]"));

  // Worked out by hand: the bytes are the ids and times as little-endian int64 pairs.
  struct Case {
    QMap<long long, long long> pictures;
    QByteArray digestedBytes;
    QByteArray sha1;
  };
  // QMap orders by user id, so 5 is digested before 9 although 9 is listed first; both ends need
  // the same order to agree. Time 1000 is 0x03e8 and is laid down as e8 03, 2000 is 0x07d0 and
  // gives d0 07, and -1 fills its eight bytes with ff. No pictures means the digest of empty
  // input.
  const Case cases[] = {
      {{}, QByteArray(), QByteArray::fromHex("da39a3ee5e6b4b0d3255bfef95601890afd80709")},
      {{{9, 2000}, {5, 1000}},
       QByteArray::fromHex("0500000000000000e803000000000000"
                           "0900000000000000d007000000000000"),
       QByteArray::fromHex("27805f3a6b06ed98c3f487826a589c4d57fc680c")},
      {{{7, -1}},
       QByteArray::fromHex("0700000000000000ffffffffffffffff"),
       QByteArray::fromHex("bc9a9af8baf4eae801307d7f97cfd46bd693178b")},
  };
  for (const Case& c : cases) {
    // The table is first checked against its own bytes, so a failure here points to a wrong table
    // and a failure in the next check to calculateChecksum().
    EXPECT_EQ(QCryptographicHash::hash(c.digestedBytes, QCryptographicHash::Sha1), c.sha1);
    EXPECT_EQ(UserPicturesChecksumResponse::calculateChecksum(c.pictures), c.sha1);
  }
}

TEST(UserPictureMessagesTest, ThumbnailMapsByCount) {
  struct Case {
    const char* name;
    std::function<void(ArgList*)> tail;
    bool isNull;
    QMap<long long, QByteArray> expected;
  };
  const auto pairs = [](ArgList* a) {
    a->appendInt64(5);
    a->appendByteArray("a");
    a->appendInt64(5);
    a->appendByteArray("b");
  };
  // The count decides how many pairs are read. With 2 the second pair replaces the first, with 1
  // the remaining pair is ignored, and with -4 or 0 the map stays empty and the message is still
  // valid. A count beyond the pairs present, be it 3 or 0x7fffffff, makes the whole message null,
  // with no partly filled map.
  const Case cases[] = {
      {"later pair wins",
       [&](ArgList* a) {
         a->appendInt32(2);
         pairs(a);
       },
       false,
       {{5, "b"}}},
      {"count beyond the pairs",
       [&](ArgList* a) {
         a->appendInt32(3);
         pairs(a);
       },
       true,
       {}},
      {"count zero, nothing after", [](ArgList* a) { a->appendInt32(0); }, false, {}},
      {"negative count",
       [&](ArgList* a) {
         a->appendInt32(-4);
         pairs(a);
       },
       false,
       {}},
      {"elements after the counted pairs",
       [&](ArgList* a) {
         a->appendInt32(1);
         pairs(a);
       },
       false,
       {{5, "a"}}},
      {"huge count, no pairs", [](ArgList* a) { a->appendInt32(0x7fffffff); }, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const UserThumbnailsResponse read = UserThumbnailsResponse::fromArgs(argsOf([&](ArgList* a) {
      a->appendInt32(1);
      c.tail(a);
    }));
    EXPECT_EQ(read.isNull(), c.isNull);
    EXPECT_EQ(read.userThumbnails(), c.expected);
    EXPECT_EQ(log.contains(QtCriticalMsg, "Wrong args:"), c.isNull);
  }
  EXPECT_TRUE(UserThumbnailsResponse(1, {{5, "a"}, {6, "b"}}).toString().endsWith("m_userThumbnails.count()=2]"));
}

// ---------------------------------------------------------------------------------------------
// Presence

TEST(PresenceMessagesTest, RequestWithOptionalIds) {
  struct Case {
    const char* name;
    std::function<void(ArgList*)> tail;
    bool isNull;
    FlatSet<long long> userIds;
  };
  // The list may be absent but not mistyped: a String in its place makes the request null.
  // Repeated ids collapse, so 9, 4, 9 reads as 4 and 9.
  const Case cases[] = {
      {"no list", [](ArgList*) {}, false, {}},
      {"unsorted with repeats",
       [](ArgList* a) {
         a->appendInt64List(QList<long long>{9, 4, 9});
       },
       false,
       {4, 9}},
      {"a String instead", [](ArgList* a) { a->appendString(QStringLiteral("4")); }, true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const PresenceStatusesRequest read = PresenceStatusesRequest::fromArgs(argsOf([&](ArgList* a) {
      a->appendInt32(7);
      c.tail(a);
    }));
    EXPECT_EQ(read.isNull(), c.isNull);
    EXPECT_EQ(read.requestId(), c.isNull ? 0 : 7);
    EXPECT_EQ(read.userIds(), c.userIds);
    EXPECT_EQ(log.contains(QtCriticalMsg, "Wrong args:"), c.isNull);
  }
  const ArgList empty = PresenceStatusesRequest(7, {}).toArgs();
  ASSERT_EQ(empty.size(), 2);
  // Starts with an entry, so an empty list afterwards shows that the call overwrote it. The writer
  // sends an empty id set as an element and doesn't leave it out, hence the two elements.
  QList<long long> ids{1};
  EXPECT_TRUE(empty.getInt64List(1, &ids));
  EXPECT_TRUE(ids.isEmpty());
  EXPECT_EQ(PresenceStatusesRequest(7, {9, 4}).toString(),
            QStringLiteral("PresenceStatusesRequest[requestId()=7, m_userIds={4,9}]"));
}

TEST(PresenceMessagesTest, StatusMapsOnTheWire) {
  const QMap<long long, PresenceStatus> map{{9, PresenceStatus::Away}, {5, PresenceStatus::Available}};
  // Each record is nine bytes with no separators: the user id in eight, least significant first,
  // and one status byte. User 5 comes first because the map is sorted.
  const QByteArray expected = QByteArray::fromHex(
      "050000000000000002"
      "090000000000000003");
  QByteArray onWire;
  ASSERT_TRUE(PresenceStatusChangedEvent(map).toArgs().getByteArray(0, &onWire));
  EXPECT_EQ(onWire, expected);
  EXPECT_EQ(PresenceStatusChangedEvent(map).toString(),
            QStringLiteral("PresenceStatusChangedEvent[m_presenceStatuses={5:Available, 9:Away}]"));

  struct Case {
    const char* name;
    QByteArray bytes;
    QMap<long long, PresenceStatus> expected;
    // An unknown status is logged by the enumeration, once by each of the two readers.
    int logLines = 0;
  };
  // The number of records is the length divided by nine, rounded down: 18 + 2 bytes give two and
  // eight bytes give none, without a log line. An unknown status keeps its user, as Undefined, and
  // a repeated user takes the last status.
  const Case cases[] = {
      {"empty", QByteArray(), {}},
      {"two records and a remainder", expected + QByteArray(2, '\x01'), map},
      {"eight bytes", QByteArray::fromHex("0500000000000000"), {}},
      {"status 4", QByteArray::fromHex("050000000000000004"), {{5, PresenceStatus::Undefined}}, 2},
      {"repeated id",
       QByteArray::fromHex("050000000000000002"
                           "050000000000000003"),
       {{5, PresenceStatus::Away}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    const PresenceStatusChangedEvent event =
        PresenceStatusChangedEvent::fromArgs(argsOf([&](ArgList* a) { a->appendByteArray(c.bytes); }));
    EXPECT_FALSE(event.isNull());
    EXPECT_EQ(event.presenceStatuses(), c.expected);
    const PresenceStatusesResponse response = PresenceStatusesResponse::fromArgs(argsOf([&](ArgList* a) {
      a->appendInt32(3);
      a->appendByteArray(c.bytes);
    }));
    EXPECT_FALSE(response.isNull());
    EXPECT_EQ(response.requestId(), 3);
    EXPECT_FALSE(response.error().hasError());
    EXPECT_EQ(response.presenceStatuses(), c.expected);
    EXPECT_EQ(log.count(), c.logLines);
  }
  LogCapture log;
  // No elements at all differs from an empty ByteArray: the event is null here, while the empty
  // bytes above gave a valid event without entries.
  EXPECT_TRUE(PresenceStatusChangedEvent::fromArgs(ArgList()).isNull());
  // Request id and map make two elements: this response carries no error on the wire, and the one
  // read back above reports none.
  EXPECT_EQ(PresenceStatusesResponse(3, {}).toArgs().size(), 2);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Wrong args:"));
}

TEST(PresenceMessagesTest, ChosenStatusNumbers) {
  struct Case {
    int number;
    PresenceStatus status;
    bool logged;
  };
  // Unknown numbers, here 4 and -3, become Undefined and are logged, and the request stays valid.
  // A request that isn't null is therefore no proof of a usable status.
  const Case cases[] = {
      {7, PresenceStatus::BusyMeeting, false},
      {2, PresenceStatus::Available, false},
      {4, PresenceStatus::Undefined, true},
      {-3, PresenceStatus::Undefined, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    LogCapture log;
    const SetPresenceStatusRequest read = SetPresenceStatusRequest::fromArgs(argsOf([&](ArgList* a) {
      a->appendInt32(1);
      a->appendInt8(static_cast<signed char>(c.number));
    }));
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read.presenceStatus(), c.status);
    EXPECT_EQ(log.contains(QtCriticalMsg, "Unexpected intValue:"), c.logged);
  }
  EXPECT_EQ(SetPresenceStatusRequest().presenceStatus(), PresenceStatus::Undefined);
  EXPECT_EQ(SetPresenceStatusRequest(1, PresenceStatus::BusyMeeting).toString(),
            QStringLiteral("SetPresenceStatusRequest[requestId()=1, m_presenceStatus.name()=BusyMeeting]"));
}

// ---------------------------------------------------------------------------------------------
// Sessions

TEST(UserSessionInfoSerializerTest, RecordForm) {
  EXPECT_EQ(UserSessionInfoSerializer::toByteArray(UserSessionInfo()), QByteArray());
  UserSessionInfo info(QByteArray("h"), 1, 2, 3);
  EXPECT_TRUE(UserSessionInfoSerializer::fromByteArray(QByteArray(), &info));
  EXPECT_EQ(info, UserSessionInfo());

  const QByteArray hash = QByteArray::fromHex("000102030405060708090a0b0c0d0e0f");
  const UserSessionInfo sample(hash, 1700000000000LL, 0xC0A80001u, 2);
  ArgList args;
  // The record is itself a serialized argument list, so it can be taken apart here and its
  // elements edited below without going through the serializer.
  ASSERT_TRUE(ArgList::fromByteArray(UserSessionInfoSerializer::toByteArray(sample), &args));
  ASSERT_EQ(args.size(), 4);
  EXPECT_EQ(args.argTypeAt(0), ArgType::ByteArray);
  EXPECT_EQ(args.argTypeAt(1), ArgType::Int64);
  EXPECT_EQ(args.argTypeAt(2), ArgType::UInt32);
  EXPECT_EQ(args.argTypeAt(3), ArgType::Int8);
  UserSessionInfo read;
  ASSERT_TRUE(UserSessionInfoSerializer::fromByteArray(args.data(), &read));
  EXPECT_EQ(read, sample);
  const QString text = UserSessionCreatedEvent(sample).toString();
  // The address is one number with its first part in the highest byte: 0xC0A80001 splits into c0,
  // a8, 00 and 01, which are 192, 168, 0 and 1.
  EXPECT_TRUE(text.contains(QStringLiteral("m_clientIpV4Address=192.168.0.1"))) << text.toStdString();
  EXPECT_TRUE(text.contains(QStringLiteral("m_userSessionIdHash=000102030405060708090a0b0c0d0e0f")));

  // The client type is the last element, so it can be swapped by removing and appending. An
  // unknown 9 reads as ClientType::Unknown with a log line and the read succeeds, while leaving
  // the element out, as further below, makes it fail.
  ArgList oddType = args;
  oddType.removeLast();
  oddType.appendInt8(9);
  LogCapture log;
  ASSERT_TRUE(UserSessionInfoSerializer::fromByteArray(oddType.data(), &read));
  EXPECT_EQ(read.clientType(), ClientType::Unknown);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected intValue: 9"));

  ArgList missing = args;
  missing.removeLast();
  // The target still holds the previous record, whose type was Unknown, and shows the same type
  // and hash after the failed read.
  EXPECT_FALSE(UserSessionInfoSerializer::fromByteArray(missing.data(), &read));
  EXPECT_EQ(read.clientType(), ClientType::Unknown);
  EXPECT_EQ(read.userSessionIdHash(), hash);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot read qint8 by index 3"));
}

TEST(UserSessionInfoSerializerTest, ListFormReadWholeOrNotAtAll) {
  EXPECT_EQ(UserSessionInfoSerializer::toByteArray(UserSessionInfoList()), QByteArray());
  UserSessionInfoList list({UserSessionInfo(QByteArray("x"), 1, 1, 1)});
  EXPECT_TRUE(UserSessionInfoSerializer::fromByteArray(QByteArray(), &list));
  EXPECT_TRUE(list.userSessionInfos().isEmpty());

  const UserSessionInfo one(QByteArray(16, '\x01'), 10, 1, 3);
  const UserSessionInfoList before({one});
  const QByteArray record = UserSessionInfoSerializer::toByteArray(one);
  struct Case {
    const char* name;
    ArgList args;
    bool ok;
    int size;
  };
  // A null record written as empty bytes counts as an entry, so the first row has two sessions.
  // The failing rows must give back the single session that the target held before.
  const Case cases[] = {
      {"null record kept", argsOf([&](ArgList* a) {
         a->appendByteArray(record);
         a->appendByteArray(QByteArray());
       }),
       true, 2},
      {"second element an Int64", argsOf([&](ArgList* a) {
         a->appendByteArray(record);
         a->appendInt64(4);
         a->appendByteArray(record);
       }),
       false, 1},
      {"unreadable record", argsOf([&](ArgList* a) { a->appendByteArray(record.left(record.size() - 2)); }), false, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    LogCapture log;
    UserSessionInfoList target = before;
    EXPECT_EQ(UserSessionInfoSerializer::fromByteArray(c.args.data(), &target), c.ok);
    EXPECT_EQ(target.userSessionInfos().size(), c.size);
    EXPECT_EQ(log.contains(QtCriticalMsg, "Cannot read"), !c.ok);
    if (!c.ok) {
      EXPECT_EQ(target, before);
    }
  }
}

TEST(UserSessionMessagesTest, DeparturesFromTheCommonPattern) {
  LogCapture log;
  // Empty record bytes read as a null session and don't fail, so code using the event has to test
  // the session for null as well.
  const UserSessionCreatedEvent withNullRecord =
      UserSessionCreatedEvent::fromArgs(argsOf([](ArgList* a) { a->appendByteArray(QByteArray()); }));
  EXPECT_FALSE(withNullRecord.isNull());
  EXPECT_TRUE(withNullRecord.userSessionInfo().isNull());

  // Settings bytes that can't be parsed leave the request valid, with null settings and a log
  // line, whereas a missing settings element makes it null. So isNull() on the request says
  // nothing about the settings.
  const SetUserSessionSettingsRequest badSettings = SetUserSessionSettingsRequest::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(4);
    a->appendByteArray(QByteArray("\x18\xff\xff\xff\x7f", 5));
  }));
  EXPECT_FALSE(badSettings.isNull());
  EXPECT_EQ(badSettings.requestId(), 4);
  EXPECT_TRUE(badSettings.userSessionSettings().isNull());
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Cannot create ArgList from QByteArray"));
  EXPECT_TRUE(SetUserSessionSettingsRequest::fromArgs(argsOf([](ArgList* a) { a->appendInt32(4); })).isNull());

  // The session's own reader text, not the argument list, for every damaged list.
  const DeleteUserSessionRequest request(5, QByteArray::fromHex("00ff"));
  EXPECT_EQ(request.toString(), QStringLiteral("DeleteUserSessionRequest[requestId()=5, userSessionIdHash=00ff]"));
  const ArgList cases[] = {
      argsOf([](ArgList* a) { a->appendInt32(4); }),
      argsOf([](ArgList* a) {
        a->appendInt32(4);
        a->appendString(QStringLiteral("00ff"));
      }),
      ArgList(),
  };
  // Matched to the cases by position, so a new row goes into both arrays and the loop bound. A
  // String in the place of the hash gives the same line as a missing element.
  const char* logLines[] = {"Cannot read QByteArray by index 1", "Cannot read QByteArray by index 1",
                            "Cannot read qint32 by index 0"};
  for (int i = 0; i < 3; ++i) {
    LogCapture caseLog;
    EXPECT_TRUE(DeleteUserSessionRequest::fromArgs(cases[i]).isNull());
    EXPECT_TRUE(caseLog.contains(QtCriticalMsg, logLines[i])) << caseLog.messages().join('\n').toStdString();
    EXPECT_FALSE(caseLog.contains(QtCriticalMsg, "Wrong args:"));
  }
  // fromArgs() reports a refused list by a null message, the factory by a null pointer.
  const std::unique_ptr<NetworkMessage> fromFactory(
      NetworkMessage::createFromByteArray(envelopeOf(NetworkMessageType::DeleteUserSessionRequest, cases[0])));
  EXPECT_EQ(fromFactory, nullptr);

  EXPECT_EQ(UserSessionInfosRequest().toString(),
            QStringLiteral("UserSessionInfosRequest[isNull()=true, requestId()=0, m_userId=0]"));
  EXPECT_EQ(UserSessionInfosRequest(3, 77).toString(),
            QStringLiteral("UserSessionInfosRequest[isNull()=false, requestId()=3, m_userId=77]"));
}

// ---------------------------------------------------------------------------------------------
// Account changes

TEST(AccountChangeMessagesTest, StatusNumbersAndStrictTypes) {
  LogCapture log;
  const SetUserStatusRequest unknown = SetUserStatusRequest::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(1);
    a->appendInt64(7);
    // Number 5 is unknown and falls back to Suspended, not to the Active that a default request
    // holds, so it doesn't come out as an active account.
    a->appendInt8(5);
  }));
  EXPECT_FALSE(unknown.isNull());
  EXPECT_EQ(unknown.userId(), 7);
  EXPECT_EQ(unknown.userStatus(), UserStatus::Suspended);
  EXPECT_EQ(unknown.toString(), QStringLiteral("SetUserStatusRequest[m_userId=7, m_userStatus.name()=Suspended]"));
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected intValue: 5"));
  // An Int32 isn't accepted for the Int8 status even though its value 1 would fit: the element
  // type is part of the format.
  EXPECT_TRUE(SetUserStatusRequest::fromArgs(argsOf([](ArgList* a) {
                a->appendInt32(1);
                a->appendInt64(7);
                a->appendInt32(1);
              })).isNull());
  EXPECT_EQ(SetUserStatusRequest().userStatus(), UserStatus::Active);

  // As with the session settings, unreadable profile bytes give an empty profile in a valid
  // request, and a missing element gives a null request.
  const SetUserProfileFieldsRequest emptyProfile = SetUserProfileFieldsRequest::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(2);
    a->appendInt64(7);
    a->appendByteArray(QByteArray("\x18\xff\xff\xff\x7f", 5));
  }));
  EXPECT_FALSE(emptyProfile.isNull());
  EXPECT_EQ(emptyProfile.userProfileFields(), UserProperties());
  EXPECT_TRUE(SetUserProfileFieldsRequest::fromArgs(argsOf([](ArgList* a) {
                a->appendInt32(2);
                a->appendInt64(7);
              })).isNull());

  const ArgList notAdmin = SetUserAdminRoleRequest(3, 7, false).toArgs();
  // Starts as true, so false afterwards can come from the element alone.
  bool isAdmin = true;
  ASSERT_TRUE(notAdmin.getBool(2, &isAdmin));
  EXPECT_FALSE(isAdmin);
  EXPECT_FALSE(SetUserAdminRoleRequest::fromArgs(notAdmin).isAdmin());
}

TEST(AccountChangeMessagesTest, TemporaryPasswordResponseWithAnError) {
  // With an error there is no password to hand out: the empty string still travels as an element,
  // the text shows length 0, and error and user id come through.
  const ResponseError error(ResponseErrorCode::ClientError, QStringLiteral("No such user"));
  const ForceUserToChangeItsPasswordResponse read = ForceUserToChangeItsPasswordResponse::fromArgs(
      ForceUserToChangeItsPasswordResponse(4, error, 7, QString()).toArgs());
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.error(), error);
  EXPECT_EQ(read.userId(), 7);
  EXPECT_TRUE(read.newTemporaryPassword().isEmpty());
  EXPECT_TRUE(read.toString().endsWith(QStringLiteral("m_userId=7, m_newTemporaryPassword.length()=0]")));
}

// ---------------------------------------------------------------------------------------------
// User creation and import

TEST(UserCreationMessagesTest, CreateUserWithOptionalProfile) {
  LogCapture log;
  const CreateUserRequest read = CreateUserRequest::fromArgs(argsOf([](ArgList* a) {
    a->appendInt32(5);
    a->appendString(QStringLiteral("erin"));
    a->appendString(QStringLiteral("8charsPw"));
  }));
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.requestId(), 5);
  EXPECT_EQ(read.userName(), QStringLiteral("erin"));
  EXPECT_EQ(read.password(), QStringLiteral("8charsPw"));
  EXPECT_EQ(read.userProperties(), UserProperties());
  EXPECT_TRUE(read.toString().startsWith(QStringLiteral("CreateUserRequest[m_userName=erin, m_password.length()=8,")));
  EXPECT_FALSE(read.toString().contains(QStringLiteral("8charsPw")));

  // A fourth element of another type is taken as no profile.
  EXPECT_FALSE(CreateUserRequest::fromArgs(argsOf([](ArgList* a) {
                 a->appendInt32(5);
                 a->appendString(QStringLiteral("erin"));
                 a->appendString(QStringLiteral("pw"));
                 a->appendInt32(9);
               })).isNull());
  // The count is taken before the list without a password is read, so it covers the two accepted
  // lists alone: a missing or mistyped profile isn't logged.
  EXPECT_EQ(log.count(), 0);
  EXPECT_TRUE(CreateUserRequest::fromArgs(argsOf([](ArgList* a) {
                a->appendInt32(5);
                a->appendString(QStringLiteral("erin"));
              })).isNull());

  // An error normally comes with the null user, which reads back as such; user bytes that do not
  // read lose the whole response.
  const ResponseError error(QStringLiteral("Name taken"));
  const CreateUserResponse failed = CreateUserResponse::fromArgs(CreateUserResponse(6, error, User()).toArgs());
  EXPECT_FALSE(failed.isNull());
  EXPECT_EQ(failed.error(), error);
  EXPECT_TRUE(failed.createdUser().isNull());
  EXPECT_TRUE(CreateUserResponse::fromArgs(argsOf([&](ArgList* a) {
                a->appendInt32(6);
                a->appendByteArray(error.toByteArray());
                a->appendByteArray(argsOf([](ArgList* u) { u->appendInt64(3); }).data());
              })).isNull());
}

TEST(UserCreationMessagesTest, ImportRecordsAndLists) {
  const UserToImport record(QStringLiteral("bob"), QStringLiteral("seven77"), UserStatus::Active, false,
                            UserProperties(), FlatSet<long long>{3, 5}, FlatSet<long long>{});
  // The word QString at the start is part of the expected output. The status is printed by number,
  // 0 for Active, unlike SetUserStatusRequest, which prints its name.
  EXPECT_EQ(record.toString(),
            QStringLiteral("QString UserToImport[m_userName=bob, m_password.length()=7, m_userStatus=0, "
                           "m_isAdmin=false, m_properties=") +
                UserProperties().toString() + QStringLiteral(", m_regularInRooms={3,5}, m_moderatorInRooms={}]"));
  EXPECT_EQ(UserToImport().toString(), QStringLiteral("QString UserToImport[Null]"));
  EXPECT_EQ(UserToImport().toByteArray(), QByteArray());

  // Lays down the seven elements of a record in order: name, password, status, admin flag,
  // properties, regular rooms, moderated rooms. Status and regular rooms vary, and the properties
  // are left empty.
  const auto recordArgs = [](int statusNumber, const QList<long long>& regularInRooms) {
    return argsOf([&](ArgList* a) {
      a->appendString(QStringLiteral("bob"));
      a->appendString(QStringLiteral("pw"));
      a->appendInt8(static_cast<signed char>(statusNumber));
      a->appendBool(true);
      a->appendByteArray(QByteArray());
      a->appendInt64List(regularInRooms);
      a->appendInt64List(QList<long long>{});
    });
  };
  UserToImport read;
  ASSERT_TRUE(UserToImport::fromByteArray(recordArgs(1, {5, 3, 5}).data(), &read));
  EXPECT_FALSE(read.isNull());
  EXPECT_EQ(read.regularInRooms(), (FlatSet<long long>{3, 5}));
  EXPECT_EQ(read.userStatus(), UserStatus::Suspended);
  {
    LogCapture log;
    ASSERT_TRUE(UserToImport::fromByteArray(recordArgs(7, {}).data(), &read));
    EXPECT_EQ(read.userStatus(), UserStatus::Suspended);
    EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected intValue: 7"));
  }
  ArgList shortRecord = recordArgs(0, {});
  shortRecord.removeLast();
  // Without the moderated rooms the record is refused. Its status 0 would read as Active, so the
  // Suspended left over from the previous read shows that the target wasn't touched.
  EXPECT_FALSE(UserToImport::fromByteArray(shortRecord.data(), &read));
  EXPECT_EQ(read.userStatus(), UserStatus::Suspended);

  struct Case {
    const char* name;
    ArgList list;
    bool ok;
    QList<UserToImport> expected;
  };
  const QList<UserToImport> before{record};
  // A list with no elements holds no records, while one empty element holds one null record, and
  // the writer has to keep the two apart. The refused rows expect the list that was held before.
  const Case cases[] = {
      {"empty", ArgList(), true, {}},
      {"one empty element", argsOf([](ArgList* a) { a->appendByteArray(QByteArray()); }), true, {UserToImport()}},
      {"two records",
       argsOf([&](ArgList* a) {
         a->appendByteArray(record.toByteArray());
         a->appendByteArray(record.toByteArray());
       }),
       true,
       {record, record}},
      {"second element an Int32", argsOf([&](ArgList* a) {
         a->appendByteArray(record.toByteArray());
         a->appendInt32(1);
       }),
       false, before},
      {"unreadable record", argsOf([&](ArgList* a) { a->appendByteArray(shortRecord.data()); }), false, before},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QList<UserToImport> records = before;
    LogCapture log;
    EXPECT_EQ(UserToImport::fromByteArray(c.list.data(), &records), c.ok);
    EXPECT_EQ(records, c.expected);
    // The list reader reports failure by its result and writes nothing to the log. The count has
    // to be checked before ImportUsersRequest reads the same bytes, as that call falls under the
    // same capture.
    EXPECT_EQ(log.count(), 0);
    EXPECT_EQ(UserToImport::toByteArray(c.expected), c.ok ? c.list.data() : UserToImport::toByteArray(before));
    const ImportUsersRequest request = ImportUsersRequest::fromArgs(argsOf([&](ArgList* a) {
      a->appendInt32(8);
      a->appendByteArray(c.list.data());
    }));
    EXPECT_EQ(request.isNull(), !c.ok);
    if (c.ok) {
      EXPECT_EQ(request.usersToImport(), c.expected);
    }
  }
  const ArgList emptyImport = ImportUsersRequest(8, {}).toArgs();
  ASSERT_EQ(emptyImport.size(), 2);
  // Filled first, so that the empty result must come from the element: an empty import is sent as
  // two elements, the second without bytes.
  QByteArray listBytes("x");
  EXPECT_TRUE(emptyImport.getByteArray(1, &listBytes));
  EXPECT_TRUE(listBytes.isEmpty());
}

// ---------------------------------------------------------------------------------------------
// Self-registration

TEST(SelfRegistrationMessagesTest, OutcomesAndTheirNumbers) {
  struct SendCase {
    int number;
    SendEmailAddressVerificationCodeError::Value error;
    QString errorString;
    bool logged;
  };
  // An unknown number becomes UnspecifiedError and is logged, and the error text that came with it
  // is kept, as the row with 9 shows. Number 7 is known as TimedOut and isn't logged.
  const SendCase sendCases[] = {
      {9, SendEmailAddressVerificationCodeError::UnspecifiedError, QStringLiteral("x"), true},
      {7, SendEmailAddressVerificationCodeError::TimedOut, QString(), false},
      {-1, SendEmailAddressVerificationCodeError::UnspecifiedError, QString(), true},
  };
  for (const SendCase& c : sendCases) {
    SCOPED_TRACE(c.number);
    LogCapture log;
    const SendEmailAddressVerificationCodeResponse read =
        SendEmailAddressVerificationCodeResponse::fromArgs(argsOf([&](ArgList* a) {
          a->appendInt32(2);
          a->appendInt8(static_cast<signed char>(c.number));
          a->appendString(c.errorString);
        }));
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read.sendEmailAddressVerificationCodeError(), c.error);
    EXPECT_EQ(read.errorString(), c.errorString);
    EXPECT_EQ(log.contains(QtCriticalMsg, "Unhandled case: " + QString::number(c.number)), c.logged);
  }
  struct RegistrationCase {
    int number;
    UserSelfRegistrationError::Value error;
    const char* name;
  };
  // Unknown numbers, -1 and 7 here, turn into UnspecifiedError and not into NoError, which is what
  // a default response holds. They can't be mistaken for success, whose number is 0.
  const RegistrationCase registrationCases[] = {
      {-1, UserSelfRegistrationError::UnspecifiedError, "UnspecifiedError"},
      {3, UserSelfRegistrationError::InvalidPassword, "InvalidPassword"},
      {0, UserSelfRegistrationError::NoError, "NoError"},
      {7, UserSelfRegistrationError::UnspecifiedError, "UnspecifiedError"},
  };
  for (const RegistrationCase& c : registrationCases) {
    SCOPED_TRACE(c.number);
    LogCapture log;
    const UserSelfRegistrationResponse read = UserSelfRegistrationResponse::fromArgs(argsOf([&](ArgList* a) {
      a->appendInt32(2);
      a->appendInt8(static_cast<signed char>(c.number));
    }));
    EXPECT_FALSE(read.isNull());
    EXPECT_EQ(read.userSelfRegistrationError(), c.error);
    EXPECT_EQ(read.userSelfRegistrationError().name(), QLatin1String(c.name));
    // In this table UnspecifiedError appears in the rows with unknown numbers alone, so it can
    // serve as the mark for an expected log line. A row with a known number for it would need a
    // flag of its own, as in the first table.
    EXPECT_EQ(log.contains(QtCriticalMsg, "Unhandled case: " + QString::number(c.number)),
              c.error == UserSelfRegistrationError::UnspecifiedError);
  }
  EXPECT_EQ(UserSelfRegistrationResponse().userSelfRegistrationError(), UserSelfRegistrationError::NoError);
  EXPECT_EQ(SendEmailAddressVerificationCodeResponse().sendEmailAddressVerificationCodeError(),
            SendEmailAddressVerificationCodeError::NoError);

  LogCapture log;
  // The casts make values without a name; name() then falls back to the decimal number, and one
  // log line is expected from each of the two calls.
  EXPECT_EQ(UserSelfRegistrationError(UserSelfRegistrationError::Value(12)).name(), QStringLiteral("12"));
  EXPECT_EQ(SendEmailAddressVerificationCodeError(SendEmailAddressVerificationCodeError::Value(-5)).name(),
            QStringLiteral("-5"));
  EXPECT_EQ(log.messages(QtCriticalMsg).filter("Unexpected m_value:").size(), 2);
}

TEST(SelfRegistrationMessagesTest, RequirementsAndTheirTexts) {
  // No error element is sent: the request id and the two flags make three elements, while the text
  // prints the default error after the request id.
  const ArgList both = UserSelfRegistrationRequirementsResponse(4, true, true).toArgs();
  ASSERT_EQ(both.size(), 3);
  EXPECT_EQ(both.argTypeAt(1), ArgType::Bool);
  EXPECT_EQ(both.argTypeAt(2), ArgType::Bool);
  EXPECT_EQ(UserSelfRegistrationRequirementsResponse(4, true, false).toString(),
            QStringLiteral("UserSelfRegistrationRequirementsResponse[m_requestId=4, m_error=") +
                ResponseError().toString() +
                QStringLiteral(", m_isUserSelfRegistrationEnabled=true, m_isEmailVerificationRequired=false]"));
  LogCapture log;
  // Both flags are required. With the second one missing the response is null, so a lacking flag
  // can't be mistaken for false.
  EXPECT_TRUE(UserSelfRegistrationRequirementsResponse::fromArgs(argsOf([](ArgList* a) {
                a->appendInt32(5);
                a->appendBool(true);
              })).isNull());
  // The code is the last of four elements, and a request without it is null. Together with the
  // response before it, this gives the two log lines counted at the end.
  EXPECT_TRUE(CheckEmailAddressVerificationCodeRequest::fromArgs(argsOf([](ArgList* a) {
                a->appendInt32(1);
                a->appendString(QStringLiteral("dave"));
                a->appendString(QStringLiteral("d@x.org"));
              })).isNull());
  EXPECT_EQ(log.messages(QtCriticalMsg).filter("Wrong args:").size(), 2);
}
