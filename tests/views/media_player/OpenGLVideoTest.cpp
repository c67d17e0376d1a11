// The video's OpenGL path on a real GL context: the test starts an X server (Xvfb) and runs the
// drawing part of this program again inside it, on the xcb platform with Mesa, reading the
// pictures back from the framebuffer.
#include <gtest/gtest.h>

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

extern "C" {
#include <libavutil/frame.h>
}

#include "tests/support/ChildOnlyCases.h"
#include "tests/support/Screenshot.h"
#include "tests/support/XvfbServer.h"
#include "views/media_player/MediaPlayer.h"
#include "views/media_player/impl/MediaPlayerImpl.h"
#include "views/media_player/impl/ffmpeg/OpenGLWidget.h"
#include "views/media_player/impl/ffmpeg/VideoHandler.h"

namespace media_player_gl_test {

// Splits the work between two processes of the same test binary, told apart by this variable. The
// parent test starts the binary again with the variable set and a filter for the child case, then
// judges that run by its exit code and output. The child makes short raw videos with ffmpeg, shows
// each in a player, waits until the video surface holds a frame and checks pixels grabbed from the
// OpenGL view.
const char* const kChildVariable = "QUELDA_GL_VIDEO_CHILD";
// The drawing runs in the child that OpenGLVideoTest starts inside the X server.
const ChildOnlyCases kDrawingCases("OpenGLVideoChild.*", kChildVariable);

// With autoplay off and no controls, the cases below rely on the player putting a frame on the
// surface without being told to play.
class GlNeeds : public MediaPlayerNeeds {
 public:
  GlNeeds() : MediaPlayerNeeds(nullptr) {}
  QWidget* createMediaPlayerControls(MediaPlayer*) override { return nullptr; }
  bool autoplay() override { return false; }
};

QString glColourVideo(const QTemporaryDir& dir, const QString& name, const QString& colour, const QString& format,
                      const QStringList& filters = {}) {
  QProcess process;
  process.setWorkingDirectory(dir.path());
  // The clip lasts 0.2 seconds at 25 frames a second, so five frames. The extra filters must stand
  // between the input and the file name, because ffmpeg applies options to the file that follows
  // them. The rawvideo codec keeps the requested pixel format, on which the drawing depends.
  process.start(QStandardPaths::findExecutable("ffmpeg"),
                QStringList{"-hide_banner", "-loglevel", "error", "-y", "-f", "lavfi", "-i",
                            QStringLiteral("color=c=%1:size=320x240:rate=25:duration=0.2").arg(colour)} +
                    filters + QStringList{"-pix_fmt", format, "-c:v", "rawvideo", name});
  // ASSERT macros need a function returning void, so a failed run is only recorded here and the
  // path is returned all the same.
  EXPECT_TRUE(process.waitForFinished(60000));
  EXPECT_EQ(process.exitCode(), 0);
  return dir.filePath(name);
}

// Runs only inside the X server that the test below starts.
TEST(OpenGLVideoChild, KnownPatternsReadBackWithTheirColours) {
  if (qEnvironmentVariableIsEmpty(kChildVariable)) GTEST_SKIP() << "runs inside OpenGLVideoTest";
  ASSERT_TRUE(media_player_impl::VideoSurface::openGLAvailable());
  QTemporaryDir dir;
  struct Case {
    const char* name;
    const char* colour;
    const char* format;
    QColor expected;
  };
  const Case cases[] = {{"red.nut", "red", "yuv420p", QColor(225, 46, 0)},
                        {"blue.nut", "blue", "yuvj420p", QColor(0, 0, 225)},
                        {"lime.nut", "lime", "nv12", QColor(0, 220, 0)}};
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    media_player_impl::MediaPlayerImpl player(glColourVideo(dir, test.name, test.colour, test.format), new GlNeeds,
                                              nullptr);
    player.resize(320, 240);
    player.show();
    auto* surface = player.findChild<media_player_impl::VideoSurface*>();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->videoFrame() != nullptr; }, 5000));
    auto* view = qobject_cast<media_player_impl::OpenGLWidget*>(surface->view());
    ASSERT_NE(view, nullptr);
    const QImage picture = view->grabFramebuffer();
    const QColor centre = picture.pixelColor(picture.rect().center());
    // For red.nut this accepts red from 185 up and green from 6 to 86, so a black picture or
    // swapped chroma planes would fail.
    EXPECT_NEAR(centre.red(), test.expected.red(), 40) << centre.name().toStdString();
    EXPECT_NEAR(centre.green(), test.expected.green(), 40) << centre.name().toStdString();
    EXPECT_NEAR(centre.blue(), test.expected.blue(), 40) << centre.name().toStdString();
    writeScreenshot(picture, QStringLiteral("gl-%1").arg(test.format));
  }

  // The frame's first line is drawn at the top: a blue upper half stays up.
  {
    media_player_impl::MediaPlayerImpl player(
        glColourVideo(dir, "split.nut", "red", "yuv420p", {"-vf", "drawbox=x=0:y=0:w=320:h=120:color=blue:t=fill"}),
        new GlNeeds, nullptr);
    player.resize(320, 240);
    player.show();
    auto* surface = player.findChild<media_player_impl::VideoSurface*>();
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->videoFrame() != nullptr; }, 5000));
    const QImage picture = static_cast<media_player_impl::OpenGLWidget*>(surface->view())->grabFramebuffer();
    // The filter paints rows 0 to 119 blue and the player has the video's size, so row 40 samples
    // the blue half and row 200 the red one. An upside-down picture fails both checks.
    EXPECT_GT(picture.pixelColor(160, 40).blue(), 150);
    EXPECT_GT(picture.pixelColor(160, 200).red(), 150);
    writeScreenshot(picture, "gl-orientation");
  }

  // Without a texture set for the format, the view names it in white letters on black.
  media_player_impl::MediaPlayerImpl player(glColourVideo(dir, "other.nut", "red", "yuv444p"), new GlNeeds, nullptr);
  player.resize(320, 240);
  player.show();
  auto* surface = player.findChild<media_player_impl::VideoSurface*>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return surface->videoFrame() != nullptr; }, 5000));
  const QImage picture = static_cast<media_player_impl::OpenGLWidget*>(surface->view())->grabFramebuffer();
  int white = 0;
  // Each comparison adds 1 or 0. Pure red has a lightness of about 127, so a picture in the
  // video's own colour would count nothing here.
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) white += picture.pixelColor(x, y).lightness() > 200;
  EXPECT_GT(white, 50);
  EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::black));
  writeScreenshot(picture, "gl-unsupported");
}

