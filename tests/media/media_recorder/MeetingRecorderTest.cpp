// The meeting recorder over a whole profile stack: the call audio comes through the network's
// recording signal and the pictures through addNextVideoFrame, as the room view sends them.
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QTimeZone>

#include "core/time/UtcClock.h"
#include "media/media_recorder/impl/MediaRecorderPrivate.h"
#include "model/CRoom.h"
#include "model/IntercomState.h"
#include "model/RoomPool.h"
#include "network/Network.h"
#include "tests/media/media_recorder/RecordingTestSupport.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/meeting_recorder/MeetingRecorder.h"
#include "views/meeting_recorder/impl/MeetingRecorderImpl.h"

namespace meeting_recorder_test {

using namespace recording_test_support;
using view_util_test::ViewContextStack;
using media_recorder::media_recorder_impl::MediaRecorderPrivate;

// The room that gets recorded; kRoom + 1 is the second room, used for calls that must not affect
// the recording.
constexpr qint64 kRoom = 7;

// Runs a logged-in client stack against a local ProtocolPeer and records into a temporary folder.
// The clock stands still, so a test can work out a recording's file name from the time. TearDown
// drops the stack before the peer, so the client goes while its server still exists.
class MeetingRecorderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion in SetUp makes gtest skip the test body but still run TearDown, which
    // copes with stack or peer being null.
    ASSERT_TRUE(dir.isValid());
    peer = std::make_unique<ProtocolPeer>();
    peer->addAccount(QStringLiteral("alice"), kPassword, kAlice);
    peer->addAccount(QStringLiteral("bob"), kPassword, kBob);
    // Accounts and rooms are in the store before the peer starts, so the login and sync below
    // already find both rooms.
    peer->store().addRoom(kRoom, QStringLiteral("Meeting"), true, {kAlice, kBob});
    peer->store().addRoom(kRoom + 1, QStringLiteral("Other"), true, {kAlice, kBob});
    ASSERT_TRUE(peer->start());
    stack = std::make_unique<ViewContextStack>(peer->serverAddress(), QStringLiteral("alice"));
    ASSERT_TRUE(stack->loginAndSync());
    // Sets the path but creates no folder; a test that puts files there before the first recording
    // has to make it.
    setRecordsFolder(dir.filePath(QStringLiteral("records")));
    // Borrowed: the fixture does not delete it, and it must not be used after the view context is
    // gone.
    recorder = MeetingRecorder::instance(stack->viewContext);
  }

  void TearDown() override {
    stack.reset();
    peer.reset();
  }

  // Reads the whole folder configuration, changes one path and saves it back, so the other folders
  // keep their values. A change made after SetUp still counts for the next start.
  void setRecordsFolder(const QString& path) {
    FoldersConfig folders = FoldersConfig::getFrom(stack->viewContext->profile());
    folders.setMeetingRecordsDirPath(path);
    folders.saveTo(stack->viewContext->profile());
  }

  // The suffix goes before the dot: "mp4" with "_2" gives records/rec_2024-05-01_14-03-59_2.mp4.
  QString expectedPath(const QString& extension, const QString& suffix = QString()) const {
    const QDateTime local = QDateTime::fromMSecsSinceEpoch(clock.now()).toLocalTime();
    return dir.filePath(QStringLiteral("records/rec_") + local.toString(QStringLiteral("yyyy-MM-dd_HH-mm-ss")) + suffix +
                        QLatin1Char('.') + extension);
  }

  // Looked up anew at each call, because the media recorder is a child of the meeting recorder and
  // may not exist. The result is null when there is none.
  MediaRecorderPrivate* mediaRecorder() const { return recorder->findChild<MediaRecorderPrivate*>(); }

  // Returns once the stream's queue holds at most room frames, when there is no media recorder, or
  // after 20 seconds. Running out of time is not reported here; it would show up later as missing
  // frames.
  void waitForRoom(int streamIndex, int room) const {
    QDeadlineTimer deadline(20000);
    while (mediaRecorder() && mediaRecorder()->queuedFrameCount(streamIndex) > room && !deadline.hasExpired())
      QThread::yieldCurrentThread();
  }

  // Blocks of 10 ms of a 440 Hz tone, and with video 25 numbered pictures a second.
  void feed(int firstTick, int ticks, bool withVideo) {
    // Pictures are drawn at the configured size, so their number blocks reach the encoder without
    // scaling.
    const QSize pictureSize = recorder->getVideoStreamConfig().pictureSize;
    for (int tick = firstTick; tick < firstTick + ticks; ++tick) {
      // One tick is 480 samples, 10 ms at 48000 Hz. Starting at tick * 480 keeps the sine in phase
      // from block to block, also across two calls of feed when firstTick continues the count.
      emit stack->network()->nextAudioFrameIsReadyToBeRecorded(sineBlock(440, qint64(tick) * 480, 480));
      // Stream 0 is the sound and stream 1 the pictures.
      waitForRoom(0, 900);
      // The progress reports of the writer thread arrive through queued connections.
      if (tick % 50 == 0) QCoreApplication::processEvents();
      // Every fourth tick is 40 ms, hence 25 pictures a second: tick 8 sends picture 2 with the
      // time 80 ms.
      if (withVideo && tick % 4 == 0) {
        recorder->addNextVideoFrame(numberedPicture(tick / 4, pictureSize, QImage::Format_RGB32), tick * 10);
        waitForRoom(1, 40);
      }
    }
  }

  // Sorted by name, where "." comes before "_", so a plain name precedes the same name with "_2".
  // A folder that does not exist gives an empty list.
  QStringList recordFiles() const {
    return QDir(dir.filePath(QStringLiteral("records"))).entryList(QDir::Files, QDir::Name);
  }

  // Declared before the peer and the stack, so it is in place when they are built and is destroyed
  // after them.
  PeerAuthorityTrust authorityTrust{PeerCertificates::forTestRun().authorityCertificate()};
  std::unique_ptr<ProtocolPeer> peer;
  QTemporaryDir dir;
  // Built from a local date and time, and expectedPath converts back to local time, so names
  // contain 14-03-59 in whatever time zone the test runs.
  ManualUtcClock clock{QDateTime(QDate(2024, 5, 1), QTime(14, 3, 59)).toMSecsSinceEpoch()};
  std::unique_ptr<ViewContextStack> stack;
  MeetingRecorder* recorder = nullptr;
};

