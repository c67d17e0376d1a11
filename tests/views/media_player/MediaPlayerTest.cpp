// The media player against real files made here with the ffmpeg tool. Sound goes to a virtual
// sound card: its clock moves only when the test advances it, so playback positions are exact.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QHoverEvent>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QLabel>
#include <QMouseEvent>
#include <QProcess>
#include <QPropertyAnimation>
#include <QSignalSpy>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <atomic>
#include <memory>

extern "C" {
#include <libavutil/frame.h>
#include <libavutil/pixfmt.h>
#include <libavutil/samplefmt.h>
}

#include "core/time/UtcClock.h"
#include "look/DpiInfo.h"
#include "media/video/AVDecoder.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "support/DisplayLanguage.h"
#include "support/FileOpenWatch.h"
#include "support/HeapUsage.h"
#include "support/LogCapture.h"
#include "support/QtPrinters.h"
#include "tests/support/Screenshot.h"
#include "views/media_player/MediaPlayer.h"
#include "views/media_player/MediaPlayerControlsWidget.h"
#include "views/media_player/impl/MediaPlayerImpl.h"
#include "views/media_player/impl/ffmpeg/AudioHandler.h"
#include "views/media_player/impl/ffmpeg/MediaContext.h"
#include "views/media_player/impl/ffmpeg/OpenGLWidget.h"
#include "views/media_player/impl/ffmpeg/VideoHandler.h"
#include "widgets/mlabel/MLabel.h"

namespace media_player_test {

using media_player_impl::MediaPlayerImpl;
using media_player_impl::VideoSurface;

const QString kSpeaker = QStringLiteral("speaker");

class Needs : public MediaPlayerNeeds {
 public:
  explicit Needs(bool autoplay) : MediaPlayerNeeds(nullptr), m_autoplay(autoplay) {}
  QWidget* createMediaPlayerControls(MediaPlayer* player) override {
    return new MediaPlayerControlsWidget(player, nullptr);
  }
  bool autoplay() override { return m_autoplay; }

 private:
  bool m_autoplay;
};

class MediaPlayerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(m_dir.isValid());
    m_backend.addDevice(PlatformAudioDirection::Output, kSpeaker, "Speaker");
    MediaPlayer::setAudioBackend(&m_backend);
    VideoSurface::setForceSoftwareRendering(true);
  }
  void TearDown() override {
    MediaPlayer::setAudioBackend(nullptr);
    VideoSurface::setForceSoftwareRendering(false);
  }

  QString path(const QString& name) const { return m_dir.filePath(name); }

  // Makes a file with the ffmpeg tool; the arguments end with the output's name.
  QString make(const QStringList& arguments) {
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    EXPECT_FALSE(program.isEmpty()) << "ffmpeg is missing: run scripts/install-deps.sh";
    QProcess process;
    process.setWorkingDirectory(m_dir.path());
    process.start(program, QStringList{"-hide_banner", "-loglevel", "error", "-y"} + arguments);
    EXPECT_TRUE(process.waitForFinished(60000));
    EXPECT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();
    return path(arguments.last());
  }
  QString tone(const QString& name, double seconds, const QStringList& codec = {}) {
    return make(QStringList{"-f", "lavfi", "-i", QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds)} +
                codec + QStringList{name});
  }
  QString colourVideo(const QString& name, const QString& colour, const QString& pixelFormat, const QStringList& codec,
                      const QString& size = "64x48", double seconds = 0.4) {
    return make(QStringList{"-f", "lavfi", "-i", QStringLiteral("color=c=%1:size=%2:rate=25:duration=%3").arg(colour, size).arg(seconds),
                            "-pix_fmt", pixelFormat} + codec + QStringList{name});
  }

  // Advances the virtual sound card (or the given clock) in 20 ms steps until the condition holds;
  // after each step the player's audio thread refills the sink and reports its clock (waited for,
  // bounded).
  bool playUntil(MediaPlayer* player, const std::function<bool()>& condition, int maxMillis,
                 const std::function<void(qint64)>& advance = {}) {
    QSignalSpy positions(player, &MediaPlayer::playbackPositionChanged);
    for (int played = 0; played <= maxMillis; played += 20) {
      if (condition()) return true;
      const qsizetype before = positions.count();
      if (advance)
        advance(20);
      else
        m_backend.advance(20);
      (void)QTest::qWaitFor([&] { return positions.count() > before || condition(); }, 50);
    }
    return condition();
  }

  std::unique_ptr<MediaPlayerImpl> player(const QString& file, bool autoplay = false) {
    return std::make_unique<MediaPlayerImpl>(file, new Needs(autoplay), nullptr);
  }
  // Waits until the audio side has its sink (its thread opened the file).
  static bool audioReady(MediaPlayerImpl* player) {
    return QTest::qWaitFor([&] {
      auto* handler = player->context()->audioHandler();
      return handler && handler->output();
    }, 5000);
  }

  QTemporaryDir m_dir;
  VirtualAudioBackend m_backend;
};

