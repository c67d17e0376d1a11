// The rules of the text message, issue and attachment watchers.
#include "engine/AttachmentEngine.h"
#include "engine/Engine.h"
#include "engine/EngineError.h"
#include "engine/TextMessageEngine.h"
#include "engine/UserEngine.h"
#include "engine/UserToRoomRelationEngine.h"
#include "engine/permission_watchers/CreateAttachmentForExistingTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/CreateAttachmentWithNewTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/CreateIssuesPermissionWatcher.h"
#include "engine/permission_watchers/CreateMeetingsPermissionWatcher.h"
#include "engine/permission_watchers/CreateTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/DeleteTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/DownloadAttachmentPermissionWatcher.h"
#include "engine/permission_watchers/OpenDiscussionPermissionWatcher.h"
#include "engine/permission_watchers/PermissionUtil.h"
#include "engine/permission_watchers/RenameOrDeleteAttachmentPermissionWatcher.h"
#include "engine/permission_watchers/SetIssuePropertyPermissionWatcher.h"
#include "engine/permission_watchers/SetTextMessageUserReactionPermissionWatcher.h"
#include "engine/permission_watchers/UpdateTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/UploadAttachmentPermissionWatcher.h"
#include "model_types/Attachment.h"
#include "model_types/RoomPermissions.h"
#include "model_types/TextMessage.h"
#include "model_types/TextMessageProperties.h"
#include "model_types/User.h"
#include "model_types/UserToRoomRelation.h"
#include "engine/permission_watchers/impl/WatcherLookups.h"

using engine_permission_watchers_impl::grantedIf;

namespace {

// Reads through the engine's text message lookup on each call, with no caching here. An unknown id
// shows up as a null TextMessage, so callers test isNull() before they use its room, author or
// type.
TextMessage findTextMessage(Engine* engine, qint64 textMessageId) {
  return engine->textMessageEngine()->findTextMessageByTextMessageId(textMessageId);
}
// Same contract as the message lookup: callers test isNull() first, because the attachment's
// roomId() and textMessageId() feed the next lookups.
Attachment findAttachment(Engine* engine, qint64 attachmentId) {
  return engine->attachmentEngine()->findAttachmentByAttachmentId(attachmentId);
}
// Membership means that a relation between the user and the room can be found. Only its presence
// counts here; nothing stored in the relation is looked at.
bool isMember(Engine* engine, qint64 userId, qint64 roomId) {
  return !engine->userToRoomRelationEngine()->findUserToRoomRelationByUserIdAndRoomId(userId, roomId).isNull();
}
// Takes the watcher rather than an id and an engine so that the permissions are computed for the
// watcher's own requester. The room must come from the caller, since some watchers know it
// directly and others learn it from a message or an attachment.
RoomPermissions finalRoomPermissions(const PermissionWatcher* watcher, qint64 roomId) {
  return PermissionUtil::finalPersonalRoomPermissions(watcher->requesterUserId(), roomId, watcher->engine());
}
// Denials that come from the permission sets give no reason.
Permission textMessageNotFound(qint64 textMessageId) {
  return Permission::denied(EngineError::msgTextMessageNotFoundByTextMessageId(textMessageId));
}
// Puts the id that failed into the reason, which matters when one watcher covers several
// attachments.
Permission attachmentNotFound(qint64 attachmentId) {
  return Permission::denied(EngineError::msgAttachmentNotFoundByAttachmentId(attachmentId));
}
// Used where a rule demands membership before it looks at any right. The reason names both the
// user and the room.
Permission membershipNotFound(qint64 userId, qint64 roomId) {
  return Permission::denied(EngineError::msgUserToRoomRelationNotFound(userId, roomId));
}
// Shared by the update, delete and attach-to-existing rules, so a requester who is neither the
// author, an active admin nor a room moderator gets the same reason from all three.
const QString kNotTheOwner = QStringLiteral("Requester is not the owner of this text message");

}  // namespace

// --- CreateTextMessagePermissionWatcher

CreateTextMessagePermissionWatcher::CreateTextMessagePermissionWatcher(qint64 roomId, bool inDiscussion,
                                                                       qint64 requesterUserId, Engine* engine,
                                                                       QObject* parent)
    : CreateTextMessagePermissionWatcher(roomId, inDiscussion, TextMessageType::Regular, requesterUserId, engine,
                                         parent) {}

