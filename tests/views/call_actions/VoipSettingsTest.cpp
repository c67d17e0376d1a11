// The VoIP settings: their defaults and stored form, the voice engine's configuration built from
// them, and the options page's round trip through the application configuration.
#include <gtest/gtest.h>

#include <QMap>

#include "config/ApplicationConfig.h"
#include "config/Opts.h"
#include "media/voice_engine/VoipConfig.h"
#include "support/DisplayLanguage.h"
#include "support/LogCapture.h"
#include "view_util/Config.h"
#include "view_util/voip_settings/AudioProcessorConfigBuilder.h"
#include "view_util/voip_settings/VoipConfigSection.h"
#include "view_util/voip_settings/VoipOptionsPage.h"
#include "view_util/voip_settings/VoipSettings.h"
#include "view_util/voip_settings/VoipSettingsBoxes.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace voip_settings_test {

using voip_settings::AudioProcessorConfigBuilder;
using voip_settings::VoipConfigSection;
using voip_settings::VoipSettings;

// A section made without arguments carries the default settings, and the configuration built from
// them has to equal a default VoipConfig. The single values are pinned too, because the equality
// alone would still hold if both sides changed a default together.
TEST(VoipSettingsTest, DefaultsBuildTheVoiceEngineDefaults) {
  const VoipSettings settings = VoipConfigSection().voipSettings();
  EXPECT_TRUE(settings.isSystemAudioProcessingEnabled());
  EXPECT_TRUE(settings.isAudioEncoderEnabled());
  const VoipConfig config = AudioProcessorConfigBuilder::build(settings);
  EXPECT_EQ(config, VoipConfig());
  EXPECT_EQ(config.audioEncoderConfig().opusEncoderConfig().packetLossRate(), 20);
  EXPECT_EQ(config.audioEncoderConfig().opusEncoderConfig().qualityLevel(), 10);
  EXPECT_EQ(config.jitterBufferConfig().minJitterBufferFramesCount(), 10);
  EXPECT_EQ(config.jitterBufferConfig().maxJitterBufferFramesCount(), 100);
  // Only the start and the end of the text are checked, so fields in between may change without
  // touching this test.
  EXPECT_TRUE(settings.toString().startsWith("VoipSettings[m_isEchoCancellationEnabled=true, "));
  EXPECT_TRUE(settings.toString().endsWith("m_maxJitterBufferFramesCount=100]"));
}

TEST(VoipSettingsTest, StoredValuesReadBackAndBadOnesTakeTheirDefaults) {
  Opts opts;
  // 15 is above the 10 the engine keeps, yet it reads back as 15: the limit is applied when the
  // configuration is built, not when the settings are read.
  opts.putInt32("m_opusQualityLevel", 15);
  // No number can be read from this text, so fromOpts yields the default of 20.
  opts.putString("m_packetLossPercent", "lots");
  opts.putBool("m_isNoiseSuppressionEnabled", false);
  VoipSettings settings;
  {
    // This capture ends with the block, so nothing logged while reading can satisfy the check for
    // the quality warning, which uses a capture of its own.
    LogCapture log;
    settings.fromOpts(opts);
  }
  EXPECT_EQ(settings.opusQualityLevel(), 15);
  EXPECT_EQ(settings.packetLossPercent(), 20);
  EXPECT_FALSE(settings.isNoiseSuppressionEnabled());
  // The round trip through toOpts has to keep both special cases: the 15 beyond the engine's limit
  // and the 20 that replaced the bad text.
  VoipSettings back;
  back.fromOpts(settings.toOpts());
  EXPECT_EQ(back, settings);

  // The voice engine keeps the quality at 10 (with its warning); the stored value stays 15.
  LogCapture log;
  const VoipConfig config = AudioProcessorConfigBuilder::build(settings);
  EXPECT_EQ(config.audioEncoderConfig().opusEncoderConfig().qualityLevel(), 10);
  EXPECT_TRUE(log.contains("To high quality value:"));
  EXPECT_FALSE(config.isNoiseSuppressionEnabled());
}

