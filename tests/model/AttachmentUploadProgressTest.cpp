// Upload progress of attachments in their running stages, and the presenter that tells the
// attachment views when one attachment or its transfer tasks change.
#include <QSignalSpy>

#include "ModelFixture.h"
#include "core/misc/DataProcessingSpeedMeter.h"
#include "engine/AttachmentDownloadTaskEngine.h"
#include "engine/AttachmentEngine.h"
#include "engine/AttachmentUploadTaskEngine.h"
#include "engine/TextMessageEngine.h"
#include "model/AttachmentPresenter.h"
#include "model/AttachmentUploadProgressPool.h"
#include "model_types/Attachment.h"
#include "model_types/AttachmentDownloadTask.h"
#include "model_types/AttachmentUploadTask.h"
#include "model_types/TextMessage.h"

// Stores attachments through the engine, reports byte counts to the model's progress pool, and
// checks the speed meter kept for an attachment together with the events the model sends. SetUp()
// leaves a room, text message 5 and a model in place, and storeAttachment() hangs its attachments
// on that message. The first two tests follow a meter from reports in a running state to its
// removal once the attachment is finished or gone. The last one does without the pool: it makes
// changes in the engine and counts the signals of a presenter built on that same engine.
class AttachmentUploadProgressTest : public ModelFixture {
 protected:
  void SetUp() override {
    ModelFixture::SetUp();
    createMeAndRoom();
    m_engine->textMessageEngine()->createTextMessage(TextMessage(5, 1, 10, 0, TextMessageType::Regular,
                                                                 TextMarkupType::TextPlain, QStringLiteral("files"),
                                                                 TextMessageProperties(), 1000, 1000));
    createModel();
  }

  // The default size of 1000 is the total that the meter is later expected to show, so changing it
  // also changes the bytesTotal() check.
  void storeAttachment(qint64 attachmentId, AttachmentState state, qint64 fileSize = 1000) {
    attachments()->createAttachment(Attachment(attachmentId, 5, 10, state, QStringLiteral("a.bin"), fileSize,
                                               QByteArray(20, 'c'), AttachmentProperties(), 1000, 1000));
  }
  AttachmentEngine* attachments() const { return m_engine->attachmentEngine(); }
  AttachmentUploadProgressPool* pool() const { return model()->attachmentUploadProgressPool(); }
};

TEST_F(AttachmentUploadProgressTest, EveryReportAndTickOfARunningUploadIsAnnounced) {
  for (AttachmentState state : {AttachmentState::ChecksumCalculationOnClientSideInProgress,
                                AttachmentState::UploadFromClientToServerInProgress,
                                AttachmentState::ChecksumVerificationOnServerSideInProgress}) {
    SCOPED_TRACE(state.name().toStdString());
    // An id derived from the state gives each round its own attachment and meter, so no byte count
    // carries over from the previous state.
    const qint64 attachmentId = 100 + state.value();
    storeAttachment(attachmentId, state);
    // Storing the attachment may send events of its own; clearing here leaves just those of the
    // two reports and the tick to be counted.
    clearEvents();
    pool()->updateAttachmentProgress(attachmentId, 250);
    pool()->updateAttachmentProgress(attachmentId, 500);
    DataProcessingSpeedMeter* meter = pool()->attachmentUploadSpeedMeter(attachmentId);
    ASSERT_NE(meter, nullptr);
    // Reports carry the total reached so far, not an increment: 250 followed by 500 gives 500, not
    // 750.
    EXPECT_EQ(meter->bytesDone(), 500);
    EXPECT_EQ(meter->bytesTotal(), 1000);
    EXPECT_FALSE(pool()->attachmentUploadProgressInfo(attachmentId).isNull());
    // The slot is called by its name, so the test need not wait for a timer. A renamed slot still
    // compiles but makes invokeMethod() return false, which the assertion catches.
    ASSERT_TRUE(QMetaObject::invokeMethod(meter, "shiftSummarizedIncrementsLeft"));  // the one-second tick
    // Two reports and one tick make three events.
    EXPECT_EQ(countOf(ModelEventType::AttachmentProgressUpdated), 3);
    EXPECT_EQ(eventTexts().last(), AttachmentProgressUpdatedModelEvent(attachmentId).toString());
  }
}