TEST_F(MediaPlayerTest, MediaInfoDescribesWhatTheFileHolds) {
  const QString audio = tone("tone.wav", 3);
  const QString video = colourVideo("clip.mp4", "red", "yuv420p", {"-c:v", "mpeg4"}, "320x240", 1);
  const QString both = make({"-f", "lavfi", "-i", "testsrc=size=160x120:rate=25:duration=2", "-f", "lavfi", "-i",
                             "sine=duration=2:sample_rate=48000", "-c:v", "mpeg4", "-c:a", "aac", "-shortest", "both.mkv"});

  const MediaPlayerMediaInfo toneInfo = media_player_impl::MediaInfo::mediaInfo(audio);
  ASSERT_FALSE(toneInfo.isNull());
  EXPECT_EQ(toneInfo.name(), audio);
  EXPECT_EQ(toneInfo.duration(), 3);
  EXPECT_TRUE(toneInfo.videoFormat().isNull());
  EXPECT_EQ(toneInfo.audioFormat().codec(), "audio/pcm_s16le");
  EXPECT_EQ(toneInfo.audioFormat().sampleRate(), 44100);
  EXPECT_EQ(toneInfo.audioFormat().channelCount(), 1);
  EXPECT_EQ(toneInfo.audioFormat().sampleSize(), 16);
  EXPECT_EQ(toneInfo.audioFormat().sampleType(), AudioFormat::SignedInt);

  const MediaPlayerMediaInfo videoInfo = media_player_impl::MediaInfo::mediaInfo(video);
  ASSERT_FALSE(videoInfo.isNull());
  EXPECT_TRUE(videoInfo.audioFormat().isNull());
  EXPECT_EQ(videoInfo.videoFormat().frameSize(), QSize(320, 240));
  EXPECT_DOUBLE_EQ(videoInfo.videoFormat().frameRate(), 25.0);
  EXPECT_TRUE(videoInfo.videoFormat().name().contains("mp4"));

  const MediaPlayerMediaInfo bothInfo = media_player_impl::MediaInfo::mediaInfo(both);
  EXPECT_EQ(bothInfo.duration(), 2);
  EXPECT_EQ(bothInfo.audioFormat().codec(), "audio/aac");
  EXPECT_EQ(bothInfo.audioFormat().sampleType(), AudioFormat::Float);
  EXPECT_EQ(bothInfo.audioFormat().sampleSize(), 32);
  EXPECT_EQ(bothInfo.videoFormat().frameSize(), QSize(160, 120));
}

TEST_F(MediaPlayerTest, FilesThatCannotPlayGiveNoMediaWithTheReasonLogged) {
  QFile broken(path("broken.mp4"));
  ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
  broken.write(QByteArray(4096, '\x42'));
  broken.close();
  // A playlist naming another file must not be followed.
  const QString other = tone("other.wav", 1);
  QFile playlist(path("list.ffconcat"));
  ASSERT_TRUE(playlist.open(QIODevice::WriteOnly));
  playlist.write("ffconcat version 1.0\nfile '" + other.toUtf8() + "'\n");
  playlist.close();

  for (const QString& file : {path("broken.mp4"), path("missing.mp3"), path("list.ffconcat")}) {
    SCOPED_TRACE(file.toStdString());
    LogCapture log;
    auto media = player(file);
    EXPECT_EQ(media->state(), MediaPlayer::NoMedia);
    EXPECT_TRUE(media->mediaInfo().isNull());
    EXPECT_TRUE(log.contains(QtWarningMsg, "Unable to open media in file: " + file)) << log.messages().join('\n').toStdString();
    QSignalSpy states(media.get(), &MediaPlayer::stateChanged);
    media->play();
    media->toggle();
    EXPECT_EQ(states.count(), 0);
    EXPECT_EQ(media->state(), MediaPlayer::NoMedia);
    EXPECT_EQ(media->controls(), nullptr);
    auto* label = media->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "No Media");
    EXPECT_EQ(media->sizeHint(), DpiInfo(media.get()).dipToLogicalSize(160, 90));
  }
}

// "No Media" is not translated.
TEST_F(MediaPlayerTest, NoMediaReadsTheSameInEveryLanguage) {
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    LogCapture log;
    auto media = player(path("missing.mp3"));
    auto* label = media->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "No Media") << int(language);
  }
}

// A received "video" may be a playlist or a concatenation script that names other local files;
// opening it must read nothing but itself, and the player must say that it has no media.
TEST_F(MediaPlayerTest, PlaylistsAndScriptsDressedAsVideosNeverOpenTheFilesTheyName) {
  const QString segment = make({"-f", "lavfi", "-i", "sine=duration=1", "-c:a", "aac", "-f", "mpegts", "decoy.ts"});
  const QString sound = tone("decoy.wav", 1);
  auto write = [&](const QString& name, const QByteArray& content) {
    QFile file(path(name));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return path(name);
  };
  const QByteArray segmentUrl = "file://" + segment.toUtf8();
  const QByteArray mediaPlaylist =
      "#EXTM3U\n#EXT-X-VERSION:3\n#EXT-X-TARGETDURATION:1\n#EXT-X-MEDIA-SEQUENCE:0\n#EXTINF:1.0,\n" + segmentUrl +
      "\n#EXTINF:1.0,\ndecoy.ts\n#EXT-X-ENDLIST\n";
  const QString variant = write("decoy.m3u8", mediaPlaylist);
  const QByteArray masterPlaylist = "#EXTM3U\n#EXT-X-STREAM-INF:BANDWIDTH=64000\ndecoy.m3u8\n";
  const QByteArray concatScript = "ffconcat version 1.0\nfile 'decoy.wav'\nfile '" + segment.toUtf8() + "'\n";
  const struct {
    const char* name;
    QByteArray content;
  } cases[] = {
      {"segments.mp4", mediaPlaylist},   {"segments.m3u8", mediaPlaylist},  {"variants.mkv", masterPlaylist},
      {"variants.m3u8", masterPlaylist}, {"joined.mp4", concatScript},      {"joined.ffconcat", concatScript},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const QString file = write(c.name, c.content);
    FileOpenWatch decoys({segment, sound, variant});
    ASSERT_TRUE(decoys.isValid());
    LogCapture log;
    auto media = player(file);
    EXPECT_EQ(decoys.opened(), QStringList());
    EXPECT_EQ(media->state(), MediaPlayer::NoMedia);
    EXPECT_TRUE(media->mediaInfo().isNull());
    EXPECT_TRUE(log.contains(QtWarningMsg, "Unable to open media in file: " + file)) << log.messages().join('\n').toStdString();
    auto* label = media->findChild<QLabel*>();
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->text(), "No Media");
  }
  // The decoys themselves are ordinary media, and the watch sees the player open them.
  FileOpenWatch decoys({sound});
  EXPECT_FALSE(player(sound)->mediaInfo().isNull());
  EXPECT_FALSE(decoys.opened().isEmpty());
}

