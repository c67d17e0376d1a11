/*
 * Checks what the permission watchers for messages, issues, meetings, discussions, reactions and
 * attachments answer in one small room where some members lack chosen rights. SetUp builds that
 * world from users, memberships, messages and attachments, and keeps the new ids in members that
 * the tests read. Most tests run tables of a label, a call that asks a watcher, and the expected
 * answer. The last test instead keeps a watcher alive while the data changes, and counts its
 * changed signals. It calls SetUp again for each row, so SetUp has to give the same ids each time
 * it runs.
 */
#include <QSignalSpy>

#include "PermissionFixture.h"
#include "engine/EngineError.h"
#include "engine/permission_watchers/CreateAttachmentForExistingTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/CreateAttachmentWithNewTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/CreateIssuesPermissionWatcher.h"
#include "engine/permission_watchers/CreateMeetingsPermissionWatcher.h"
#include "engine/permission_watchers/CreateTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/DeleteTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/DownloadAttachmentPermissionWatcher.h"
#include "engine/permission_watchers/OpenDiscussionPermissionWatcher.h"
#include "engine/permission_watchers/RenameOrDeleteAttachmentPermissionWatcher.h"
#include "engine/permission_watchers/SetIssuePropertyPermissionWatcher.h"
#include "engine/permission_watchers/SetTextMessageUserReactionPermissionWatcher.h"
#include "engine/permission_watchers/UpdateTextMessagePermissionWatcher.h"
#include "engine/permission_watchers/UploadAttachmentPermissionWatcher.h"
#include "support/LogCapture.h"

