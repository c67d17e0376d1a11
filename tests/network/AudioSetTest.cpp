// The byte form of audio frames in voice messages, and the audio set that runs microphone and
// speaker for the voice link on a virtual sound system.
#include <gtest/gtest.h>

#include <QPointer>

#include <memory>

#include "media/audio_devices/AudioInput.h"
#include "media/audio_devices/AudioOutput.h"
#include "media/voice_engine/AudioFrame.h"
#include "media/voice_engine/Voip.h"
#include "network/impl/AudioFrameSerializer.h"
#include "network/impl/AudioSet.h"
#include "platform/audio/PlatformAudio.h"
#include "platform/audio/VirtualAudioBackend.h"
#include "support/QtPrinters.h"

using network_impl::AudioFrameSerializer;
using network_impl::AudioSet;
using network_impl::FarEndFramesSource;

// The header takes 23 bytes: version, codec, sampling rate in two bytes, channels, frame length,
// voice flag, then time stamp and sequence number in eight bytes each. 48000 is 0xbb80, hence 80
// bb.
TEST(AudioFrameSerializerTest, WritesTheHeaderLittleEndianBeforeTheData) {
  const AudioFrame frame(QByteArray("opus"), kCodecOpus, kSamplingRate48000, kMono, kFrameLength10ms, true, 1, 2);
  const QByteArray bytes = AudioFrameSerializer::toByteArray(frame);
  EXPECT_EQ(bytes, QByteArray::fromHex("0102" "80bb" "01" "0a" "01" "0100000000000000" "0200000000000000") + "opus");
}

// The negative time stamp and the sequence number above 32 bits show that the eight-byte fields
// lose neither the sign nor the upper half.
TEST(AudioFrameSerializerTest, ReadsBackWhatItWrote) {
  const AudioFrame frame(QByteArray(80, 'x'), kCodecOpus, kSamplingRate48000, kStereo, kFrameLength20ms, false,
                         -123456789012LL, 987654321098LL);
  const AudioFrame read = AudioFrameSerializer::fromByteArray(AudioFrameSerializer::toByteArray(frame));
  EXPECT_EQ(read.audioData(), frame.audioData());
  EXPECT_EQ(read.codec(), kCodecOpus);
  EXPECT_EQ(read.samplingRate(), kSamplingRate48000);
  EXPECT_EQ(read.channelsCount(), kStereo);
  EXPECT_EQ(read.frameLength(), kFrameLength20ms);
  EXPECT_FALSE(read.hasVoice());
  EXPECT_EQ(read.timeStamp(), -123456789012LL);
  EXPECT_EQ(read.seqNumber(), 987654321098LL);
}

TEST(AudioFrameSerializerTest, MalformedInputGivesTheNullFrame) {
  const QByteArray whole = AudioFrameSerializer::toByteArray(
      AudioFrame(QByteArray("x"), kCodecOpus, kSamplingRate48000, kStereo, kFrameLength10ms, true, 5, 6));
  QByteArray otherVersion = whole;
  otherVersion[0] = 2;
  // No bytes at all, a header one byte short, a header with no audio after it, and a full frame
  // with a different version byte.
  const QList<QByteArray> inputs = {QByteArray(), whole.left(22), whole.left(23), otherVersion};
  for (const QByteArray& input : inputs) {
    SCOPED_TRACE(input.size());
    const AudioFrame frame = AudioFrameSerializer::fromByteArray(input);
    EXPECT_TRUE(frame.isNull());
    // The 23-byte input has a complete header, so only the other inputs are held to the defaults.
    // The encoded frame is stereo with 10 ms, so mono and 20 ms cannot have come from its bytes.
    if (input.size() != 23) {
      EXPECT_EQ(frame.channelsCount(), kMono);
      EXPECT_EQ(frame.frameLength(), kFrameLength20ms);
    }
  }
}

// Provides two virtual devices per direction, so a test can switch from one to the other and count
// the streams running on each.
class AudioSetTest : public ::testing::Test {
 protected:
  static constexpr auto kIn = PlatformAudioDirection::Input;
  static constexpr auto kOut = PlatformAudioDirection::Output;

  void SetUp() override {
    backend = std::make_shared<VirtualAudioBackend>();
    backend->addDevice(kIn, "mic-1", "Microphone 1");
    backend->addDevice(kIn, "mic-2", "Microphone 2");
    backend->addDevice(kOut, "spk-1", "Speakers 1");
    backend->addDevice(kOut, "spk-2", "Speakers 2");
    // The backend is set for the whole process, so it is installed before anything that may open a
    // device.
    PlatformAudio::setBackend(backend);
    voip.reset(Voip::createImpl(nullptr));
  }

