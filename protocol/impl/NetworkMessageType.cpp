#include "protocol/NetworkMessageType.h"

#include "core/prime/FlatSet.h"

#include <QDebug>

#include <algorithm>
#include <iterator>

namespace {

struct TypeEntry {
  short number;
  const char* name;
};

#define TYPE_ENTRY(name) {NetworkMessageType::name, #name},

// Ascending by number, so that lookups can search it.
constexpr TypeEntry kTypeTable[] = {
    TYPE_ENTRY(Unknown)
    TYPE_ENTRY(HandshakeRequest)
    TYPE_ENTRY(HandshakeResponse)
    TYPE_ENTRY(PingRequest)
    TYPE_ENTRY(PingResponse)
    TYPE_ENTRY(InitConnectionResponse)
    TYPE_ENTRY(LoginRequest)
    TYPE_ENTRY(LoginResponse)
    TYPE_ENTRY(SetUserSessionSettingsRequest)
    TYPE_ENTRY(SetUserSessionSettingsResponse)
    TYPE_ENTRY(PresenceStatusesRequest)
    TYPE_ENTRY(PresenceStatusesResponse)
    TYPE_ENTRY(PresenceStatusChangedEvent)
    TYPE_ENTRY(UserPicturesChecksumRequest)
    TYPE_ENTRY(UserPicturesChecksumResponse)
    TYPE_ENTRY(UserPictureRequest)
    TYPE_ENTRY(UserPictureResponse)
    TYPE_ENTRY(TextMessageDeletedEvent)
    TYPE_ENTRY(AttachmentDeletedEvent)
    TYPE_ENTRY(AppendAttachmentChunkRequest)
    TYPE_ENTRY(AppendAttachmentChunkResponse)
    TYPE_ENTRY(AttachmentUploadProgressEvent)
    TYPE_ENTRY(AttachmentChunkRequest)
    TYPE_ENTRY(AttachmentChunkResponse)
    TYPE_ENTRY(AttachmentChecksumCalculationProgressBroadcast)
    TYPE_ENTRY(CameraSnapshotBroadcast)
    TYPE_ENTRY(TypingStateBroadcast)
    TYPE_ENTRY(TextMessageSummaryChecksumsRequest)
    TYPE_ENTRY(TextMessageSummaryChecksumsResponse)
    TYPE_ENTRY(TextMessagePagesRequest)
    TYPE_ENTRY(TextMessagePagesResponse)
    TYPE_ENTRY(TextMessageIdToLastModifiedRequest)
    TYPE_ENTRY(TextMessageIdToLastModifiedResponse)
    TYPE_ENTRY(AttachmentSummaryChecksumsRequest)
    TYPE_ENTRY(AttachmentSummaryChecksumsResponse)
    TYPE_ENTRY(AttachmentPagesRequest)
    TYPE_ENTRY(AttachmentPagesResponse)
    TYPE_ENTRY(AttachmentIdToLastModifiedRequest)
    TYPE_ENTRY(AttachmentIdToLastModifiedResponse)
    TYPE_ENTRY(DataSyncRequiredEvent)
    TYPE_ENTRY(ServerErrorEvent)
    TYPE_ENTRY(UpdateAttachmentStateRequest)
    TYPE_ENTRY(UpdateAttachmentStateResponse)
    TYPE_ENTRY(AttachmentFileInfoRequest)
    TYPE_ENTRY(AttachmentFileInfoResponse)
    TYPE_ENTRY(InitConnectionRequest)
    TYPE_ENTRY(CreateUserRequest)
    TYPE_ENTRY(CreateUserResponse)
    TYPE_ENTRY(UsersToRoomsChartRequest)
    TYPE_ENTRY(UsersToRoomsChartResponse)
    TYPE_ENTRY(RoomsByRoomIdsRequest)
    TYPE_ENTRY(RoomsByRoomIdsResponse)
    TYPE_ENTRY(UsersByUserIdsRequest)
    TYPE_ENTRY(UsersByUserIdsResponse)
    TYPE_ENTRY(SetUserNameRequest)
    TYPE_ENTRY(SetUserNameResponse)
    TYPE_ENTRY(SetUserPasswordRequest)
    TYPE_ENTRY(SetUserPasswordResponse)
    TYPE_ENTRY(AttachmentThumbnailRequest)
    TYPE_ENTRY(AttachmentThumbnailResponse)
    TYPE_ENTRY(CreateAttachmentRequest)
    TYPE_ENTRY(CreateAttachmentResponse)
    TYPE_ENTRY(AttachmentsRequest)
    TYPE_ENTRY(AttachmentsResponse)
    TYPE_ENTRY(AttachmentCreatedEvent)
    TYPE_ENTRY(AttachmentUpdatedEvent)
    TYPE_ENTRY(TextMessageCreatedEvent)
    TYPE_ENTRY(TextMessagesRequest)
    TYPE_ENTRY(TextMessagesResponse)
    TYPE_ENTRY(TextMessageUpdatedEvent)
    TYPE_ENTRY(UserPictureChangedEvent)
    TYPE_ENTRY(NotifyScreenSharingFinishedCommand)
    TYPE_ENTRY(ScreenSharingFinishedEvent)
    TYPE_ENTRY(SetAttachmentThumbnailRequest)
    TYPE_ENTRY(SetAttachmentThumbnailResponse)
    TYPE_ENTRY(ServerHealthRequest)
    TYPE_ENTRY(ServerHealthResponse)
    TYPE_ENTRY(UserIntercomSummaryUpdatedEvent)
    TYPE_ENTRY(UserIntercomSummariesRequest)
    TYPE_ENTRY(UserIntercomSummariesResponse)
    TYPE_ENTRY(PingScoresRequest)
    TYPE_ENTRY(PingScoresResponse)
    TYPE_ENTRY(PingTimesRequest)
    TYPE_ENTRY(PingTimesResponse)
    TYPE_ENTRY(UdpCryptKeyChangedEvent)
    TYPE_ENTRY(SimulateServerCrashRequest)
    TYPE_ENTRY(SimulateServerCrashResponse)
    TYPE_ENTRY(LogoutRequest)
    TYPE_ENTRY(LogoutResponse)
    TYPE_ENTRY(TransmitAudioFrameCommand)
    TYPE_ENTRY(AudioFrameEvent)
    TYPE_ENTRY(TransmitSvcVideoFrameRequest)
    TYPE_ENTRY(TransmitSvcVideoFrameResponse)
    TYPE_ENTRY(SvcVideoFrameEvent)
    TYPE_ENTRY(SvcVideoFrameEventConfirmationCommand)
    TYPE_ENTRY(LatestTextMessagesInRoomRequest)
    TYPE_ENTRY(LatestTextMessagesInRoomResponse)
    TYPE_ENTRY(RemoteUserInputEvent)
    TYPE_ENTRY(SetUserProfileFieldsRequest)
    TYPE_ENTRY(SetUserProfileFieldsResponse)
    TYPE_ENTRY(SetUserAdminRoleRequest)
    TYPE_ENTRY(SetUserAdminRoleResponse)
    TYPE_ENTRY(SetUserPictureRequest)
    TYPE_ENTRY(SetUserPictureResponse)
    TYPE_ENTRY(SetUserStatusRequest)
    TYPE_ENTRY(SetUserStatusResponse)
    TYPE_ENTRY(CreatePublicRoomRequest)
    TYPE_ENTRY(CreatePublicRoomResponse)
    TYPE_ENTRY(DeleteRoomRequest)
    TYPE_ENTRY(DeleteRoomResponse)
    TYPE_ENTRY(RenamePublicRoomRequest)
    TYPE_ENTRY(RenamePublicRoomResponse)
    TYPE_ENTRY(CreatePrivateRoomRequest)
    TYPE_ENTRY(CreatePrivateRoomResponse)
    TYPE_ENTRY(SetRoomArchivedRequest)
    TYPE_ENTRY(SetRoomArchivedResponse)
    TYPE_ENTRY(RenameAttachmentRequest)
    TYPE_ENTRY(RenameAttachmentResponse)
    TYPE_ENTRY(DeleteAttachmentRequest)
    TYPE_ENTRY(DeleteAttachmentResponse)
    TYPE_ENTRY(SetPublicRoomModeratorRequest)
    TYPE_ENTRY(SetPublicRoomModeratorResponse)
    TYPE_ENTRY(CreateTextMessageRequest)
    TYPE_ENTRY(CreateTextMessageResponse)
    TYPE_ENTRY(UpdateTextMessageRequest)
    TYPE_ENTRY(UpdateTextMessageResponse)
    TYPE_ENTRY(DeleteTextMessageRequest)
    TYPE_ENTRY(DeleteTextMessageResponse)
    TYPE_ENTRY(SearchUserRequest)
    TYPE_ENTRY(SearchUserResponse)
    TYPE_ENTRY(UserThumbnailsRequest)
    TYPE_ENTRY(UserThumbnailsResponse)
    TYPE_ENTRY(SetRoomPinnedRequest)
    TYPE_ENTRY(SetRoomPinnedResponse)
    TYPE_ENTRY(IsUserNameAvailableRequest)
    TYPE_ENTRY(IsUserNameAvailableResponse)
    TYPE_ENTRY(StartCallRequest)
    TYPE_ENTRY(StartCallResponse)
    TYPE_ENTRY(EndCallRequest)
    TYPE_ENTRY(EndCallResponse)
    TYPE_ENTRY(AcceptCallRequest)
    TYPE_ENTRY(AcceptCallResponse)
    TYPE_ENTRY(IncomingCallEvent)
    TYPE_ENTRY(CallAcceptedEvent)
    TYPE_ENTRY(CallEndedEvent)
    TYPE_ENTRY(SetVoIPDeviceTokenRequest)
    TYPE_ENTRY(SetVoIPDeviceTokenResponse)
    TYPE_ENTRY(AddUserToPublicRoomRequest)
    TYPE_ENTRY(AddUserToPublicRoomResponse)
    TYPE_ENTRY(RemoveUserFromPublicRoomRequest)
    TYPE_ENTRY(RemoveUserFromPublicRoomResponse)
    TYPE_ENTRY(SendNudgeRequest)
    TYPE_ENTRY(SendNudgeResponse)
    TYPE_ENTRY(NudgeEvent)
    TYPE_ENTRY(SetTextMessagesReadTimestampsRequest)
    TYPE_ENTRY(SetTextMessagesReadTimestampsResponse)
    TYPE_ENTRY(SetPushNotificationEncryptionKeyRequest)
    TYPE_ENTRY(SetPushNotificationEncryptionKeyResponse)
    TYPE_ENTRY(BasicGlobalPermissionsRequest)
    TYPE_ENTRY(BasicGlobalPermissionsResponse)
    TYPE_ENTRY(SetBasicGlobalPermissionsRequest)
    TYPE_ENTRY(SetBasicGlobalPermissionsResponse)
    TYPE_ENTRY(BasicGlobalPermissionsChangedEvent)
    TYPE_ENTRY(SetRoomNotificationsMutedRequest)
    TYPE_ENTRY(SetRoomNotificationsMutedResponse)
    TYPE_ENTRY(RenewWebApiAccessTokenRequest)
    TYPE_ENTRY(RenewWebApiAccessTokenResponse)
    TYPE_ENTRY(SendScreenVideoFrameRequest)
    TYPE_ENTRY(SendScreenVideoFrameResponse)
    TYPE_ENTRY(ScreenVideoFrameEvent)
    TYPE_ENTRY(SendInviteRequest)
    TYPE_ENTRY(SendInviteResponse)
    TYPE_ENTRY(InviteReceivedEvent)
    TYPE_ENTRY(AcceptInviteRequest)
    TYPE_ENTRY(AcceptInviteResponse)
    TYPE_ENTRY(InviteAcceptedEvent)
    TYPE_ENTRY(DeclineInviteRequest)
    TYPE_ENTRY(DeclineInviteResponse)
    TYPE_ENTRY(InviteDeclinedEvent)
    TYPE_ENTRY(ServerCrashReportsRequest)
    TYPE_ENTRY(ServerCrashReportsResponse)
    TYPE_ENTRY(DeleteServerCrashReportsRequest)
    TYPE_ENTRY(DeleteServerCrashReportsResponse)
    TYPE_ENTRY(SetRemoteControlEnabledRequest)
    TYPE_ENTRY(SetRemoteControlEnabledResponse)
    TYPE_ENTRY(RemoteControlEnabledEvent)
    TYPE_ENTRY(SetIssueAssigneesRequest)
    TYPE_ENTRY(SetIssueAssigneesResponse)
    TYPE_ENTRY(SetAttachmentFileChecksumRequest)
    TYPE_ENTRY(SetAttachmentFileChecksumResponse)
    TYPE_ENTRY(SetIdleStateRequest)
    TYPE_ENTRY(SetIdleStateResponse)
    TYPE_ENTRY(SetPresenceStatusRequest)
    TYPE_ENTRY(SetPresenceStatusResponse)
    TYPE_ENTRY(SetUserIntercomSummaryRequest)
    TYPE_ENTRY(SetUserIntercomSummaryResponse)
    TYPE_ENTRY(SetTextMessageUserReactionRequest)
    TYPE_ENTRY(SetTextMessageUserReactionResponse)
    TYPE_ENTRY(SetTextMessageTypeRequest)
    TYPE_ENTRY(SetTextMessageTypeResponse)
    TYPE_ENTRY(SetTextMessagePriorityRequest)
    TYPE_ENTRY(SetTextMessagePriorityResponse)
    TYPE_ENTRY(SetIssueTypeRequest)
    TYPE_ENTRY(SetIssueTypeResponse)
    TYPE_ENTRY(SetIssueStatusRequest)
    TYPE_ENTRY(SetIssueStatusResponse)
    TYPE_ENTRY(SetMeetingDateTimeDurationRequest)
    TYPE_ENTRY(SetMeetingDateTimeDurationResponse)
    TYPE_ENTRY(UserSessionInfosRequest)
    TYPE_ENTRY(UserSessionInfosResponse)
    TYPE_ENTRY(DeleteUserSessionRequest)
    TYPE_ENTRY(DeleteUserSessionResponse)
    TYPE_ENTRY(UserSessionCreatedEvent)
    TYPE_ENTRY(UserSessionDeletedEvent)
    TYPE_ENTRY(UserSessionInfoUpdatedEvent)
    TYPE_ENTRY(BasicPublicRoomPermissionsRequest)
    TYPE_ENTRY(BasicPublicRoomPermissionsResponse)
    TYPE_ENTRY(SetBasicPublicRoomPermissionsRequest)
    TYPE_ENTRY(SetBasicPublicRoomPermissionsResponse)
    TYPE_ENTRY(BasicPublicRoomPermissionsChangedEvent)
    TYPE_ENTRY(SetSpecificRoomPermissionsRequest)
    TYPE_ENTRY(SetSpecificRoomPermissionsResponse)
    TYPE_ENTRY(SetPersonalGlobalPermissionsRequest)
    TYPE_ENTRY(SetPersonalGlobalPermissionsResponse)
    TYPE_ENTRY(SetPersonalRoomPermissionsRequest)
    TYPE_ENTRY(SetPersonalRoomPermissionsResponse)
    TYPE_ENTRY(ForceUserToChangeItsPasswordRequest)
    TYPE_ENTRY(ForceUserToChangeItsPasswordResponse)
    TYPE_ENTRY(BasicPrivateRoomPermissionsRequest)
    TYPE_ENTRY(BasicPrivateRoomPermissionsResponse)
    TYPE_ENTRY(SetBasicPrivateRoomPermissionsRequest)
    TYPE_ENTRY(SetBasicPrivateRoomPermissionsResponse)
    TYPE_ENTRY(BasicPrivateRoomPermissionsChangedEvent)
    TYPE_ENTRY(KeyFrameForScreenSharingRequiredRequest)
    TYPE_ENTRY(KeyFrameForScreenSharingRequiredResponse)
    TYPE_ENTRY(KeyFrameForScreenSharingRequiredEvent)
    TYPE_ENTRY(DirectoryServerOptionsRequest)
    TYPE_ENTRY(DirectoryServerOptionsResponse)
    TYPE_ENTRY(SetDirectoryServerOptionsRequest)
    TYPE_ENTRY(SetDirectoryServerOptionsResponse)
    TYPE_ENTRY(DirectoryServerOptionsChangedEvent)
    TYPE_ENTRY(ServerSslOptionsRequest)
    TYPE_ENTRY(ServerSslOptionsResponse)
    TYPE_ENTRY(SetServerSslOptionsRequest)
    TYPE_ENTRY(SetServerSslOptionsResponse)
    TYPE_ENTRY(ServerSslOptionsChangedEvent)
    TYPE_ENTRY(PushNotificationOptionsRequest)
    TYPE_ENTRY(PushNotificationOptionsResponse)
    TYPE_ENTRY(SetPushNotificationOptionsRequest)
    TYPE_ENTRY(SetPushNotificationOptionsResponse)
    TYPE_ENTRY(PushNotificationOptionsChangedEvent)
    TYPE_ENTRY(TestPushNotificationRequest)
    TYPE_ENTRY(TestPushNotificationResponse)
    TYPE_ENTRY(SmtpServerOptionsRequest)
    TYPE_ENTRY(SmtpServerOptionsResponse)
    TYPE_ENTRY(SetSmtpServerOptionsRequest)
    TYPE_ENTRY(SetSmtpServerOptionsResponse)
    TYPE_ENTRY(SmtpServerOptionsChangedEvent)
    TYPE_ENTRY(SendTestEmailRequest)
    TYPE_ENTRY(SendTestEmailResponse)
    TYPE_ENTRY(UserSelfRegistrationOptionsRequest)
    TYPE_ENTRY(UserSelfRegistrationOptionsResponse)
    TYPE_ENTRY(SetUserSelfRegistrationOptionsRequest)
    TYPE_ENTRY(SetUserSelfRegistrationOptionsResponse)
    TYPE_ENTRY(UserSelfRegistrationOptionsChangedEvent)
    TYPE_ENTRY(UserSelfRegistrationRequirementsRequest)
    TYPE_ENTRY(UserSelfRegistrationRequirementsResponse)
    TYPE_ENTRY(UserSelfRegistrationRequest)
    TYPE_ENTRY(UserSelfRegistrationResponse)
    TYPE_ENTRY(SendEmailAddressVerificationCodeRequest)
    TYPE_ENTRY(SendEmailAddressVerificationCodeResponse)
    TYPE_ENTRY(CheckEmailAddressVerificationCodeRequest)
    TYPE_ENTRY(CheckEmailAddressVerificationCodeResponse)
    TYPE_ENTRY(BroadcastTextMessageRequest)
    TYPE_ENTRY(BroadcastTextMessageResponse)
    TYPE_ENTRY(ClearChatHistoryRequest)
    TYPE_ENTRY(ClearChatHistoryResponse)
    TYPE_ENTRY(ImportUsersRequest)
    TYPE_ENTRY(ImportUsersResponse)
    TYPE_ENTRY(SetAutoAddNewUsersToRoomRequest)
    TYPE_ENTRY(SetAutoAddNewUsersToRoomResponse)
    TYPE_ENTRY(SetCanUsersSelfAddToRoomRequest)
    TYPE_ENTRY(SetCanUsersSelfAddToRoomResponse)
    TYPE_ENTRY(SetCanUsersSelfRemoveFromRoomRequest)
    TYPE_ENTRY(SetCanUsersSelfRemoveFromRoomResponse)
    TYPE_ENTRY(ClonePublicRoomRequest)
    TYPE_ENTRY(ClonePublicRoomResponse)
    TYPE_ENTRY(AddUserToPublicRoomsRequest)
    TYPE_ENTRY(AddUserToPublicRoomsResponse)
    TYPE_ENTRY(MoveAttachmentToAnotherTextMessageRequest)
    TYPE_ENTRY(MoveAttachmentToAnotherTextMessageResponse)
    TYPE_ENTRY(TextMessagesInRoomRequest)
    TYPE_ENTRY(TextMessagesInRoomResponse)
    TYPE_ENTRY(TransmitVideoFrameRequest)
    TYPE_ENTRY(TransmitVideoFrameResponse)
    TYPE_ENTRY(VideoFrameEvent)
    TYPE_ENTRY(NetworkMessageWithCompressedArgsDataMark)
};

#undef TYPE_ENTRY

constexpr bool isSortedByNumber() {
  for (std::size_t i = 1; i < std::size(kTypeTable); ++i) {
    if (kTypeTable[i - 1].number >= kTypeTable[i].number) {
      return false;
    }
  }
  return true;
}
static_assert(isSortedByNumber(), "the type table must be ascending and free of duplicates");

const TypeEntry* findMessageTypeEntry(int number) {
  const auto end = std::end(kTypeTable);
  const auto it = std::lower_bound(std::begin(kTypeTable), end, number,
                                   [](const TypeEntry& entry, int n) { return entry.number < n; });
  return (it != end && it->number == number) ? it : nullptr;
}

}  // namespace

