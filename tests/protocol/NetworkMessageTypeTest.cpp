#include "protocol/NetworkMessageType.h"

#include "core/prime/FlatSet.h"

#include "support/LogCapture.h"

#include <gtest/gtest.h>

#include <QSet>

#include <thread>
#include <vector>

namespace {

struct TypeRow {
  int number;
  const char* name;
};

// The wire numbers agreed with the server. A change here is a change of the protocol.
const TypeRow kTypeRows[] = {
    {0, "Unknown"},
    {1, "HandshakeRequest"},
    {2, "HandshakeResponse"},
    {3, "PingRequest"},
    {4, "PingResponse"},
    {6, "InitConnectionResponse"},
    {7, "LoginRequest"},
    {8, "LoginResponse"},
    {9, "SetUserSessionSettingsRequest"},
    {10, "SetUserSessionSettingsResponse"},
    {14, "PresenceStatusesRequest"},
    {15, "PresenceStatusesResponse"},
    {16, "PresenceStatusChangedEvent"},
    {17, "UserPicturesChecksumRequest"},
    {18, "UserPicturesChecksumResponse"},
    {19, "UserPictureRequest"},
    {20, "UserPictureResponse"},
    {29, "TextMessageDeletedEvent"},
    {36, "AttachmentDeletedEvent"},
    {39, "AppendAttachmentChunkRequest"},
    {40, "AppendAttachmentChunkResponse"},
    {41, "AttachmentUploadProgressEvent"},
    {42, "AttachmentChunkRequest"},
    {43, "AttachmentChunkResponse"},
    {46, "AttachmentChecksumCalculationProgressBroadcast"},
    {51, "CameraSnapshotBroadcast"},
    {52, "TypingStateBroadcast"},
    {55, "TextMessageSummaryChecksumsRequest"},
    {56, "TextMessageSummaryChecksumsResponse"},
    {57, "TextMessagePagesRequest"},
    {58, "TextMessagePagesResponse"},
    {59, "TextMessageIdToLastModifiedRequest"},
    {60, "TextMessageIdToLastModifiedResponse"},
    {61, "AttachmentSummaryChecksumsRequest"},
    {62, "AttachmentSummaryChecksumsResponse"},
    {63, "AttachmentPagesRequest"},
    {64, "AttachmentPagesResponse"},
    {65, "AttachmentIdToLastModifiedRequest"},
    {66, "AttachmentIdToLastModifiedResponse"},
    {69, "DataSyncRequiredEvent"},
    {70, "ServerErrorEvent"},
    {74, "UpdateAttachmentStateRequest"},
    {75, "UpdateAttachmentStateResponse"},
    {76, "AttachmentFileInfoRequest"},
    {77, "AttachmentFileInfoResponse"},
    {78, "InitConnectionRequest"},
    {90, "CreateUserRequest"},
    {91, "CreateUserResponse"},
    {92, "UsersToRoomsChartRequest"},
    {93, "UsersToRoomsChartResponse"},
    {96, "RoomsByRoomIdsRequest"},
    {97, "RoomsByRoomIdsResponse"},
    {99, "UsersByUserIdsRequest"},
    {100, "UsersByUserIdsResponse"},
    {105, "SetUserNameRequest"},
    {106, "SetUserNameResponse"},
    {107, "SetUserPasswordRequest"},
    {108, "SetUserPasswordResponse"},
    {110, "AttachmentThumbnailRequest"},
    {111, "AttachmentThumbnailResponse"},
    {112, "CreateAttachmentRequest"},
    {113, "CreateAttachmentResponse"},
    {114, "AttachmentsRequest"},
    {115, "AttachmentsResponse"},
    {116, "AttachmentCreatedEvent"},
    {117, "AttachmentUpdatedEvent"},
    {119, "TextMessageCreatedEvent"},
    {120, "TextMessagesRequest"},
    {121, "TextMessagesResponse"},
    {122, "TextMessageUpdatedEvent"},
    {132, "UserPictureChangedEvent"},
    {135, "NotifyScreenSharingFinishedCommand"},
    {136, "ScreenSharingFinishedEvent"},
    {137, "SetAttachmentThumbnailRequest"},
    {138, "SetAttachmentThumbnailResponse"},
    {143, "ServerHealthRequest"},
    {144, "ServerHealthResponse"},
    {146, "UserIntercomSummaryUpdatedEvent"},
    {147, "UserIntercomSummariesRequest"},
    {148, "UserIntercomSummariesResponse"},
    {149, "PingScoresRequest"},
    {150, "PingScoresResponse"},
    {151, "PingTimesRequest"},
    {152, "PingTimesResponse"},
    {153, "UdpCryptKeyChangedEvent"},
    {157, "SimulateServerCrashRequest"},
    {158, "SimulateServerCrashResponse"},
    {159, "LogoutRequest"},
    {160, "LogoutResponse"},
    {161, "TransmitAudioFrameCommand"},
    {162, "AudioFrameEvent"},
    {163, "TransmitSvcVideoFrameRequest"},
    {164, "TransmitSvcVideoFrameResponse"},
    {165, "SvcVideoFrameEvent"},
    {166, "SvcVideoFrameEventConfirmationCommand"},
    {167, "LatestTextMessagesInRoomRequest"},
    {168, "LatestTextMessagesInRoomResponse"},
    {171, "RemoteUserInputEvent"},
    {172, "SetUserProfileFieldsRequest"},
    {173, "SetUserProfileFieldsResponse"},
    {174, "SetUserAdminRoleRequest"},
    {175, "SetUserAdminRoleResponse"},
    {176, "SetUserPictureRequest"},
    {177, "SetUserPictureResponse"},
    {178, "SetUserStatusRequest"},
    {179, "SetUserStatusResponse"},
    {180, "CreatePublicRoomRequest"},
    {181, "CreatePublicRoomResponse"},
    {182, "DeleteRoomRequest"},
    {183, "DeleteRoomResponse"},
    {184, "RenamePublicRoomRequest"},
    {185, "RenamePublicRoomResponse"},
    {186, "CreatePrivateRoomRequest"},
    {187, "CreatePrivateRoomResponse"},
    {188, "SetRoomArchivedRequest"},
    {189, "SetRoomArchivedResponse"},
    {190, "RenameAttachmentRequest"},
    {191, "RenameAttachmentResponse"},
    {192, "DeleteAttachmentRequest"},
    {193, "DeleteAttachmentResponse"},
    {194, "SetPublicRoomModeratorRequest"},
    {195, "SetPublicRoomModeratorResponse"},
    {198, "CreateTextMessageRequest"},
    {199, "CreateTextMessageResponse"},
    {200, "UpdateTextMessageRequest"},
    {201, "UpdateTextMessageResponse"},
    {202, "DeleteTextMessageRequest"},
    {203, "DeleteTextMessageResponse"},
    {206, "SearchUserRequest"},
    {207, "SearchUserResponse"},
    {208, "UserThumbnailsRequest"},
    {209, "UserThumbnailsResponse"},
    {210, "SetRoomPinnedRequest"},
    {211, "SetRoomPinnedResponse"},
    {212, "IsUserNameAvailableRequest"},
    {213, "IsUserNameAvailableResponse"},
    {214, "StartCallRequest"},
    {215, "StartCallResponse"},
    {216, "EndCallRequest"},
    {217, "EndCallResponse"},
    {218, "AcceptCallRequest"},
    {219, "AcceptCallResponse"},
    {220, "IncomingCallEvent"},
    {221, "CallAcceptedEvent"},
    {222, "CallEndedEvent"},
    {223, "SetVoIPDeviceTokenRequest"},
    {224, "SetVoIPDeviceTokenResponse"},
    {225, "AddUserToPublicRoomRequest"},
    {226, "AddUserToPublicRoomResponse"},
    {227, "RemoveUserFromPublicRoomRequest"},
    {228, "RemoveUserFromPublicRoomResponse"},
    {229, "SendNudgeRequest"},
    {230, "SendNudgeResponse"},
    {231, "NudgeEvent"},
    {232, "SetTextMessagesReadTimestampsRequest"},
    {233, "SetTextMessagesReadTimestampsResponse"},
    {234, "SetPushNotificationEncryptionKeyRequest"},
    {235, "SetPushNotificationEncryptionKeyResponse"},
    {236, "BasicGlobalPermissionsRequest"},
    {237, "BasicGlobalPermissionsResponse"},
    {238, "SetBasicGlobalPermissionsRequest"},
    {239, "SetBasicGlobalPermissionsResponse"},
    {240, "BasicGlobalPermissionsChangedEvent"},
    {241, "SetRoomNotificationsMutedRequest"},
    {242, "SetRoomNotificationsMutedResponse"},
    {243, "RenewWebApiAccessTokenRequest"},
    {244, "RenewWebApiAccessTokenResponse"},
    {245, "SendScreenVideoFrameRequest"},
    {246, "SendScreenVideoFrameResponse"},
    {247, "ScreenVideoFrameEvent"},
    {248, "SendInviteRequest"},
    {249, "SendInviteResponse"},
    {250, "InviteReceivedEvent"},
    {251, "AcceptInviteRequest"},
    {252, "AcceptInviteResponse"},
    {253, "InviteAcceptedEvent"},
    {254, "DeclineInviteRequest"},
    {255, "DeclineInviteResponse"},
    {256, "InviteDeclinedEvent"},
    {257, "ServerCrashReportsRequest"},
    {258, "ServerCrashReportsResponse"},
    {259, "DeleteServerCrashReportsRequest"},
    {260, "DeleteServerCrashReportsResponse"},
    {261, "SetRemoteControlEnabledRequest"},
    {262, "SetRemoteControlEnabledResponse"},
    {263, "RemoteControlEnabledEvent"},
    {264, "SetIssueAssigneesRequest"},
    {265, "SetIssueAssigneesResponse"},
    {266, "SetAttachmentFileChecksumRequest"},
    {267, "SetAttachmentFileChecksumResponse"},
    {268, "SetIdleStateRequest"},
    {269, "SetIdleStateResponse"},
    {270, "SetPresenceStatusRequest"},
    {271, "SetPresenceStatusResponse"},
    {272, "SetUserIntercomSummaryRequest"},
    {273, "SetUserIntercomSummaryResponse"},
    {274, "SetTextMessageUserReactionRequest"},
    {275, "SetTextMessageUserReactionResponse"},
    {276, "SetTextMessageTypeRequest"},
    {277, "SetTextMessageTypeResponse"},
    {278, "SetTextMessagePriorityRequest"},
    {279, "SetTextMessagePriorityResponse"},
    {280, "SetIssueTypeRequest"},
    {281, "SetIssueTypeResponse"},
    {282, "SetIssueStatusRequest"},
    {283, "SetIssueStatusResponse"},
    {284, "SetMeetingDateTimeDurationRequest"},
    {285, "SetMeetingDateTimeDurationResponse"},
    {286, "UserSessionInfosRequest"},
    {287, "UserSessionInfosResponse"},
    {288, "DeleteUserSessionRequest"},
    {289, "DeleteUserSessionResponse"},
    {290, "UserSessionCreatedEvent"},
    {291, "UserSessionDeletedEvent"},
    {292, "UserSessionInfoUpdatedEvent"},
    {293, "BasicPublicRoomPermissionsRequest"},
    {294, "BasicPublicRoomPermissionsResponse"},
    {295, "SetBasicPublicRoomPermissionsRequest"},
    {296, "SetBasicPublicRoomPermissionsResponse"},
    {297, "BasicPublicRoomPermissionsChangedEvent"},
    {298, "SetSpecificRoomPermissionsRequest"},
    {299, "SetSpecificRoomPermissionsResponse"},
    {300, "SetPersonalGlobalPermissionsRequest"},
    {301, "SetPersonalGlobalPermissionsResponse"},
    {302, "SetPersonalRoomPermissionsRequest"},
    {303, "SetPersonalRoomPermissionsResponse"},
    {304, "ForceUserToChangeItsPasswordRequest"},
    {305, "ForceUserToChangeItsPasswordResponse"},
    {306, "BasicPrivateRoomPermissionsRequest"},
    {307, "BasicPrivateRoomPermissionsResponse"},
    {308, "SetBasicPrivateRoomPermissionsRequest"},
    {309, "SetBasicPrivateRoomPermissionsResponse"},
    {310, "BasicPrivateRoomPermissionsChangedEvent"},
    {311, "KeyFrameForScreenSharingRequiredRequest"},
    {312, "KeyFrameForScreenSharingRequiredResponse"},
    {313, "KeyFrameForScreenSharingRequiredEvent"},
    {319, "DirectoryServerOptionsRequest"},
    {320, "DirectoryServerOptionsResponse"},
    {321, "SetDirectoryServerOptionsRequest"},
    {322, "SetDirectoryServerOptionsResponse"},
    {323, "DirectoryServerOptionsChangedEvent"},
    {324, "ServerSslOptionsRequest"},
    {325, "ServerSslOptionsResponse"},
    {326, "SetServerSslOptionsRequest"},
    {327, "SetServerSslOptionsResponse"},
    {328, "ServerSslOptionsChangedEvent"},
    {329, "PushNotificationOptionsRequest"},
    {330, "PushNotificationOptionsResponse"},
    {331, "SetPushNotificationOptionsRequest"},
    {332, "SetPushNotificationOptionsResponse"},
    {333, "PushNotificationOptionsChangedEvent"},
    {334, "TestPushNotificationRequest"},
    {335, "TestPushNotificationResponse"},
    {336, "SmtpServerOptionsRequest"},
    {337, "SmtpServerOptionsResponse"},
    {338, "SetSmtpServerOptionsRequest"},
    {339, "SetSmtpServerOptionsResponse"},
    {340, "SmtpServerOptionsChangedEvent"},
    {341, "SendTestEmailRequest"},
    {342, "SendTestEmailResponse"},
    {343, "UserSelfRegistrationOptionsRequest"},
    {344, "UserSelfRegistrationOptionsResponse"},
    {345, "SetUserSelfRegistrationOptionsRequest"},
    {346, "SetUserSelfRegistrationOptionsResponse"},
    {347, "UserSelfRegistrationOptionsChangedEvent"},
    {348, "UserSelfRegistrationRequirementsRequest"},
    {349, "UserSelfRegistrationRequirementsResponse"},
    {350, "UserSelfRegistrationRequest"},
    {351, "UserSelfRegistrationResponse"},
    {352, "SendEmailAddressVerificationCodeRequest"},
    {353, "SendEmailAddressVerificationCodeResponse"},
    {354, "CheckEmailAddressVerificationCodeRequest"},
    {355, "CheckEmailAddressVerificationCodeResponse"},
    {356, "BroadcastTextMessageRequest"},
    {357, "BroadcastTextMessageResponse"},
    {360, "ClearChatHistoryRequest"},
    {361, "ClearChatHistoryResponse"},
    {362, "ImportUsersRequest"},
    {363, "ImportUsersResponse"},
    {364, "SetAutoAddNewUsersToRoomRequest"},
    {365, "SetAutoAddNewUsersToRoomResponse"},
    {366, "SetCanUsersSelfAddToRoomRequest"},
    {367, "SetCanUsersSelfAddToRoomResponse"},
    {368, "SetCanUsersSelfRemoveFromRoomRequest"},
    {369, "SetCanUsersSelfRemoveFromRoomResponse"},
    {370, "ClonePublicRoomRequest"},
    {371, "ClonePublicRoomResponse"},
    {372, "AddUserToPublicRoomsRequest"},
    {373, "AddUserToPublicRoomsResponse"},
    {374, "MoveAttachmentToAnotherTextMessageRequest"},
    {375, "MoveAttachmentToAnotherTextMessageResponse"},
    {376, "TextMessagesInRoomRequest"},
    {377, "TextMessagesInRoomResponse"},
    {378, "TransmitVideoFrameRequest"},
    {379, "TransmitVideoFrameResponse"},
    {380, "VideoFrameEvent"},
    {32512, "NetworkMessageWithCompressedArgsDataMark"},
};

}  // namespace