// The shorter constructor delegates here with the Regular type, so the fields are set and
// refresh() is called in one place, once per object.
CreateTextMessagePermissionWatcher::CreateTextMessagePermissionWatcher(qint64 roomId, bool inDiscussion,
                                                                       const TextMessageType& textMessageType,
                                                                       qint64 requesterUserId, Engine* engine,
                                                                       QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent),
      m_roomId(roomId),
      m_inDiscussion(inDiscussion),
      m_textMessageType(textMessageType) {
  // The call sits in the body because the member initialisers have finished by then. Made from the
  // base constructor, it would run before the fields are set and could not reach this class's
  // overrides. The other constructors here follow the same order.
  refresh();
}

// Builds a second watcher from the same inputs instead of copying the current result: the
// constructor calls refresh(), so the clone works out its own permission. The given parent goes on
// to the PermissionWatcher base and may differ from this watcher's parent.
PermissionWatcher* CreateTextMessagePermissionWatcher::clone(QObject* parent) const {
  return new CreateTextMessagePermissionWatcher(m_roomId, m_inDiscussion, m_textMessageType, requesterUserId(),
                                                engine(), parent);
}

// Special message types must pass two rules: the one for their type and then the general right to
// send. For example, an Issue from a user who may create issues but may not send messages is still
// denied by the last line.
Permission CreateTextMessagePermissionWatcher::determinePermission() const {
  // The whole denial is returned, not just its state, so a reason set by the meeting rule reaches
  // the caller. With m_inDiscussion true that reason is the one about meetings in discussions.
  if (m_textMessageType == TextMessageType::Meeting) {
    const Permission meetings =
        evaluatePermissionRule<CreateMeetingsPermissionWatcher>(m_roomId, m_inDiscussion, requesterUserId(), engine());
    if (meetings.isDenied())
      return meetings;
  }
  // The issue rule takes no discussion flag, so creating an issue is judged by the room alone;
  // whether it may be sent inside a discussion is left to the send right below.
  if (m_textMessageType == TextMessageType::Issue) {
    const Permission issues =
        evaluatePermissionRule<CreateIssuesPermissionWatcher>(m_roomId, requesterUserId(), engine());
    if (issues.isDenied())
      return issues;
  }
  // The flag selects which send right is asked for, the one for the room itself or the one for
  // discussions. A Regular message comes straight here.
  return grantedIf(finalRoomPermissions(this, m_roomId).canSendTextMessages(m_inDiscussion));
}

// --- CreateIssuesPermissionWatcher

CreateIssuesPermissionWatcher::CreateIssuesPermissionWatcher(qint64 roomId, qint64 requesterUserId, Engine* engine,
                                                             QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId) {
  refresh();
}

PermissionWatcher* CreateIssuesPermissionWatcher::clone(QObject* parent) const {
  return new CreateIssuesPermissionWatcher(m_roomId, requesterUserId(), engine(), parent);
}

// Also evaluated as a sub-rule when a message is created as an issue or turned into one, so a
// change here affects those two rules as well.
Permission CreateIssuesPermissionWatcher::determinePermission() const {
  return grantedIf(finalRoomPermissions(this, m_roomId).canCreateIssues());
}

// --- CreateMeetingsPermissionWatcher

CreateMeetingsPermissionWatcher::CreateMeetingsPermissionWatcher(qint64 roomId, bool inDiscussion,
                                                                 qint64 requesterUserId, Engine* engine,
                                                                 QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId), m_inDiscussion(inDiscussion) {
  refresh();
}

PermissionWatcher* CreateMeetingsPermissionWatcher::clone(QObject* parent) const {
  return new CreateMeetingsPermissionWatcher(m_roomId, m_inDiscussion, requesterUserId(), engine(), parent);
}

// Also evaluated as a sub-rule when a message is created as a meeting or turned into one. Both
// callers pass on whether the message belongs to a discussion.
Permission CreateMeetingsPermissionWatcher::determinePermission() const {
  // Tested before any permission is read, so no room right can lift this ban.
  if (m_inDiscussion)
    return Permission::denied(QStringLiteral("Creating meetings in discussion is forbidden"));
  return grantedIf(finalRoomPermissions(this, m_roomId).canCreateMeetings());
}

// --- UpdateTextMessagePermissionWatcher

UpdateTextMessagePermissionWatcher::UpdateTextMessagePermissionWatcher(qint64 textMessageId, qint64 requesterUserId,
                                                                       Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent),
      m_textMessageId(textMessageId),
      m_hasNewTextMessageType(false),
      m_newTextMessageType(TextMessageType::Regular) {
  refresh();
}