// 1000 ticks make 10 seconds of sound and 250 pictures, which must come back complete and in
// order.
TEST_F(MeetingRecorderTest, TenSecondsOfACallWithPictures) {
  EXPECT_EQ(MeetingRecorder::instance(stack->viewContext), recorder);
  QSignalSpy states(recorder, &MeetingRecorder::stateChanged);
  QSignalSpy progress(recorder, &MeetingRecorder::recordingProgressUpdated);
  QSignalSpy finished(recorder, &MeetingRecorder::recordingToFileFinished);
  // Blocks that come while nothing is recorded are dropped.
  emit stack->network()->nextAudioFrameIsReadyToBeRecorded(sineBlock(1000, 0, 480));
  recorder->start(kRoom);
  ASSERT_EQ(recorder->state(), MeetingRecorder::Recording);
  EXPECT_EQ(recorder->recordingRoomId(), kRoom);
  // No events have been processed since start, so the state change and the first progress report
  // must come from within the call.
  ASSERT_EQ(states.size(), 1);
  ASSERT_EQ(progress.size(), 1);
  const QString path = expectedPath(QStringLiteral("mp4"));
  EXPECT_TRUE(path.endsWith(QStringLiteral("rec_2024-05-01_14-03-59.mp4")));
  EXPECT_EQ(progress.first().at(0).value<RecordingProgressInfo>().filePathName(), path);
  // The video settings are locked while a recording runs.
  EXPECT_FALSE(recorder->setVideoStreamConfig(MeetingRecorder::VideoStreamConfig{}));

  feed(0, 1000, true);
  // Connected after the start, so it sees the change made by stop: the finished signal has to come
  // before the state leaves Recording.
  QObject::connect(recorder, &MeetingRecorder::stateChanged, recorder,
                   [&](MeetingRecorder::State) { EXPECT_EQ(finished.size(), 1); });
  recorder->stop(kRoom);
  EXPECT_EQ(recorder->state(), MeetingRecorder::NotRecording);
  EXPECT_EQ(recorder->recordingRoomId(), -1);
  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(finished.first().at(0).toLongLong(), kRoom);
  EXPECT_EQ(finished.first().at(1).toString(), path);
  ASSERT_EQ(states.size(), 2);
  // Progress reports cross from the writer thread through queued connections.
  QCoreApplication::processEvents();
  EXPECT_GE(progress.size(), 5);
  EXPECT_GT(progress.last().at(0).value<RecordingProgressInfo>().fileSize(), 0);

  const FileReadBack read = readBack(path);
  ASSERT_TRUE(read.opened);
  ASSERT_EQ(read.streams.size(), 2);
  const StreamReadBack* audio = streamOfType(read, AVMEDIA_TYPE_AUDIO);
  const StreamReadBack* video = streamOfType(read, AVMEDIA_TYPE_VIDEO);
  ASSERT_TRUE(audio && video);
  EXPECT_EQ(audio->codecName, "aac");
  EXPECT_EQ(video->codecName, "h264");
  EXPECT_NEAR(audio->frequency, 440, 2);
  // The tolerance of 0.04 s is the length of one picture at 25 a second.
  EXPECT_NEAR(audio->durationSeconds, 10.0, 0.04);
  EXPECT_NEAR(video->durationSeconds, 10.0, 0.04);
  EXPECT_EQ(video->width, 1280);
  EXPECT_EQ(video->height, 720);
  EXPECT_EQ(video->frames, 250);
  // Comparing the whole list catches lost, repeated and swapped pictures, which a count of 250
  // alone could miss.
  QList<int> expected;
  for (int i = 0; i < 250; ++i) expected.append(i);
  EXPECT_EQ(video->numbers, expected);
}