TEST(NetworkMessageTypeTest, EveryTypeHasItsNumberAndName) {
  ASSERT_EQ(std::size(kTypeRows), 297u);
  LogCapture log;
  for (const TypeRow& row : kTypeRows) {
    SCOPED_TRACE(row.name);
    const NetworkMessageType type = NetworkMessageType::fromInt(row.number);
    EXPECT_EQ(int(type.value()), row.number);
    EXPECT_EQ(type.name(), QString::fromLatin1(row.name));
    EXPECT_EQ(type, NetworkMessageType(NetworkMessageType::Value(row.number)));
  }
  EXPECT_EQ(log.count(), 0) << qPrintable(log.messages().join("\n"));
}

TEST(NetworkMessageTypeTest, AllHoldsExactlyTheTable) {
  const FlatSet<short>& all = NetworkMessageType::all();
  EXPECT_EQ(&all, &NetworkMessageType::all());
  ASSERT_EQ(all.size(), 297);
  QList<short> expected;
  for (const TypeRow& row : kTypeRows) {
    expected.append(short(row.number));
  }
  EXPECT_EQ(all.list(), expected);
  EXPECT_EQ(all.first(), 0);
  EXPECT_EQ(all.last(), 32512);
  EXPECT_TRUE(all.contains(380));
  EXPECT_FALSE(all.contains(5));
}