TEST_F(MediaPlayerTest, AToneplaysToItsEndOnTheDrivenClockAndPausesThere) {
  auto media = player(tone("tone.wav", 3));
  ASSERT_TRUE(audioReady(media.get()));
  QSignalSpy states(media.get(), &MediaPlayer::stateChanged);
  media->play();
  EXPECT_EQ(media->state(), MediaPlayer::Playing);

  ASSERT_TRUE(playUntil(media.get(), [&] { return media->playbackPosition() >= 1000; }, 1400));
  // The clock is the sound being heard: what was played, give or take one pull.
  EXPECT_LE(media->playbackPosition(), 1300);
  ASSERT_TRUE(playUntil(media.get(), [&] { return media->atPlaybackEnd(); }, 2600));
  EXPECT_EQ(media->playbackPosition(), 3000);
  EXPECT_EQ(media->state(), MediaPlayer::Paused);
  EXPECT_EQ(states.count(), 2);

  // What the speaker got: 3 s of 48 kHz stereo 16-bit, and not silence.
  const auto recordings = m_backend.recordings(kSpeaker);
  ASSERT_FALSE(recordings.isEmpty());
  const QByteArray sound = recordings.first().data;
  EXPECT_NEAR(sound.size(), 3 * 48000 * 4, 48000 * 4 / 10);
  const auto* samples = reinterpret_cast<const qint16*>(sound.constData());
  int loud = 0;
  for (qsizetype i = 0; i < sound.size() / 2; ++i) loud += std::abs(samples[i]) > 2000;
  EXPECT_GT(loud, sound.size() / 2 / 4);

  // At the end, toggling starts again from the beginning.
  media->toggle();
  EXPECT_EQ(media->state(), MediaPlayer::Playing);
  ASSERT_TRUE(playUntil(media.get(), [&] { return media->playbackPosition() > 0 && media->playbackPosition() < 500; }, 400))
      << media->playbackPosition();
}

// Without an output device that opens, the sound plays to nobody on the system clock: the time
// and the pictures go on, the end pauses and the media plays again, and one line says that the
// sound is off. With a speaker the same walk runs on the speaker's clock and shows no line.
TEST_F(MediaPlayerTest, WithoutAnAudioOutputTimeAndPicturesGoOnOnTheSystemClockAndTheMediaPlaysAgain) {
  const QString sound = tone("tone.wav", 2);
  const QString film = make({"-f", "lavfi", "-i", "testsrc=size=64x48:rate=25:duration=2", "-f", "lavfi", "-i",
                             "sine=duration=2:sample_rate=48000", "-c:v", "mpeg4", "-c:a", "aac", "-shortest", "film.mkv"});
  enum class Output { Speaker, None, RefusesToOpen };
  struct Case {
    const char* name;
    QString file;
    Output output;
  };
  const Case cases[] = {
      {"sound, no device", sound, Output::None},
      {"sound, device refuses", sound, Output::RefusesToOpen},
      {"video, no device", film, Output::None},
      {"video, device refuses", film, Output::RefusesToOpen},
      {"sound, speaker", sound, Output::Speaker},
      {"video, speaker", film, Output::Speaker},
  };
  // Each second of sound may take up to three of driven time: a step whose refill comes late, on a
  // loaded machine, is lost as on a real sound card (a speaker that underruns plays nothing then).
  constexpr int kBudget = 3000;
  // A failed step ends its own case only.
  const auto walk = [&](const Case& c) {
    VirtualAudioBackend backend;
    if (c.output != Output::None) backend.addDevice(PlatformAudioDirection::Output, kSpeaker, "Speaker");
    if (c.output == Output::RefusesToOpen)
      backend.setOpenFailure(PlatformAudioDirection::Output, kSpeaker, "The device is busy.");
    MediaPlayer::setAudioBackend(&backend);
    ManualUtcClock clock;
    const auto advance = [&](qint64 millis) {
      if (c.output == Output::Speaker)
        backend.advance(millis);
      else
        clock.advance(millis);
    };

    auto media = player(c.file);
    media->resize(320, 240);
    media->show();
    ASSERT_TRUE(audioReady(media.get()));
    auto* surface = media->findChild<VideoSurface*>();
    const auto shownFrameTime = [&] { return surface && surface->videoFrame() ? surface->videoFrame()->pts : -1; };
    if (surface) {
      ASSERT_TRUE(QTest::qWaitFor([&] { return shownFrameTime() >= 0; }, 5000));
    }
    media->play();

    ASSERT_TRUE(playUntil(media.get(), [&] { return media->playbackPosition() >= 1000; }, kBudget, advance))
        << media->playbackPosition();
    EXPECT_LE(media->playbackPosition(), 1300);
    EXPECT_EQ(media->state(), MediaPlayer::Playing);
    if (surface) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return shownFrameTime() > 0; }, 5000));
    }
    const bool soundOff = c.output != Output::Speaker;
    EXPECT_TRUE(QTest::qWaitFor([&] { return !media->soundOffLine()->isHidden() == soundOff; }, 2000));
    EXPECT_EQ(media->soundOffLine()->text(), "No audio output: playing without sound.");

    ASSERT_TRUE(playUntil(media.get(), [&] { return media->atPlaybackEnd(); }, kBudget, advance))
        << media->playbackPosition();
    EXPECT_EQ(media->playbackPosition(), 2000);
    EXPECT_EQ(media->state(), MediaPlayer::Paused);
    if (soundOff && surface) writeScreenshot(media.get(), "video-player-without-sound");
    if (soundOff && !surface) writeScreenshot(media.get(), "audio-player-without-sound");

    const qint64 lastFrameTime = shownFrameTime();
    media->toggle();
    EXPECT_EQ(media->state(), MediaPlayer::Playing);
    ASSERT_TRUE(playUntil(media.get(), [&] { return media->playbackPosition() > 0 && media->playbackPosition() < 500; }, kBudget,
                          advance))
        << media->playbackPosition();
    if (surface) {
      EXPECT_TRUE(QTest::qWaitFor([&] { return shownFrameTime() < lastFrameTime; }, 5000));
    }
    EXPECT_EQ(!media->soundOffLine()->isHidden(), soundOff);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    walk(c);
    MediaPlayer::setAudioBackend(&m_backend);
  }
}

