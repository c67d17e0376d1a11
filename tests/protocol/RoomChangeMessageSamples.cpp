/*
 * Builds the messages over which the room change tests loop, each paired with what its reader is
 * expected to tolerate. strict() constructs a message and measures its argument list, and the
 * small with... helpers take such a sample by value and relax or tighten one expectation, so they
 * can be nested. Samples with a rarer rule are adjusted in a lambda that runs on the spot. The
 * order of the list is part of the contract, because the debug text test matches its expected
 * strings to the samples by position.
 */
#include "RoomChangeMessageSamples.h"

#include "protocol/AcceptInviteRequest.h"
#include "protocol/AcceptInviteResponse.h"
#include "protocol/AddUserToPublicRoomRequest.h"
#include "protocol/AddUserToPublicRoomResponse.h"
#include "protocol/AddUserToPublicRoomsRequest.h"
#include "protocol/AddUserToPublicRoomsResponse.h"
#include "protocol/ClonePublicRoomRequest.h"
#include "protocol/ClonePublicRoomResponse.h"
#include "protocol/CreatePrivateRoomRequest.h"
#include "protocol/CreatePrivateRoomResponse.h"
#include "protocol/CreatePublicRoomRequest.h"
#include "protocol/CreatePublicRoomResponse.h"
#include "protocol/DeclineInviteRequest.h"
#include "protocol/DeclineInviteResponse.h"
#include "protocol/DeleteRoomRequest.h"
#include "protocol/DeleteRoomResponse.h"
#include "protocol/InviteAcceptedEvent.h"
#include "protocol/InviteDeclinedEvent.h"
#include "protocol/InviteReceivedEvent.h"
#include "protocol/NudgeEvent.h"
#include "protocol/RemoveUserFromPublicRoomRequest.h"
#include "protocol/RemoveUserFromPublicRoomResponse.h"
#include "protocol/RenamePublicRoomRequest.h"
#include "protocol/RenamePublicRoomResponse.h"
#include "protocol/SendInviteRequest.h"
#include "protocol/SendInviteResponse.h"
#include "protocol/SendNudgeRequest.h"
#include "protocol/SendNudgeResponse.h"
#include "protocol/SetAutoAddNewUsersToRoomRequest.h"
#include "protocol/SetAutoAddNewUsersToRoomResponse.h"
#include "protocol/SetCanUsersSelfAddToRoomRequest.h"
#include "protocol/SetCanUsersSelfAddToRoomResponse.h"
#include "protocol/SetCanUsersSelfRemoveFromRoomRequest.h"
#include "protocol/SetCanUsersSelfRemoveFromRoomResponse.h"
#include "protocol/SetIssueAssigneesRequest.h"
#include "protocol/SetIssueAssigneesResponse.h"
#include "protocol/SetIssueStatusRequest.h"
#include "protocol/SetIssueStatusResponse.h"
#include "protocol/SetIssueTypeRequest.h"
#include "protocol/SetIssueTypeResponse.h"
#include "protocol/SetMeetingDateTimeDurationRequest.h"
#include "protocol/SetMeetingDateTimeDurationResponse.h"
#include "protocol/SetPublicRoomModeratorRequest.h"
#include "protocol/SetPublicRoomModeratorResponse.h"
#include "protocol/SetRoomArchivedRequest.h"
#include "protocol/SetRoomArchivedResponse.h"
#include "protocol/SetRoomNotificationsMutedRequest.h"
#include "protocol/SetRoomNotificationsMutedResponse.h"
#include "protocol/SetRoomPinnedRequest.h"
#include "protocol/SetRoomPinnedResponse.h"
#include "protocol/SetTextMessagePriorityRequest.h"
#include "protocol/SetTextMessagePriorityResponse.h"
#include "protocol/SetTextMessageTypeRequest.h"
#include "protocol/SetTextMessageTypeResponse.h"
#include "protocol/SetTextMessageUserReactionRequest.h"
#include "protocol/SetTextMessageUserReactionResponse.h"
#include "protocol/SetTextMessagesReadTimestampsRequest.h"
#include "protocol/SetTextMessagesReadTimestampsResponse.h"
#include "protocol/TypingStateBroadcast.h"

