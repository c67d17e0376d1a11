#include <gtest/gtest.h>

#include <QMap>

#include "media/audio_devices/AudioDeviceInfo.h"
#include "media/audio_devices/impl/Msg.h"
#include "support/DisplayLanguage.h"

namespace {

TEST(AudioDeviceInfoTest, PseudoDevicesStandForTheDefaults) {
  const AudioDeviceInfo& input = AudioDeviceInfo::defaultInputDevice();
  const AudioDeviceInfo& output = AudioDeviceInfo::defaultOutputDevice();
  EXPECT_EQ(input.id(), "DefaultInputDevice");
  EXPECT_EQ(input.type(), AudioDeviceInfo::Input);
  EXPECT_EQ(output.id(), "DefaultOutputDevice");
  EXPECT_EQ(output.type(), AudioDeviceInfo::Output);
  EXPECT_EQ(input.toString(), "AudioDevice[m_id=DefaultInputDevice, m_name=Default, m_type=Input]");
  EXPECT_EQ(&input, &AudioDeviceInfo::defaultInputDevice()) << "built once";
}

// The pseudo devices' name has German, Russian and Turkish texts; the other languages show English.
TEST(AudioDeviceInfoTest, TheDefaultNameInFourLanguages) {
  const QMap<Tr::LanguageId, QString> own{{Tr::German, QString::fromUtf8("Standard")},
                                          {Tr::Russian, QString::fromUtf8("По умолчанию")},
                                          {Tr::Turkish, QString::fromUtf8("Varsayılan")}};
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    DisplayLanguageGuard guard(language);
    EXPECT_EQ(audio_devices_impl::Msg::defaultDeviceName(), own.value(language, QStringLiteral("Default")))
        << int(language);
  }
}

TEST(AudioDeviceInfoTest, IsDefaultDeviceComparesExactly) {
  const struct {
    const char* id;
    bool isDefault;
  } cases[] = {
      {"DefaultInputDevice", true}, {"DefaultOutputDevice", true}, {"defaultinputdevice", false},
      {"DefaultInputDevice ", false}, {"default", false},          {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(AudioDeviceInfo::isDefaultDevice(c.id), c.isDefault) << c.id;
}

TEST(AudioDeviceInfoTest, TextAndEquality) {
  const AudioDeviceInfo usb("usb-1", "USB Headset", AudioDeviceInfo::Output);
  EXPECT_EQ(usb.toString(), "AudioDevice[m_id=usb-1, m_name=USB Headset, m_type=Output]");
  EXPECT_EQ(AudioDeviceInfo("x", "y", AudioDeviceInfo::Type(7)).toString(), "AudioDevice[m_id=x, m_name=y, m_type=Output]");
  EXPECT_EQ(usb, AudioDeviceInfo("usb-1", "USB Headset", AudioDeviceInfo::Output));
  EXPECT_NE(usb, AudioDeviceInfo("usb-1", "USB Headset", AudioDeviceInfo::Input));
  EXPECT_NE(usb, AudioDeviceInfo("usb-2", "USB Headset", AudioDeviceInfo::Output));
  EXPECT_NE(usb, AudioDeviceInfo("usb-1", "Headset", AudioDeviceInfo::Output));
  const AudioDeviceInfo none;
  EXPECT_TRUE(none.id().isEmpty());
  EXPECT_EQ(none.type(), AudioDeviceInfo::Input);
}

}  // namespace