TEST(NetworkMessageTypeTest, AllIsBuiltOnceWhenThreadsRaceForIt) {
  std::vector<const FlatSet<short>*> seen(8, nullptr);
  std::vector<std::thread> threads;
  for (std::size_t i = 0; i < seen.size(); ++i) {
    threads.emplace_back([&seen, i] { seen[i] = &NetworkMessageType::all(); });
  }
  for (std::thread& thread : threads) {
    thread.join();
  }
  for (const FlatSet<short>* set : seen) {
    EXPECT_EQ(set, seen.front());
    EXPECT_EQ(set->size(), 297);
  }
}

TEST(NetworkMessageTypeTest, NumbersOutsideTheTableAreUnknown) {
  for (int number : {5, -1, 381, 65535, 32511, 32513, 11, 358}) {
    SCOPED_TRACE(number);
    LogCapture log;
    EXPECT_EQ(NetworkMessageType::fromInt(number), NetworkMessageType::Unknown);
    ASSERT_EQ(log.count(), 1);
    EXPECT_EQ(log.entries().first().type, QtCriticalMsg);
    EXPECT_EQ(log.entries().first().message, QString("Unexpected value: %1").arg(number));
  }
}

TEST(NetworkMessageTypeTest, SpecialValuesNeedNoLog) {
  LogCapture log;
  EXPECT_EQ(NetworkMessageType::fromInt(0), NetworkMessageType::Unknown);
  EXPECT_EQ(NetworkMessageType::fromInt(32512), NetworkMessageType::NetworkMessageWithCompressedArgsDataMark);
  EXPECT_EQ(NetworkMessageType(NetworkMessageType::Unknown).name(), "Unknown");
  EXPECT_EQ(NetworkMessageType(NetworkMessageType::NetworkMessageWithCompressedArgsDataMark).name(),
            "NetworkMessageWithCompressedArgsDataMark");
  EXPECT_EQ(log.count(), 0);
}

TEST(NetworkMessageTypeTest, NameOfANumberOutsideTheTable) {
  LogCapture log;
  EXPECT_EQ(NetworkMessageType(NetworkMessageType::Value(5)).name(), "5");
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected m_value: 5"));
}

TEST(NetworkMessageTypeTest, CompressionIsWorthItForAllButPicturesAndMediaFrames) {
  const QSet<int> notWorthIt = {20, 51, 132, 161, 162, 163, 165, 176, 209, 245, 247, 378, 380};
  for (short number : NetworkMessageType::all()) {
    SCOPED_TRACE(number);
    EXPECT_EQ(NetworkMessageType(NetworkMessageType::Value(number)).isCompressionWorthIt(),
              !notWorthIt.contains(number));
  }
  EXPECT_TRUE(NetworkMessageType(NetworkMessageType::Value(5)).isCompressionWorthIt());
}
