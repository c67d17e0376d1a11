/*
 * Converts VoIP settings to and from stored options and builds the voice engine's configuration
 * from them. The defaults come from fromOpts(): VoipSettings::defaults() and the section's default
 * constructor both obtain them by reading an empty Opts. Storing and comparing take the values as
 * they are; the jitter bounds are checked in build(), when a configuration is made.
 */
#include "view_util/voip_settings/VoipSettings.h"

#include <QDebug>
#include <QStringList>

#include "config/Opts.h"
#include "view_util/voip_settings/AudioProcessorConfigBuilder.h"
#include "view_util/voip_settings/VoipConfigSection.h"

namespace voip_settings {

namespace {
// These strings are the stored names. Changing one makes values saved under the old name
// unreadable, and the default silently takes over. toString() prints them too.
const QString kSystemProcessingKey = QStringLiteral("m_isSystemAudioProcessingEnabled");
const QString kEchoCancellationKey = QStringLiteral("m_isEchoCancellationEnabled");
const QString kNoiseSuppressionKey = QStringLiteral("m_isNoiseSuppressionEnabled");
const QString kGainControlKey = QStringLiteral("m_isAutoGainControlEnabled");
const QString kAudioEncoderKey = QStringLiteral("m_isAudioEncoderEnabled");
const QString kQualityKey = QStringLiteral("m_opusQualityLevel");
const QString kForwardErrorCorrectionKey = QStringLiteral("m_isForwardErrorCorrectionEnabled");
const QString kPacketLossKey = QStringLiteral("m_packetLossPercent");
const QString kMinJitterKey = QStringLiteral("m_minJitterBufferFramesCount");
const QString kMaxJitterKey = QStringLiteral("m_maxJitterBufferFramesCount");

// At 10 ms a frame these are 100 ms and 1000 ms. They serve both as defaults in fromOpts() and as
// the replacement in build(), so the first must stay below the second.
constexpr unsigned short kDefaultMinJitterFrames = 10;
constexpr unsigned short kDefaultMaxJitterFrames = 100;

QString boolText(bool value) { return value ? QStringLiteral("true") : QStringLiteral("false"); }
}  // namespace

// Not the same as VoipSettings(): the blank has echo cancellation off and quality 0, while this
// has it on and quality 10.
VoipSettings VoipSettings::defaults() {
  VoipSettings settings;
  settings.fromOpts(Opts());
  return settings;
}

// Each key is written with the type that fromOpts() reads it with; change the two together.
Opts VoipSettings::toOpts() const {
  Opts opts;
  opts.putBool(kEchoCancellationKey, m_isEchoCancellationEnabled);
  opts.putBool(kNoiseSuppressionKey, m_isNoiseSuppressionEnabled);
  opts.putBool(kSystemProcessingKey, m_isSystemAudioProcessingEnabled);
  opts.putBool(kGainControlKey, m_isAutoGainControlEnabled);
  opts.putBool(kAudioEncoderKey, m_isAudioEncoderEnabled);
  opts.putInt32(kQualityKey, m_opusQualityLevel);
  opts.putInt32(kPacketLossKey, m_packetLossPercent);
  opts.putBool(kForwardErrorCorrectionKey, m_isForwardErrorCorrectionEnabled);
  opts.putUInt16(kMinJitterKey, m_minJitterBufferFramesCount);
  opts.putUInt16(kMaxJitterKey, m_maxJitterBufferFramesCount);
  return opts;
}

// Assigns every field, so nothing of the object's earlier state remains. Options holding just a
// packet loss of 5 give 5 for that and the defaults for the rest. Numbers are not checked against
// the ranges of the options page.
void VoipSettings::fromOpts(const Opts& opts) {
  m_isEchoCancellationEnabled = opts.getBool(kEchoCancellationKey, true);
  m_isNoiseSuppressionEnabled = opts.getBool(kNoiseSuppressionKey, true);
  m_isSystemAudioProcessingEnabled = opts.getBool(kSystemProcessingKey, true);
  m_isAutoGainControlEnabled = opts.getBool(kGainControlKey, true);
  m_isAudioEncoderEnabled = opts.getBool(kAudioEncoderKey, true);
  m_opusQualityLevel = opts.getInt32(kQualityKey, 10);
  m_packetLossPercent = opts.getInt32(kPacketLossKey, 20);
  m_isForwardErrorCorrectionEnabled = opts.getBool(kForwardErrorCorrectionKey, true);
  m_minJitterBufferFramesCount = opts.getUInt16(kMinJitterKey, kDefaultMinJitterFrames);
  m_maxJitterBufferFramesCount = opts.getUInt16(kMaxJitterKey, kDefaultMaxJitterFrames);
}

// Gives one line such as VoipSettings[m_isEchoCancellationEnabled=true, ...], with the jitter
// bounds in frames.
QString VoipSettings::toString() const {
  const QStringList fields{
      kEchoCancellationKey + QLatin1Char('=') + boolText(m_isEchoCancellationEnabled),
      kNoiseSuppressionKey + QLatin1Char('=') + boolText(m_isNoiseSuppressionEnabled),
      kSystemProcessingKey + QLatin1Char('=') + boolText(m_isSystemAudioProcessingEnabled),
      kGainControlKey + QLatin1Char('=') + boolText(m_isAutoGainControlEnabled),
      kAudioEncoderKey + QLatin1Char('=') + boolText(m_isAudioEncoderEnabled),
      kQualityKey + QLatin1Char('=') + QString::number(m_opusQualityLevel),
      kForwardErrorCorrectionKey + QLatin1Char('=') + boolText(m_isForwardErrorCorrectionEnabled),
      kPacketLossKey + QLatin1Char('=') + QString::number(m_packetLossPercent),
      kMinJitterKey + QLatin1Char('=') + QString::number(m_minJitterBufferFramesCount),
      kMaxJitterKey + QLatin1Char('=') + QString::number(m_maxJitterBufferFramesCount),
  };
  return QStringLiteral("VoipSettings[") + fields.join(QStringLiteral(", ")) + QLatin1Char(']');
}

// A new field has to be added here too; otherwise settings that differ in it alone count as equal,
// and so do their config sections.
bool VoipSettings::operator==(const VoipSettings& other) const {
  return m_isSystemAudioProcessingEnabled == other.m_isSystemAudioProcessingEnabled &&
         m_isEchoCancellationEnabled == other.m_isEchoCancellationEnabled &&
         m_isNoiseSuppressionEnabled == other.m_isNoiseSuppressionEnabled &&
         m_isAutoGainControlEnabled == other.m_isAutoGainControlEnabled &&
         m_isAudioEncoderEnabled == other.m_isAudioEncoderEnabled && m_opusQualityLevel == other.m_opusQualityLevel &&
         m_isForwardErrorCorrectionEnabled == other.m_isForwardErrorCorrectionEnabled &&
         m_packetLossPercent == other.m_packetLossPercent &&
         m_minJitterBufferFramesCount == other.m_minJitterBufferFramesCount &&
         m_maxJitterBufferFramesCount == other.m_maxJitterBufferFramesCount;
}

const QString VoipConfigSection::ClassName = QStringLiteral("VoipConfigSection");

// Reading an empty Opts gives a new section the defaults rather than the blank values. In a
// constructor the virtual call resolves to this class's own fromOpts().
VoipConfigSection::VoipConfigSection() : ConfigSectionBase(QStringLiteral("voip")) { fromOpts(Opts()); }

// Takes the settings exactly as given, with no defaults filled in, so the caller must pass a
// complete object.
VoipConfigSection::VoipConfigSection(const VoipSettings& settings) : ConfigSectionBase(QStringLiteral("voip")) {
  m_voipSettings = settings;
}

Opts VoipConfigSection::toOpts() const { return m_voipSettings.toOpts(); }

void VoipConfigSection::fromOpts(const Opts& opts) { m_voipSettings.fromOpts(opts); }

bool VoipConfigSection::onSubclassEquals(const ConfigSection& other) const {
  // The cast is unchecked and relies on the caller having compared the section types.
  return m_voipSettings == static_cast<const VoipConfigSection&>(other).m_voipSettings;
}

VoipConfig AudioProcessorConfigBuilder::build(const VoipSettings& settings) {
  VoipConfig config;
  config.setEchoCancellationEnbled(settings.isEchoCancellationEnabled());
  config.setNoiseSuppressionEnbled(settings.isNoiseSuppressionEnabled());
  config.setAutoGainControlEnbled(settings.isAutoGainControlEnabled());
  // Held by reference, so the setters below act on config itself; a copy would leave it unchanged.
  OpusEncoderConfig& opus = config.audioEncoderConfig().opusEncoderConfig();
  opus.setForwardErrorCorrectionEnabled(settings.isForwardErrorCorrectionEnabled());
  opus.setPacketLossRate(settings.packetLossPercent());
  opus.setQualityLevel(settings.opusQualityLevel());
  unsigned short minFrames = settings.minJitterBufferFramesCount();
  unsigned short maxFrames = settings.maxJitterBufferFramesCount();
  // Equal bounds are refused as well: 10 and 10 become 10 and 100. Both are replaced together,
  // because keeping one could still clash, as a minimum of 200 would with the default maximum of
  // 100. The caller's settings stay as they were.
  if (minFrames >= maxFrames) {
    // The jitter buffer refuses such bounds and the voice would not run at all.
    qWarning().noquote() << "Jitter buffer bounds min=" << minFrames << " max=" << maxFrames
                         << " are unusable; the defaults are used";
    minFrames = kDefaultMinJitterFrames;
    maxFrames = kDefaultMaxJitterFrames;
  }
  config.jitterBufferConfig().setMinJitterBufferFramesCount(minFrames);
  config.jitterBufferConfig().setMaxJitterBufferFramesCount(maxFrames);
  return config;
}

}  // namespace voip_settings
