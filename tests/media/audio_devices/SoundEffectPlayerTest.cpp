/*
 * Plays sound files through the virtual sound system and compares what the speakers recorded with
 * what the files hold. A player owns its own life: once started it plays, then deletes itself, so
 * the tests watch it through a QPointer and the destroyed signal and never delete it. Sound moves
 * when backend->advance() moves the virtual clock, whereas loading and deletion may need the real
 * event loop, which QSignalSpy::wait() runs.
 */
#include <QDateTime>
#include <QFile>
#include <QPointer>
#include <QSignalSpy>
#include <QTemporaryDir>

#include "VirtualAudioFixture.h"
#include "media/audio_devices/SoundEffectPlayer.h"
#include "platform/audio/WavFile.h"
#include "support/LogCapture.h"

namespace {

using Type = PlatformAudioFormat::SampleType;

class SoundEffectPlayerTest : public VirtualAudioFixture {
 protected:
  // Starts a player and plays the clock forward until it has deleted itself.
  void playToTheEnd(const QString& file, const QString& device, int volume) {
    // The guarded pointer becomes null when the player deletes itself, so it can be tested after
    // the clock has moved.
    QPointer<SoundEffectPlayer> player = new SoundEffectPlayer(file, device, volume);
    QSignalSpy destroyed(player.data(), &QObject::destroyed);
    player->startPlayAndDeleteWhenFinished();
    backend->advance(2000);
    // The player may already be gone by now. Waiting for a signal that has been emitted before
    // would run into the timeout, so the wait is for a player that is still alive.
    if (player) {
      ASSERT_TRUE(destroyed.wait(5000));
    }
  }
  static QString writeWav(const QString& path, const QList<qint16>& samples) {
    // Opening for writing empties an existing file, which lets a test replace a sound under the
    // same path. The file is closed when this object goes out of scope, so the content is complete
    // once the path is returned.
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(WavFile::encode({PlatformAudioFormat(48000, 1, Type::Int16), int16Bytes(samples)}));
    return path;
  }
  static qint16 peak(const QByteArray& data) {
    // Starting from zero makes this the largest positive sample; a signal without one has peak 0.
    qint16 result = 0;
    for (qint16 s : int16Samples(data)) result = qMax(result, s);
    return result;
  }
};

TEST_F(SoundEffectPlayerTest, SourceUrls) {
  // A resource path starting with ":/" becomes a "qrc:" URL, and a path on disk becomes a file
  // URL.
  EXPECT_EQ(SoundEffectPlayer::sourceUrl(":/notification_player_impl/nudge.wav").toString(),
            "qrc:/notification_player_impl/nudge.wav");
  QTemporaryDir dir;
  const QString path = writeWav(dir.filePath("ring.wav"), {1, 2, 3});
  const QDateTime modified = QDateTime::fromMSecsSinceEpoch(1'700'000'123'456LL);
  {
    // Setting a file time needs an open file, and the inner scope closes it again before the URL
    // is built from the path.
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
  }
  const QUrl url = SoundEffectPlayer::sourceUrl(path);
  EXPECT_TRUE(url.isLocalFile());
  EXPECT_EQ(url.toLocalFile(), path);
  // The modification time travels in the URL's password part, in milliseconds, where it leaves the
  // local path unchanged. The 456 at the end would be lost if the time were cut to seconds.
  EXPECT_EQ(url.password(), "1700000123456");
}

TEST_F(SoundEffectPlayerTest, PlaysTheBuiltInSoundOnTheDefaultOutputAtTheVolumeAndGoesAway) {
  playToTheEnd(SoundEffectPlayer::kTestSound, QString(), 50);
  WavSound original;
  QString error;
  ASSERT_TRUE(WavFile::read(SoundEffectPlayer::kTestSound, &original, &error)) << error.toStdString();
  EXPECT_GT(original.data.size(), 4800) << "a sound of its own, not an empty file";

  const auto recordings = backend->recordings("spk-builtin");
  ASSERT_EQ(recordings.size(), 1);
  EXPECT_EQ(recordings[0].source, "qrc:/audio_devices_impl/test.wav");
  EXPECT_EQ(recordings[0].data.size(), original.data.size());
  // Volume 50 halves the samples; the tolerance of 1 allows for rounding.
  EXPECT_NEAR(peak(recordings[0].data), peak(original.data) / 2, 1);
}

TEST_F(SoundEffectPlayerTest, TwoPlaysOverlapAndADescriptionChoosesTheDevice) {
  QPointer<SoundEffectPlayer> watch;
  // The device is chosen by its visible description here, not by an id such as "spk-hdmi".
  SoundEffectPlayer::play(SoundEffectPlayer::kTestSound, "HDMI Monitor", 100);
  SoundEffectPlayer::play(SoundEffectPlayer::kTestSound, "No such speaker", 100);
  backend->advance(100);
  EXPECT_EQ(backend->recordings("spk-hdmi").size(), 1);
  EXPECT_EQ(backend->recordings("spk-builtin").size(), 1) << "no match plays on the default output";
  // 100 ms at 48000 Hz are 4800 samples of 2 bytes. Both speakers hold that much after the same
  // 100 ms, so neither sound waited for the other.
  EXPECT_EQ(backend->recordings("spk-hdmi")[0].data.size(), 4800 * 2) << "both play at once";
  EXPECT_EQ(backend->recordings("spk-builtin")[0].data.size(), 4800 * 2);
  // Runs the clock on so that both players can finish within the test.
  backend->advance(2000);
}

TEST_F(SoundEffectPlayerTest, VolumeZeroPlaysSilenceAndStillEnds) {
  playToTheEnd(SoundEffectPlayer::kTestSound, QString(), 0);
  const auto recordings = backend->recordings("spk-builtin");
  ASSERT_EQ(recordings.size(), 1);
  // The recording is compared with zeros of its own length, so this checks for silence and not for
  // a duration.
  EXPECT_EQ(recordings[0].data, QByteArray(recordings[0].data.size(), '\0'));
}

TEST_F(SoundEffectPlayerTest, AReplacedFilePlaysItsNewContent) {
  QTemporaryDir dir;
  const QString path = writeWav(dir.filePath("custom.wav"), QList<qint16>(480, 1000));
  playToTheEnd(path, QString(), 100);
  const QUrl first = SoundEffectPlayer::sourceUrl(path);

  // The new content is twice as long and twice as loud, so replaying the old sound would differ in
  // both size and values.
  writeWav(path, QList<qint16>(960, 2000));
  {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    // The two writes can fall so close together that their file times are equal. Moving the time a
    // minute ahead makes sure the URL changes.
    file.setFileTime(QDateTime::currentDateTime().addSecs(60), QFileDevice::FileModificationTime);
  }
  EXPECT_NE(SoundEffectPlayer::sourceUrl(path), first);
  playToTheEnd(path, QString(), 100);
  const auto recordings = backend->recordings("spk-builtin");
  ASSERT_EQ(recordings.size(), 2);
  // At volume 100 the samples must arrive unchanged, so the bytes can be compared directly.
  EXPECT_EQ(recordings[1].data, int16Bytes(QList<qint16>(960, 2000)));
}

TEST_F(SoundEffectPlayerTest, ASoundThatCannotLoadIsLoggedAndThePlayerGoesAway) {
  QTemporaryDir dir;
  QFile junk(dir.filePath("junk.wav"));
  ASSERT_TRUE(junk.open(QIODevice::WriteOnly));
  junk.write("not a sound");
  junk.close();
  // Two ways to fail: a file that doesn't exist, and one that exists but holds no WAV data.
  for (const QString& file : {dir.filePath("missing.wav"), junk.fileName()}) {
    LogCapture log;
    QPointer<SoundEffectPlayer> player = new SoundEffectPlayer(file, QString(), 100);
    QSignalSpy destroyed(player.data(), &QObject::destroyed);
    player->startPlayAndDeleteWhenFinished();
    // The virtual clock is not advanced here, so the player has to go away because of the failure
    // itself and not because playback time has passed.
    ASSERT_TRUE(destroyed.wait(5000)) << file.toStdString();
    EXPECT_TRUE(log.contains(QtWarningMsg, "Can't play sound effect:"));
  }
}

TEST_F(SoundEffectPlayerTest, StartingTwiceIsRefused) {
  LogCapture log;
  QPointer<SoundEffectPlayer> player = new SoundEffectPlayer(SoundEffectPlayer::kTestSound, QString(), 100);
  player->startPlayAndDeleteWhenFinished();
  // The second call must be refused with a log message and must not open a second stream, which
  // the single recording below confirms.
  player->startPlayAndDeleteWhenFinished();
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Already palying"));
  backend->advance(100);
  EXPECT_EQ(backend->recordings("spk-builtin").size(), 1);
  QSignalSpy destroyed(player.data(), &QObject::destroyed);
  backend->advance(2000);
  if (player) {
    ASSERT_TRUE(destroyed.wait(5000));
  }
}

}  // namespace