// Choosing this constructor asks a narrower question: may the requester edit the message and also
// change it to the given type.
UpdateTextMessagePermissionWatcher::UpdateTextMessagePermissionWatcher(qint64 textMessageId,
                                                                       const TextMessageType& newTextMessageType,
                                                                       qint64 requesterUserId, Engine* engine,
                                                                       QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent),
      m_textMessageId(textMessageId),
      m_hasNewTextMessageType(true),
      m_newTextMessageType(newTextMessageType) {
  refresh();
}

PermissionWatcher* UpdateTextMessagePermissionWatcher::clone(QObject* parent) const {
  return new UpdateTextMessagePermissionWatcher(m_textMessageId, m_newTextMessageType, requesterUserId(), engine(),
                                                parent);
}

// Runs in two stages. A requested type change can only add denials; the right to edit the message
// itself is decided afterwards, whether or not a type was given.
Permission UpdateTextMessagePermissionWatcher::determinePermission() const {
  const TextMessage message = findTextMessage(engine(), m_textMessageId);
  if (message.isNull())
    return textMessageNotFound(m_textMessageId);
  // Without a requested type this block is skipped and only the right to edit counts. With one,
  // its denials come before the admin and moderator shortcut, so they bind those users too.
  if (m_hasNewTextMessageType) {
    // Asking for the type the message already has is a denial, not a silent success. A Regular
    // message asked to become Regular stops here, whoever asks.
    if (m_newTextMessageType == message.textMessageType())
      return Permission::denied(QStringLiteral("Text message is already has the same text message type"));
    // The message's own isComment() stands in for the discussion flag. A comment therefore can't
    // be turned into a meeting, even by an active admin, because the meeting rule denies it before
    // the shortcut below is reached.
    if (m_newTextMessageType == TextMessageType::Meeting) {
      const Permission meetings = evaluatePermissionRule<CreateMeetingsPermissionWatcher>(
          message.roomId(), message.isComment(), requesterUserId(), engine());
      if (meetings.isDenied())
        return meetings;
    }
    // Only the target type is examined. Turning an issue back into a Regular message needs no
    // issue right, just the edit right below.
    if (m_newTextMessageType == TextMessageType::Issue) {
      const Permission issues =
          evaluatePermissionRule<CreateIssuesPermissionWatcher>(message.roomId(), requesterUserId(), engine());
      if (issues.isDenied())
        return issues;
    }
  }
  // Admins and moderators of the message's room may edit anyone's message, so neither authorship
  // nor the room permissions are consulted for them.
  if (isActiveAdmin() || isRoomModerator(message.roomId()))
    return Permission::granted();
  // Being the author is not enough: the room must also let its users edit their own messages, and
  // that right is held separately for comments and for top-level messages.
  if (message.userId() == requesterUserId()) {
    const RoomPermissions permissions = finalRoomPermissions(this, message.roomId());
    return grantedIf(permissions.canEditOrDeleteOwnTextMessages(message.isComment()));
  }
  return Permission::denied(kNotTheOwner);
}

// --- DeleteTextMessagePermissionWatcher