// Without an output device the sound plays to nobody for as long as time passes: a wall clock set
// ahead or back neither plays the held sound at once nor holds it back.
TEST_F(MediaPlayerTest, WithoutAnAudioOutputAChangeOfTheWallClockDoesNotMoveThePlayback) {
  const QString sound = tone("tone.wav", 3);
  const struct {
    const char* change;
    qint64 byMillis;
  } changes[] = {{"set a day ahead", 86'400'000}, {"set back an hour", -3'600'000}};
  for (const auto& change : changes) {
    SCOPED_TRACE(change.change);
    VirtualAudioBackend backend;
    MediaPlayer::setAudioBackend(&backend);
    ManualUtcClock clock;
    const auto advance = [&](qint64 millis) { clock.advance(millis); };
    auto media = player(sound);
    ASSERT_TRUE(audioReady(media.get()));
    media->play();
    ASSERT_TRUE(playUntil(media.get(), [&] { return media->playbackPosition() >= 500; }, 3000, advance));
    // The reports of the steps so far have arrived.
    ASSERT_TRUE(QMetaObject::invokeMethod(media->context()->audioHandler(), [] {}, Qt::BlockingQueuedConnection));
    QCoreApplication::sendPostedEvents();
    const int before = media->playbackPosition();
    clock.set(clock.now() + change.byMillis);
    qint64 driven = 0;
    const auto advanceCounting = [&](qint64 millis) {
      clock.advance(millis);
      driven += millis;
    };
    ASSERT_TRUE(
        playUntil(media.get(), [&] { return media->playbackPosition() >= before + 500; }, 3000, advanceCounting));
    // Half a second of sound takes half a second; a late refill on a loaded machine may cost more.
    EXPECT_GE(driven, 460);
    EXPECT_LE(driven, 1500);
    MediaPlayer::setAudioBackend(&m_backend);
  }
}

TEST_F(MediaPlayerTest, PauseKeepsThePositionAndSeekContinuesFromTheNewPlace) {
  auto media = player(tone("tone.mp3", 3, {"-c:a", "libmp3lame"}));
  ASSERT_TRUE(audioReady(media.get()));
  media->play();
  ASSERT_TRUE(playUntil(media.get(), [&] { return media->playbackPosition() >= 800; }, 1200));
  media->pause();
  ASSERT_TRUE(QTest::qWaitFor([&] { return media->context()->audioHandler()->output()->state() == QAudio::SuspendedState; }, 2000));
  // A refill asked for before the pause reported its clock before the audio thread suspended the
  // sink; on a busy machine that report may still wait in this thread's queue.
  QCoreApplication::sendPostedEvents();
  const int paused = media->playbackPosition();
  m_backend.advance(1000);
  // A refill that the second would have asked for is queued on the audio thread before this
  // round trip, and its clock report is posted here before the round trip returns.
  ASSERT_TRUE(QMetaObject::invokeMethod(media->context()->audioHandler(), [] {}, Qt::BlockingQueuedConnection));
  QCoreApplication::sendPostedEvents();
  EXPECT_EQ(media->playbackPosition(), paused);

  media->play();
  ASSERT_TRUE(playUntil(media.get(), [&] { return media->playbackPosition() > paused; }, 400));
  EXPECT_LE(media->playbackPosition(), paused + 300);

  // A seek during playback: paused, then playing again; the position follows from 1.5 s.
  QSignalSpy states(media.get(), &MediaPlayer::stateChanged);
  media->setPlaybackPosition(1500);
  EXPECT_EQ(states.count(), 2);
  EXPECT_EQ(media->state(), MediaPlayer::Playing);
  ASSERT_TRUE(playUntil(media.get(), [&] { return media->playbackPosition() >= 1500; }, 600));
  EXPECT_LE(media->playbackPosition(), 1800);

  // Volume reaches the sink.
  media->setVolume(50);
  EXPECT_TRUE(QTest::qWaitFor([&] {
    auto* output = media->context()->audioHandler()->output();
    return output && qFuzzyCompare(output->volume(), 0.5);
  }, 2000));
}

