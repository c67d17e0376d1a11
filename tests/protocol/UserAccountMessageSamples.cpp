/*
 * Builds one filled-in message per class for the tests that run over the whole set, and supplies
 * the secret texts placed inside some of them. Small helpers make the shared profile, picture and
 * session values; the list then combines them with request ids and with the number of leading
 * elements a reader can't do without. The secret getters feed both the messages and the list of
 * forms that a test searches for in printed and logged text, so a secret put into a message has to
 * come from a getter to be covered by that search.
 */
#include "UserAccountMessageSamples.h"

#include <QDate>
#include <memory>

#include "RecordSamples.h"
#include "model_types/ClientType.h"
#include "protocol/CheckEmailAddressVerificationCodeRequest.h"
#include "protocol/CheckEmailAddressVerificationCodeResponse.h"
#include "protocol/CreateUserRequest.h"
#include "protocol/CreateUserResponse.h"
#include "protocol/DeleteUserSessionRequest.h"
#include "protocol/DeleteUserSessionResponse.h"
#include "protocol/ForceUserToChangeItsPasswordRequest.h"
#include "protocol/ForceUserToChangeItsPasswordResponse.h"
#include "protocol/ImportUsersRequest.h"
#include "protocol/ImportUsersResponse.h"
#include "protocol/PresenceStatusChangedEvent.h"
#include "protocol/PresenceStatusesRequest.h"
#include "protocol/PresenceStatusesResponse.h"
#include "protocol/SendEmailAddressVerificationCodeRequest.h"
#include "protocol/SendEmailAddressVerificationCodeResponse.h"
#include "protocol/SetIdleStateRequest.h"
#include "protocol/SetIdleStateResponse.h"
#include "protocol/SetPresenceStatusRequest.h"
#include "protocol/SetPresenceStatusResponse.h"
#include "protocol/SetUserAdminRoleRequest.h"
#include "protocol/SetUserAdminRoleResponse.h"
#include "protocol/SetUserNameRequest.h"
#include "protocol/SetUserNameResponse.h"
#include "protocol/SetUserPasswordRequest.h"
#include "protocol/SetUserPasswordResponse.h"
#include "protocol/SetUserPictureRequest.h"
#include "protocol/SetUserPictureResponse.h"
#include "protocol/SetUserProfileFieldsRequest.h"
#include "protocol/SetUserProfileFieldsResponse.h"
#include "protocol/SetUserSessionSettingsRequest.h"
#include "protocol/SetUserSessionSettingsResponse.h"
#include "protocol/SetUserStatusRequest.h"
#include "protocol/SetUserStatusResponse.h"
#include "protocol/UserPictureChangedEvent.h"
#include "protocol/UserPictureRequest.h"
#include "protocol/UserPictureResponse.h"
#include "protocol/UserPicturesChecksumRequest.h"
#include "protocol/UserPicturesChecksumResponse.h"
#include "protocol/UserSelfRegistrationRequest.h"
#include "protocol/UserSelfRegistrationRequirementsRequest.h"
#include "protocol/UserSelfRegistrationRequirementsResponse.h"
#include "protocol/UserSelfRegistrationResponse.h"
#include "protocol/UserSessionCreatedEvent.h"
#include "protocol/UserSessionDeletedEvent.h"
#include "protocol/UserSessionInfoUpdatedEvent.h"
#include "protocol/UserSessionInfosRequest.h"
#include "protocol/UserSessionInfosResponse.h"
#include "protocol/UserThumbnailsRequest.h"
#include "protocol/UserThumbnailsResponse.h"