TEST_F(MeetingRecorderTest, AudioOnlyGoesIntoAnAacFile) {
  MeetingRecorder::VideoStreamConfig config;
  config.enabled = false;
  // Accepted because nothing is being recorded. Without video the file is a bare AAC file, and its
  // extension changes to match.
  ASSERT_TRUE(recorder->setVideoStreamConfig(config));
  recorder->start(kRoom);
  ASSERT_EQ(recorder->state(), MeetingRecorder::Recording);
  feed(0, 300, false);
  recorder->addNextVideoFrame(numberedPicture(0, {64, 64}), 0);  // refused: no video stream
  recorder->stop(kRoom);
  const QString path = expectedPath(QStringLiteral("aac"));
  const FileReadBack read = readBack(path);
  ASSERT_EQ(read.streams.size(), 1);
  EXPECT_EQ(read.streams.first().codecName, "aac");
  EXPECT_NEAR(read.streams.first().frequency, 440, 2);
  EXPECT_NEAR(read.streams.first().durationSeconds, 3.0, 0.04);
}

// The clock does not move between the rounds, so both starts want the same name and the second has
// to take "_2".
TEST_F(MeetingRecorderTest, TwoStartsWithinOneSecondKeepBothFiles) {
  for (int round = 0; round < 2; ++round) {
    recorder->start(kRoom);
    ASSERT_EQ(recorder->state(), MeetingRecorder::Recording);
    feed(0, 100, true);
    recorder->stop(kRoom);
  }
  EXPECT_EQ(recordFiles(), QStringList({QFileInfo(expectedPath("mp4")).fileName(),
                                        QFileInfo(expectedPath("mp4", "_2")).fileName()}));
  for (const QString& path : {expectedPath("mp4"), expectedPath("mp4", "_2")}) {
    const FileReadBack read = readBack(path);
    ASSERT_EQ(read.streams.size(), 2) << path.toStdString();
    EXPECT_NEAR(read.streams.first().durationSeconds, 1.0, 0.05);
  }
}

