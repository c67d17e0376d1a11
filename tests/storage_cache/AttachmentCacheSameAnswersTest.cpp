// The attachment cache and the upload and download task caches give the answers of the tables they
// front: one table of steps runs against a profile behind the storage cache and one with the
// database alone, and after each step every read of the three interfaces is asked of both.
//
// These caches choose no difference of their own: where the attachment cache refuses a write the
// database would make without effect (an update or delete of an absent attachment), both sides
// return and hold the same; a write the database refuses throws on both sides.
#include <gtest/gtest.h>

#include "SameAnswersHarness.h"

namespace attachment_cache_same_answers_test {

using namespace message_cache_test;


// Reads by id run from 1 to this bound, past the highest id the steps insert (10), so absent ids
// are asked for too: 11 is updated and deleted without existing and 12 is never written. The label
// "1..12" below is fixed text and has to change with this number.
constexpr qint64 kLastAttachmentId = 12;
const QList<qint64> kAttachmentRooms = {10, 11, 12};
// These are the messages that SetUp inserts on both sides. Message 99, which a step tries to
// attach to, is left out because it has no row.
const QList<qint64> kTextMessageIds = {20, 21, 22, 23, 24};

// Turns each read into a pair of label and text, so that two sides compare as plain strings and a
// difference names the call that caused it. nextAttachmentId is not asked here because each call
// hands out a new id; it has a step of its own in the table.
Answers readAllAttachmentAnswers(Storage* storage) {
  AttachmentDao* attachments = storage->attachmentDao();
  Answers answers;
  auto add = [&answers](const QString& label, const QString& text) { answers.append({label, text}); };
  // Filled by the loop below, so the read by a set asks for the same ids as the single reads,
  // absent ones included.
  FlatSet<qint64> allIds;
  for (qint64 id = 1; id <= kLastAttachmentId; ++id) {
    allIds.insert(id);
    add(QStringLiteral("findAttachmentByAttachmentId(%1)").arg(id), describe(attachments->findAttachmentByAttachmentId(id)));
    add(QStringLiteral("findAttachmentUploadTaskByAttachmentId(%1)").arg(id),
        storage->attachmentUploadTaskDao()->findAttachmentUploadTaskByAttachmentId(id).toString());
    add(QStringLiteral("findAttachmentDownloadTaskByAttachmentId(%1)").arg(id),
        storage->attachmentDownloadTaskDao()->findAttachmentDownloadTaskByAttachmentId(id).toString());
  }
  add("selectAttachmentsByAttachmentIds(1..12)", describe(attachments->selectAttachmentsByAttachmentIds(allIds)));
  add("attachmentCount()", QString::number(attachments->attachmentCount()));
  add("selectAllAttachmentUploadTasks()", describe(storage->attachmentUploadTaskDao()->selectAllAttachmentUploadTasks()));
  add("selectAllAttachmentDownloadTasks()",
      describe(storage->attachmentDownloadTaskDao()->selectAllAttachmentDownloadTasks()));
  for (const qint64 textMessageId : kTextMessageIds)
    add(QStringLiteral("selectAttachmentsByTextMessageId(%1)").arg(textMessageId),
        describe(attachments->selectAttachmentsByTextMessageId(textMessageId)));
  for (const qint64 userId : {kAlice, kBob, kCarol, kDave})
    add(QStringLiteral("attachmentIdsByUserId(%1)").arg(userId), describe(attachments->attachmentIdsByUserId(userId)));
  for (const qint64 roomId : kAttachmentRooms) {
    const QString room = QString::number(roomId);
    add("attachmentIdToLastModifiedMap(" + room + ")", attachments->attachmentIdToLastModifiedMap(roomId).toString());
    // The whole map was asked just before, so behind the cache this range is cut from a map
    // already in memory. Both ends count: after the first step room 10 holds 1, 2 and 3 and the
    // range leaves 2 and 3, while room 12 holds 6 alone and gives an empty map.
    add("attachmentIdToLastModifiedMap(" + room + ", 2..5)",
        attachments->attachmentIdToLastModifiedMap(roomId, EntityIdRange(2, 5)).toString());
    // One page size below the three attachments room 10 starts with, and one above what any room
    // here holds.
    for (const int perPage : {2, 100})
      add(QStringLiteral("attachmentSummaryChecksum(%1, %2)").arg(roomId).arg(perPage),
          QString::fromLatin1(attachments->attachmentSummaryChecksum(roomId, perPage).toHex()));
  }
  return answers;
}

// Makes a step of a write that has no answer: it returns an empty text, so the effect shows in the
// reads that follow. The function is captured by copy because the parameter may refer to a
// temporary that is gone when the step runs. An exception from it passes through to the caller of
// the step.
Step write(const QString& name, const std::function<void(Storage*)>& run) {
  return {name, [run](Storage* s) {
            run(s);
            return QString();
          }};
}

class AttachmentCacheSameAnswersTest : public SameAnswersFixture {
 protected:
  // Messages 20 (alice) and 21 (bob) in room 10, 22 (carol) and 23 (alice) in room 11, 24 (bob) in
  // room 12.
  void SetUp() override {
    SameAnswersFixture::SetUp();
    // Each side gets the same five messages through its own storage, before any attachment refers
    // to them.
    for (Storage* storage : sides())
      for (const TextMessage& textMessage : {makeTextMessage(20, kAlice, 10), makeTextMessage(21, kBob, 10),
                                             makeTextMessage(22, kCarol, 11), makeTextMessage(23, kAlice, 11),
                                             makeTextMessage(24, kBob, 12)})
        storage->textMessageDao()->insertTextMessage(textMessage);
  }
};

// The steps run on one pair of profiles and build on each other, so moving or removing one changes
// what the later ones meet.
TEST_F(AttachmentCacheSameAnswersTest, EveryReadAgreesWithTheDatabaseAfterEveryStep) {
  const QList<Step> steps = {
      write("attach 1 to 6",
            [](Storage* s) {
              // Leaves two attachments with message 20 and one with each of the other four
              // messages, so a write to one message can be told from its neighbours.
              const QList<Attachment> attachments = {makeAttachment(1, 20, 10), makeAttachment(2, 20, 10),
                                                     makeAttachment(3, 21, 10), makeAttachment(4, 22, 11),
                                                     makeAttachment(5, 23, 11), makeAttachment(6, 24, 12)};
              for (const Attachment& attachment : attachments)
                s->attachmentDao()->insertAttachment(attachment);
            }),
      {"next id", [](Storage* s) { return QString::number(s->attachmentDao()->nextAttachmentId()); }},
      write("new state and time of 2",
            [](Storage* s) {
              // Attachment 2 stays with message 20 in room 10: the message keeps its list of ids,
              // while the record and the time in the room's map have to change.
              s->attachmentDao()->updateAttachment(Attachment(2, 20, 10, AttachmentState::UploadFromClientToServerFailed,
                                                              "renamed.txt", 5, QByteArray(), AttachmentProperties(),
                                                              8002, 12345));
            }),
      write("move 3 to message 22 of room 11",
            [](Storage* s) { s->attachmentDao()->updateAttachment(makeAttachment(3, 22, 11)); }),
      write("move 4 to message 23 of the same room",
            [](Storage* s) { s->attachmentDao()->updateAttachment(makeAttachment(4, 23, 11, 444)); }),
      write("delete 5", [](Storage* s) { s->attachmentDao()->deleteAttachmentByAttachmentId(5); }),
      write("update of an attachment nobody holds",
            [](Storage* s) { s->attachmentDao()->updateAttachment(makeAttachment(11, 20, 10)); }),
      write("delete of an attachment nobody holds",
            [](Storage* s) { s->attachmentDao()->deleteAttachmentByAttachmentId(11); }),
      write("insert of an id the database holds",
            [](Storage* s) { s->attachmentDao()->insertAttachment(makeAttachment(1, 21, 10)); }),
      write("insert of an attachment of a message that does not exist",
            [](Storage* s) { s->attachmentDao()->insertAttachment(makeAttachment(7, 99, 10)); }),
      write("upload tasks of 1 and 2",
            [](Storage* s) {
              // By now 3 has moved to message 22 and 4 to message 23, 5 is deleted, and 1, 2 and 6
              // are where they began.
              s->attachmentUploadTaskDao()->insertOrReplaceAttachmentUploadTask(
                  AttachmentUploadTask(1, "/up/1", AttachmentUploadTaskState::Active));
              s->attachmentUploadTaskDao()->insertOrReplaceAttachmentUploadTask(
                  AttachmentUploadTask(2, "/up/2", AttachmentUploadTaskState::Active));
            }),
      write("download tasks of 3 and 4",
            [](Storage* s) {
              // The task of 3 is the one that later holds up the delete for message 22.
              s->attachmentDownloadTaskDao()->insertOrReplaceAttachmentDownloadTask(
                  AttachmentDownloadTask(3, "/down/3", AttachmentDownloadTaskState::Active));
              s->attachmentDownloadTaskDao()->insertOrReplaceAttachmentDownloadTask(
                  AttachmentDownloadTask(4, "/down/4", AttachmentDownloadTaskState::Active));
            }),
      write("download of 3 completed, upload of 2 paused",
            [](Storage* s) {
              // Both calls replace an existing task: for 3 the path and the state change, for 2
              // the state alone.
              s->attachmentDownloadTaskDao()->insertOrReplaceAttachmentDownloadTask(
                  AttachmentDownloadTask(3, "/elsewhere/3", AttachmentDownloadTaskState::Completed));
              s->attachmentUploadTaskDao()->insertOrReplaceAttachmentUploadTask(
                  AttachmentUploadTask(2, "/up/2", AttachmentUploadTaskState::Paused));
            }),
      write("task of an attachment that does not exist",
            [](Storage* s) {
              // Attachment 9 is attached some steps further on. A task kept for it on one side
              // alone would show in the reads of id 9.
              s->attachmentDownloadTaskDao()->insertOrReplaceAttachmentDownloadTask(
                  AttachmentDownloadTask(9, "/down/9", AttachmentDownloadTaskState::Active));
            }),
      write("upload of 1 done, a delete of no task",
            [](Storage* s) {
              s->attachmentUploadTaskDao()->deleteAttachmentUploadTaskByAttachmentId(1);
              // Attachment 8 is not attached yet and has no task. After this step the upload of 2
              // and the downloads of 3 and 4 remain.
              s->attachmentUploadTaskDao()->deleteAttachmentUploadTaskByAttachmentId(8);
            }),
      write("clear memory", [](Storage* s) { s->clearCache(); }),
      // Attachment 3 has a download task: the database refuses, memory empties and agrees anyway.
      write("delete the attachments of message 22 while a task holds one",
            [](Storage* s) { s->attachmentDao()->deleteAttachmentsByTextMessageId(22); }),
      write("the task of 3 goes, then the attachments of message 22",
            [](Storage* s) {
              // The task has to go first, or the database refuses the delete as in the step
              // before. Message 22 holds 3 alone, so 1, 2, 4 and 6 are left.
              s->attachmentDownloadTaskDao()->deleteAttachmentDownloadTaskByAttachmentId(3);
              s->attachmentDao()->deleteAttachmentsByTextMessageId(22);
            }),
      write("attach 8 and 9 to message 24", [](Storage* s) {
        s->attachmentDao()->insertAttachment(makeAttachment(8, 24, 12));
        s->attachmentDao()->insertAttachment(makeAttachment(9, 24, 12));
      }),
      write("the task of 4 goes, then bob's attachments",
            [](Storage* s) {
              // Bob's messages are 21 and 24. 21 lost its attachment when 3 moved away, so 6, 8
              // and 9 go; 4 hangs on alice's message 23 and stays.
              s->attachmentDownloadTaskDao()->deleteAttachmentDownloadTaskByAttachmentId(4);
              s->attachmentDao()->deleteAttachmentsByUserId(kBob);
            }),
      write("the task of 2 goes, then the attachments of room 10",
            [](Storage* s) {
              // 2 is in room 10 and still has its upload task, which would hold up the delete by
              // room. Afterwards 4 is the one attachment left and no task remains.
              s->attachmentUploadTaskDao()->deleteAttachmentUploadTaskByAttachmentId(2);
              s->attachmentDao()->deleteAttachmentsByRoomId(10);
            }),
      write("attach 10 to message 23", [](Storage* s) { s->attachmentDao()->insertAttachment(makeAttachment(10, 23, 11)); }),
  };
  // The last step inserts next to 4, which outlived the bulk deletes, so the table ends with 4 and
  // 10 on message 23.
  runTable(steps, readAllAttachmentAnswers);
}

}  // namespace attachment_cache_same_answers_test