TEST_F(MediaPlayerTest, AVideoWithoutSoundPlaysOnItsOwnClockAndShowsItsFirstPicturePaused) {
  auto media = player(colourVideo("red.mp4", "red", "yuv420p", {"-c:v", "mpeg4", "-r", "10"}, "64x48", 1));
  media->resize(320, 240);
  media->show();
  auto* surface = media->findChild<VideoSurface*>();
  ASSERT_NE(surface, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return surface->videoFrame() != nullptr; }, 5000));
  EXPECT_EQ(media->state(), MediaPlayer::Paused);
  EXPECT_EQ(media->playbackPosition(), 0);

  QSignalSpy positions(media.get(), &MediaPlayer::playbackPositionChanged);
  media->play();
  // 10 frames of 100 ms paced by the handler's own timer, then the end at duration × 1000.
  ASSERT_TRUE(QTest::qWaitFor([&] { return media->atPlaybackEnd(); }, 5000));
  EXPECT_EQ(media->playbackPosition(), 1000);
  EXPECT_EQ(media->state(), MediaPlayer::Paused);
  EXPECT_GE(positions.count(), 2);
}

// A frame that no surface takes (none was made, or it went before the frame came) goes with the
// last emission that carried it.
TEST_F(MediaPlayerTest, AFrameThatNoSurfaceTakesIsFreed) {
  const QString file = colourVideo("wide.mp4", "blue", "yuv420p", {"-c:v", "mpeg4"}, "1280x720", 0.2);
  const auto showFirstPicture = [&] {
    media_player_impl::MediaContext context(file, nullptr);
    QSignalSpy frames(&context, &media_player_impl::MediaContext::videoFrameChanged);
    context.init();
    return frames.wait(5000);
  };
  ASSERT_TRUE(showFirstPicture());  // what FFmpeg and Qt load once
  const qint64 heapBefore = heapBytesInUse();
  for (int i = 0; i < 3; ++i) ASSERT_TRUE(showFirstPicture());
  // One picture of 1280 × 720 in YUV 4:2:0 takes 1.4 MB.
  EXPECT_LT(heapBytesInUse() - heapBefore, 1024 * 1024);
}

TEST_F(MediaPlayerTest, SoftwareVideoShowsTheColoursOfYuv420AndNv12AndNamesOtherFormats) {
  struct Case {
    const char* name;
    const char* pixelFormat;
    QStringList codec;
    const char* colour;
    QColor expected;
  };
  // Full-range reading of the limited-range pixels, as the GPU shaders do: colours come out a
  // little dark, never of another hue.
  const QList<Case> cases = {
      {"red420.nut", "yuv420p", {"-c:v", "rawvideo"}, "red", QColor(225, 46, 0)},
      {"blue420.nut", "yuv420p", {"-c:v", "rawvideo"}, "blue", QColor(0, 0, 225)},
      {"green-nv12.nut", "nv12", {"-c:v", "rawvideo"}, "lime", QColor(0, 220, 0)},
  };
  for (const Case& test : cases) {
    SCOPED_TRACE(test.name);
    auto media = player(colourVideo(test.name, test.colour, test.pixelFormat, test.codec, "64x48"));
    media->resize(128, 96);
    media->show();
    auto* surface = media->findChild<VideoSurface*>();
    ASSERT_NE(surface, nullptr);
    ASSERT_TRUE(QTest::qWaitFor([&] { return surface->videoFrame() != nullptr; }, 5000));
    EXPECT_EQ(surface->videoFrame()->format,
              QString(test.pixelFormat) == "nv12" ? AV_PIX_FMT_NV12 : AV_PIX_FMT_YUV420P);
    const QImage picture = surface->view()->grab().toImage();
    const QColor centre = picture.pixelColor(picture.rect().center());
    EXPECT_NEAR(centre.red(), test.expected.red(), 40) << centre.name().toStdString();
    EXPECT_NEAR(centre.green(), test.expected.green(), 40) << centre.name().toStdString();
    EXPECT_NEAR(centre.blue(), test.expected.blue(), 40) << centre.name().toStdString();
  }

  // A 4:4:4 picture has no texture set: the view names the format in white on black.
  auto media = player(colourVideo("yuv444.nut", "red", "yuv444p", {"-c:v", "rawvideo"}, "320x240"));
  media->resize(320, 240);
  media->show();
  auto* surface = media->findChild<VideoSurface*>();
  ASSERT_NE(surface, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return surface->videoFrame() != nullptr; }, 5000));
  EXPECT_EQ(media_player_impl::OpenGLWidget::unsupportedFormatText(surface->videoFrame()->format),
            "No yuv444p support");
  const QImage picture = surface->view()->grab().toImage();
  int white = 0;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) white += picture.pixelColor(x, y).lightness() > 200;
  EXPECT_GT(white, 50);
  EXPECT_EQ(picture.pixelColor(2, 2), QColor(Qt::black));
  writeScreenshot(picture, "unsupported-format");
}

