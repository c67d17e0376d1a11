/*
 * Plays the server's part in everything users do to each other: messages, read marks, typing,
 * presence, pictures, rooms and memberships. handlers() gives the table that leads each request
 * type to its method, which checks the requester's rights, changes m_store, answers through
 * m_replies and lets m_sender carry events to other users. Methods such as postTextMessage or
 * deleteRoom make the same changes without a request, and several handlers end in them. Message
 * changes travel as events holding the message, while room and membership changes only tell the
 * users concerned to synchronise. A handler that answers does so before its events go out. Changed
 * messages and rooms need a later last-modified time, which nextModifiedTime provides.
 */
#include "tests/peer/impl/PeerInteractions.h"

#include <QDebug>

#include "model_types/TextMessageProperties.h"
#include "model_types/UserPicture.h"
#include "model_types/UserSessionInfoList.h"
#include "protocol/AddUserToPublicRoomRequest.h"
#include "protocol/SetTextMessageUserReactionRequest.h"
#include "protocol/SetTextMessageUserReactionResponse.h"
#include "protocol/AddUserToPublicRoomResponse.h"
#include "protocol/BasicGlobalPermissionsRequest.h"
#include "protocol/BasicGlobalPermissionsResponse.h"
#include "protocol/BasicPrivateRoomPermissionsRequest.h"
#include "protocol/BasicPrivateRoomPermissionsResponse.h"
#include "protocol/BasicPublicRoomPermissionsRequest.h"
#include "protocol/BasicPublicRoomPermissionsResponse.h"
#include "model_types/RoomProperties.h"
#include "protocol/ClearChatHistoryRequest.h"
#include "protocol/ClonePublicRoomRequest.h"
#include "protocol/ClonePublicRoomResponse.h"
#include "protocol/ClearChatHistoryResponse.h"
#include "protocol/CreatePrivateRoomRequest.h"
#include "protocol/CreatePrivateRoomResponse.h"
#include "protocol/CreatePublicRoomRequest.h"
#include "protocol/CreatePublicRoomResponse.h"
#include "protocol/CreateTextMessageRequest.h"
#include "protocol/CreateTextMessageResponse.h"
#include "protocol/DataSyncRequiredEvent.h"
#include "protocol/DeleteRoomRequest.h"
#include "protocol/DeleteRoomResponse.h"
#include "protocol/DeleteTextMessageRequest.h"
#include "protocol/SetTextMessageTypeRequest.h"
#include "protocol/SetIssueStatusRequest.h"
#include "protocol/SetIssueStatusResponse.h"
#include "protocol/SetTextMessageTypeResponse.h"
#include "protocol/DeleteTextMessageResponse.h"
#include "protocol/NetworkMessageType.h"
#include "protocol/PresenceStatusChangedEvent.h"
#include "protocol/PresenceStatusesRequest.h"
#include "protocol/PresenceStatusesResponse.h"
#include "protocol/RemoveUserFromPublicRoomRequest.h"
#include "protocol/RemoveUserFromPublicRoomResponse.h"
#include "protocol/RenamePublicRoomRequest.h"
#include "protocol/RenamePublicRoomResponse.h"
#include "protocol/SetMeetingDateTimeDurationRequest.h"
#include "protocol/SetMeetingDateTimeDurationResponse.h"
#include "protocol/SetPresenceStatusRequest.h"
#include "protocol/SetPresenceStatusResponse.h"
#include "protocol/SetAutoAddNewUsersToRoomRequest.h"
#include "protocol/SetAutoAddNewUsersToRoomResponse.h"
#include "protocol/SetCanUsersSelfAddToRoomRequest.h"
#include "protocol/SetCanUsersSelfAddToRoomResponse.h"
#include "protocol/SetCanUsersSelfRemoveFromRoomRequest.h"
#include "protocol/SetCanUsersSelfRemoveFromRoomResponse.h"
#include "protocol/SetPublicRoomModeratorRequest.h"
#include "protocol/SetPublicRoomModeratorResponse.h"
#include "protocol/SetRoomArchivedRequest.h"
#include "protocol/SetRoomNotificationsMutedRequest.h"
#include "protocol/SetRoomNotificationsMutedResponse.h"
#include "protocol/SetRoomPinnedRequest.h"
#include "protocol/SetRoomPinnedResponse.h"
#include "protocol/SetRoomArchivedResponse.h"
#include "protocol/SetTextMessagesReadTimestampsRequest.h"
#include "protocol/SetTextMessagesReadTimestampsResponse.h"
#include "protocol/SetUserPictureRequest.h"
#include "protocol/SetUserPictureResponse.h"
#include "protocol/TextMessageCreatedEvent.h"
#include "protocol/TextMessageDeletedEvent.h"
#include "protocol/TextMessageUpdatedEvent.h"
#include "protocol/TypingStateBroadcast.h"
#include "protocol/UpdateTextMessageRequest.h"
#include "protocol/UpdateTextMessageResponse.h"
#include "protocol/UserPictureChangedEvent.h"
#include "protocol/UserSessionInfosRequest.h"
#include "protocol/UserSessionInfosResponse.h"
#include "tests/peer/PeerLink.h"
#include "tests/peer/PeerLog.h"
#include "tests/peer/PeerStore.h"
#include "tests/peer/impl/PeerReplies.h"
#include "tests/peer/impl/PeerSessionList.h"
#include "tests/peer/impl/SessionTable.h"

