// The issue fields and the priority of a message, changed by a client's request or by the test.
#include "model_types/RoomPermissions.h"
#include "protocol/SetIssueAssigneesRequest.h"
#include "protocol/SetIssueAssigneesResponse.h"
#include "protocol/SetIssueStatusRequest.h"
#include "protocol/SetIssueStatusResponse.h"
#include "protocol/SetIssueTypeRequest.h"
#include "protocol/SetIssueTypeResponse.h"
#include "protocol/SetTextMessagePriorityRequest.h"
#include "protocol/SetTextMessagePriorityResponse.h"
#include "protocol/TextMessageUpdatedEvent.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerInteractions.h"
#include "tests/peer/impl/PeerReplies.h"

namespace peer_impl {

// The common last step of the four requests below, also callable without a client. It edits a copy
// of the stored message, which takes effect only when it is put back. For an unknown id the
// callback is not run, and nothing is stored or sent.
TextMessage PeerInteractions::changeTextMessageProperties(qint64 textMessageId,
                                                          const std::function<void(TextMessageProperties*)>& change) {
  TextMessage textMessage = m_store->textMessage(textMessageId);
  if (textMessage.isNull()) return TextMessage();
  change(&textMessage.mutableProperties());
  // The new time is derived from the message's previous one, so it must be set before the message
  // is stored and announced; both then carry the same time.
  textMessage.setLastModifiedUtcMillis(nextModifiedTime(textMessage.lastModifiedUtcMillis()));
  m_store->putTextMessage(textMessage);
  // No user is excepted, so the one who made the change gets the event too. Old and new values are
  // not compared: setting the same status again still stores and announces the message.
  sendToMembers(textMessage.roomId(), TextMessageUpdatedEvent(textMessage));
  return textMessage;
}

QString PeerInteractions::issueChangeError(const PeerLink& link, const TextMessage& stored, bool needsIssue) const {
  // The null check comes first, since the room and type of a missing message mean nothing. A
  // non-member gets the same text as for a missing message and so cannot tell the two apart.
  if (stored.isNull() || !m_store->isMember(link.userId(), stored.roomId()) ||
      (needsIssue && stored.textMessageType() != TextMessageType::Issue))
    return QStringLiteral("No such issue.");
  // Private rooms have their own basic permissions, and every other room type falls under the
  // public ones.
  const RoomPermissions basic = m_store->room(stored.roomId()).roomType() == RoomType::Private
                                    ? m_store->basicPrivateRoomPermissions()
                                    : m_store->basicPublicRoomPermissions();
  // Any one of the five grounds is enough. User 7, neither author, assignee, admin nor moderator,
  // passes only when the permission chosen above is exactly Granted. Membership was settled
  // before, so an admin outside the room has already been turned away.
  const bool allowed = stored.userId() == link.userId() || stored.properties().issueAssignees().contains(link.userId()) ||
                       m_store->user(link.userId()).isAdmin() ||
                       m_store->membership(link.userId(), stored.roomId()).properties().isModerator() ||
                       basic.canChangePropertiesOfUnrelatedIssues() == PermissionState::Granted;
  return allowed ? QString() : QStringLiteral("You are not allowed to do this.");
}

void PeerInteractions::setIssueStatus(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetIssueStatusRequest>(message, [&](const SetIssueStatusRequest& request) {
    const QString error = issueChangeError(link, m_store->textMessage(request.textMessageId()), true);
    // The answer goes first and the updated event follows, as for every change of a message.
    m_replies->reply(link, SetIssueStatusResponse(request.requestId(), error.isEmpty() ? ResponseError() : clientError(error)));
    // After an error the client has its answer and the message stays untouched, with no event.
    if (!error.isEmpty()) return;
    // The message is fetched again by its id, not handed over from the check. The callback runs
    // before this call returns, so it may hold the request by reference.
    changeTextMessageProperties(request.textMessageId(),
                                [&](TextMessageProperties* properties) { properties->setIssueStatus(request.issueStatus()); });
  });
}

void PeerInteractions::setIssueType(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetIssueTypeRequest>(message, [&](const SetIssueTypeRequest& request) {
    const QString error = issueChangeError(link, m_store->textMessage(request.textMessageId()), true);
    // The answer goes first and the updated event follows, as for every change of a message.
    m_replies->reply(link, SetIssueTypeResponse(request.requestId(), error.isEmpty() ? ResponseError() : clientError(error)));
    if (!error.isEmpty()) return;
    // Only the type field is set; the status, assignees and priority of the message stay as they
    // are.
    changeTextMessageProperties(request.textMessageId(),
                                [&](TextMessageProperties* properties) { properties->setIssueType(request.issueType()); });
  });
}

void PeerInteractions::setIssueAssignees(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetIssueAssigneesRequest>(message, [&](const SetIssueAssigneesRequest& request) {
    // The right is judged by the assignees stored before the change. If user 7 is allowed only as
    // an assignee and sends a list without itself, this request passes, but its next one is
    // refused.
    const QString error = issueChangeError(link, m_store->textMessage(request.textMessageId()), true);
    // The answer goes first and the updated event follows, as for every change of a message.
    m_replies->reply(link, SetIssueAssigneesResponse(request.requestId(), error.isEmpty() ? ResponseError() : clientError(error)));
    if (!error.isEmpty()) return;
    changeTextMessageProperties(request.textMessageId(),
                                [&](TextMessageProperties* properties) { properties->setIssueAssignees(request.issueAssigneesUserIds()); });
  });
}

void PeerInteractions::setTextMessagePriority(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetTextMessagePriorityRequest>(message, [&](const SetTextMessagePriorityRequest& request) {
    // Passing false skips the issue type test, so a regular message can be given a priority too.
    // Membership and the permission grounds apply as for issues.
    const QString error = issueChangeError(link, m_store->textMessage(request.textMessageId()), false);
    // The answer goes first and the updated event follows, as for every change of a message.
    m_replies->reply(link, SetTextMessagePriorityResponse(request.requestId(), error.isEmpty() ? ResponseError() : clientError(error)));
    if (!error.isEmpty()) return;
    changeTextMessageProperties(request.textMessageId(),
                                [&](TextMessageProperties* properties) { properties->setPriority(request.textMessagePriority()); });
  });
}

}  // namespace peer_impl