TEST(OpenGLVideoTest, YuvFramesDrawThroughTheShaders) {
  // Keeps a child run with a wider filter from starting a child of its own.
  if (!qEnvironmentVariableIsEmpty(kChildVariable)) GTEST_SKIP() << "the child runs the drawing";
  XvfbServer server;
  START_XVFB_OR_SKIP(server, "640x480x24", 0);

  QProcess child;
  // Starting from the system environment keeps PATH, which the child needs to find ffmpeg.
  QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
  environment.insert("QT_QPA_PLATFORM", "xcb");
  environment.insert("DISPLAY", server.display());
  environment.insert("LIBGL_ALWAYS_SOFTWARE", "1");
  environment.insert(kChildVariable, "1");
  child.setProcessEnvironment(environment);
  child.setProcessChannelMode(QProcess::MergedChannels);
  child.start(QCoreApplication::applicationFilePath(), {"--gtest_filter=OpenGLVideoChild.*"});
  ASSERT_TRUE(child.waitForFinished(120000));
  const QString output = QString::fromLocal8Bit(child.readAll());
  EXPECT_EQ(child.exitCode(), 0) << output.toStdString();
  // Google Test also exits with 0 when the case is skipped or the filter matches nothing, so only
  // the count of one passed test shows that the drawing ran.
  EXPECT_TRUE(output.contains("[  PASSED  ] 1 test")) << output.toStdString();
}

}  // namespace media_player_gl_test