namespace peer_impl {

namespace {

// Stands for success in the responses that take an error argument.
const ResponseError kNoError;


// Also the answer when the message exists in a room the requester is not a member of, so the two
// cases look the same to the client.
const QString kNoSuchMessage = QStringLiteral("No such message.");
const QString kNotAMember = QStringLiteral("You are not a member of this room.");
const QString kNotAllowed = QStringLiteral("You are not allowed to do this.");
const QString kNameTaken = QStringLiteral("A group chat with this name exists.");
const QString kNoSuchRoom = QStringLiteral("No such room.");
const QString kNoSuchMeeting = QStringLiteral("No such meeting.");

}  // namespace

// Keeps the three pointers as given, so the store, replies and sessions must outlive this object.
// m_sender delivers a message to a user by id, and m_isOnline is asked when a user has no presence
// status of their own.
PeerInteractions::PeerInteractions(PeerStore* store, PeerReplies* replies, SessionTable* sessions, Sender sender,
                                   OnlineCheck isOnline)
    : m_store(store),
      m_replies(replies),
      m_sessions(sessions),
      m_sender(std::move(sender)),
      m_isOnline(std::move(isOnline)) {}

// The handlers capture this, so the table must not be used after the object is gone. The three
// permission requests share one method and so do the three room switches; those methods tell the
// requests apart by their class.
QList<std::pair<short, PeerInteractions::Handler>> PeerInteractions::handlers() {
  using T = NetworkMessageType;
  // Turns a pointer to a member function into a Handler that calls it on this object, which keeps
  // each table row to a type and a method.
  const auto bind = [this](void (PeerInteractions::*member)(PeerLink&, const NetworkMessage&)) {
    return Handler([this, member](PeerLink& link, const NetworkMessage& message) { (this->*member)(link, message); });
  };
  return {
      {T::CreateTextMessageRequest, bind(&PeerInteractions::createTextMessage)},
      {T::UpdateTextMessageRequest, bind(&PeerInteractions::updateTextMessage)},
      {T::SetMeetingDateTimeDurationRequest, bind(&PeerInteractions::setMeetingDateTimeDuration)},
      {T::SetTextMessageUserReactionRequest, bind(&PeerInteractions::setTextMessageUserReaction)},
      {T::DeleteTextMessageRequest, bind(&PeerInteractions::deleteTextMessageRequest)},
      {T::SetTextMessageTypeRequest, bind(&PeerInteractions::setTextMessageType)},
      {T::SetIssueStatusRequest, bind(&PeerInteractions::setIssueStatus)},
      {T::SetIssueTypeRequest, bind(&PeerInteractions::setIssueType)},
      {T::SetIssueAssigneesRequest, bind(&PeerInteractions::setIssueAssignees)},
      {T::SetTextMessagePriorityRequest, bind(&PeerInteractions::setTextMessagePriority)},
      {T::ClearChatHistoryRequest, bind(&PeerInteractions::clearChatHistory)},
      {T::SetTextMessagesReadTimestampsRequest, bind(&PeerInteractions::setReadTimestamps)},
      {T::TypingStateBroadcast, bind(&PeerInteractions::typing)},
      {T::PresenceStatusesRequest, bind(&PeerInteractions::presenceStatuses)},
      {T::SetPresenceStatusRequest, bind(&PeerInteractions::setPresenceStatus)},
      {T::SetUserPictureRequest, bind(&PeerInteractions::setUserPicture)},
      {T::UserSessionInfosRequest, bind(&PeerInteractions::userSessionInfos)},
      {T::BasicGlobalPermissionsRequest, bind(&PeerInteractions::basicPermissions)},
      {T::BasicPublicRoomPermissionsRequest, bind(&PeerInteractions::basicPermissions)},
      {T::BasicPrivateRoomPermissionsRequest, bind(&PeerInteractions::basicPermissions)},
      {T::CreatePublicRoomRequest, bind(&PeerInteractions::createPublicRoom)},
      {T::CreatePrivateRoomRequest, bind(&PeerInteractions::createPrivateRoom)},
      {T::RenamePublicRoomRequest, bind(&PeerInteractions::renamePublicRoom)},
      {T::DeleteRoomRequest, bind(&PeerInteractions::deleteRoomRequest)},
      {T::AddUserToPublicRoomRequest, bind(&PeerInteractions::addUserToPublicRoom)},
      {T::RemoveUserFromPublicRoomRequest, bind(&PeerInteractions::removeUserFromPublicRoom)},
      {T::SetRoomArchivedRequest, bind(&PeerInteractions::setRoomArchived)},
      {T::SetRoomPinnedRequest, bind(&PeerInteractions::setRoomPinned)},
      {T::SetRoomNotificationsMutedRequest, bind(&PeerInteractions::setRoomNotificationsMuted)},
      {T::ClonePublicRoomRequest, bind(&PeerInteractions::clonePublicRoom)},
      {T::SetPublicRoomModeratorRequest, bind(&PeerInteractions::setPublicRoomModerator)},
      {T::SetAutoAddNewUsersToRoomRequest, bind(&PeerInteractions::setRoomSwitch)},
      {T::SetCanUsersSelfAddToRoomRequest, bind(&PeerInteractions::setRoomSwitch)},
      {T::SetCanUsersSelfRemoveFromRoomRequest, bind(&PeerInteractions::setRoomSwitch)},
  };
}

// --- Changes ---

qint64 PeerInteractions::nextModifiedTime(qint64 previous) const {
  // A change must show in the last-modified time, or synchronisation would not see it.
  return qMax(m_store->now(), previous + 1);
}

// Sends to those who are members at the moment of the call, so a removal that should reach the old
// members needs their ids taken beforehand. exceptUserId leaves one member out, as relayTyping
// does with the user who types.
void PeerInteractions::sendToMembers(qint64 roomId, const NetworkMessage& message, qint64 exceptUserId) {
  for (const qint64 userId : m_store->memberIds(roomId)) {
    if (userId != exceptUserId) {
      m_sender(userId, message);
    }
  }
}

// Only builds the message: nothing is stored or sent, which lets createTextMessage put its answer
// before the created event. A null message means that the room does not exist, the author is not a
// member, or the parent belongs to another room.
TextMessage PeerInteractions::newTextMessage(qint64 authorUserId, qint64 roomId, qint64 parentTextMessageId,
                                             const QString& text, const QByteArray& properties,
                                             const TextMessageType& textMessageType,
                                             const TextMarkupType& textMarkupType) {
  if (!m_store->hasRoom(roomId) || !m_store->isMember(authorUserId, roomId)) {
    return TextMessage();
  }
  // A comment must stay in the room of its parent, or the members of one room would get comments
  // on a message they cannot see.
  if (TextMessage::isParentTextMessageIdDefined(parentTextMessageId) &&
      m_store->textMessage(parentTextMessageId).roomId() != roomId) {
    return TextMessage();
  }
  // One reading of the clock serves as creation time, last-modified time and the author's read
  // mark, so the three are equal in a new message.
  const qint64 time = m_store->now();
  // The server records the author as a reader when it makes the message: a client sends no read
  // mark of its own, and without one the author's own message or comment would count as unread.
  // The peer's own messages come with no properties at all, which read as a missing priority.
  TextMessageProperties ownProperties =
      properties.isEmpty() ? TextMessageProperties() : TextMessageProperties::fromByteArray(properties);
  ownProperties.mutableTextMessageReadTimestamps().insert(authorUserId, time);
  // A negative parent id is stored as 0, so a message without a parent has one form in the store.
  return TextMessage(m_store->nextId(), authorUserId, roomId, qMax<qint64>(0, parentTextMessageId), textMessageType,
                     textMarkupType, text, ownProperties, time, time);
}

// The message is stored before the event goes out, so a client that asks for data on receiving the
// event finds it there.
void PeerInteractions::storeAndAnnounceCreated(const TextMessage& textMessage) {
  m_store->putTextMessage(textMessage);
  sendToMembers(textMessage.roomId(), TextMessageCreatedEvent(textMessage));
}

// The way to post without a client's request, with the same checks as a request. A null result
// means that nothing was stored or sent.
TextMessage PeerInteractions::postTextMessage(qint64 authorUserId, qint64 roomId, qint64 parentTextMessageId,
                                              const QString& text, const QByteArray& properties,
                                              const TextMessageType& textMessageType,
                                              const TextMarkupType& textMarkupType) {
  const TextMessage textMessage = newTextMessage(authorUserId, roomId, parentTextMessageId, text, properties,
                                                 textMessageType, textMarkupType);
  if (!textMessage.isNull()) {
    storeAndAnnounceCreated(textMessage);
  }
  return textMessage;
}

// Changes the text on the peer's own behalf, so no author is checked here. An unknown id gives a
// null message back and sends nothing.
TextMessage PeerInteractions::editTextMessage(qint64 textMessageId, const QString& text) {
  TextMessage textMessage = m_store->textMessage(textMessageId);
  if (textMessage.isNull()) {
    return textMessage;
  }
  textMessage.setText(text);
  // The new time is later than the old one even within the same millisecond: a message last
  // modified at 5000 and edited at 5000 gets 5001.
  textMessage.setLastModifiedUtcMillis(nextModifiedTime(textMessage.lastModifiedUtcMillis()));
  // The edit time is taken from the modified time just set, so it must come after it.
  textMessage.mutableProperties().setLastEditedUtcMillis(textMessage.lastModifiedUtcMillis());
  m_store->putTextMessage(textMessage);
  sendToMembers(textMessage.roomId(), TextMessageUpdatedEvent(textMessage));
  return textMessage;
}

// Gives a null message for an unknown id and for a message that is not a meeting, and then changes
// nothing. The last-edited time is left alone, as the text stays the same.
TextMessage PeerInteractions::changeMeetingDateTimeDuration(qint64 textMessageId,
                                                            const DateTimeDuration& dateTimeDuration) {
  TextMessage textMessage = m_store->textMessage(textMessageId);
  if (textMessage.isNull() || textMessage.textMessageType() != TextMessageType::Meeting) {
    return TextMessage();
  }
  textMessage.mutableProperties().setDateTimeDuration(dateTimeDuration);
  textMessage.setLastModifiedUtcMillis(nextModifiedTime(textMessage.lastModifiedUtcMillis()));
  m_store->putTextMessage(textMessage);
  sendToMembers(textMessage.roomId(), TextMessageUpdatedEvent(textMessage));
  return textMessage;
}

// Removes a message together with its comments, since a comment without its parent would have
// nothing to hang on. False means that there was no such message.
bool PeerInteractions::deleteTextMessage(qint64 textMessageId) {
  const TextMessage textMessage = m_store->textMessage(textMessageId);
  if (textMessage.isNull()) {
    return false;
  }
  // The members are taken before anything goes, so the events reach the same people.
  const qint64 roomId = textMessage.roomId();
  // The ids are gathered first and removed in a second loop, so the search is finished before the
  // store changes.
  QList<qint64> deleted;
  for (const TextMessage& comment : m_store->textMessagesOfRoom(roomId)) {
    if (comment.parentTextMessageId() == textMessageId) {
      deleted.append(comment.textMessageId());
    }
  }
  // The message itself goes last, so that clients lose its comments before it. Message 10 with
  // comments 11 and 12 gives deleted events for 11, 12 and 10.
  deleted.append(textMessageId);
  for (const qint64 id : deleted) {
    m_store->removeTextMessage(id);
    sendToMembers(roomId, TextMessageDeletedEvent(id));
  }
  return true;
}

// Sets the user's read mark on each message and returns how many were marked. Unknown messages and
// those in rooms the user is not a member of are skipped without an error, so the count can be
// lower than the number of ids.
int PeerInteractions::markRead(qint64 userId, const QList<long long>& textMessageIds,
                               const QList<long long>& readTimestamps) {
  int changed = 0;
  for (qsizetype i = 0; i < textMessageIds.size(); ++i) {
    TextMessage textMessage = m_store->textMessage(textMessageIds.at(i));
    if (textMessage.isNull() || !m_store->isMember(userId, textMessage.roomId())) {
      continue;
    }
    // Times are matched to ids by position, and ids beyond the end of the times get the present.
    // For ids 7, 8, 9 and the single time 100, message 7 is read at 100 and the other two now.
    const qint64 readAt = i < readTimestamps.size() ? readTimestamps.at(i) : m_store->now();
    textMessage.mutableProperties().mutableTextMessageReadTimestamps().insert(userId, readAt);
    // A read mark changes only the properties, yet the last-modified time must move too, or
    // synchronisation would miss the mark.
    textMessage.setLastModifiedUtcMillis(nextModifiedTime(textMessage.lastModifiedUtcMillis()));
    m_store->putTextMessage(textMessage);
    sendToMembers(textMessage.roomId(), TextMessageUpdatedEvent(textMessage));
    ++changed;
  }
  return changed;
}

// Passes the state on without storing it, so a member who connects later does not learn of it.
// False means that the user is not a member of the room and nobody was told.
bool PeerInteractions::relayTyping(qint64 userId, qint64 roomId, bool isTyping, qint64 editingTextMessageId) {
  if (!m_store->isMember(userId, roomId)) {
    return false;
  }
  sendToMembers(roomId, TypingStateBroadcast(userId, roomId, isTyping, editingTextMessageId), userId);
  return true;
}

// A status set for the user wins over the connection: one set to Away is reported as Away whether
// or not a client is connected. Only Undefined falls back to Available or Offline, depending on
// m_isOnline.
PresenceStatus PeerInteractions::presenceStatus(qint64 userId) const {
  const PresenceStatus status = m_store->presenceStatus(userId);
  if (status.value() != PresenceStatus::Undefined) {
    return status;
  }
  return m_isOnline(userId) ? PresenceStatus::Available : PresenceStatus::Offline;
}

// The status is stored before it is announced, so a request for statuses that follows the event
// gets the same value.
void PeerInteractions::changePresenceStatus(qint64 userId, const PresenceStatus& status) {
  m_store->setPresenceStatus(userId, status);
  announcePresenceStatus(userId, status);
}

// Whatever m_isOnline looks at must already show the new state when this is called. If it still
// counted a leaving user as online, the others would be told Available instead of Offline.
void PeerInteractions::changeOnline(qint64 userId, bool isOnline) {
  if (!isOnline) {
    // Dropping the chosen status when the user leaves makes the connection decide again, so a user
    // who was Away comes back as Available.
    m_store->setPresenceStatus(userId, PresenceStatus::Undefined);
  }
  // The user's own new connection asks for the statuses itself, and a user gone has none left.
  announcePresenceStatus(userId, presenceStatus(userId), userId);
}

// Tells those who share a room with the user. The event takes a map of many statuses, but here it
// holds a single entry.
void PeerInteractions::announcePresenceStatus(qint64 userId, const PresenceStatus& status, qint64 exceptUserId) {
  QMap<long long, PresenceStatus> statuses;
  statuses.insert(userId, status);
  const PresenceStatusChangedEvent event(statuses);
  for (const qint64 receiver : m_store->mutualRoomUserIds(userId)) {
    if (receiver != exceptUserId) {
      m_sender(receiver, event);
    }
  }
}

// Empty image data means removal and gives a picture without content back. Otherwise the stored
// picture goes to the users who share a room with this one.
UserPicture PeerInteractions::changeUserPicture(qint64 userId, const QByteArray& imageData) {
  UserPicture picture;
  if (imageData.isEmpty()) {
    // Removal: with no picture left there is nothing to announce; synchronisation removes it.
    m_store->removeUserPicture(userId);
  } else {
    picture = m_store->setUserPicture(userId, imageData);
    // The event is made from what the store returned, not from the raw data, so receivers get the
    // picture as it was stored.
    const UserPictureChangedEvent event(picture);
    for (const qint64 receiver : m_store->mutualRoomUserIds(userId)) {
      m_sender(receiver, event);
    }
  }
  return picture;
}

// The event does not say what changed: a client has to synchronise to find out. The change must
// therefore be in the store before this is called.
void PeerInteractions::announceDataSyncRequired(const FlatSet<qint64>& userIds) {
  const DataSyncRequiredEvent event(false);
  for (const qint64 userId : userIds) {
    m_sender(userId, event);
  }
}

// Does nothing for an unknown room. The membership is stored before the members are read, so the
// newcomer is told to synchronise as well.
void PeerInteractions::addMember(qint64 roomId, qint64 userId) {
  if (!m_store->hasRoom(roomId)) {
    return;
  }
  m_store->putMembership(UserToRoomRelation(userId, roomId, UserToRoomRelationProperties()));
  announceDataSyncRequired(m_store->memberIds(roomId));
}

void PeerInteractions::removeMember(qint64 roomId, qint64 userId) {
  // Read before the removal, so that the removed user is among those told and their client can
  // drop the room.
  FlatSet<qint64> concerned = m_store->memberIds(roomId);
  // A user who was not a member causes no event.
  if (m_store->removeMembership(userId, roomId)) {
    announceDataSyncRequired(concerned);
  }
}

// Builds the room anew with its id, type, properties and creation time unchanged. The later
// last-modified time is what makes the new name show up in synchronisation. An unknown room is
// ignored.
void PeerInteractions::renameRoom(qint64 roomId, const QString& roomName) {
  Room room = m_store->room(roomId);
  if (room.isNull()) {
    return;
  }
  m_store->putRoom(Room(room.roomId(), room.roomType(), roomName, room.properties(), room.createdUtcMillis(),
                        nextModifiedTime(room.lastModifiedUtcMillis())));
  announceDataSyncRequired(m_store->memberIds(roomId));
}

bool PeerInteractions::deleteRoom(qint64 roomId) {
  // Once the room is gone nobody can be found through it, so the members are read first.
  const FlatSet<qint64> concerned = m_store->memberIds(roomId);
  if (!m_store->removeRoom(roomId)) {
    return false;
  }
  announceDataSyncRequired(concerned);
  return true;
}

// --- Requests of connected clients ---

void PeerInteractions::createTextMessage(PeerLink& link, const NetworkMessage& message) {
  withMessage<CreateTextMessageRequest>(message, [&](const CreateTextMessageRequest& request) {
    // newTextMessage checks membership as well, but its null result does not say why. Checking
    // here first gives a non-member the fitting error and leaves kNoSuchMessage for a parent that
    // does not fit.
    if (!m_store->isMember(link.userId(), request.roomId())) {
      m_replies->reply(link, CreateTextMessageResponse(request.requestId(), clientError(kNotAMember)));
      return;
    }
    const TextMessage posted =
        newTextMessage(link.userId(), request.roomId(), request.parentTextMessageId(), request.text(),
                       request.properties(), request.textMessageType(), request.textMarkupType());
    if (posted.isNull()) {
      m_replies->reply(link, CreateTextMessageResponse(request.requestId(), clientError(kNoSuchMessage)));
      return;
    }
    // The answer goes first and the created event follows, for the author as for every member.
    m_replies->reply(link, CreateTextMessageResponse(request.requestId(), posted.textMessageId()));
    storeAndAnnounceCreated(posted);
  });
}

// Replaces text, type, markup and most properties with what the client sent. Author, room, parent
// and creation time come from the stored message, so a request cannot move a message or change
// whose it is.
void PeerInteractions::updateTextMessage(PeerLink& link, const NetworkMessage& message) {
  withMessage<UpdateTextMessageRequest>(message, [&](const UpdateTextMessageRequest& request) {
    const TextMessage stored = m_store->textMessage(request.textMessageId());
    if (stored.isNull() || !m_store->isMember(link.userId(), stored.roomId())) {
      m_replies->reply(link, UpdateTextMessageResponse(request.requestId(), clientError(kNoSuchMessage)));
      return;
    }
    // Only the author or an admin may edit; being a moderator of the room is not enough here,
    // unlike for deleting.
    if (stored.userId() != link.userId() && !m_store->user(link.userId()).isAdmin()) {
      m_replies->reply(link, UpdateTextMessageResponse(request.requestId(), clientError(kNotAllowed)));
      return;
    }
    // The editor decides the text and its fields; other users' read marks and reactions stay as
    // the server holds them.
    TextMessageProperties properties = TextMessageProperties::fromByteArray(request.properties());
    properties.setTextMessageReadTimestamps(stored.properties().textMessageReadTimestamps());
    properties.setTextMessageUserReactions(stored.properties().textMessageUserReactions());
    // Used for both the last-edited and the last-modified time, so the two agree after an edit.
    const qint64 time = nextModifiedTime(stored.lastModifiedUtcMillis());
    properties.setLastEditedUtcMillis(time);
    const TextMessage updated(stored.textMessageId(), stored.userId(), stored.roomId(), stored.parentTextMessageId(),
                              request.textMessageType(), request.textMarkupType(), request.text(), properties,
                              stored.createdUtcMillis(), time);
    // Stored before the answer and the event, so whoever reacts to either finds the new version.
    m_store->putTextMessage(updated);
    m_replies->reply(link, UpdateTextMessageResponse(request.requestId(), kNoError, updated.textMessageId()));
    sendToMembers(updated.roomId(), TextMessageUpdatedEvent(updated));
  });
}

// Sets or removes the requester's own reaction. Membership in the room is the only condition,
// since reacting to other people's messages is the normal case.
void PeerInteractions::setTextMessageUserReaction(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetTextMessageUserReactionRequest>(message, [&](const SetTextMessageUserReactionRequest& request) {
    const TextMessage stored = m_store->textMessage(request.textMessageId());
    if (stored.isNull() || !m_store->isMember(link.userId(), stored.roomId())) {
      m_replies->reply(link, SetTextMessageUserReactionResponse(request.requestId(), clientError(kNoSuchMessage)));
      return;
    }
    // One reaction per user: the new text replaces the old one, an empty text removes it.
    TextMessageProperties properties = stored.properties();
    const qint64 time = nextModifiedTime(stored.lastModifiedUtcMillis());
    // Runs for an empty text too, and is then the whole change. A user who had a heart and sends a
    // thumb ends with the thumb alone.
    properties.mutableTextMessageUserReactions().removeUserReaction(link.userId());
    if (!request.reactionUnicodeText().isEmpty())
      properties.mutableTextMessageUserReactions().toggleUserReaction(link.userId(), request.reactionUnicodeText(), time);
    // Everything but the reactions and the last-modified time is taken over, and the last-edited
    // time in the properties stays as it was, so a reaction does not count as an edit.
    const TextMessage updated(stored.textMessageId(), stored.userId(), stored.roomId(), stored.parentTextMessageId(),
                              stored.textMessageType(), stored.textMarkupType(), stored.text(), properties,
                              stored.createdUtcMillis(), time);
    m_store->putTextMessage(updated);
    m_replies->reply(link, SetTextMessageUserReactionResponse(request.requestId(), kNoError));
    sendToMembers(updated.roomId(), TextMessageUpdatedEvent(updated));
  });
}

void PeerInteractions::setMeetingDateTimeDuration(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetMeetingDateTimeDurationRequest>(message, [&](const SetMeetingDateTimeDurationRequest& request) {
    const TextMessage stored = m_store->textMessage(request.textMessageId());
    // An unknown message, a foreign room and a message of another type all get the same answer, so
    // the client cannot tell which it was.
    if (stored.isNull() || !m_store->isMember(link.userId(), stored.roomId()) ||
        stored.textMessageType() != TextMessageType::Meeting) {
      m_replies->reply(link, SetMeetingDateTimeDurationResponse(request.requestId(), clientError(kNoSuchMeeting)));
      return;
    }
    if (stored.userId() != link.userId() && !m_store->user(link.userId()).isAdmin()) {
      m_replies->reply(link, SetMeetingDateTimeDurationResponse(request.requestId(), clientError(kNotAllowed)));
      return;
    }
    // The answer goes first and the updated event follows, for the organiser as for every member.
    m_replies->reply(link, SetMeetingDateTimeDurationResponse(request.requestId(), kNoError));
    // Reads the message from the store again, changes it and sends the updated event, so no event
    // needs to be sent here.
    changeMeetingDateTimeDuration(stored.textMessageId(), request.meetingDateTimeDuration());
  });
}

// Checks the rights and leaves the work to deleteTextMessage, which also removes the comments and
// sends one deleted event for each message gone.
void PeerInteractions::deleteTextMessageRequest(PeerLink& link, const NetworkMessage& message) {
  withMessage<DeleteTextMessageRequest>(message, [&](const DeleteTextMessageRequest& request) {
    const TextMessage stored = m_store->textMessage(request.textMessageId());
    if (stored.isNull() || !m_store->isMember(link.userId(), stored.roomId())) {
      m_replies->reply(link, DeleteTextMessageResponse(request.requestId(), clientError(kNoSuchMessage)));
      return;
    }
    // The author, an admin and a moderator of the message's own room may delete. Being a moderator
    // elsewhere does not help, as the membership is looked up by that room.
    if (stored.userId() != link.userId() && !m_store->user(link.userId()).isAdmin() &&
        !m_store->membership(link.userId(), stored.roomId()).properties().isModerator()) {
      m_replies->reply(link, DeleteTextMessageResponse(request.requestId(), clientError(kNotAllowed)));
      return;
    }
    m_replies->reply(link, DeleteTextMessageResponse(request.requestId(), kNoError));
    deleteTextMessage(stored.textMessageId());
  });
}

// The new type reaches every member as an updated message; the fields of the old type stay in the
// properties, as the client no longer reads them.
void PeerInteractions::setTextMessageType(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetTextMessageTypeRequest>(message, [&](const SetTextMessageTypeRequest& request) {
    const TextMessage stored = m_store->textMessage(request.textMessageId());
    if (stored.isNull() || !m_store->isMember(link.userId(), stored.roomId())) {
      m_replies->reply(link, SetTextMessageTypeResponse(request.requestId(), clientError(kNoSuchMessage)));
      return;
    }
    // The same three may change the type as may delete the message: its author, an admin and a
    // moderator of the room.
    if (stored.userId() != link.userId() && !m_store->user(link.userId()).isAdmin() &&
        !m_store->membership(link.userId(), stored.roomId()).properties().isModerator()) {
      m_replies->reply(link, SetTextMessageTypeResponse(request.requestId(), clientError(kNotAllowed)));
      return;
    }
    // Only the type and this time change. The last-edited time stays, as the text was not touched.
    const qint64 time = nextModifiedTime(stored.lastModifiedUtcMillis());
    const TextMessage updated(stored.textMessageId(), stored.userId(), stored.roomId(), stored.parentTextMessageId(),
                              request.textMessageType(), stored.textMarkupType(), stored.text(), stored.properties(),
                              stored.createdUtcMillis(), time);
    m_store->putTextMessage(updated);
    m_replies->reply(link, SetTextMessageTypeResponse(request.requestId(), kNoError));
    sendToMembers(updated.roomId(), TextMessageUpdatedEvent(updated));
  });
}

// Removes the top-level messages created within a range, each with its comments. The members are
// told to synchronise once, in place of one deleted event for each message.
void PeerInteractions::clearChatHistory(PeerLink& link, const NetworkMessage& message) {
  withMessage<ClearChatHistoryRequest>(message, [&](const ClearChatHistoryRequest& request) {
    if (!m_store->isMember(link.userId(), request.roomId())) {
      m_replies->reply(link, ClearChatHistoryResponse(request.requestId(), clientError(kNotAMember)));
      return;
    }
    // The range is meant for top-level messages only and a null range clears nothing.
    const TimeRange range = request.toLocalTimeTopLevelTextMessageCreatedTimeRange();
    int cleared = 0;
    for (const TextMessage& textMessage : m_store->textMessagesOfRoom(request.roomId())) {
      // Both ends belong to the range. With a range of 1000 to 2000 a message of 2000 goes, and
      // its comment of 3000 with it, while a comment of 1500 on a message of 900 stays.
      if (!range.isNull() && !textMessage.isComment() && textMessage.createdUtcMillis() >= range.fromUtcInMillis() &&
          textMessage.createdUtcMillis() <= range.toUtcInMillis()) {
        for (const TextMessage& comment : m_store->textMessagesOfRoom(request.roomId())) {
          if (comment.parentTextMessageId() == textMessage.textMessageId()) {
            m_store->removeTextMessage(comment.textMessageId());
          }
        }
        // The comments are removed before their parent, as in deleteTextMessage.
        m_store->removeTextMessage(textMessage.textMessageId());
        ++cleared;
      }
    }
    qCDebug(peerLog) << "Peer cleared" << cleared << "top-level messages of room" << request.roomId();
    m_replies->reply(link, ClearChatHistoryResponse(request.requestId(), kNoError));
    // The requester clears its copy on the response; the other members learn it by synchronising.
    announceDataSyncRequired(m_store->memberIds(request.roomId()));
  });
}

// The answer reports success whatever the ids are, as markRead skips the ones it cannot mark. The
// new marks reach the members, the requester included, as updated messages.
void PeerInteractions::setReadTimestamps(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetTextMessagesReadTimestampsRequest>(message, [&](const SetTextMessagesReadTimestampsRequest& request) {
    m_replies->reply(link, SetTextMessagesReadTimestampsResponse(request.requestId(), kNoError));
    markRead(link.userId(), request.textMessageIds(), request.readTimestamps());
  });
}

// A broadcast has no response, so one that is refused is only logged, and one for a room the user
// is not in is dropped by relayTyping without a word.
void PeerInteractions::typing(PeerLink& link, const NetworkMessage& message) {
  withMessage<TypingStateBroadcast>(message, [&](const TypingStateBroadcast& broadcast) {
    // A client speaks only for its own user.
    if (broadcast.userId() != link.userId()) {
      qCWarning(peerLog) << "Peer drops a typing broadcast of user" << broadcast.userId() << "sent by user"
                         << link.userId();
      return;
    }
    relayTyping(link.userId(), broadcast.roomId(), broadcast.isTyping(), broadcast.editingTextMessageId());
  });
}

// An empty list of ids asks for everybody the requester can see. With users 1, 2 and 3 visible, a
// request for 2 and 9 is answered with 2 alone: ids that are not visible are left out without an
// error.
void PeerInteractions::presenceStatuses(PeerLink& link, const NetworkMessage& message) {
  withMessage<PresenceStatusesRequest>(message, [&](const PresenceStatusesRequest& request) {
    const FlatSet<qint64> visible = m_store->visibleUserIds(link.userId());
    QMap<long long, PresenceStatus> statuses;
    for (const qint64 userId : request.userIds().isEmpty() ? visible : request.userIds()) {
      if (visible.contains(userId)) {
        // Goes through presenceStatus and not straight to the store, so a user without a chosen
        // status is reported by connection and not as Undefined.
        statuses.insert(userId, presenceStatus(userId));
      }
    }
    m_replies->reply(link, PresenceStatusesResponse(request.requestId(), statuses));
  });
}

// Changes the status of the connection's own user; the request has no say in whose it is. The
// answer goes out before the other users are told.
void PeerInteractions::setPresenceStatus(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetPresenceStatusRequest>(message, [&](const SetPresenceStatusRequest& request) {
    m_replies->reply(link, SetPresenceStatusResponse(request.requestId(), kNoError));
    changePresenceStatus(link.userId(), request.presenceStatus());
  });
}

// Users change their own picture and an admin anybody's. Empty picture data is accepted and
// removes the picture.
void PeerInteractions::setUserPicture(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetUserPictureRequest>(message, [&](const SetUserPictureRequest& request) {
    if (request.userId() != link.userId() && !m_store->user(link.userId()).isAdmin()) {
      m_replies->reply(link, SetUserPictureResponse(request.requestId(), clientError(kNotAllowed)));
      return;
    }
    m_replies->reply(link, SetUserPictureResponse(request.requestId(), kNoError));
    // The user named in the request is the one changed, which for an admin may differ from the
    // user of the connection.
    changeUserPicture(request.userId(), request.userPictureData());
  });
}

// Lists the sessions of one user, for that user or an admin. The refusal carries the requested
// user id and an empty list, as this response has those fields in either case.
void PeerInteractions::userSessionInfos(PeerLink& link, const NetworkMessage& message) {
  withMessage<UserSessionInfosRequest>(message, [&](const UserSessionInfosRequest& request) {
    if (request.userId() != link.userId() && !m_store->user(link.userId()).isAdmin()) {
      m_replies->reply(link, UserSessionInfosResponse(request.requestId(), clientError(kNotAllowed), request.userId(),
                                                      UserSessionInfoList()));
      return;
    }
    QList<UserSessionInfo> infos;
    // The table holds the sessions of all users, so those of others are filtered out here.
    for (const PeerSession& session : m_sessions->all()) {
      if (session.userId == request.userId()) {
        // Sessions are named by the hash of their id; the id stays with its owner's connection.
        infos.append(PeerSessionList::infoOf(session));
      }
    }
    m_replies->reply(link, UserSessionInfosResponse(request.requestId(), kNoError, request.userId(),
                                                    UserSessionInfoList(infos)));
  });
}

// Serves three request types, told apart by their class since each has its own response. The
// permissions come from the store as a whole and do not depend on the requester. Any other message
// gets no answer.
void PeerInteractions::basicPermissions(PeerLink& link, const NetworkMessage& message) {
  if (const auto* global = dynamic_cast<const BasicGlobalPermissionsRequest*>(&message)) {
    m_replies->reply(link, BasicGlobalPermissionsResponse(global->requestId(), m_store->basicGlobalPermissions()));
  } else if (const auto* publicRoom = dynamic_cast<const BasicPublicRoomPermissionsRequest*>(&message)) {
    m_replies->reply(link, BasicPublicRoomPermissionsResponse(publicRoom->requestId(),
                                                              m_store->basicPublicRoomPermissions()));
  } else if (const auto* privateRoom = dynamic_cast<const BasicPrivateRoomPermissionsRequest*>(&message)) {
    m_replies->reply(link, BasicPrivateRoomPermissionsResponse(privateRoom->requestId(),
                                                               m_store->basicPrivateRoomPermissions()));
  }
}

// Makes a room with the requester as its single member and moderator. Somebody has to start as
// moderator, or nobody but an admin could change its settings.
void PeerInteractions::createPublicRoom(PeerLink& link, const NetworkMessage& message) {
  withMessage<CreatePublicRoomRequest>(message, [&](const CreatePublicRoomRequest& request) {
    for (const Room& existing : m_store->rooms()) {
      // Only public rooms count, and the comparison is exact, so "Team" and "team" can exist side
      // by side.
      if (existing.roomType() == RoomType::Public && existing.roomName() == request.roomName()) {
        m_replies->reply(link, CreatePublicRoomResponse(request.requestId(), clientError(kNameTaken)));
        return;
      }
    }
    // Made without members, because the creator's membership needs the moderator flag and is
    // stored separately below.
    const Room room = m_store->addRoom(m_store->nextId(), request.roomName(), true, {});
    UserToRoomRelationProperties properties;
    properties.setModerator(true);
    m_store->putMembership(UserToRoomRelation(link.userId(), room.roomId(), properties));
    m_replies->reply(link, CreatePublicRoomResponse(request.requestId(), room.roomId()));
    // Nobody else is a member yet, so only the creator has something new to fetch.
    announceDataSyncRequired({link.userId()});
  });
}

// Two users have at most one private room made this way: a second request is answered with the id
// of the first room, and as nothing changed, nobody is told to synchronise.
void PeerInteractions::createPrivateRoom(PeerLink& link, const NetworkMessage& message) {
  withMessage<CreatePrivateRoomRequest>(message, [&](const CreatePrivateRoomRequest& request) {
    if (!m_store->hasUser(request.userId())) {
      m_replies->reply(link, CreatePrivateRoomResponse(request.requestId(), clientError(QStringLiteral("No such user."))));
      return;
    }
    for (const qint64 roomId : m_store->roomIdsOfUser(link.userId())) {
      const FlatSet<qint64> members = m_store->memberIds(roomId);
      const FlatSet<qint64> pair{link.userId(), request.userId()};
      // The members must be exactly the two users. The comparison is between sets, so it does not
      // matter which of them made the room.
      if (m_store->room(roomId).roomType() == RoomType::Private && members == pair) {
        m_replies->reply(link, CreatePrivateRoomResponse(request.requestId(), roomId));
        return;
      }
    }
    // A private room has no name, and both users are members from the start.
    const Room room = m_store->addRoom(m_store->nextId(), QString(), false, {link.userId(), request.userId()});
    m_replies->reply(link, CreatePrivateRoomResponse(request.requestId(), room.roomId()));
    // The other user is told as well, as the room is new to them too.
    announceDataSyncRequired(m_store->memberIds(room.roomId()));
  });
}

void PeerInteractions::renamePublicRoom(PeerLink& link, const NetworkMessage& message) {
  withMessage<RenamePublicRoomRequest>(message, [&](const RenamePublicRoomRequest& request) {
    // A room the requester is not in gets the same answer as one that does not exist.
    if (!m_store->isMember(link.userId(), request.roomId())) {
      m_replies->reply(link, RenamePublicRoomResponse(request.requestId(), clientError(kNoSuchRoom)));
      return;
    }
    m_replies->reply(link, RenamePublicRoomResponse(request.requestId(), kNoError));
    // renameRoom does the storing and tells the members, after the requester has the answer.
    renameRoom(request.roomId(), request.roomName());
  });
}

void PeerInteractions::deleteRoomRequest(PeerLink& link, const NetworkMessage& message) {
  withMessage<DeleteRoomRequest>(message, [&](const DeleteRoomRequest& request) {
    // A private room may be deleted by either of its members, as createPrivateRoom makes neither
    // of them a moderator.
    const bool isPrivateMember =
        m_store->room(request.roomId()).roomType() == RoomType::Private && m_store->isMember(link.userId(), request.roomId());
    const bool mayDelete = m_store->membership(link.userId(), request.roomId()).properties().isModerator() ||
                           m_store->user(link.userId()).isAdmin() || isPrivateMember;
    // A room that does not exist gets the same answer as a lack of rights.
    if (!m_store->hasRoom(request.roomId()) || !mayDelete) {
      m_replies->reply(link, DeleteRoomResponse(request.requestId(), clientError(kNotAllowed)));
      return;
    }
    m_replies->reply(link, DeleteRoomResponse(request.requestId(), kNoError));
    // deleteRoom takes the members before the removal, so all of them, the requester included, are
    // told.
    deleteRoom(request.roomId());
  });
}

// An unknown room, an unknown user and a lack of rights share one error, so the client sees only
// that it was not allowed.
void PeerInteractions::addUserToPublicRoom(PeerLink& link, const NetworkMessage& message) {
  withMessage<AddUserToPublicRoomRequest>(message, [&](const AddUserToPublicRoomRequest& request) {
    const bool selfAdd = request.userId() == link.userId();
    // There are three ways in: a member or an admin may add anybody, while an outsider may add
    // only themselves, and only if the room's properties permit it.
    const bool allowed = m_store->isMember(link.userId(), request.roomId()) || m_store->user(link.userId()).isAdmin() ||
                         (selfAdd && m_store->room(request.roomId()).properties().canUserSelfAddToThisRoom());
    if (!m_store->hasRoom(request.roomId()) || !m_store->hasUser(request.userId()) || !allowed) {
      m_replies->reply(link, AddUserToPublicRoomResponse(request.requestId(), clientError(kNotAllowed)));
      return;
    }
    m_replies->reply(link, AddUserToPublicRoomResponse(request.requestId(), kNoError));
    addMember(request.roomId(), request.userId());
  });
}

void PeerInteractions::removeUserFromPublicRoom(PeerLink& link, const NetworkMessage& message) {
  // Users may take themselves out; taking out somebody else needs a moderator of the room or an
  // admin. The same error is given when the user to be removed is not a member.
  withMessage<RemoveUserFromPublicRoomRequest>(message, [&](const RemoveUserFromPublicRoomRequest& request) {
    const bool allowed = request.userId() == link.userId() ||
                         m_store->membership(link.userId(), request.roomId()).properties().isModerator() ||
                         m_store->user(link.userId()).isAdmin();
    if (!m_store->isMember(request.userId(), request.roomId()) || !allowed) {
      m_replies->reply(link, RemoveUserFromPublicRoomResponse(request.requestId(), clientError(kNotAllowed)));
      return;
    }
    m_replies->reply(link, RemoveUserFromPublicRoomResponse(request.requestId(), kNoError));
    // removeMember tells the former members, so the removed user's client learns of it too.
    removeMember(request.roomId(), request.userId());
  });
}

// Archiving belongs to the requester's membership and not to the room, so the room stays as it is
// for the other members and only the requester is told to synchronise.
void PeerInteractions::setRoomArchived(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetRoomArchivedRequest>(message, [&](const SetRoomArchivedRequest& request) {
    UserToRoomRelation relation = m_store->membership(link.userId(), request.roomId());
    if (relation.isNull()) {
      m_replies->reply(link, SetRoomArchivedResponse(request.requestId(), clientError(kNotAMember)));
      return;
    }
    // The flag is set in a copy of the existing properties, so the moderator role and the other
    // flags of the membership survive.
    UserToRoomRelationProperties properties = relation.properties();
    properties.setArchived(request.isRoomArchived());
    m_store->putMembership(UserToRoomRelation(relation.userId(), relation.roomId(), properties));
    m_replies->reply(link, SetRoomArchivedResponse(request.requestId(), kNoError));
    announceDataSyncRequired({link.userId()});
  });
}

// --- Room settings, memberships and clones ---

bool PeerInteractions::mayModerate(qint64 userId, qint64 roomId) const {
  // An admin may moderate a room without being a member of it.
  return m_store->membership(userId, roomId).properties().isModerator() || m_store->user(userId).isAdmin();
}

// The common path of settings that each member has for themselves. Response is named by the caller
// and must be constructible from a request id and an error; change gets the current properties and
// alters just its own flag. For a non-member change is not called and nothing is stored.
template <typename Response, typename Change>
void PeerInteractions::changeMyMembership(PeerLink& link, int requestId, qint64 roomId, Change change) {
  UserToRoomRelation relation = m_store->membership(link.userId(), roomId);
  if (relation.isNull()) {
    m_replies->reply(link, Response(requestId, clientError(kNotAMember)));
    return;
  }
  UserToRoomRelationProperties properties = relation.properties();
  change(properties);
  // Stored before the answer and the synchronisation, which would otherwise fetch the old flag.
  m_store->putMembership(UserToRoomRelation(relation.userId(), relation.roomId(), properties));
  m_replies->reply(link, Response(requestId, kNoError));
  // Only the requester's own membership changed.
  announceDataSyncRequired({link.userId()});
}

void PeerInteractions::setRoomPinned(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetRoomPinnedRequest>(message, [&](const SetRoomPinnedRequest& request) {
    // The lambda may capture the request by reference, because changeMyMembership calls it before
    // it returns.
    changeMyMembership<SetRoomPinnedResponse>(link, request.requestId(), request.roomId(),
                                              [&](UserToRoomRelationProperties& p) { p.setPinned(request.isRoomPinned()); });
  });
}

void PeerInteractions::setRoomNotificationsMuted(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetRoomNotificationsMutedRequest>(message, [&](const SetRoomNotificationsMutedRequest& request) {
    // Differs from setRoomPinned only in the response type and the flag.
    changeMyMembership<SetRoomNotificationsMutedResponse>(
        link, request.requestId(), request.roomId(),
        [&](UserToRoomRelationProperties& p) { p.setNotificationsMuted(request.isRoomNotificationsMuted()); });
  });
}

// Copies a public room with its settings and members under a new name. A private room, an unknown
// one and one the requester is not in all get the same error.
void PeerInteractions::clonePublicRoom(PeerLink& link, const NetworkMessage& message) {
  withMessage<ClonePublicRoomRequest>(message, [&](const ClonePublicRoomRequest& request) {
    const Room original = m_store->room(request.roomIdToBeCloned());
    if (original.isNull() || original.roomType() != RoomType::Public ||
        !m_store->isMember(link.userId(), original.roomId())) {
      m_replies->reply(link, ClonePublicRoomResponse(request.requestId(), clientError(kNoSuchRoom)));
      return;
    }
    for (const Room& existing : m_store->rooms()) {
      // The same name rule as in createPublicRoom. It is checked before anything is made, so a
      // refusal leaves no half-made room behind.
      if (existing.roomType() == RoomType::Public && existing.roomName() == request.clonedRoomName()) {
        m_replies->reply(link, ClonePublicRoomResponse(request.requestId(), clientError(kNameTaken)));
        return;
      }
    }
    // The users come along with their roles, the messages do not; the cloner moderates the copy.
    const Room clone = m_store->addRoom(m_store->nextId(), request.clonedRoomName(), true, {});
    // addRoom takes no room properties, so the new room is stored a second time with those of the
    // original. Its id and times remain its own.
    m_store->putRoom(Room(clone.roomId(), RoomType::Public, clone.roomName(), original.properties(),
                          clone.createdUtcMillis(), clone.lastModifiedUtcMillis()));
    for (const qint64 memberId : m_store->memberIds(original.roomId())) {
      // Starts from fresh properties, so only the role is taken over: a member who pinned, muted
      // or archived the original finds the copy without these marks.
      UserToRoomRelationProperties properties;
      // If alice moderates the original and bob clones it, both moderate the copy.
      properties.setModerator(memberId == link.userId() ||
                              m_store->membership(memberId, original.roomId()).properties().isModerator());
      m_store->putMembership(UserToRoomRelation(memberId, clone.roomId(), properties));
    }
    m_replies->reply(link, ClonePublicRoomResponse(request.requestId(), clone.roomId()));
    announceDataSyncRequired(m_store->memberIds(clone.roomId()));
  });
}

// Gives or takes the moderator role of one member. Everybody in the room is told, since the role
// matters to the others as well.
void PeerInteractions::setPublicRoomModerator(PeerLink& link, const NetworkMessage& message) {
  withMessage<SetPublicRoomModeratorRequest>(message, [&](const SetPublicRoomModeratorRequest& request) {
    const UserToRoomRelation target = m_store->membership(request.targetUserId(), request.roomId());
    int moderators = 0;
    for (const qint64 memberId : m_store->memberIds(request.roomId())) {
      if (m_store->membership(memberId, request.roomId()).properties().isModerator()) ++moderators;
    }
    // Refuses to take the role from the only moderator left. With one moderator the change is
    // refused, with two it goes through and one remains. The rule binds admins too.
    const bool removesLastModerator = !request.isModerator() && target.properties().isModerator() && moderators < 2;
    // A target who is not a member, a requester without the right and the last moderator all get
    // the same error.
    if (target.isNull() || !mayModerate(link.userId(), request.roomId()) || removesLastModerator) {
      m_replies->reply(link, SetPublicRoomModeratorResponse(request.requestId(), clientError(kNotAllowed)));
      return;
    }
    // Starts from the target's own properties, so their pinned, muted and archived flags are kept.
    UserToRoomRelationProperties properties = target.properties();
    properties.setModerator(request.isModerator());
    m_store->putMembership(UserToRoomRelation(target.userId(), target.roomId(), properties));
    m_replies->reply(link, SetPublicRoomModeratorResponse(request.requestId(), kNoError));
    announceDataSyncRequired(m_store->memberIds(request.roomId()));
  });
}

void PeerInteractions::setRoomSwitch(PeerLink& link, const NetworkMessage& message) {
  // The three switches of a room differ only in the flag they set and the response they get.
  qint64 roomId = -1;
  int requestId = 0;
  // change and reply hide the request's class from the common part below, which then needs no
  // branches.
  std::function<void(RoomProperties&)> change;
  std::function<void(const ResponseError&)> reply;
  if (const auto* autoAdd = dynamic_cast<const SetAutoAddNewUsersToRoomRequest*>(&message)) {
    roomId = autoAdd->roomId();
    requestId = autoAdd->requestId();
    // The new value is copied into the lambda, so change does not depend on the request any more.
    change = [v = autoAdd->autoAddNewUsersToRoom()](RoomProperties& p) { p.setAutoAddNewUsersToThisRoom(v); };
    // Captures link and requestId by reference, which holds because reply is called only before
    // this method returns.
    reply = [&](const ResponseError& e) { m_replies->reply(link, SetAutoAddNewUsersToRoomResponse(requestId, e)); };
  } else if (const auto* selfAdd = dynamic_cast<const SetCanUsersSelfAddToRoomRequest*>(&message)) {
    roomId = selfAdd->roomId();
    requestId = selfAdd->requestId();
    change = [v = selfAdd->canUsersSelfAddToRoom()](RoomProperties& p) { p.setCanUserSelfAddToThisRoom(v); };
    reply = [&](const ResponseError& e) { m_replies->reply(link, SetCanUsersSelfAddToRoomResponse(requestId, e)); };
  } else if (const auto* selfRemove = dynamic_cast<const SetCanUsersSelfRemoveFromRoomRequest*>(&message)) {
    roomId = selfRemove->roomId();
    requestId = selfRemove->requestId();
    change = [v = selfRemove->canUsersSelfRemoveFromRoom()](RoomProperties& p) { p.setCanUserSelfRemoveFromThisRoom(v); };
    reply = [&](const ResponseError& e) { m_replies->reply(link, SetCanUsersSelfRemoveFromRoomResponse(requestId, e)); };
  } else {
    // A message of another class has no known response, so it is left without an answer.
    return;
  }
  // These responses carry their own error, so a refusal the test asked for is given here.
  ResponseError refusal;
  // Asked before the room is looked at, so a refused request changes nothing, and the refusal wins
  // over the error for missing rights.
  if (m_replies->takeRefusal(message.type().value(), &refusal)) {
    reply(refusal);
    return;
  }
  const Room room = m_store->room(roomId);
  // An unknown room and a requester who is neither moderator nor admin get the same error.
  if (room.isNull() || !mayModerate(link.userId(), roomId)) {
    reply(clientError(kNotAllowed));
    return;
  }
  RoomProperties properties = room.properties();
  // Works on a copy of the room's properties, so the two other switches keep their values.
  change(properties);
  // The room gets a later last-modified time, as the new setting reaches the members by
  // synchronisation.
  m_store->putRoom(Room(room.roomId(), room.roomType(), room.roomName(), properties, room.createdUtcMillis(),
                        nextModifiedTime(room.lastModifiedUtcMillis())));
  reply(kNoError);
  announceDataSyncRequired(m_store->memberIds(roomId));
}

}  // namespace peer_impl
