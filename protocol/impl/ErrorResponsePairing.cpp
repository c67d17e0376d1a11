#include "protocol/impl/MessageRegistry.h"

namespace protocol_impl {

NetworkMessageType errorResponseType(NetworkMessageType requestType) {
  using T = NetworkMessageType;
  switch (requestType.value()) {
    // The only request whose response is not its next number.
    case T::InitConnectionRequest:
      return T::InitConnectionResponse;
    case T::HandshakeRequest:
    case T::PingRequest:
    case T::LoginRequest:
    case T::SetUserSessionSettingsRequest:
    case T::UpdateAttachmentStateRequest:
    case T::SetAttachmentThumbnailRequest:
    case T::SimulateServerCrashRequest:
    case T::LogoutRequest:
    case T::SetUserProfileFieldsRequest:
    case T::SetUserAdminRoleRequest:
    case T::SetUserPictureRequest:
    case T::SetUserStatusRequest:
    case T::CreatePublicRoomRequest:
    case T::DeleteRoomRequest:
    case T::RenamePublicRoomRequest:
    case T::CreatePrivateRoomRequest:
    case T::SetRoomArchivedRequest:
    case T::RenameAttachmentRequest:
    case T::DeleteAttachmentRequest:
    case T::SetPublicRoomModeratorRequest:
    case T::CreateTextMessageRequest:
    case T::UpdateTextMessageRequest:
    case T::DeleteTextMessageRequest:
    case T::SetRoomPinnedRequest:
    case T::StartCallRequest:
    case T::EndCallRequest:
    case T::AcceptCallRequest:
    case T::SetVoIPDeviceTokenRequest:
    case T::AddUserToPublicRoomRequest:
    case T::RemoveUserFromPublicRoomRequest:
    case T::SendNudgeRequest:
    case T::SetTextMessagesReadTimestampsRequest:
    case T::SetPushNotificationEncryptionKeyRequest:
    case T::SetBasicGlobalPermissionsRequest:
    case T::SetRoomNotificationsMutedRequest:
    case T::SendScreenVideoFrameRequest:
    case T::SendInviteRequest:
    case T::AcceptInviteRequest:
    case T::DeclineInviteRequest:
    case T::DeleteServerCrashReportsRequest:
    case T::SetRemoteControlEnabledRequest:
    case T::SetIssueAssigneesRequest:
    case T::SetAttachmentFileChecksumRequest:
    case T::SetIdleStateRequest:
    case T::SetPresenceStatusRequest:
    case T::SetUserIntercomSummaryRequest:
    case T::SetTextMessageUserReactionRequest:
    case T::SetTextMessageTypeRequest:
    case T::SetTextMessagePriorityRequest:
    case T::SetIssueTypeRequest:
    case T::SetIssueStatusRequest:
    case T::SetMeetingDateTimeDurationRequest:
    case T::DeleteUserSessionRequest:
    case T::SetBasicPublicRoomPermissionsRequest:
    case T::SetSpecificRoomPermissionsRequest:
    case T::SetPersonalGlobalPermissionsRequest:
    case T::SetPersonalRoomPermissionsRequest:
    case T::SetBasicPrivateRoomPermissionsRequest:
    case T::AddUserToPublicRoomsRequest:
      return T::Value(requestType.value() + 1);
    default:
      return T::Unknown;
  }
}

}  // namespace protocol_impl