QString NetworkMessageType::name() const {
  if (const TypeEntry* entry = findMessageTypeEntry(m_value)) {
    return QString::fromLatin1(entry->name);
  }
  qCritical() << "Unexpected m_value:" << m_value;
  return QString::number(m_value);
}

NetworkMessageType NetworkMessageType::fromInt(int value) {
  if (findMessageTypeEntry(value) == nullptr) {
    qCritical() << "Unexpected value:" << value;
    return Unknown;
  }
  return Value(value);
}

const FlatSet<short>& NetworkMessageType::all() {
  static const FlatSet<short> types = [] {
    QList<short> numbers;
    numbers.reserve(qsizetype(std::size(kTypeTable)));
    for (const TypeEntry& entry : kTypeTable) {
      numbers.append(entry.number);
    }
    return FlatSet<short>(numbers);
  }();
  return types;
}

bool NetworkMessageType::isCompressionWorthIt() const {
  switch (m_value) {
    case UserPictureResponse:
    case CameraSnapshotBroadcast:
    case UserPictureChangedEvent:
    case TransmitAudioFrameCommand:
    case AudioFrameEvent:
    case TransmitSvcVideoFrameRequest:
    case SvcVideoFrameEvent:
    case SetUserPictureRequest:
    case UserThumbnailsResponse:
    case SendScreenVideoFrameRequest:
    case ScreenVideoFrameEvent:
    case TransmitVideoFrameRequest:
    case VideoFrameEvent:
      return false;
    default:
      return true;
  }
}