namespace {

// These ids share one number space with kModerator, kAdmin and kOutsider, which SetUp adds as
// well. A new constant has to differ from all of them and from 50, the user that the last test
// adds.
constexpr qint64 kAuthor = 1;     // plain member who writes most messages
constexpr qint64 kOther = 4;      // plain member
constexpr qint64 kAssignee = 6;   // plain member assigned to the issue
constexpr qint64 kLimited = 7;    // may neither edit in the main thread nor write into discussions
constexpr qint64 kMuted = 8;      // may not write into the main thread
constexpr qint64 kNoFiles = 9;    // may neither attach nor send files in the main thread
// The rows that use this expect a not-found answer, so it must not coincide with an id that
// addTextMessage returns.
constexpr qint64 kNoMessage = 999;

// The expected reason comes from the same EngineError function for every row, so rewording it
// there needs no edit here. The literal reasons in the tables, by contrast, have to follow the
// watchers word for word.
QString noMessage(qint64 id) { return EngineError::msgTextMessageNotFoundByTextMessageId(id); }
QString noAttachment(qint64 id) { return EngineError::msgAttachmentNotFoundByAttachmentId(id); }
// Shared by the message watchers for edit, retype, delete and attach. Renaming or deleting an
// attachment has its own wording for a requester who is not the owner.
const QString kNotOwner = "Requester is not the owner of this text message";

class TextMessagePermissionWatchersTest : public PermissionFixture {
 protected:
  // Apart from gtest's own call, the last test calls this once per row, so it must overwrite every
  // id member and not add to what an earlier run left. The order of the addTextMessage and
  // addAttachment calls matters too, because that test compares ids from one run with ids from the
  // next.
  void SetUp() override {
    PermissionFixture::SetUp();
    ASSERT_NE(engine()->textMessageEngine(), nullptr);
    // The answers in kRoom follow the public set: the last test takes issue creation away through
    // it, and replaces the private set without any watcher reacting.
    setBasicPublicRoom(roomSet(A));
    setBasicPrivateRoom(roomSet(A));
    // kOutsider is added as a user here but gets no membership below. That separates "not a member
    // of the room" from kNobody, for whom the issue row expects "user not found".
    for (qint64 userId : {kAuthor, kModerator, kOther, kOutsider, kAssignee, kLimited, kMuted, kNoFiles})
      addUser(userId);
    addUser(kAdmin, true);
    addRoom(kRoom);
    // The third argument is true for kModerator alone. It is the same flag that the last test sets
    // on kOther to promote him.
    for (qint64 userId : {kAuthor, kModerator, kAdmin, kOther, kAssignee})
      addMember(userId, kRoom, userId == kModerator);
    // CanSendTextMessagesInMainThread is not in this list, so kLimited can still post regular
    // messages in the main thread while being refused issues. That lets the rows tell the two
    // rights apart.
    addMember(kLimited, kRoom, false,
              roomSet(I, {{K::CanEditOrDeleteOwnTextMessagesInMainThread, D},
                          {K::CanSendTextMessagesInDiscussion, D},
                          {K::CanCreateIssues, D},
                          {K::CanChangePropertiesOfUnrelatedIssues, D}}));
    // The mirror image of kLimited: only main-thread sending is taken away. A refused issue or
    // meeting therefore shows that creating one needs the sending right too, and a message in a
    // discussion is still granted.
    addMember(kMuted, kRoom, false, roomSet(I, {{K::CanSendTextMessagesInMainThread, D}}));
    // Both keys concern the main thread, so the same member may still send files into a
    // discussion. Editing is left alone, so a refusal to attach to his own message comes from the
    // file right and not from the edit right.
    addMember(kNoFiles, kRoom, false,
              roomSet(I, {{K::CanAttachOrDeleteFilesInOwnTextMessagesInMainThread, D},
                          {K::CanSendFilesIntoRoomInMainThread, D}}));

    // Becomes the message with a discussion, because m_comment and m_limitedComment are added
    // under it. It stays a regular message in the main thread itself.
    m_top = addTextMessage(kAuthor, kRoom);
    m_comment = addTextMessage(kAuthor, kRoom, m_top);
    // The 0 in the parent position puts the issue in the main thread. Its author, its assignee and
    // the unrelated kOther then cover three different relations to the same issue.
    m_issue = addTextMessage(kAuthor, kRoom, 0, TextMessageType::Issue, {kAssignee});
    m_lonely = addTextMessage(kOther, kRoom);  // no discussion
    // kLimited owns this message and the next one, so refusals on them stem from missing rights
    // and not from ownership.
    m_limitedOwn = addTextMessage(kLimited, kRoom);
    m_limitedComment = addTextMessage(kLimited, kRoom, m_top);
    m_noFilesOwn = addTextMessage(kNoFiles, kRoom);
    // Stops before an attachment is added to a message that was not created. The id members start
    // at 0, so 0 stands for "no id".
    ASSERT_GT(m_noFilesOwn, 0);
    m_topAttachment = addAttachment(m_top);
    m_commentAttachment = addAttachment(m_comment);
    m_noFilesAttachment = addAttachment(m_noFilesOwn);
    ASSERT_GT(m_noFilesAttachment, 0);
  }