TEST_F(MediaPlayerTest, SizeHintsFollowTheVideoAndTheSurfaceKeepsItsAspect) {
  auto video = player(colourVideo("hd.mkv", "gray", "yuv420p", {"-c:v", "mpeg4", "-frames:v", "1"}, "1280x720", 0.04));
  EXPECT_EQ(video->sizeHint(), QSize(1280, 720));
  EXPECT_EQ(video->minimumSizeHint(), QSize(427, 240));
  ASSERT_NE(video->findChild<VideoSurface*>(), nullptr);
  VideoSurface surface(video->context(), nullptr);
  surface.resize(800, 600);
  surface.show();
  EXPECT_EQ(surface.view()->geometry(), QRect(0, 75, 800, 450));

  auto audio = player(tone("short.wav", 1));
  ASSERT_NE(audio->controls(), nullptr);
  EXPECT_EQ(audio->findChild<VideoSurface*>(), nullptr);
  EXPECT_EQ(audio->sizeHint(), audio->QWidget::sizeHint());
  EXPECT_EQ(audio->minimumSizeHint(), audio->sizeHint());
}

TEST_F(MediaPlayerTest, ClicksOnTheVideoToggleAndTheControlsHideAfterFiveSeconds) {
  auto media = player(colourVideo("click.mp4", "blue", "yuv420p", {"-c:v", "mpeg4"}, "320x240", 1));
  media->resize(320, 240);
  media->show();
  QWidget* controls = media->controls();
  ASSERT_NE(controls, nullptr);
  EXPECT_EQ(controls->geometry().bottom(), 239);
  auto* watcher = media->findChild<media_player_impl::MediaPlayerControlsWatcher*>();
  ASSERT_NE(watcher, nullptr);

  QTest::mouseClick(media.get(), Qt::LeftButton, {}, QPoint(160, 20));
  EXPECT_EQ(media->state(), MediaPlayer::Playing);
  // A press on the controls themselves does not toggle.
  QMouseEvent press(QEvent::MouseButtonPress, QPointF(controls->geometry().center()), QPointF(), Qt::LeftButton,
                    Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(media.get(), &press);
  EXPECT_EQ(media->state(), MediaPlayer::Playing);
  QTest::mouseClick(media.get(), Qt::LeftButton, {}, QPoint(160, 20));
  EXPECT_EQ(media->state(), MediaPlayer::Paused);

  // The cursor is far away: the timeout hides the strip; a move brings it back.
  QCursor::setPos(media->mapToGlobal(QPoint(160, 20)));
  EXPECT_TRUE(watcher->hideTimer()->isActive());
  EXPECT_EQ(watcher->hideTimer()->interval(), 5000);
  QMetaObject::invokeMethod(watcher->hideTimer(), "timeout", Qt::DirectConnection);
  EXPECT_FALSE(controls->isVisible());
  QTest::mouseMove(media.get(), QPoint(100, 100));
  QMouseEvent move(QEvent::MouseMove, QPointF(100, 100), QPointF(), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
  QCoreApplication::sendEvent(media.get(), &move);
  EXPECT_TRUE(controls->isVisible());

  // The cursor resting over the strip: each timeout waits again, and the strip stays.
  QCursor::setPos(media->mapToGlobal(controls->geometry().center()));
  for (int i = 0; i < 3; ++i) {
    watcher->hideTimer()->stop();
    QMetaObject::invokeMethod(watcher->hideTimer(), "timeout", Qt::DirectConnection);
    EXPECT_TRUE(controls->isVisible());
    EXPECT_TRUE(watcher->hideTimer()->isActive());
  }
}

// The file viewer's player starts by itself, the attachment's waits for the user: the host's
// needs decide.
TEST_F(MediaPlayerTest, AutoplayNeedsStartThePlayerByItselfAndOthersWait) {
  const QString file = tone("both.wav", 2);
  auto waiting = player(file, false);
  auto starting = player(file, true);
  ASSERT_TRUE(audioReady(waiting.get()));
  ASSERT_TRUE(audioReady(starting.get()));
  EXPECT_EQ(starting->state(), MediaPlayer::Paused);
  QSignalSpy started(starting.get(), &MediaPlayer::stateChanged);
  ASSERT_TRUE(started.wait(5000));
  EXPECT_EQ(starting->state(), MediaPlayer::Playing);
  QCoreApplication::processEvents();
  EXPECT_EQ(waiting->state(), MediaPlayer::Paused);
}

// What the context tells of its state: a second start says nothing, a seek during playback pauses
// and plays again, and a seek while paused shows the picture there without playing.
TEST_F(MediaPlayerTest, ASecondStartSaysNothingAndSeeksPauseOnlyWhilePlaying) {
  auto media = player(colourVideo("ten.mp4", "red", "yuv420p", {"-c:v", "mpeg4", "-r", "10"}, "64x48", 1));
  media->resize(320, 240);
  media->show();
  auto* surface = media->findChild<VideoSurface*>();
  ASSERT_NE(surface, nullptr);
  ASSERT_TRUE(QTest::qWaitFor([&] { return surface->videoFrame() != nullptr; }, 5000));
  EXPECT_EQ(media->context()->audioHandler(), nullptr);
  std::unique_ptr<ffmpeg_toolkit::AVDecoder> probe(
      ffmpeg_toolkit::AVDecoder::openFromUrl(path("ten.mp4").toUtf8().constData(), AVMEDIA_TYPE_VIDEO));
  ASSERT_NE(probe, nullptr);
  const auto shownMillis = [&] {
    const AVFrame* frame = surface->videoFrame();
    return frame ? qint64(double(frame->best_effort_timestamp) * probe->streamTimeBaseInMs()) : -1;
  };
  EXPECT_EQ(shownMillis(), 0);

  QSignalSpy states(media.get(), &MediaPlayer::stateChanged);
  media->setPlaybackPosition(500);
  EXPECT_EQ(states.count(), 0);
  EXPECT_EQ(media->state(), MediaPlayer::Paused);
  EXPECT_TRUE(QTest::qWaitFor([&] { return shownMillis() >= 500; }, 5000)) << shownMillis();
  EXPECT_LT(shownMillis(), 600);
  EXPECT_EQ(media->state(), MediaPlayer::Paused);
  EXPECT_EQ(media->playbackPosition(), 0) << "the position follows only what plays";

  media->play();
  media->play();
  EXPECT_EQ(states.count(), 1);
  EXPECT_EQ(media->state(), MediaPlayer::Playing);
  states.clear();
  media->setPlaybackPosition(200);
  EXPECT_EQ(states.count(), 2);
  EXPECT_EQ(media->state(), MediaPlayer::Playing);
  ASSERT_TRUE(QTest::qWaitFor([&] { return media->atPlaybackEnd(); }, 5000)) << media->playbackPosition();
}

// A cover picture in a sound file is no video: no surface and no video thread, and the sound's
// clock alone moves the position to the end.
TEST_F(MediaPlayerTest, ASoundFileWithACoverPictureIsPlayedAsSound) {
  make({"-f", "lavfi", "-i", "color=c=green:size=32x32", "-frames:v", "1", "cover.png"});
  const QString sound = tone("plain.wav", 2);
  const QString covered = make({"-i", sound, "-i", path("cover.png"), "-map", "0:a", "-map", "1:v", "-c:a",
                                "libmp3lame", "-c:v", "png", "-disposition:v:0", "attached_pic", "covered.mp3"});
  std::unique_ptr<ffmpeg_toolkit::AVDecoder> picture(
      ffmpeg_toolkit::AVDecoder::openFromUrl(covered.toUtf8().constData(), AVMEDIA_TYPE_VIDEO));
  ASSERT_NE(picture, nullptr) << "the file has its cover as a video stream";

  const MediaPlayerMediaInfo info = media_player_impl::MediaInfo::mediaInfo(covered);
  ASSERT_FALSE(info.isNull());
  EXPECT_TRUE(info.videoFormat().isNull());
  EXPECT_FALSE(info.audioFormat().isNull());
  auto media = player(covered);
  EXPECT_EQ(media->findChild<VideoSurface*>(), nullptr);
  ASSERT_NE(media->controls(), nullptr);
  ASSERT_TRUE(audioReady(media.get()));
  EXPECT_EQ(media->context()->videoHandler(), nullptr);
  media->play();
  ASSERT_TRUE(playUntil(media.get(), [&] { return media->atPlaybackEnd(); }, 4000)) << media->playbackPosition();
  EXPECT_EQ(media->playbackPosition(), 2000);
  EXPECT_EQ(media->state(), MediaPlayer::Paused);
}

// A player whose state and position the test sets, for the controls alone.
class ScriptedPlayer : public MediaPlayer {
 public:
  explicit ScriptedPlayer(qint64 durationSeconds)
      : MediaPlayer(nullptr), m_info("/music/Song name.mp3", durationSeconds, VideoFormat(), AudioFormat::defaultAudioFormat()) {}

  MediaPlayerMediaInfo mediaInfo() const override { return m_info; }
  State state() const override { return m_state; }
  int playbackPosition() const override { return m_position; }
  bool atPlaybackEnd() const override { return m_info.duration() * 1000 == m_position; }
  void play() override { setState(Playing); }
  void pause() override { setState(Paused); }
  void toggle() override { setState(m_state == Playing ? Paused : Playing); }
  void setPlaybackPosition(int position) override { seeks.append(position); }
  void setVolume(int volume) override { volumes.append(volume); }

  void setState(State state) {
    if (state == m_state) return;
    m_state = state;
    emit stateChanged();
  }
  void report(int position) {
    m_position = position;
    emit playbackPositionChanged();
  }

  QList<int> seeks;
  QList<int> volumes;

 private:
  MediaPlayerMediaInfo m_info;
  State m_state = Paused;
  int m_position = 0;
};

TEST(MediaPlayerControlsTest, TimeLabelShowsPositionAndDuration) {
  struct Case {
    qint64 duration;
    int position;
    const char* text;
  };
  const Case cases[] = {{3725, 65000, "01:05 / 01:02:05"},
                        {3725, 3600000, "01:00:00 / 01:02:05"},
                        {25 * 3600, 0, "00:00 / 01:00:00"},
                        {0, 0, "00:00 / 00:00"}};
  for (const Case& test : cases) {
    ScriptedPlayer player(test.duration);
    MediaPlayerControlsWidget controls(&player, nullptr);
    player.report(test.position);
    EXPECT_EQ(controls.timeLabel()->text(), test.text);
    EXPECT_EQ(controls.progressSlider()->maximum(), int(test.duration * 1000));
  }
}

TEST(MediaPlayerControlsTest, ButtonSliderAndVolumeFollowAndDriveThePlayer) {
  ScriptedPlayer player(60);
  MediaPlayerControlsWidget controls(&player, nullptr);
  EXPECT_EQ(controls.nameLabel()->text(), "Song name.mp3");
  EXPECT_EQ(controls.nameLabel()->font().weight(), QFont::Medium);

  // The button shows what the player reports.
  EXPECT_FALSE(controls.toggleButton()->isChecked());
  controls.toggleButton()->click();
  EXPECT_EQ(player.state(), MediaPlayer::Playing);
  EXPECT_TRUE(controls.toggleButton()->isChecked());
  player.setState(MediaPlayer::Paused);
  EXPECT_FALSE(controls.toggleButton()->isChecked());

  // Seeking while playing pauses during the drag and plays 100 ms after the release: the handle
  // pressed, dragged and let go with the mouse.
  controls.resize(640, controls.sizeHint().height());
  controls.show();
  player.setState(MediaPlayer::Playing);
  MediaPlayerPlayProgressSlider* slider = controls.progressSlider();
  const auto handleCentre = [slider] {
    QStyleOptionSlider option;
    option.initFrom(slider);
    option.orientation = slider->orientation();
    option.minimum = slider->minimum();
    option.maximum = slider->maximum();
    option.sliderPosition = slider->sliderPosition();
    option.sliderValue = slider->value();
    return slider->style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, slider).center();
  };
  const QPoint grabbed = handleCentre();
  QTest::mousePress(slider, Qt::LeftButton, {}, grabbed);
  EXPECT_EQ(player.state(), MediaPlayer::Paused);
  QMouseEvent drag(QEvent::MouseMove, QPointF(slider->width() / 2, grabbed.y()), slider->mapToGlobal(QPointF(slider->width() / 2, grabbed.y())),
                   Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(slider, &drag);
  const int dragged = slider->value();
  EXPECT_GT(dragged, 0);
  QTest::mouseRelease(slider, Qt::LeftButton, {}, QPoint(slider->width() / 2, grabbed.y()));
  EXPECT_EQ(player.seeks, QList<int>{dragged});
  EXPECT_TRUE(slider->resumeTimer()->isActive());
  EXPECT_EQ(slider->resumeTimer()->interval(), 100);
  QMetaObject::invokeMethod(slider->resumeTimer(), "timeout", Qt::DirectConnection);
  EXPECT_EQ(player.state(), MediaPlayer::Playing);
  // ... and while paused it stays paused.
  player.setState(MediaPlayer::Paused);
  QTest::mousePress(slider, Qt::LeftButton, {}, handleCentre());
  QTest::mouseRelease(slider, Qt::LeftButton, {}, handleCentre());
  EXPECT_EQ(player.seeks.size(), 2);
  EXPECT_FALSE(slider->resumeTimer()->isActive());

  // Mute remembers the volume; a second click brings it back.
  MediaPlayerVolumeControl* volume = controls.volumeControl();
  volume->volumeSlider()->setValue(50);
  volume->muteButton()->click();
  EXPECT_EQ(volume->volumeSlider()->value(), 0);
  volume->muteButton()->click();
  EXPECT_EQ(volume->volumeSlider()->value(), 50);
  EXPECT_EQ(player.volumes, (QList<int>{50, 0, 50}));

  // Hovering opens the volume slider to 70 dip; leaving closes it.
  QHoverEvent enter(QEvent::HoverEnter, QPointF(2, 2), QPointF(volume->mapToGlobal(QPointF(2, 2))), QPointF(-1, -1));
  QApplication::sendEvent(volume, &enter);
  auto* opening = volume->findChild<QPropertyAnimation*>();
  ASSERT_NE(opening, nullptr);
  opening->setCurrentTime(300);
  EXPECT_EQ(volume->volumeSlider()->maximumWidth(), DpiInfo(volume).dipToLogicalX(70));
}

TEST_F(MediaPlayerTest, PicturesOfAnAudioAndAVideoPlayer) {
  auto audio = player(tone("Interview recording.wav", 3));
  audio->resize(420, audio->sizeHint().height());
  audio->setAutoFillBackground(true);
  QPalette dark = audio->palette();
  dark.setColor(QPalette::Window, QColor(40, 40, 48));
  audio->setPalette(dark);
  audio->show();
  writeScreenshot(audio.get(), "audio-player");
  EXPECT_GT(audio->height(), 30);

  auto video = player(make({"-f", "lavfi", "-i", "testsrc=size=320x180:rate=25:duration=1", "-c:v", "mpeg4",
                            "Holiday.mp4"}));
  video->resize(420, 236);
  video->show();
  auto* surface = video->findChild<VideoSurface*>();
  ASSERT_TRUE(QTest::qWaitFor([&] { return surface->videoFrame() != nullptr; }, 5000));
  writeScreenshot(video.get(), "video-player");
}

}  // namespace media_player_test