TEST(VoipSettingsTest, SwitchesOutsideTheVoiceEngineDoNotChangeItsConfiguration) {
  VoipSettings a = VoipSettings::defaults();
  VoipSettings b = a;
  // Both switches count when settings are compared but do not reach the built VoipConfig, so a and
  // b differ while their configurations are equal.
  b.setSystemAudioProcessingEnabled(false);
  b.setAudioEncoderEnabled(false);
  EXPECT_NE(a, b);
  EXPECT_EQ(AudioProcessorConfigBuilder::build(a), AudioProcessorConfigBuilder::build(b));

  // The section holds b, whose values are not the defaults; a clone or an assignment that dropped
  // the settings would go unnoticed with a default section. The clone belongs to the caller, hence
  // the unique_ptr.
  const VoipConfigSection section(b);
  std::unique_ptr<ConfigSection> clone(section.clone());
  EXPECT_TRUE(clone->onSubclassEquals(section));
  VoipConfigSection assigned;
  assigned = section;
  EXPECT_EQ(assigned.voipSettings(), b);
}

// A hand-edited pair the jitter buffer cannot run with falls back to the default bounds.
TEST(VoipSettingsTest, UnusableJitterBoundsBuildTheDefaultBounds) {
  // Equal bounds, 50 and 50, are as unusable as the reversed pair 80 and 20: the minimum has to be
  // below the maximum. Both bounds are then replaced together by 10 and 100; neither is kept or
  // adjusted alone.
  for (const auto& [minFrames, maxFrames] : {std::pair<int, int>{50, 50}, {80, 20}}) {
    VoipSettings settings = VoipSettings::defaults();
    settings.setMinJitterBufferFramesCount(static_cast<unsigned short>(minFrames));
    settings.setMaxJitterBufferFramesCount(static_cast<unsigned short>(maxFrames));
    LogCapture log;
    const VoipConfig config = AudioProcessorConfigBuilder::build(settings);
    EXPECT_EQ(config.jitterBufferConfig().minJitterBufferFramesCount(), 10);
    EXPECT_EQ(config.jitterBufferConfig().maxJitterBufferFramesCount(), 100);
  }
}

TEST(VoipSettingsTest, TheApplicationConfigurationHoldsTheSection) {
  Config::global();
  const VoipConfigSection& section = VoipConfigSection::getFrom(ApplicationConfig::global());
  EXPECT_EQ(section.subKey(), "voip");
  EXPECT_EQ(section.className(), "VoipConfigSection");
}

// The page's texts are German, English, Russian or Turkish; the other languages show English.
TEST(VoipOptionsPageTest, FourLanguagesAndEnglishForTheRest) {
  // English has no entry: value() returns its second argument for a missing key, so English itself
  // and the languages that show English take the same path.
  const QMap<Tr::LanguageId, QString> own{{Tr::German, QString::fromUtf8("Systemverarbeitung aktivieren")},
                                          {Tr::Russian, QString::fromUtf8("Включить системную обработку")},
                                          {Tr::Turkish, QString::fromUtf8("Sistem İşlemeyi Etkinleştir")}};
  for (const Tr::LanguageId language : Tr::allLanguageIds()) {
    // The guard stands before the box, so the language is already in force while the box is built.
    DisplayLanguageGuard guard(language);
    const voip_settings::AudioProcessingBox box(nullptr);
    EXPECT_EQ(box.systemProcessingCheckBox()->text(), own.value(language, QStringLiteral("Enable System Processing")))
        << int(language);
  }
}