  // The lambdas in the tests reach these members through the fixture object and read them when
  // called, so they see the ids of the latest SetUp.
  qint64 m_top = 0;
  qint64 m_comment = 0;
  qint64 m_issue = 0;
  qint64 m_lonely = 0;
  qint64 m_limitedOwn = 0;
  qint64 m_limitedComment = 0;
  qint64 m_noFilesOwn = 0;
  qint64 m_topAttachment = 0;
  qint64 m_commentAttachment = 0;
  qint64 m_noFilesAttachment = 0;
};

TEST_F(TextMessagePermissionWatchersTest, CreateMessagesIssuesAndMeetings) {
  // Passes the message type explicitly. The "untyped form" row leaves it out and expects the same
  // refusal for kMuted as the Regular row does.
  auto create = [&](bool inDiscussion, TextMessageType type, qint64 requester) {
    return answerOf<CreateTextMessagePermissionWatcher>(kRoom, inDiscussion, type, requester);
  };
  // The meeting row for a discussion uses kAdmin on purpose: even an admin gets the refusal with
  // its reason, so the place is what decides, not the rights. Rows for kLimited and kMuted come in
  // pairs that differ in one argument; for example kMuted is denied a regular message with
  // inDiscussion false and granted it with true.
  expectAnswers({
      {"regular, main thread", [&] { return create(false, TextMessageType::Regular, kAuthor); }, granted()},
      {"regular, untyped form",
       [&] { return answerOf<CreateTextMessagePermissionWatcher>(kRoom, false, kMuted); }, denied()},
      {"regular by a muted member", [&] { return create(false, TextMessageType::Regular, kMuted); }, denied()},
      {"regular in a discussion by a muted member", [&] { return create(true, TextMessageType::Regular, kMuted); },
       granted()},
      {"regular in a discussion, no discussion right", [&] { return create(true, TextMessageType::Regular, kLimited); },
       denied()},
      // Only the sending key counts for a regular message.
      {"regular without the issue right", [&] { return create(false, TextMessageType::Regular, kLimited); },
       granted()},
      {"issue without the issue right", [&] { return create(false, TextMessageType::Issue, kLimited); }, denied()},
      {"issue", [&] { return create(false, TextMessageType::Issue, kAuthor); }, granted()},
      {"meeting in a discussion", [&] { return create(true, TextMessageType::Meeting, kAdmin); },
       denied("Creating meetings in discussion is forbidden")},
      {"meeting", [&] { return create(false, TextMessageType::Meeting, kAuthor); }, granted()},
      {"meeting by a muted member", [&] { return create(false, TextMessageType::Meeting, kMuted); }, denied()},
      {"outsider", [&] { return create(false, TextMessageType::Regular, kOutsider); }, denied()},
      {"issues", [&] { return answerOf<CreateIssuesPermissionWatcher>(kRoom, kAuthor); }, granted()},
      {"issues by a muted member", [&] { return answerOf<CreateIssuesPermissionWatcher>(kRoom, kMuted); }, denied()},
      {"meetings in a discussion", [&] { return answerOf<CreateMeetingsPermissionWatcher>(kRoom, true, kAuthor); },
       denied("Creating meetings in discussion is forbidden")},
      {"meetings", [&] { return answerOf<CreateMeetingsPermissionWatcher>(kRoom, false, kAuthor); }, granted()},
  });
}

TEST_F(TextMessagePermissionWatchersTest, UpdateAndDeleteTextMessages) {
  // Always asks for a change to Issue. The other target types go through retype below.
  auto update = [&](qint64 id, qint64 requester) {
    return answerOf<UpdateTextMessagePermissionWatcher>(id, TextMessageType(TextMessageType::Issue), requester);
  };
  // Uses the constructor without a type, which asks about editing the text and not about changing
  // the type. The watcher lives on the stack with no parent and answers at once, without a turn of
  // the event loop.
  auto edit = [&](qint64 id, qint64 requester) {
    UpdateTextMessagePermissionWatcher watcher(id, requester, engine(), nullptr);
    return watcher.permission();
  };
  auto retype = [&](qint64 id, TextMessageType type, qint64 requester) {
    return answerOf<UpdateTextMessagePermissionWatcher>(id, type, requester);
  };
  auto remove = [&](qint64 id, qint64 requester) {
    return answerOf<DeleteTextMessagePermissionWatcher>(id, requester);
  };
  // Two refusals hold even for an admin: changing to the type the message already has, and turning
  // a comment into a meeting. For the moderator and admin edits m_lonely is used, which kOther
  // wrote, so the grant cannot come from ownership. Retyping m_lonely as kAuthor fails on
  // ownership, although kAuthor may create meetings.
  expectAnswers({
      {"edit: no message", [&] { return edit(kNoMessage, kAuthor); }, denied(noMessage(kNoMessage))},
      {"edit: author", [&] { return edit(m_top, kAuthor); }, granted()},
      {"edit: author without the edit right", [&] { return edit(m_limitedOwn, kLimited); }, denied()},
      {"edit: author's comment without discussion rights", [&] { return edit(m_limitedComment, kLimited); },
       denied()},
      {"edit: another member", [&] { return edit(m_top, kOther); }, denied(kNotOwner)},
      {"edit: moderator", [&] { return edit(m_lonely, kModerator); }, granted()},
      {"edit: admin", [&] { return edit(m_lonely, kAdmin); }, granted()},
      {"retype to issue: author", [&] { return update(m_top, kAuthor); }, granted()},
      {"retype to issue: without the issue right", [&] { return update(m_limitedOwn, kLimited); }, denied()},
      {"retype to the same type", [&] { return retype(m_top, TextMessageType::Regular, kAuthor); },
       denied("Text message is already has the same text message type")},
      {"retype to the same type, admin", [&] { return retype(m_issue, TextMessageType::Issue, kAdmin); },
       denied("Text message is already has the same text message type")},
      {"retype a comment to a meeting, admin", [&] { return retype(m_comment, TextMessageType::Meeting, kAdmin); },
       denied("Creating meetings in discussion is forbidden")},
      {"retype an issue to regular", [&] { return retype(m_issue, TextMessageType::Regular, kAuthor); }, granted()},
      {"retype another's message", [&] { return retype(m_lonely, TextMessageType::Meeting, kAuthor); },
       denied(kNotOwner)},
      {"delete: no message", [&] { return remove(kNoMessage, kAuthor); }, denied(noMessage(kNoMessage))},
      {"delete: author", [&] { return remove(m_comment, kAuthor); }, granted()},
      {"delete: author without the edit right", [&] { return remove(m_limitedOwn, kLimited); }, denied()},
      {"delete: another member", [&] { return remove(m_top, kOther); }, denied(kNotOwner)},
      {"delete: moderator", [&] { return remove(m_top, kModerator); }, granted()},
      {"delete: admin", [&] { return remove(m_top, kAdmin); }, granted()},
  });
  // A requester who is no member of the room is logged on the way to the ownership test.
  LogCapture log;
  // The answer names ownership, not the missing membership, unlike opening a discussion or
  // attaching a file, where an outsider is told about the membership.
  EXPECT_EQ(remove(m_top, kOutsider), denied(kNotOwner));
  // The missing membership shows up only in the log here, at critical level. The remove call above
  // has to run first, since it is what writes the entry.
  EXPECT_TRUE(log.contains(QtCriticalMsg, noMembership(kOutsider, kRoom)));
}

TEST_F(TextMessagePermissionWatchersTest, CloneOfAnEditWatcherChecksAChangeToRegular) {
  // m_top has to be a regular message. On m_issue a change to Regular would be granted to kAuthor,
  // and the copy could not be told from the original.
  UpdateTextMessagePermissionWatcher edit(m_top, kAuthor, engine(), nullptr);
  EXPECT_EQ(edit.permission(), granted());
  // With a null parent the copy has no QObject owner, so the unique_ptr has to delete it.
  std::unique_ptr<PermissionWatcher> copy(edit.clone(nullptr));
  EXPECT_EQ(copy->permission(), denied("Text message is already has the same text message type"));
}

TEST_F(TextMessagePermissionWatchersTest, OpenDiscussion) {
  auto open = [&](qint64 id, qint64 requester) { return answerOf<OpenDiscussionPermissionWatcher>(id, requester); };
  // kLimited may not write into discussions, yet is granted m_top, since its discussion exists
  // already, and is refused m_lonely, where he would have to start one. The comment row uses
  // kAuthor, who has the rights, so the refusal rests on the message being a comment.
  expectAnswers({
      {"no message", [&] { return open(kNoMessage, kAuthor); }, denied(noMessage(kNoMessage))},
      {"a comment", [&] { return open(m_comment, kAuthor); },
       denied("This text message itself belongs to the discussion")},
      {"outsider", [&] { return open(m_top, kOutsider); }, denied(noMembership(kOutsider, kRoom))},
      {"existing discussion, no discussion right", [&] { return open(m_top, kLimited); }, granted()},
      {"no discussion, no discussion right", [&] { return open(m_lonely, kLimited); },
       denied("The text message does not have a discussion, and the user does not have the permission to start "
              "one.")},
      {"no discussion, may start one", [&] { return open(m_lonely, kAuthor); }, granted()},
  });
}

TEST_F(TextMessagePermissionWatchersTest, SetIssuePropertyAndReact) {
  auto setIssue = [&](qint64 id, qint64 requester) {
    return answerOf<SetIssuePropertyPermissionWatcher>(id, requester);
  };
  auto react = [&](qint64 id, qint64 requester) {
    return answerOf<SetTextMessageUserReactionPermissionWatcher>(id, requester);
  };
  // On m_issue, kOther is neither author nor assignee and passes through the right to change
  // unrelated issues, which kLimited lacks. On the regular m_top the author is still granted,
  // while kOther is told that an issue was expected, even though he holds that right.
  expectAnswers({
      {"issue: no message", [&] { return setIssue(kNoMessage, kAuthor); }, denied(noMessage(kNoMessage))},
      {"issue: nobody", [&] { return setIssue(m_issue, kNobody); },
       denied(EngineError::msgUserNotFoundByUserId(kNobody))},
      {"issue: outsider", [&] { return setIssue(m_issue, kOutsider); }, denied(noMembership(kOutsider, kRoom))},
      {"issue: author", [&] { return setIssue(m_issue, kAuthor); }, granted()},
      {"issue: moderator", [&] { return setIssue(m_issue, kModerator); }, granted()},
      {"issue: assignee", [&] { return setIssue(m_issue, kAssignee); }, granted()},
      {"issue: unrelated member with the right", [&] { return setIssue(m_issue, kOther); }, granted()},
      {"issue: unrelated member without the right", [&] { return setIssue(m_issue, kLimited); }, denied()},
      {"regular: author", [&] { return setIssue(m_top, kAuthor); }, granted()},
      {"regular: another member", [&] { return setIssue(m_top, kOther); }, denied("Issue expected")},
      {"react: no message", [&] { return react(kNoMessage, kAuthor); }, denied(noMessage(kNoMessage))},
      {"react: member", [&] { return react(m_top, kOther); }, granted()},
      {"react: outsider", [&] { return react(m_top, kOutsider); }, denied()},
  });
  // Runs after the table because it changes kOther's rights in the shared world. The key covers
  // discussions only, so the comment is refused while m_top, which has a discussion but lies in
  // the main thread, stays granted.
  updateMember(kOther, kRoom, false, roomSet(I, {{K::CanReactToTextMessagesWithEmojiInDiscussion, D}}));
  EXPECT_EQ(react(m_comment, kOther), denied());
  EXPECT_EQ(react(m_top, kOther), granted());
}

TEST_F(TextMessagePermissionWatchersTest, AttachToExistingOrNewMessages) {
  auto attach = [&](qint64 id, qint64 requester) {
    return answerOf<CreateAttachmentForExistingTextMessagePermissionWatcher>(id, requester);
  };
  auto send = [&](bool inDiscussion, qint64 requester) {
    return answerOf<CreateAttachmentWithNewTextMessagePermissionWatcher>(kRoom, inDiscussion, requester);
  };
  // For an author the edit right is asked before the file right: kLimited gets the reason about
  // updating the message, while kNoFiles, who may edit, gets a plain refusal. For new messages the
  // place decides: kNoFiles is refused with inDiscussion false and granted with true.
  expectAnswers({
      {"existing: no message", [&] { return attach(kNoMessage, kAuthor); }, denied(noMessage(kNoMessage))},
      {"existing: outsider", [&] { return attach(m_top, kOutsider); }, denied(noMembership(kOutsider, kRoom))},
      {"existing: moderator", [&] { return attach(m_lonely, kModerator); }, granted()},
      {"existing: admin", [&] { return attach(m_lonely, kAdmin); }, granted()},
      {"existing: author", [&] { return attach(m_top, kAuthor); }, granted()},
      {"existing: author who may no longer edit", [&] { return attach(m_limitedOwn, kLimited); },
       denied("Since there is no permission to update a text message, there is no permission to add an attachment "
              "to it.")},
      {"existing: author who may not attach", [&] { return attach(m_noFilesOwn, kNoFiles); }, denied()},
      {"existing: another member", [&] { return attach(m_top, kOther); }, denied(kNotOwner)},
      {"new: outsider", [&] { return send(false, kOutsider); }, denied(noMembership(kOutsider, kRoom))},
      {"new: member", [&] { return send(false, kAuthor); }, granted()},
      {"new: member who may not send files", [&] { return send(false, kNoFiles); }, denied()},
      {"new: same member in a discussion", [&] { return send(true, kNoFiles); }, granted()},
      {"new: no discussion rights", [&] { return send(true, kLimited); }, denied()},
  });
}

TEST_F(TextMessagePermissionWatchersTest, DownloadRenameDeleteAndUploadAttachments) {
  // Takes a set of ids; the watcher can also be built from a single id, which the "one id" row
  // covers.
  auto download = [&](const FlatSet<qint64>& ids, qint64 requester) {
    return answerOf<DownloadAttachmentPermissionWatcher>(ids, requester);
  };
  auto rename = [&](qint64 id, qint64 requester) {
    return answerOf<RenameOrDeleteAttachmentPermissionWatcher>(id, requester);
  };
  auto upload = [&](qint64 id, qint64 requester) { return answerOf<UploadAttachmentPermissionWatcher>(id, requester); };
  // missing1 must stay smaller than missing2, and neither may be the id of a real attachment. The
  // row that passes {999, 998} expects the reason to name 998, so the ids are examined in
  // ascending order and not as written.
  const qint64 missing1 = 998;
  const qint64 missing2 = 999;
  // An empty set is granted even to an outsider, as there is no attachment to refuse. One missing
  // id is enough to refuse a whole set. Uploading does not ask for ownership: kOther may upload to
  // an attachment on kAuthor's message but may not rename it.
  expectAnswers({
      {"download: nothing", [&] { return download({}, kOutsider); }, granted()},
      {"download: member", [&] { return download({m_topAttachment, m_commentAttachment}, kOther); }, granted()},
      {"download: one id", [&] { return answerOf<DownloadAttachmentPermissionWatcher>(m_topAttachment, kOther); },
       granted()},
      {"download: outsider", [&] { return download({m_topAttachment}, kOutsider); },
       denied(noMembership(kOutsider, kRoom))},
      {"download: the larger id missing", [&] { return download({m_topAttachment, missing2}, kOther); },
       denied(noAttachment(missing2))},
      {"download: the first missing id in order", [&] { return download({missing2, missing1}, kOther); },
       denied(noAttachment(missing1))},
      {"rename: no attachment", [&] { return rename(missing1, kAuthor); }, denied(noAttachment(missing1))},
      {"rename: author", [&] { return rename(m_commentAttachment, kAuthor); }, granted()},
      {"rename: author who may not attach", [&] { return rename(m_noFilesAttachment, kNoFiles); }, denied()},
      {"rename: another member", [&] { return rename(m_topAttachment, kOther); },
       denied("The requester user is not the owner of this attachment")},
      {"rename: moderator", [&] { return rename(m_noFilesAttachment, kModerator); }, granted()},
      {"rename: admin", [&] { return rename(m_noFilesAttachment, kAdmin); }, granted()},
      {"upload: no attachment", [&] { return upload(missing1, kAuthor); }, denied(noAttachment(missing1))},
      {"upload: any member who may send files", [&] { return upload(m_topAttachment, kOther); }, granted()},
      {"upload: a member who may neither attach nor send files", [&] { return upload(m_noFilesAttachment, kNoFiles); },
       denied()},
      {"upload: outsider", [&] { return upload(m_topAttachment, kOutsider); }, denied()},
  });
  const FlatSet<qint64> ids{m_topAttachment, missing2};
  // Asks per attachment instead of for the whole set. The same pair of ids is refused as a whole
  // in the table, yet m_topAttachment on its own is granted.
  DownloadAttachmentPermissionWatcher watcher(ids, kOther, engine(), nullptr);
  EXPECT_EQ(watcher.determinePermission(m_topAttachment), granted());
  EXPECT_EQ(watcher.determinePermission(missing2), denied(noAttachment(missing2)));
}

// Each watcher follows the change that affects it and stays silent on changes that do not.
TEST_F(TextMessagePermissionWatchersTest, WatchersAnnounceChangesOfTheirAnswer) {
  // create and change are run inside the loop, after the row's own SetUp, but after is computed
  // once, when the list is built. create returns an object without a parent, and the caller has to
  // own it.
  struct Case {
    const char* label;
    std::function<PermissionWatcher*()> create;
    std::function<void()> change;
    Permission after;
  };
  // Expected reasons such as noMessage(m_lonely) hold ids from the SetUp that gtest ran, while the
  // lambdas use ids from the row's own SetUp. The rows match only because both runs hand out equal
  // ids. Each change has to flip the answer between granted and denied: m_lonely belongs to
  // kOther, who may delete it until it is gone.
  const QList<Case> cases{
      {"delete: message gone",
       [&] { return new DeleteTextMessagePermissionWatcher(m_lonely, kOther, engine(), nullptr); },
       [&] { engine()->textMessageEngine()->deleteTextMessageByTextMessageId(m_lonely); },
       denied(noMessage(m_lonely))},
      {"open discussion: discussion started",
       [&] { return new OpenDiscussionPermissionWatcher(m_lonely, kLimited, engine(), nullptr); },
       [&] { addTextMessage(kOther, kRoom, m_lonely); }, granted()},
      {"create message: muted",
       [&] { return new CreateTextMessagePermissionWatcher(kRoom, false, kAuthor, engine(), nullptr); },
       [&] { updateMember(kAuthor, kRoom, false, roomSet(I, {{K::CanSendTextMessagesInMainThread, D}})); },
       denied()},
      {"create issues: basic right withdrawn",
       [&] { return new CreateIssuesPermissionWatcher(kRoom, kAuthor, engine(), nullptr); },
       [&] { setBasicPublicRoom(roomSet(A, {{K::CanCreateIssues, D}})); }, denied()},
      {"download: attachment gone",
       [&] { return new DownloadAttachmentPermissionWatcher(m_topAttachment, kOther, engine(), nullptr); },
       [&] { engine()->attachmentEngine()->deleteAttachmentByAttachmentId(m_topAttachment); },
       denied(noAttachment(m_topAttachment))},
      {"rename: promoted",
       [&] { return new RenameOrDeleteAttachmentPermissionWatcher(m_topAttachment, kOther, engine(), nullptr); },
       [&] { updateMember(kOther, kRoom, true); }, granted()},
      {"update: promoted", [&] { return new UpdateTextMessagePermissionWatcher(m_top, kOther, engine(), nullptr); },
       [&] { updateMember(kOther, kRoom, true); }, granted()},
      {"attach to existing: left the room",
       [&] { return new CreateAttachmentForExistingTextMessagePermissionWatcher(m_top, kAuthor, engine(), nullptr); },
       [&] { removeMember(kAuthor, kRoom); }, denied(noMembership(kAuthor, kRoom))},
  };
  for (const Case& c : cases) {
    // The watcher and the spy of the previous row are locals of the loop body, so they are
    // destroyed before the world they were built on is replaced.
    SetUp();  // a fresh database and world for each row
    std::unique_ptr<PermissionWatcher> watcher(c.create());
    // Without a different answer at the start, a watcher that ignores the change could pass the
    // later comparison. A failure here ends the whole test, so the remaining rows do not run.
    ASSERT_NE(watcher->permission(), c.after) << c.label;
    // Attached after the first permission() call, so a signal sent while the first answer is
    // worked out is not counted.
    QSignalSpy changed(watcher.get(), &PermissionWatcher::changed);
    // None of these three changes bears on any row's answer: a new user, the basic set for private
    // rooms, and a moderator's message. The message goes into kRoom itself, so a watcher must not
    // announce a change merely because something happened in its room.
    addUser(50);  // unrelated changes
    setBasicPrivateRoom(roomSet(D));
    addTextMessage(kModerator, kRoom);
    // Gives signals that are sent in a later turn of the event loop the chance to arrive. Checking
    // the count for zero without this could miss them.
    nextTurn();
    EXPECT_EQ(changed.count(), 0) << c.label;
    c.change();
    nextTurn();
    EXPECT_EQ(watcher->permission(), c.after) << c.label;
    // The spy is not cleared after the zero check, so this is the total for the row. A watcher
    // that announces the same change twice would give 2 and fail, even with the right answer.
    EXPECT_EQ(changed.count(), 1) << c.label;
  }
}

}  // namespace