  void TearDown() override {
    // The audio set goes first, while the voice engine it was given and the backend its streams
    // run on are still in place. The empty backend set afterwards keeps these devices out of later
    // tests.
    audioSet.reset();
    voip.reset();
    PlatformAudio::setBackend(std::make_shared<VirtualAudioBackend>());
  }

  // The defaults form the base configuration, so a case spells out just what differs from it.
  static AudioSetConfig config(const QString& input = "mic-1", const QString& output = "spk-1",
                               bool builtInProcessing = false, double inputVolume = 1.0, double outputVolume = 1.0,
                               bool ducking = false) {
    return AudioSetConfig(input, output, builtInProcessing, inputVolume, outputVolume, ducking);
  }

  int running(PlatformAudioDirection direction, const QString& id) const {
    return backend->runningStreamCount(direction, id);
  }

  std::shared_ptr<VirtualAudioBackend> backend;
  std::unique_ptr<Voip> voip;
  std::unique_ptr<AudioSet> audioSet;
};

TEST_F(AudioSetTest, ListeningRunsTheSpeakerAndTalkingTheMicrophone) {
  struct Case {
    bool listening;
    bool talking;
  };
  for (const Case c : {Case{true, false}, Case{false, true}, Case{true, true}, Case{false, false}}) {
    SCOPED_TRACE(testing::Message() << "listening " << c.listening << " talking " << c.talking);
    // The constructor has to apply the summary by itself; the setter below then flips both
    // directions on the existing set, so each case covers a start and a stop or two of a kind.
    audioSet = std::make_unique<AudioSet>(config(), NetworkIntercomSummary(c.listening, c.talking, false), voip.get());
    EXPECT_EQ(running(kOut, "spk-1"), c.listening ? 1 : 0);
    EXPECT_EQ(running(kIn, "mic-1"), c.talking ? 1 : 0);
    audioSet->setNetworkIntercomSummary(NetworkIntercomSummary(!c.listening, !c.talking, false));
    EXPECT_EQ(running(kOut, "spk-1"), c.listening ? 0 : 1);
    EXPECT_EQ(running(kIn, "mic-1"), c.talking ? 0 : 1);
    // Without this, the next case would build its set before the assignment destroyed the old one,
    // and the streams of both could be counted.
    audioSet.reset();
  }
}

TEST_F(AudioSetTest, AConfigurationChangeRecreatesOnlyTheDevicesItConcerns) {
  struct Case {
    const char* name;
    AudioSetConfig changed;
    bool outputRecreated;
    bool inputRecreated;
  };
  const QList<Case> cases = {
      {"output volume", config("mic-1", "spk-1", false, 1.0, 0.5), false, false},
      {"input volume", config("mic-1", "spk-1", false, 0.25), false, false},
      {"ducking", config("mic-1", "spk-1", false, 1.0, 1.0, true), true, false},
      {"output device", config("mic-1", "spk-2"), true, false},
      {"input device", config("mic-2", "spk-1"), false, true},
      {"built-in processing", config("mic-1", "spk-1", true), true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    audioSet = std::make_unique<AudioSet>(config(), NetworkIntercomSummary(true, true, true), voip.get());
    // A QPointer turns null when its object is deleted, which tells a recreated device from a kept
    // one even if the new one gets the same address. The test runs no event loop before the check,
    // so the old device has to be deleted within the call.
    const QPointer<AudioOutput> output = audioSet->audioOutput();
    const QPointer<AudioInput> input = audioSet->audioInput();
    audioSet->setAudioSetConfig(c.changed);
    EXPECT_EQ(output.isNull(), c.outputRecreated);
    EXPECT_EQ(input.isNull(), c.inputRecreated);
    // The volume has to arrive both at a device that was kept, as with 0.25, and at one made anew.
    EXPECT_DOUBLE_EQ(audioSet->audioInput()->volume(), c.changed.audioInputVolume());
    // The summary holds for the devices, new or not.
    EXPECT_EQ(running(kOut, c.changed.audioOutputDeviceId()), 1);
    EXPECT_EQ(running(kIn, c.changed.audioInputDeviceId()), 1);
    audioSet.reset();
  }
}

TEST_F(AudioSetTest, TheSpeakerSourceIsSilentOnceTheVoiceEngineIsGone) {
  // The source outlives the engine it was given, so it has to notice the deletion and report no
  // frame instead of using the old pointer.
  FarEndFramesSource source(voip.get());
  voip.reset();
  EXPECT_FALSE(source.hasNextAudioFrame());
  EXPECT_TRUE(source.nextAudioFrame().isEmpty());
}
