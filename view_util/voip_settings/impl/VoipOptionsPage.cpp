/*
 * Implements the VoIP page and its three groups, which exchange data through a VoipSettings value.
 * load() gives the application-wide settings to each group; save() lets the groups fill a blank
 * object in turn and stores the result as a new section. An edit travels from a control through
 * the group's changed() to the page's onOptionChanged. The jitter group also converts between
 * stored frames and displayed milliseconds.
 */
#include "view_util/voip_settings/VoipOptionsPage.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "view_util/voip_settings/VoipConfigSection.h"
#include "view_util/voip_settings/VoipSettingsBoxes.h"
#include "view_util/voip_settings/impl/VoipSettingsMsg.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mlabel/MLabel.h"
#include "widgets/mspin_box/MSpinBox.h"

namespace voip_settings {

namespace {
// The jitter buffer refuses a minimum that is not below the maximum: keep one step between them.
constexpr int kJitterGapMillis = 10;
// Used in both directions, multiplying on load and dividing on save, so a loaded value is saved
// back as the same frame count.
constexpr int kMillisPerFrame = 10;
}  // namespace

VoipOptionsPage::VoipOptionsPage(OptionsWidget* optionsWidget) : OptionsPage(optionsWidget, nullptr) {
  m_audioEncoderBox = new AudioEncoderBox(this);
  m_audioProcessingBox = new AudioProcessingBox(this);
  m_jitterBufferBox = new JitterBufferBox(this);
  setTitle(Msg::voipSettings());
  setIcon(Glyphs::soundWave());
  setAutoSavePolicy(SaveOnApply);
  relayout();
  connect(m_audioEncoderBox, &AudioEncoderBox::changed, this, &VoipOptionsPage::onOptionChanged);
  connect(m_audioProcessingBox, &AudioProcessingBox::changed, this, &VoipOptionsPage::onOptionChanged);
  connect(m_jitterBufferBox, &JitterBufferBox::changed, this, &VoipOptionsPage::onOptionChanged);
}

void VoipOptionsPage::relayout() {
  // A QWidget accepts one layout, and a second is refused while the first is installed. Deleting
  // the old one leaves the groups alive, since the page is their parent; on a page without a
  // layout the pointer is null and nothing happens.
  delete layout();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setSpacing(DpiInfo(this).dipToLogicalY(20));
  layout->addWidget(m_audioProcessingBox);
  layout->addWidget(m_audioEncoderBox);
  layout->addWidget(m_jitterBufferBox);
  // Takes up the spare height, so the groups stay together at the top.
  layout->addStretch();
}

void VoipOptionsPage::load() {
  const VoipSettings& settings = VoipConfigSection::getFrom(ApplicationConfig::global()).voipSettings();
  m_audioEncoderBox->loadFrom(settings);
  m_audioProcessingBox->loadFrom(settings);
  m_jitterBufferBox->loadFrom(settings);
}

void VoipOptionsPage::save() {
  // Starts blank rather than from the stored values, so the groups between them must write every
  // field. A setting that no group writes would be stored as false or 0.
  VoipSettings settings;
  m_audioEncoderBox->saveTo(&settings);
  m_audioProcessingBox->saveTo(&settings);
  m_jitterBufferBox->saveTo(&settings);
  VoipConfigSection(settings).saveTo(ApplicationConfig::global());
}

AudioProcessingBox::AudioProcessingBox(QWidget* parent) : MGroupBox(Msg::audioProcessing(), parent) {
  m_systemProcessing = new MCheckBox(Msg::enableSystemProcessing(), this);
  m_echoCancellation = new MCheckBox(Msg::enableEchoCancellation(), this);
  m_noiseSuppression = new MCheckBox(Msg::enableNoiseSuppression(), this);
  m_gainControl = new MCheckBox(Msg::enableGainControl(), this);
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setContentsMargins(0, 0, 0, 0);
  for (MCheckBox* box : {m_systemProcessing, m_echoCancellation, m_noiseSuppression, m_gainControl}) {
    layout->addWidget(box, 1);
    // toggled carries a bool and changed() takes none; Qt drops the extra argument.
    connect(box, &MCheckBox::toggled, this, &AudioProcessingBox::changed);
  }
}

void AudioProcessingBox::loadFrom(const VoipSettings& settings) {
  m_systemProcessing->setChecked(settings.isSystemAudioProcessingEnabled());
  m_echoCancellation->setChecked(settings.isEchoCancellationEnabled());
  m_noiseSuppression->setChecked(settings.isNoiseSuppressionEnabled());
  m_gainControl->setChecked(settings.isAutoGainControlEnabled());
}

void AudioProcessingBox::saveTo(VoipSettings* settings) {
  settings->setSystemAudioProcessingEnabled(m_systemProcessing->isChecked());
  settings->setEchoCancellationEnabled(m_echoCancellation->isChecked());
  settings->setNoiseSuppressionEnabled(m_noiseSuppression->isChecked());
  settings->setAutoGainControlEnabled(m_gainControl->isChecked());
}

// The order matters: the layout needs m_container and the connections need the controls.
// Connecting last also keeps the initial values from being reported as changes.
AudioEncoderBox::AudioEncoderBox(QWidget* parent) : MGroupBox(Msg::audioEncoder(), parent) {
  createControls();
  layoutControls();
  connectControls();
}

void AudioEncoderBox::createControls() {
  m_quality = new MSpinBox(this);
  m_quality->setRange(0, 10);
  // The initial 10 here and 20 below equal the defaults in VoipSettings::fromOpts(); loadFrom()
  // replaces them.
  m_quality->setValue(10);
  m_packetLoss = new MSpinBox(this);
  m_packetLoss->setRange(0, 99);
  m_packetLoss->setValue(20);
  m_forwardErrorCorrection = new MCheckBox(Msg::forwardErrorCorrection(), this);
  m_container = new QWidget(this);
  auto* column = new QVBoxLayout(m_container);
  column->setContentsMargins(0, 0, 0, 0);
  // Appends a label and its spin box as one line of the column, so the order of the calls below is
  // the order on screen.
  auto addRow = [&](const QString& text, MSpinBox* spinBox) {
    auto* row = new QHBoxLayout();
    row->setContentsMargins(0, 0, 0, 0);
    row->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    row->addWidget(new MLabel(text, m_container));
    spinBox->setParent(m_container);
    row->addWidget(spinBox);
    column->addLayout(row);
  };
  addRow(Msg::qualityLevel(), m_quality);
  m_forwardErrorCorrection->setParent(m_container);
  column->addWidget(m_forwardErrorCorrection);
  addRow(Msg::packetLoss(), m_packetLoss);
}

void AudioEncoderBox::layoutControls() {
  auto* layout = new QVBoxLayout(this);
  layout->setAlignment(Qt::AlignTop);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(m_container);
}

void AudioEncoderBox::connectControls() {
  connect(m_quality, &MSpinBox::valueChanged, this, &AudioEncoderBox::onChanged);
  connect(m_packetLoss, &MSpinBox::valueChanged, this, &AudioEncoderBox::onChanged);
  connect(m_forwardErrorCorrection, &MCheckBox::toggled, this, &AudioEncoderBox::onChanged);
}

void AudioEncoderBox::onChanged() {
  // Updated before the signal goes out, so listeners find the group in its new state.
  m_packetLoss->setEnabled(m_forwardErrorCorrection->isChecked());
  emit changed();
}

void AudioEncoderBox::loadFrom(const VoipSettings& settings) {
  m_quality->setValue(settings.opusQualityLevel());
  m_forwardErrorCorrection->setChecked(settings.isForwardErrorCorrectionEnabled());
  m_packetLoss->setValue(settings.packetLossPercent());
  // Set directly as well as in onChanged(), because loading false into a box that is already
  // unchecked need not emit toggled, and the field would then stay editable.
  m_packetLoss->setEnabled(m_forwardErrorCorrection->isChecked());
}

void AudioEncoderBox::saveTo(VoipSettings* settings) {
  // The group has no control for this switch, so any save from the page turns it on, even if the
  // stored value was false.
  settings->setAudioEncoderEnabled(true);
  settings->setOpusQualityLevel(m_quality->value());
  settings->setForwardErrorCorrectionEnabled(m_forwardErrorCorrection->isChecked());
  // Saved even while the field is disabled, so a loss of 20 is still there when error correction
  // is turned on again.
  settings->setPacketLossPercent(m_packetLoss->value());
}

JitterBufferBox::JitterBufferBox(QWidget* parent) : MGroupBox(Msg::jitterBuffer(), parent) {
  createControls();
  layoutControls();
  connectControls();
}

// Runs before the connections exist, so both fields start with the full range of 10 to 800; the
// mutual limits begin with the first load or edit.
void JitterBufferBox::createControls() {
  m_min = new MSpinBox(this);
  m_min->setRange(10, 800);
  m_min->setValue(150);
  m_min->setSingleStep(10);
  m_max = new MSpinBox(this);
  m_max->setRange(10, 800);
  m_max->setValue(800);
  m_max->setSingleStep(10);
}

void JitterBufferBox::layoutControls() {
  auto* grid = new QGridLayout(this);
  grid->setContentsMargins(0, 0, 0, 0);
  grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  grid->addWidget(new MLabel(Msg::minBufferLength(), this), 0, 0);
  grid->addWidget(m_min, 0, 1);
  grid->addWidget(new MLabel(Msg::maxBufferLength(), this), 1, 0);
  grid->addWidget(m_max, 1, 1);
}

// Each field moves the limit of the other. changed() goes out first, so its listeners run while
// the other field still has its old range.
void JitterBufferBox::connectControls() {
  connect(m_min, &MSpinBox::valueChanged, this, [this](int value) {
    emit changed();
    adjustMaxSpinBoxRange(value);
  });
  connect(m_max, &MSpinBox::valueChanged, this, [this](int value) {
    emit changed();
    adjustMinSpinBoxRange(value);
  });
}

// A minimum of 150 gives the other field a lower limit of 160.
void JitterBufferBox::adjustMaxSpinBoxRange(int value) { m_max->setMinimum(value + kJitterGapMillis); }

// A maximum of 800 gives the other field an upper limit of 790.
void JitterBufferBox::adjustMinSpinBoxRange(int value) { m_min->setMaximum(value - kJitterGapMillis); }

// The default 10 and 100 frames become 100 and 1000 ms: the minimum then ranges from 10 to 990 and
// the maximum from 110 to 60000. Ranges are set before values, since a value outside the current
// range, such as 1000 against the initial limit of 800, would not be taken as it is.
void JitterBufferBox::loadFrom(const VoipSettings& settings) {
  const int minMillis = settings.minJitterBufferFramesCount() * kMillisPerFrame;
  const int maxMillis = settings.maxJitterBufferFramesCount() * kMillisPerFrame;
  m_min->setMinimum(10);
  m_min->setMaximum(maxMillis - kJitterGapMillis);
  m_min->setValue(minMillis);
  m_max->setMinimum(minMillis + kJitterGapMillis);
  // 60000 ms is 6000 frames, which fits the unsigned short used in saveTo().
  m_max->setMaximum(60000);
  m_max->setValue(maxMillis);
}

// Integer division drops a partial frame: 155 ms is stored as 15 frames and loads as 150. Bounds
// at least 10 ms apart still differ by a frame or more, as 155 and 165 give 15 and 16.
void JitterBufferBox::saveTo(VoipSettings* settings) {
  settings->setMinJitterBufferFramesCount(static_cast<unsigned short>(m_min->value() / kMillisPerFrame));
  settings->setMaxJitterBufferFramesCount(static_cast<unsigned short>(m_max->value() / kMillisPerFrame));
}

}  // namespace voip_settings

#include "view_util/voip_settings/moc_VoipOptionsPage.cpp"
#include "view_util/voip_settings/moc_VoipSettingsBoxes.cpp"
