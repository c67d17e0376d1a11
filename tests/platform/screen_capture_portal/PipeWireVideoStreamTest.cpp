// The client's PipeWire stream against a private PipeWire daemon, with a video source made by the
// test standing in for the desktop's screen cast node.
#include <gtest/gtest.h>

#include <QSemaphore>

#include <sys/socket.h>
#include <unistd.h>

#include <spa/param/video/raw.h>

#include "support/pipewire/PrivatePipeWire.h"
#include "TestVideoSource.h"
#include "platform/screen_capture/impl/portal/PipeWireVideoStream.h"

namespace {

using platform_screen_capture_impl::PipeWireVideoStream;
using pipewire_test::PrivatePipeWire;
using screen_capture_portal_test::TestVideoSource;

// Each test puts a TestVideoSource on one connection to the fixture's daemon, waits for its node
// id, and opens a PipeWireVideoStream for that node on a second connection. The stream's two
// callbacks, one for frames and one for the end, only release semaphores; the test blocks on
// those, for at most this long, before it reads latestFrame() or hasEnded(). The last test needs
// no source, because it gives the stream a socket whose other end is closed.
constexpr int kFrameWaitMs = 5000;

class PipeWireVideoStreamTest : public ::testing::Test {
 protected:
  PrivatePipeWire daemon;

  void SetUp() override {
    QString why;
    if (!daemon.start(&why)) {
      // Both macros return from SetUp, and the test body then does not run; isRequired() decides
      // whether a daemon that cannot start counts as a failure or a skip.
      if (PrivatePipeWire::isRequired()) FAIL() << why.toStdString();
      GTEST_SKIP() << why.toStdString();
    }
  }
};

TEST_F(PipeWireVideoStreamTest, EachNegotiatedLayoutArrivesAsThePictureSent) {
  struct Case {
    const char* name;
    uint32_t format;
  };
  const Case cases[] = {
      {"BGRx", SPA_VIDEO_FORMAT_BGRx},
      {"RGBx", SPA_VIDEO_FORMAT_RGBx},
      {"BGRA", SPA_VIDEO_FORMAT_BGRA},
      {"RGBA", SPA_VIDEO_FORMAT_RGBA},
  };
  // Red and blue differ in both colours, so a swapped channel order shows: 200, 30, 40 read the
  // wrong way round would be 40, 30, 200.
  const QColor left(200, 30, 40);
  const QColor right(20, 180, 90);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestVideoSource source(daemon.connect(), c.format, QSize(64, 48), left, right);
    const quint32 node = source.waitForNodeId(kFrameWaitMs);
    ASSERT_NE(node, 0u);
    // Declared before the stream and so destroyed after it: a callback during the stream's
    // teardown still finds its semaphore.
    QSemaphore frames;
    PipeWireVideoStream stream(daemon.connect(), node, {[&frames] { frames.release(); }, {}});
    ASSERT_TRUE(frames.tryAcquire(1, kFrameWaitMs));
    const QImage picture = stream.latestFrame();
    ASSERT_EQ(picture.size(), QSize(64, 48));
    EXPECT_EQ(picture.pixelColor(0, 0), left);
    // The halves of the 64 pixel wide picture meet between columns 31 and 32, so the probes sit on
    // both sides of that edge and in the corners.
    EXPECT_EQ(picture.pixelColor(31, 47), left);
    EXPECT_EQ(picture.pixelColor(32, 0), right);
    EXPECT_EQ(picture.pixelColor(63, 47), right);
    EXPECT_FALSE(stream.hasEnded());
  }
}

TEST_F(PipeWireVideoStreamTest, APictureThatIsPartOfItsBufferIsCutOut) {
  const QColor left(10, 20, 200);
  const QColor right(250, 250, 0);
  // The last argument is the part of the 64 x 48 buffer that holds the picture. The colour edge at
  // buffer column 32 then lies at 32 - 8 = 24 in the 40 x 30 result.
  TestVideoSource source(daemon.connect(), SPA_VIDEO_FORMAT_BGRx, QSize(64, 48), left, right, QRect(8, 4, 40, 30));
  const quint32 node = source.waitForNodeId(kFrameWaitMs);
  ASSERT_NE(node, 0u);
  QSemaphore frames;
  PipeWireVideoStream stream(daemon.connect(), node, {[&frames] { frames.release(); }, {}});
  ASSERT_TRUE(frames.tryAcquire(1, kFrameWaitMs));
  const QImage picture = stream.latestFrame();
  ASSERT_EQ(picture.size(), QSize(40, 30));
  EXPECT_EQ(picture.pixelColor(0, 0), left);     // x 8 of the buffer
  EXPECT_EQ(picture.pixelColor(23, 29), left);   // x 31
  EXPECT_EQ(picture.pixelColor(24, 0), right);   // x 32
  EXPECT_EQ(picture.pixelColor(39, 29), right);  // x 47
}

TEST_F(PipeWireVideoStreamTest, TheDaemonGoingAwayEndsTheStream) {
  TestVideoSource source(daemon.connect(), SPA_VIDEO_FORMAT_BGRx, QSize(16, 16), Qt::red, Qt::blue);
  const quint32 node = source.waitForNodeId(kFrameWaitMs);
  ASSERT_NE(node, 0u);
  QSemaphore frames;
  QSemaphore ended;
  PipeWireVideoStream stream(daemon.connect(), node, {[&frames] { frames.release(); }, [&ended] { ended.release(); }});
  // A picture must have arrived before the daemon stops, or the last check would have nothing to
  // find.
  ASSERT_TRUE(frames.tryAcquire(1, kFrameWaitMs));
  daemon.stop();
  ASSERT_TRUE(ended.tryAcquire(1, kFrameWaitMs));
  EXPECT_TRUE(stream.hasEnded());
  EXPECT_FALSE(stream.latestFrame().isNull());  // the last picture stays
}

TEST_F(PipeWireVideoStreamTest, ASocketThatIsNoDaemonEndsTheStream) {
  int fds[2];
  ASSERT_EQ(::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, fds), 0);
  ::close(fds[1]);  // nobody answers
  QSemaphore ended;
  // No frame callback is given, since no picture can come from this socket; only the end is
  // awaited.
  PipeWireVideoStream stream(fds[0], 42, {{}, [&ended] { ended.release(); }});
  ASSERT_TRUE(ended.tryAcquire(1, kFrameWaitMs));
  EXPECT_TRUE(stream.hasEnded());
  EXPECT_TRUE(stream.latestFrame().isNull());
}

}  // namespace