TEST_F(AttachmentUploadProgressTest, MetersOfFinishedOrMissingAttachmentsAreDroppedSilently) {
  storeAttachment(100, AttachmentState::UploadFromClientToServerInProgress);
  storeAttachment(101, AttachmentState::ReadyForDownloadFromServerToClient);
  pool()->updateAttachmentProgress(100, 10);
  // The first report on 100 belongs to a running upload and is announced, so it is cleared away
  // before the silent cases are counted.
  clearEvents();

  // Already finished on its first report: a meter is made and dropped at once.
  pool()->updateAttachmentProgress(101, 1000);
  EXPECT_EQ(pool()->attachmentUploadSpeedMeter(101), nullptr);
  EXPECT_TRUE(pool()->attachmentUploadProgressInfo(101).isNull());

  // A missing attachment makes no meter.
  pool()->updateAttachmentProgress(404, 10);
  EXPECT_EQ(pool()->attachmentUploadSpeedMeter(404), nullptr);

  // The state change is reported as 0 bytes: the meter goes.
  QPointer<DataProcessingSpeedMeter> meter = pool()->attachmentUploadSpeedMeter(100);
  attachments()->updateAttachmentState(100, AttachmentState::ReadyForDownloadFromServerToClient);
  pool()->updateAttachmentProgress(100, 0);
  EXPECT_EQ(pool()->attachmentUploadSpeedMeter(100), nullptr);
  // Covers the reports on 101, 404 and the finished 100 together: none of them may announce
  // progress.
  EXPECT_EQ(countOf(ModelEventType::AttachmentProgressUpdated), 0);
  // The pool stops handing out the meter at once, but the object is only required to be gone after
  // this turn.
  nextTurn();
  EXPECT_TRUE(meter.isNull());

  // An attachment deleted meanwhile drops its meter on the next report.
  storeAttachment(102, AttachmentState::UploadFromClientToServerInProgress);
  pool()->updateAttachmentProgress(102, 10);
  attachments()->deleteAttachmentByAttachmentId(102);
  pool()->updateAttachmentProgress(102, 20);
  EXPECT_EQ(pool()->attachmentUploadSpeedMeter(102), nullptr);
}

TEST_F(AttachmentUploadProgressTest, APresenterFollowsItsAttachmentAndTransferTasksButNotTheCreation) {
  // The presenter is built before attachment 100 exists, so that the first row can show that the
  // creation itself emits nothing.
  AttachmentPresenter presenter(100, m_engine, nullptr);
  QSignalSpy changed(&presenter, &AttachmentPresenter::changed);
  // The rows run in order on one engine and build on each other: the upload task that one row
  // creates is updated and then deleted by later rows. The lambdas only run in the loop below, so
  // building the table changes nothing.
  const struct {
    const char* name;
    std::function<void()> change;
    int expected;
  } cases[] = {
      {"created", [&] { storeAttachment(100, AttachmentState::UploadFromClientToServerInProgress); }, 0},
      {"another attachment", [&] { storeAttachment(101, AttachmentState::UploadFromClientToServerInProgress); }, 0},
      {"state updated", [&] { attachments()->updateAttachmentState(100, AttachmentState::ReadyForDownloadFromServerToClient); }, 1},
      {"upload task created",
       [&] { m_engine->attachmentUploadTaskEngine()->createAttachmentUploadTask(AttachmentUploadTask(100, "/tmp/a", AttachmentUploadTaskState::Active)); }, 1},
      {"upload task updated",
       [&] { m_engine->attachmentUploadTaskEngine()->updateAttachmentUploadTask(AttachmentUploadTask(100, "/tmp/a", AttachmentUploadTaskState::Paused)); }, 1},
      {"upload task deleted", [&] { m_engine->attachmentUploadTaskEngine()->deleteAttachmentUploadTaskByAttachmentId(100); }, 1},
      {"download task of another", [&] {
         // Attachment 101 was stored by the second row; its task must not reach the presenter of
         // 100.
         m_engine->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
             AttachmentDownloadTask(101, "/nonexistent/b", AttachmentDownloadTaskState::Paused)); }, 0},
      {"download task created", [&] {
         m_engine->attachmentDownloadTaskEngine()->createAttachmentDownloadTask(
             AttachmentDownloadTask(100, "/nonexistent/a", AttachmentDownloadTaskState::Paused)); }, 1},
      {"download task updated", [&] {
         m_engine->attachmentDownloadTaskEngine()->updateAttachmentDownloadTask(
             AttachmentDownloadTask(100, "/nonexistent/a", AttachmentDownloadTaskState::Completed)); }, 1},
      {"download task deleted", [&] { m_engine->attachmentDownloadTaskEngine()->deleteAttachmentDownloadTaskByAttachmentId(100); }, 1},
      {"deleted", [&] { attachments()->deleteAttachmentByAttachmentId(100); }, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without clearing, the counts would add up over the rows. An exact count also catches a
    // change that is signalled twice.
    changed.clear();
    c.change();
    EXPECT_EQ(changed.count(), c.expected);
  }
}