#include "core/serialization/ArgList.h"

namespace protocol_test {

namespace {

// The start of the line that most readers log on refusal. It ends in a colon, unlike the "Wrong
// args;" line of ResponseError, so the two cannot be mistaken for each other.
const char* const kWrongArgs = "Wrong args:";

// A message whose reader needs every element and ignores what follows.
template <typename T, typename... Fields>
RoomChangeSample strict(Fields&&... fields) {
  // The arguments go straight to the constructor of T, so their types choose the overload: a
  // number after the request id of a room-creating response is a room id, a ResponseError is a
  // failure.
  const auto message = std::make_shared<T>(std::forward<Fields>(fields)...);
  // The values are positional and follow the member order of RoomChangeSample; swapping its two
  // bool members would still compile and silently exchange their meaning. The size comes from the
  // message itself: SetIssueStatusRequest(103, 900, Declined) writes an Int32, an Int64 and an
  // Int8, so it needs all 3 elements.
  return {message, int(message->toArgs().size()), false, true, kWrongArgs};
}

// Lowers the limit that strict() set to the full size. SetRoomArchivedRequest writes 3 elements
// and is given 2, so lists of 0 and 1 elements must be refused while one of 2 must be read.
RoomChangeSample withOptionalTail(RoomChangeSample sample, int shortestReadableSize) {
  sample.shortestReadableSize = shortestReadableSize;
  return sample;
}

// For readers that look at the number of elements. The pinned flag, for instance, counts only in a
// list of exactly three: with a fourth element the request reads as false. A typing broadcast of
// three elements would take a fourth as the id of the edited message.
RoomChangeSample withCountedElements(RoomChangeSample sample) {
  sample.extraElementIgnored = false;
  return sample;
}

}  // namespace

// Each call builds new messages. A sample added here needs its debug text at the same position in
// the test's list, and one more request also changes the number of requests counted there.
std::vector<RoomChangeSample> roomChangeSamples() {
  const ResponseError serverError(ResponseErrorCode::ServerError, QStringLiteral("Room is locked"));
  // The text mixes characters of two and three UTF-8 bytes, so a length counted in characters
  // instead of bytes would show.
  const ResponseError commonError(QStringLiteral("Not allowed \u00e9\u4e2d"));
  // In a response this becomes an empty byte array element; the element is still present, so the
  // positions after it do not move.
  const ResponseError noError;
  std::vector<RoomChangeSample> samples = {
      // Issues and meetings
      strict<SetIssueAssigneesRequest>(101, 900, FlatSet<long long>{12, 3, 7}),
      strict<SetIssueAssigneesResponse>(102, serverError),
      strict<SetIssueStatusRequest>(103, 900, IssueStatus::Declined),
      strict<SetIssueStatusResponse>(104, noError),
      strict<SetIssueTypeRequest>(105, 900, IssueType::MergeRequest),
      strict<SetIssueTypeResponse>(106, commonError),
      strict<SetMeetingDateTimeDurationRequest>(107, 901, DateTimeDuration(1700000000000LL, 5400000)),
      strict<SetMeetingDateTimeDurationResponse>(108, serverError),

      // Priority, type, reactions, read marks and typing
      strict<SetTextMessagePriorityRequest>(109, 902, TextMessagePriority::Blocker),
      strict<SetTextMessagePriorityResponse>(110, commonError),
      strict<SetTextMessageTypeRequest>(111, 903, TextMessageType::Meeting),
      strict<SetTextMessageTypeResponse>(112, noError),
      [] {
        RoomChangeSample sample =
            strict<SetTextMessageUserReactionRequest>(113, 904, QStringLiteral("\U0001F44D\U0001F3FD"));
        // This reader reports the element it failed on, such as "Cannot read QString by index 2",
        // and does not add the usual "Wrong args:" line. Only the common start is kept, since the
        // type and index vary with the damage.
        sample.refusalLog = "Cannot read ";
        return sample;
      }(),
      strict<SetTextMessageUserReactionResponse>(114, serverError),
      withOptionalTail(strict<SetTextMessagesReadTimestampsRequest>(115, QList<long long>{6, 5, 6},
                                                                    QList<long long>{1000, 2000, 3000}),
                       2),
      strict<SetTextMessagesReadTimestampsResponse>(116, commonError),
      withOptionalTail(strict<TypingStateBroadcast>(21, 31, true, 905), 3),
      withCountedElements(strict<TypingStateBroadcast>(21, 31, false, TypingStateBroadcast::NewTextMessageId)),

      // Room creation, cloning, renaming and deletion
      strict<CreatePrivateRoomRequest>(117, 22),
      [] {
        // The request id and the error are enough for this reader; without the third element the
        // created room id becomes -1. The responses for public and cloned rooms refuse such a
        // list.
        RoomChangeSample sample = withOptionalTail(strict<CreatePrivateRoomResponse>(118, 401), 2);
        // A text in place of the room id also gives -1 instead of a refusal. The other samples
        // with an optional tail must refuse a tail of the wrong type.
        sample.optionalTailMayBeMistyped = true;
        return sample;
      }(),
      strict<CreatePublicRoomRequest>(119, QStringLiteral("Release planning")),
      strict<CreatePublicRoomResponse>(120, 402),
      strict<ClonePublicRoomRequest>(121, 402, QStringLiteral("Release planning (copy)")),
      strict<ClonePublicRoomResponse>(122, commonError, 403),
      strict<RenamePublicRoomRequest>(123, 402, QStringLiteral("Planning \u00fc")),
      strict<RenamePublicRoomResponse>(124, serverError),
      strict<DeleteRoomRequest>(125, 402),
      strict<DeleteRoomResponse>(126, noError),

      // Room flags and membership policies
      withCountedElements(withOptionalTail(strict<SetRoomArchivedRequest>(127, 402, true), 2)),
      strict<SetRoomArchivedResponse>(128, serverError),
      withCountedElements(withOptionalTail(strict<SetRoomPinnedRequest>(129, 402, true), 2)),
      strict<SetRoomPinnedResponse>(130, commonError),
      withCountedElements(withOptionalTail(strict<SetRoomNotificationsMutedRequest>(131, 402, true), 2)),
      strict<SetRoomNotificationsMutedResponse>(132, noError),
      strict<SetAutoAddNewUsersToRoomRequest>(133, 402, true),
      strict<SetAutoAddNewUsersToRoomResponse>(134, serverError),
      strict<SetCanUsersSelfAddToRoomRequest>(135, 402, true),
      strict<SetCanUsersSelfAddToRoomResponse>(136, commonError),
      strict<SetCanUsersSelfRemoveFromRoomRequest>(137, 402, true),
      strict<SetCanUsersSelfRemoveFromRoomResponse>(138, noError),

      // Public room membership and moderators
      strict<AddUserToPublicRoomRequest>(139, 22, 402),
      strict<AddUserToPublicRoomResponse>(140, serverError),
      strict<AddUserToPublicRoomsRequest>(141, 22, FlatSet<long long>{410, 402, 403}),
      strict<AddUserToPublicRoomsResponse>(142, noError, QList<long long>{410, 402, 402}),
      strict<RemoveUserFromPublicRoomRequest>(143, 22, 402),
      strict<RemoveUserFromPublicRoomResponse>(144, commonError),
      strict<SetPublicRoomModeratorRequest>(145, 402, 22, true),
      strict<SetPublicRoomModeratorResponse>(146, serverError),

      // Invites and nudges
      strict<SendInviteRequest>(147, 402, 23),
      strict<SendInviteResponse>(148, commonError),
      strict<InviteReceivedEvent>(402, 24),
      strict<AcceptInviteRequest>(149, 402, 24),
      strict<AcceptInviteResponse>(150, noError),
      strict<InviteAcceptedEvent>(402, 23),
      strict<DeclineInviteRequest>(151, 402, 24),
      strict<DeclineInviteResponse>(152, serverError),
      strict<InviteDeclinedEvent>(402, 23),
      strict<SendNudgeRequest>(153, 402, FlatSet<long long>{25, 23}),
      strict<SendNudgeResponse>(154, commonError),
      strict<NudgeEvent>(402, 24),
  };
  return samples;
}

}  // namespace protocol_test