TEST(VoipOptionsPageTest, LoadsEditsAndStoresTheSettings) {
  Config::global();
  // Starts from stored defaults, because the application configuration is shared and may hold what
  // earlier code saved. The last statement of the test restores them for the same reason.
  VoipConfigSection().saveTo(ApplicationConfig::global());
  voip_settings::VoipOptionsPage page(nullptr);
  page.onBeforeLoad();
  page.load();
  page.onAfterLoad();
  voip_settings::JitterBufferBox* jitter = page.jitterBufferBox();
  // The boxes show ten times the frame count, so the defaults of 10 and 100 frames appear as 100
  // and 1000.
  EXPECT_EQ(jitter->minSpinBox()->value(), 100);
  EXPECT_EQ(jitter->maxSpinBox()->value(), 1000);
  EXPECT_EQ(jitter->maxSpinBox()->maximum(), 60000);
  // The maximum stays one step above the minimum, as the jitter buffer needs.
  EXPECT_EQ(jitter->minSpinBox()->maximum(), 990);
  EXPECT_EQ(jitter->maxSpinBox()->minimum(), 110);
  EXPECT_FALSE(page.hasUnsavedChanges());

  jitter->minSpinBox()->setValue(155);
  EXPECT_TRUE(page.hasUnsavedChanges());
  // Each box limits the other as soon as its value changes. 600 is within the current maximum of
  // 990 and lifts the other box's minimum to 610; 700 is above that and lowers the maximum here to
  // 690.
  jitter->minSpinBox()->setValue(600);
  EXPECT_EQ(jitter->maxSpinBox()->minimum(), 610);
  jitter->maxSpinBox()->setValue(700);
  EXPECT_EQ(jitter->minSpinBox()->maximum(), 690);
  // 155 is no multiple of ten. Saving drops the remainder, so 15 frames are stored, and 700
  // becomes 70.
  jitter->minSpinBox()->setValue(155);

  voip_settings::AudioEncoderBox* encoder = page.audioEncoderBox();
  // Switching error correction off only disables the packet loss box. Its value can still be set
  // from code and is saved, so the 35 is stored although the switch is off.
  encoder->forwardErrorCorrectionCheckBox()->setChecked(false);
  EXPECT_FALSE(encoder->packetLossSpinBox()->isEnabled());
  encoder->packetLossSpinBox()->setValue(35);
  page.audioProcessingBox()->systemProcessingCheckBox()->setChecked(false);
  page.save();

  // A copy of the stored settings, so the later saves do not alter it.
  const VoipSettings stored = VoipConfigSection::getFrom(ApplicationConfig::global()).voipSettings();
  EXPECT_EQ(stored.minJitterBufferFramesCount(), 15);
  EXPECT_EQ(stored.maxJitterBufferFramesCount(), 70);
  EXPECT_FALSE(stored.isForwardErrorCorrectionEnabled());
  EXPECT_EQ(stored.packetLossPercent(), 35);
  EXPECT_FALSE(stored.isSystemAudioProcessingEnabled());
  EXPECT_TRUE(stored.isEchoCancellationEnabled());
  EXPECT_TRUE(stored.isAudioEncoderEnabled());

  // A stored quality of 15 shows as 10 and is stored as 10 at the next save.
  VoipSettings high = stored;
  high.setOpusQualityLevel(15);
  // This does not survive the page: after load and save the encoder reads as enabled again.
  high.setAudioEncoderEnabled(false);
  // Written straight to the configuration, so the page shows the values only after the next load.
  VoipConfigSection(high).saveTo(ApplicationConfig::global());
  {
    LogCapture log;
    page.load();
  }
  EXPECT_EQ(encoder->qualitySpinBox()->value(), 10);
  page.save();
  const VoipSettings again = VoipConfigSection::getFrom(ApplicationConfig::global()).voipSettings();
  EXPECT_EQ(again.opusQualityLevel(), 10);
  EXPECT_TRUE(again.isAudioEncoderEnabled());
  VoipConfigSection().saveTo(ApplicationConfig::global());
}

}  // namespace voip_settings_test