DeleteTextMessagePermissionWatcher::DeleteTextMessagePermissionWatcher(qint64 textMessageId, qint64 requesterUserId,
                                                                       Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_textMessageId(textMessageId) {
  refresh();
}

PermissionWatcher* DeleteTextMessagePermissionWatcher::clone(QObject* parent) const {
  return new DeleteTextMessagePermissionWatcher(m_textMessageId, requesterUserId(), engine(), parent);
}

// Follows the same ladder as an update without a type change: the message must exist, then admin
// or moderator, then the author with the right for own messages.
Permission DeleteTextMessagePermissionWatcher::determinePermission() const {
  const TextMessage message = findTextMessage(engine(), m_textMessageId);
  if (message.isNull())
    return textMessageNotFound(m_textMessageId);
  if (isActiveAdmin() || isRoomModerator(message.roomId()))
    return Permission::granted();
  // Editing and deleting share one permission, so withdrawing it in a room stops authors from
  // doing either.
  if (message.userId() == requesterUserId()) {
    const RoomPermissions permissions = finalRoomPermissions(this, message.roomId());
    return grantedIf(permissions.canEditOrDeleteOwnTextMessages(message.isComment()));
  }
  return Permission::denied(kNotTheOwner);
}

// --- OpenDiscussionPermissionWatcher

OpenDiscussionPermissionWatcher::OpenDiscussionPermissionWatcher(qint64 textMessageId, qint64 requesterUserId,
                                                                 Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_textMessageId(textMessageId) {
  refresh();
}

PermissionWatcher* OpenDiscussionPermissionWatcher::clone(QObject* parent) const {
  return new OpenDiscussionPermissionWatcher(m_textMessageId, requesterUserId(), engine(), parent);
}

// Opening covers both reading a discussion that exists and starting a new one. The checks run from
// the message to the membership and only then to the right to write.
Permission OpenDiscussionPermissionWatcher::determinePermission() const {
  const TextMessage message = findTextMessage(engine(), m_textMessageId);
  if (message.isNull())
    return textMessageNotFound(m_textMessageId);
  // Discussions are one level deep: a comment can't be the root of another one, so only top-level
  // messages get past this point.
  if (message.isComment())
    return Permission::denied(QStringLiteral("This text message itself belongs to the discussion"));
  // Active admins get no exception here; they too need a relation to the room.
  if (!isMember(engine(), requesterUserId(), message.roomId()))
    return membershipNotFound(requesterUserId(), message.roomId());
  // An existing discussion may be read by every member; only starting one takes the right to write
  // into discussions.
  if (finalRoomPermissions(this, message.roomId()).canSendTextMessagesInDiscussion() == PermissionState::Denied &&
      engine()->textMessageEngine()->discussionTextMessageIdsByTopLevelTextMessageId(m_textMessageId).isEmpty()) {
    // Both conditions must hold to get here. Take a member who may not write in discussions: a
    // message with two comments can be opened, while one with none ends in this denial.
    return Permission::denied(QStringLiteral(
        "The text message does not have a discussion, and the user does not have the permission to start one."));
  }
  return Permission::granted();
}

// --- SetIssuePropertyPermissionWatcher

SetIssuePropertyPermissionWatcher::SetIssuePropertyPermissionWatcher(qint64 textMessageId, qint64 requesterUserId,
                                                                     Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_textMessageId(textMessageId) {
  refresh();
}

PermissionWatcher* SetIssuePropertyPermissionWatcher::clone(QObject* parent) const {
  return new SetIssuePropertyPermissionWatcher(m_textMessageId, requesterUserId(), engine(), parent);
}

// Grants on the first of several grounds, from the broadest to the narrowest: the right to update
// the message, then being the issue's author or assignee, then the room's right over unrelated
// issues.
Permission SetIssuePropertyPermissionWatcher::determinePermission() const {
  const TextMessage message = findTextMessage(engine(), m_textMessageId);
  if (message.isNull())
    return textMessageNotFound(m_textMessageId);
  // Looked up before the membership so that an unknown user is reported as such and not as someone
  // missing from the room.
  if (engine()->userEngine()->findUserByUserId(requesterUserId()).isNull())
    return Permission::denied(EngineError::msgUserNotFoundByUserId(requesterUserId()));
  if (!isMember(engine(), requesterUserId(), message.roomId()))
    return membershipNotFound(requesterUserId(), message.roomId());
  // Evaluated without a new type, so none of the type change checks take part. Its denial is
  // dropped rather than returned, because the grounds below can still grant.
  if (evaluatePermissionRule<UpdateTextMessagePermissionWatcher>(m_textMessageId, requesterUserId(), engine())
          .isGranted()) {
    return Permission::granted();
  }
  // The remaining grounds make sense only for issues, since they rely on assignees and on a right
  // that concerns issues.
  if (message.textMessageType() != TextMessageType::Issue)
    return Permission::denied(QStringLiteral("Issue expected"));
  // An author who may not edit own messages fails the update rule above but is still granted here,
  // and so is an assignee who did not write the issue.
  if (message.userId() == requesterUserId() || message.properties().issueAssignees().contains(requesterUserId()))
    return Permission::granted();
  // What is left is a room member with no tie to the issue, which is what "unrelated" means in
  // this permission.
  return grantedIf(finalRoomPermissions(this, message.roomId()).canChangePropertiesOfUnrelatedIssues());
}

// --- SetTextMessageUserReactionPermissionWatcher

SetTextMessageUserReactionPermissionWatcher::SetTextMessageUserReactionPermissionWatcher(qint64 textMessageId,
                                                                                         qint64 requesterUserId,
                                                                                         Engine* engine,
                                                                                         QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_textMessageId(textMessageId) {
  refresh();
}

PermissionWatcher* SetTextMessageUserReactionPermissionWatcher::clone(QObject* parent) const {
  return new SetTextMessageUserReactionPermissionWatcher(m_textMessageId, requesterUserId(), engine(), parent);
}

// The message is loaded for its room and for whether it is a comment, as reactions have separate
// rights for the two cases. Its author plays no part.
Permission SetTextMessageUserReactionPermissionWatcher::determinePermission() const {
  const TextMessage message = findTextMessage(engine(), m_textMessageId);
  if (message.isNull())
    return textMessageNotFound(m_textMessageId);
  return grantedIf(finalRoomPermissions(this, message.roomId()).canReactToTextMessagesWithEmoji(message.isComment()));
}

// --- CreateAttachmentForExistingTextMessagePermissionWatcher

CreateAttachmentForExistingTextMessagePermissionWatcher::CreateAttachmentForExistingTextMessagePermissionWatcher(
    qint64 textMessageId, qint64 requesterUserId, Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_textMessageId(textMessageId) {
  refresh();
}

PermissionWatcher* CreateAttachmentForExistingTextMessagePermissionWatcher::clone(QObject* parent) const {
  return new CreateAttachmentForExistingTextMessagePermissionWatcher(m_textMessageId, requesterUserId(), engine(),
                                                                     parent);
}

// Membership comes first here, unlike in the update and delete rules, so an active admin outside
// the room is denied before the shortcut is reached.
Permission CreateAttachmentForExistingTextMessagePermissionWatcher::determinePermission() const {
  const TextMessage message = findTextMessage(engine(), m_textMessageId);
  if (message.isNull())
    return textMessageNotFound(m_textMessageId);
  const qint64 roomId = message.roomId();
  if (!isMember(engine(), requesterUserId(), roomId))
    return membershipNotFound(requesterUserId(), roomId);
  if (isActiveAdmin() || isRoomModerator(roomId))
    return Permission::granted();
  if (message.userId() == requesterUserId()) {
    // The author needs two rights: to update the message and to attach files to own messages. This
    // denial has its own wording so that the cause is clear; lacking only the second right gives a
    // denial without a reason.
    if (evaluatePermissionRule<UpdateTextMessagePermissionWatcher>(m_textMessageId, requesterUserId(), engine())
            .isDenied()) {
      return Permission::denied(QStringLiteral(
          "Since there is no permission to update a text message, there is no permission to add an attachment to it."));
    }
    return grantedIf(finalRoomPermissions(this, roomId).canAttachOrDeleteFilesInOwnTextMessages(message.isComment()));
  }
  return Permission::denied(kNotTheOwner);
}

// --- CreateAttachmentWithNewTextMessagePermissionWatcher

CreateAttachmentWithNewTextMessagePermissionWatcher::CreateAttachmentWithNewTextMessagePermissionWatcher(
    qint64 roomId, bool inDiscussion, qint64 requesterUserId, Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_roomId(roomId), m_inDiscussion(inDiscussion) {
  refresh();
}

PermissionWatcher* CreateAttachmentWithNewTextMessagePermissionWatcher::clone(QObject* parent) const {
  return new CreateAttachmentWithNewTextMessagePermissionWatcher(m_roomId, m_inDiscussion, requesterUserId(),
                                                                 engine(), parent);
}

// There is no message to look up yet, so the room and the discussion flag come from the
// constructor, and the right asked for is sending files into the room rather than changing own
// messages.
Permission CreateAttachmentWithNewTextMessagePermissionWatcher::determinePermission() const {
  if (!isMember(engine(), requesterUserId(), m_roomId))
    return membershipNotFound(requesterUserId(), m_roomId);
  return grantedIf(finalRoomPermissions(this, m_roomId).canSendFilesIntoRoom(m_inDiscussion));
}

// --- DownloadAttachmentPermissionWatcher

DownloadAttachmentPermissionWatcher::DownloadAttachmentPermissionWatcher(const FlatSet<qint64>& attachmentIds,
                                                                         qint64 requesterUserId, Engine* engine,
                                                                         QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_attachmentIds(attachmentIds) {
  refresh();
}

DownloadAttachmentPermissionWatcher::DownloadAttachmentPermissionWatcher(qint64 attachmentId, qint64 requesterUserId,
                                                                         Engine* engine, QObject* parent)
    : DownloadAttachmentPermissionWatcher(FlatSet<qint64>{attachmentId}, requesterUserId, engine, parent) {}

// Passes on the whole set, so a watcher made for a single id is cloned through the set constructor
// with the same one-element set.
PermissionWatcher* DownloadAttachmentPermissionWatcher::clone(QObject* parent) const {
  return new DownloadAttachmentPermissionWatcher(m_attachmentIds, requesterUserId(), engine(), parent);
}

// All or nothing: the first denial found becomes the answer. If attachment 5 is available and 9
// does not exist, the result is the "not found" denial for 9. An empty set skips the loop and is
// granted.
Permission DownloadAttachmentPermissionWatcher::determinePermission() const {
  for (qint64 attachmentId : m_attachmentIds) {
    const Permission permission = determinePermission(attachmentId);
    if (permission.isDenied())
      return permission;
  }
  return Permission::granted();
}

// The rule for one id, called by the override above for the elements of the set. Membership in the
// attachment's room is the only right needed; the room permission set is not consulted.
Permission DownloadAttachmentPermissionWatcher::determinePermission(qint64 attachmentId) const {
  const Attachment attachment = findAttachment(engine(), attachmentId);
  if (attachment.isNull())
    return attachmentNotFound(attachmentId);
  if (!isMember(engine(), requesterUserId(), attachment.roomId()))
    return membershipNotFound(requesterUserId(), attachment.roomId());
  return Permission::granted();
}

// --- RenameOrDeleteAttachmentPermissionWatcher

RenameOrDeleteAttachmentPermissionWatcher::RenameOrDeleteAttachmentPermissionWatcher(qint64 attachmentId,
                                                                                     qint64 requesterUserId,
                                                                                     Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_attachmentId(attachmentId) {
  refresh();
}

PermissionWatcher* RenameOrDeleteAttachmentPermissionWatcher::clone(QObject* parent) const {
  return new RenameOrDeleteAttachmentPermissionWatcher(m_attachmentId, requesterUserId(), engine(), parent);
}

// Goes from the attachment to its message, since the message supplies the author and tells whether
// the file sits in a discussion. If either lookup fails, the reason names the object that was not
// found.
Permission RenameOrDeleteAttachmentPermissionWatcher::determinePermission() const {
  const Attachment attachment = findAttachment(engine(), m_attachmentId);
  if (attachment.isNull())
    return attachmentNotFound(m_attachmentId);
  const TextMessage message = findTextMessage(engine(), attachment.textMessageId());
  if (message.isNull())
    return textMessageNotFound(attachment.textMessageId());
  if (isActiveAdmin() || isRoomModerator(message.roomId()))
    return Permission::granted();
  // Whoever wrote the message counts as the owner of its attachments. The author still needs the
  // room's right to attach or delete files in own messages.
  if (message.userId() == requesterUserId()) {
    return grantedIf(
        finalRoomPermissions(this, attachment.roomId()).canAttachOrDeleteFilesInOwnTextMessages(message.isComment()));
  }
  return Permission::denied(QStringLiteral("The requester user is not the owner of this attachment"));
}

// --- UploadAttachmentPermissionWatcher

UploadAttachmentPermissionWatcher::UploadAttachmentPermissionWatcher(qint64 attachmentId, qint64 requesterUserId,
                                                                     Engine* engine, QObject* parent)
    : PermissionWatcher(requesterUserId, engine, parent), m_attachmentId(attachmentId) {
  refresh();
}

PermissionWatcher* UploadAttachmentPermissionWatcher::clone(QObject* parent) const {
  return new UploadAttachmentPermissionWatcher(m_attachmentId, requesterUserId(), engine(), parent);
}

// Needs both the attachment and its message to exist: the room is taken from the attachment, the
// discussion flag from the message.
Permission UploadAttachmentPermissionWatcher::determinePermission() const {
  const Attachment attachment = findAttachment(engine(), m_attachmentId);
  if (attachment.isNull())
    return attachmentNotFound(m_attachmentId);
  const TextMessage message = findTextMessage(engine(), attachment.textMessageId());
  if (message.isNull())
    return textMessageNotFound(attachment.textMessageId());
  const RoomPermissions permissions = finalRoomPermissions(this, attachment.roomId());
  const bool inDiscussion = message.isComment();
  // Either right is enough, matching the two ways an attachment comes about: added to an existing
  // message or sent along with a new one. The states are compared directly because grantedIf is
  // given one state at a time elsewhere.
  if (permissions.canAttachOrDeleteFilesInOwnTextMessages(inDiscussion) == PermissionState::Granted ||
      permissions.canSendFilesIntoRoom(inDiscussion) == PermissionState::Granted) {
    return Permission::granted();
  }
  return Permission::denied();
}