TEST_F(MeetingRecorderTest, FailedStartsLeaveNoFileAndTouchNothing) {
  QSignalSpy states(recorder, &MeetingRecorder::stateChanged);
  // A folder below a plain file cannot be made.
  QFile blocker(dir.filePath(QStringLiteral("plain")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  setRecordsFolder(dir.filePath(QStringLiteral("plain/records")));
  recorder->start(kRoom);
  EXPECT_EQ(recorder->state(), MeetingRecorder::NotRecording);

  // A stream the encoder refuses, next to an earlier recording of the same second.
  setRecordsFolder(dir.filePath(QStringLiteral("records")));
  // No recording has succeeded yet in this test, so the folder for the earlier file has to be made
  // here.
  ASSERT_TRUE(QDir().mkpath(dir.filePath(QStringLiteral("records"))));
  QFile earlier(expectedPath(QStringLiteral("mp4")));
  ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
  earlier.write("earlier recording");
  earlier.close();
  MeetingRecorder::VideoStreamConfig refused;
  // The setter accepts the empty size; the refusal comes at the start, when the stream is added.
  refused.pictureSize = QSize(0, 0);
  ASSERT_TRUE(recorder->setVideoStreamConfig(refused));
  recorder->start(kRoom);
  EXPECT_EQ(recorder->state(), MeetingRecorder::NotRecording);
  EXPECT_EQ(recorder->recordingRoomId(), -1);
  // The spy has been listening since before the first attempt, so this covers both failed starts.
  EXPECT_EQ(states.size(), 0);
  // The earlier file must be the sole entry: a failed start may neither leave its own file nor
  // remove the one whose name it wanted.
  EXPECT_EQ(recordFiles(), QStringList({QFileInfo(expectedPath("mp4")).fileName()}));
  ASSERT_TRUE(earlier.open(QIODevice::ReadOnly));
  EXPECT_EQ(earlier.readAll(), "earlier recording");
}

TEST_F(MeetingRecorderTest, StartsAndStopsThatDoNotApply) {
  recorder->start(kRoom);
  ASSERT_EQ(recorder->state(), MeetingRecorder::Recording);
  QSignalSpy states(recorder, &MeetingRecorder::stateChanged);
  QSignalSpy finished(recorder, &MeetingRecorder::recordingToFileFinished);
  recorder->start(kRoom);
  recorder->start(kRoom + 1);
  recorder->stop(kRoom + 1);
  // -1 is also what recordingRoomId returns when idle, so it must not be taken for a match with
  // the running recording.
  recorder->stop(-1);
  EXPECT_EQ(recorder->recordingRoomId(), kRoom);
  EXPECT_EQ(states.size(), 0);
  // Listening switched off in another room changes nothing; in the recorded room it stops.
  IntercomState* other = stack->model()->roomPool()->getOrCreateCRoom(kRoom + 1)->intercomState();
  // Switched on first, so that switching off is a real change of state.
  other->setListenEnabled(true);
  other->setListenEnabled(false);
  EXPECT_EQ(recorder->state(), MeetingRecorder::Recording);
  IntercomState* recorded = stack->model()->roomPool()->getOrCreateCRoom(kRoom)->intercomState();
  recorded->setListenEnabled(true);
  EXPECT_EQ(recorder->state(), MeetingRecorder::Recording);
  recorded->setListenEnabled(false);
  EXPECT_EQ(recorder->state(), MeetingRecorder::NotRecording);
  EXPECT_EQ(finished.size(), 1);
  EXPECT_EQ(states.size(), 1);
  // Once the recording has stopped, the settings can be changed again.
  EXPECT_TRUE(recorder->setVideoStreamConfig(recorder->getVideoStreamConfig()));
}

TEST_F(MeetingRecorderTest, AWriteFailureStopsTheRecordingAndSaysWhy) {
  recorder->start(kRoom);
  feed(0, 100, true);
  QSignalSpy failed(recorder, &MeetingRecorder::recordingFailed);
  QSignalSpy finished(recorder, &MeetingRecorder::recordingToFileFinished);
  // The signal is raised by hand while the real output keeps working, which is why the file can
  // still be read with both streams at the end.
  emit mediaRecorder()->writeFailed();
  // wait succeeds if the signal arrives while it runs the event loop, so the failure must be
  // handled after the emit returns, not inside it.
  ASSERT_TRUE(failed.wait(5000));
  EXPECT_EQ(recorder->state(), MeetingRecorder::NotRecording);
  EXPECT_EQ(failed.first().at(0).toLongLong(), kRoom);
  EXPECT_EQ(failed.first().at(1).toString(), "Recording stopped: the disk is full.");
  ASSERT_EQ(finished.size(), 1);
  EXPECT_EQ(readBack(expectedPath("mp4")).streams.size(), 2);
}

TEST_F(MeetingRecorderTest, DestroyingTheViewContextFinishesTheFile) {
  recorder->start(kRoom);
  feed(0, 200, true);
  QSignalSpy finished(recorder, &MeetingRecorder::recordingToFileFinished);
  QSignalSpy states(recorder, &MeetingRecorder::stateChanged);
  // From here on the test reads the spies and the file, not the recorder.
  delete stack->viewContext.data();
  EXPECT_EQ(finished.size(), 1);
  EXPECT_EQ(states.size(), 1);
  const FileReadBack read = readBack(expectedPath("mp4"));
  ASSERT_EQ(read.streams.size(), 2);
  EXPECT_NEAR(read.streams.first().durationSeconds, 2.0, 0.05);
}

TEST(MeetingRecorderPicturesTest, PicturesAreFittedAndCentred) {
  using meeting_recorder_impl::MeetingRecorderImpl;
  QImage small(640, 480, QImage::Format_RGB32);
  small.fill(Qt::red);
  // 640x480 grows by 1.5, the smaller of 1280/640 and 720/480, to 960x720. That leaves (1280 -
  // 960) / 2 = 160 columns on either side, so the picture covers columns 160 to 1119 and the
  // margins are transparent, pixel value 0.
  const QImage fitted = MeetingRecorderImpl::fittedPicture(small, {1280, 720});
  EXPECT_EQ(fitted.size(), QSize(1280, 720));
  EXPECT_EQ(fitted.format(), QImage::Format_ARGB32);
  EXPECT_EQ(fitted.pixel(159, 300), 0u);
  EXPECT_EQ(fitted.pixel(160, 300), QColor(Qt::red).rgba());
  EXPECT_EQ(fitted.pixel(1119, 719), QColor(Qt::red).rgba());
  EXPECT_EQ(fitted.pixel(1120, 300), 0u);
  QImage exact(1280, 720, QImage::Format_RGB32);
  exact.fill(Qt::blue);
  // A picture that already has the right size still has to be converted to ARGB32.
  const QImage same = MeetingRecorderImpl::fittedPicture(exact, {1280, 720});
  EXPECT_EQ(same.format(), QImage::Format_ARGB32);
  EXPECT_EQ(same.pixel(5, 5), QColor(Qt::blue).rgba());
  EXPECT_EQ(MeetingRecorderImpl::recordingFileName(QDateTime(QDate(2024, 5, 1), QTime(14, 3, 59)), "aac"),
            "rec_2024-05-01_14-03-59.aac");
}

}  // namespace meeting_recorder_test