namespace protocol_test {

namespace {

// Shared by the profile change, the user creation and the import record. The forced password
// change is true, so that flag has to survive the trip as well.
UserProperties sampleProfile() {
  UserProperties properties;
  properties.setFirstName(QStringLiteral("Ann"));
  properties.setLastName(QStringLiteral("Lee"));
  properties.setJobTitle(QStringLiteral("Engineer"));
  properties.setDateOfBirth(QDate(1990, 4, 1));
  properties.setEmailAddress(QStringLiteral("ann@example.com"));
  properties.setIsUserForcedToChangeItsPassword(true);
  return properties;
}

UserPicture samplePicture() {
  // The owner id 7 is the one that the picture response also carries as an element of its own. Of
  // the two times, creation comes first and the last change second.
  return UserPicture(7, QByteArray("\x89PNG\r\n\x1a\n", 8), UserPictureProperties(), 1000, 2000);
}

UserSessionInfo sampleSession(char first) {
  // The 16 hash bytes count up from the argument: 0 gives 00 to 0f, 16 gives 10 to 1f and 32 gives
  // 20 to 2f. Sessions made from these arguments differ in their hashes while time, address and
  // client type stay the same.
  QByteArray hash(16, '\0');
  for (int i = 0; i < hash.size(); ++i) hash[i] = char(first + i);
  return UserSessionInfo(hash, 1700000000000LL, 0xC0A80001u, ClientType::MacOS);
}

}  // namespace

// The seven values are distinct and unlike ordinary field text. A search hit then points to one
// secret, whereas a plain word could also match a field name and fail the scan without a leak.
QString UserAccountSecrets::initialPassword() { return QStringLiteral("Init1al-Pa55-7c1e"); }
QString UserAccountSecrets::currentPassword() { return QStringLiteral("Curr3nt-Pa55-9a0b"); }
QString UserAccountSecrets::newPassword() { return QStringLiteral("N3w-Pa55-41d2"); }
QString UserAccountSecrets::temporaryPassword() { return QStringLiteral("T3mp-Pa55-8e6f"); }
QString UserAccountSecrets::importedPassword() { return QStringLiteral("Imp0rt-Pa55-33c4"); }
QString UserAccountSecrets::registrationPassword() { return QStringLiteral("R3g-Pa55-5b7a"); }
QString UserAccountSecrets::verificationCode() { return QStringLiteral("VC-640-918-273"); }

QStringList UserAccountSecrets::forms() {
  QStringList forms;
  // A secret missing from this list would go unnoticed by the search, so a new getter needs an
  // entry here.
  for (const QString& secret : {initialPassword(), currentPassword(), newPassword(), temporaryPassword(),
                                importedPassword(), registrationPassword(), verificationCode()}) {
    // Seven secrets in three forms give 21 strings. Both encodings consist of ASCII characters, so
    // the Latin-1 conversion loses nothing. The hexadecimal form is in lower case, and a search
    // must ignore case to find the upper-case spelling too.
    const QByteArray bytes = secret.toUtf8();
    forms << secret << QString::fromLatin1(bytes.toHex()) << QString::fromLatin1(bytes.toBase64());
  }
  return forms;
}

std::vector<MessageSample> userAccountMessageSamples() {
  const ResponseError error(ResponseErrorCode::ClientError, QStringLiteral("Not allowed"));
  // Carries its own secret inside a nested record, so the scan also covers text that reaches a
  // message through a serialized byte array. The first room set holds regular memberships, the
  // second the moderated rooms.
  const UserToImport importedUser(QStringLiteral("bob"), UserAccountSecrets::importedPassword(), UserStatus::Suspended,
                                  true, sampleProfile(), FlatSet<long long>{3, 5}, FlatSet<long long>{8});
  // Inserted in falling order, but QMap iterates by key, so user 5 is written before user 9.
  QMap<long long, PresenceStatus> presence;
  presence.insert(9, PresenceStatus::Away);
  presence.insert(5, PresenceStatus::Available);
  // The map is sent as a count followed by an id and an image per entry. With the request id, two
  // entries make 1 + 1 + 2 * 2 = 6 elements, the number given for UserThumbnailsResponse; a third
  // entry would raise it to 8. The empty image still counts as a pair.
  QMap<long long, QByteArray> thumbnails;
  thumbnails.insert(12, QByteArray("thumb-12"));
  thumbnails.insert(4, QByteArray());
  // The same 20 bytes that the checksum test expects for pictures 5 and 9 with times 1000 and
  // 2000.
  const QByteArray digest = QByteArray::fromHex("27805f3a6b06ed98c3f487826a589c4d57fc680c");
  // In each row the first number is the count of leading elements the reader needs, and the rest
  // are constructor arguments, starting with the request id except for events.
  // SetUserPasswordRequest needs 4: request id, user id and two passwords. Where a trailing
  // element is optional the count stops before it, as with 3 for CreateUserRequest. The request
  // ids differ from row to row, so a mixed-up id shows.
  return {
      // Pictures.
      sample<UserPicturesChecksumRequest>(1, 31),
      // The second digest is optional.
      sample<UserPicturesChecksumResponse>(2, 32, digest, QByteArray(20, '\x5a')),
      sample<UserPictureRequest>(3, 33, 7LL, 1999LL),
      sample<UserPictureResponse>(4, 34, UserPictureResponse::CreatedOrUpdated, 7LL, samplePicture()),
      sample<UserPictureChangedEvent>(1, samplePicture()),
      sample<SetUserPictureRequest>(4, 35, 7LL, QByteArray("png-bytes"), UserPictureProperties()),
      sample<SetUserPictureResponse>(2, 36, error),
      sample<UserThumbnailsRequest>(2, 37, FlatSet<long long>{4, 12}),
      sample<UserThumbnailsResponse>(6, 38, thumbnails),
      // Presence.
      // The id list is optional.
      sample<PresenceStatusesRequest>(1, 41, FlatSet<long long>{4, 9}),
      sample<PresenceStatusesResponse>(2, 42, presence),
      sample<PresenceStatusChangedEvent>(1, presence),
      sample<SetPresenceStatusRequest>(2, 43, PresenceStatus::BusyMeeting),
      sample<SetPresenceStatusResponse>(2, 44, error),
      sample<SetIdleStateRequest>(2, 45, true),
      sample<SetIdleStateResponse>(2, 46, error),
      // Sessions.
      sample<UserSessionInfosRequest>(2, 51, 77LL),
      sample<UserSessionInfosResponse>(4, 52, error, 77LL,
                                       UserSessionInfoList({sampleSession(0), UserSessionInfo(), sampleSession(16)})),
      sample<UserSessionCreatedEvent>(1, sampleSession(0)),
      sample<UserSessionInfoUpdatedEvent>(1, sampleSession(32)),
      sample<UserSessionDeletedEvent>(1, sampleSession(0).userSessionIdHash()),
      sample<DeleteUserSessionRequest>(0, 53, sampleSession(0).userSessionIdHash()),
      sample<DeleteUserSessionResponse>(2, 54, error),
      sample<SetUserSessionSettingsRequest>(2, 55, UserSessionSettings(true, false, true)),
      sample<SetUserSessionSettingsResponse>(2, 56, error),
      // Account changes.
      sample<SetUserNameRequest>(3, 61, 7LL, QStringLiteral("ann.lee")),
      sample<SetUserNameResponse>(3, 62, error, 7LL),
      sample<SetUserPasswordRequest>(4, 63, 7LL, UserAccountSecrets::currentPassword(),
                                     UserAccountSecrets::newPassword()),
      sample<SetUserPasswordResponse>(3, 64, ResponseError(), 7LL),
      sample<SetUserProfileFieldsRequest>(3, 65, 7LL, sampleProfile()),
      sample<SetUserProfileFieldsResponse>(2, 66, error),
      sample<SetUserAdminRoleRequest>(3, 67, 7LL, true),
      sample<SetUserAdminRoleResponse>(2, 68, error),
      sample<SetUserStatusRequest>(3, 69, 7LL, UserStatus::DeletionInProgress),
      sample<SetUserStatusResponse>(2, 70, error),
      sample<ForceUserToChangeItsPasswordRequest>(2, 71, 7LL),
      sample<ForceUserToChangeItsPasswordResponse>(4, 72, ResponseError(), 7LL,
                                                   UserAccountSecrets::temporaryPassword()),
      // User creation and import. The profile of CreateUserRequest is optional.
      sample<CreateUserRequest>(3, 81, QStringLiteral("carol"), UserAccountSecrets::initialPassword(), sampleProfile()),
      sample<CreateUserResponse>(3, 82, ResponseError(), sampleUser(90)),
      sample<ImportUsersRequest>(2, 83, QList<UserToImport>{importedUser, UserToImport(), importedUser}),
      sample<ImportUsersResponse>(2, 84, error),
      // Self-registration.
      sample<UserSelfRegistrationRequirementsRequest>(1, 91),
      sample<UserSelfRegistrationRequirementsResponse>(3, 92, true, true),
      sample<SendEmailAddressVerificationCodeRequest>(3, 93, QStringLiteral("dave"),
                                                      QStringLiteral("dave@example.com")),
      sample<SendEmailAddressVerificationCodeResponse>(3, 94, SendEmailAddressVerificationCodeError::EmailSendingError,
                                                       QStringLiteral("SMTP server refused the sender")),
      sample<CheckEmailAddressVerificationCodeRequest>(
          4, 95, QStringLiteral("dave"), QStringLiteral("dave@example.com"), UserAccountSecrets::verificationCode()),
      sample<CheckEmailAddressVerificationCodeResponse>(2, 96, true),
      sample<UserSelfRegistrationRequest>(5, 97, QStringLiteral("dave"), UserAccountSecrets::registrationPassword(),
                                          QStringLiteral("dave@example.com"), UserAccountSecrets::verificationCode()),
      sample<UserSelfRegistrationResponse>(2, 98, UserSelfRegistrationError::InvalidPassword),
  };
}

}  // namespace protocol_test
