/*
 * Connects the logger settings and three echo switches to the diagnostics section of the
 * application-wide configuration. The constructor creates the controls, hooks up their change
 * signals and then lays them out; load() and save() later move the values in either direction.
 * Since the section isn't read from the dialog's profile, the page shows the same settings
 * whichever profile opened it.
 */
#include "views/options_dialog/impl/DiagnosticsOptionsPage.h"

#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "logger/ApplicationLoggerConfig.h"
#include "logger/widgets/ApplicationLoggerSettingsWidget.h"
#include "look/DpiInfo.h"
#include "look/Glyphs.h"
#include "view_util/DiagnosticsConfig.h"
#include "views/options_dialog/impl/Msg.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/title_label/TitleLabel.h"

namespace options_dialog_impl {

DiagnosticsOptionsPage::DiagnosticsOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr),
      m_loggerSettingsWidget(new ApplicationLoggerSettingsWidget(this)),
      m_echoHeading(new TitleLabel(1, this)),
      m_voiceEchoCheckBox(new MCheckBox(this)),
      m_screenSharingEchoCheckBox(new MCheckBox(this)),
      m_videoEchoCheckBox(new MCheckBox(this)) {
  setTitle(Msg::diagnostics());
  setIcon(Glyphs::bug());
  m_echoHeading->setText(Msg::echoSettings());
  m_voiceEchoCheckBox->setText(Msg::voiceEcho());
  m_screenSharingEchoCheckBox->setText(Msg::screenSharingEcho());
  m_videoEchoCheckBox->setText(Msg::videoEcho());
  connectControls();
  layoutControls();
}

// Nothing to delete by hand: the controls are children of the page, and Qt frees them with it.
DiagnosticsOptionsPage::~DiagnosticsOptionsPage() = default;

void DiagnosticsOptionsPage::connectControls() {
  connect(m_loggerSettingsWidget, &ApplicationLoggerSettingsWidget::changed, this,
          &DiagnosticsOptionsPage::onOptionChanged);
  watchForChange({m_voiceEchoCheckBox, m_screenSharingEchoCheckBox, m_videoEchoCheckBox});
}

void DiagnosticsOptionsPage::layoutControls() {
  // A widget accepts a new layout only when it has none, so an existing one must go first. On the
  // first call layout() is null, and deleting null does nothing. Deleting a layout leaves the
  // controls alive, so the method can be run again.
  delete layout();
  const DpiInfo dpi(this);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->addWidget(m_loggerSettingsWidget);
  // Distances are converted from device-independent units for this widget, so the gaps scale with
  // the screen.
  page->addSpacing(dpi.dipToLogicalX(20));
  page->addWidget(m_echoHeading);
  auto* echoes = new QVBoxLayout();
  echoes->setSpacing(dpi.dipToLogicalX(4));
  echoes->addWidget(m_voiceEchoCheckBox);
  echoes->addWidget(m_screenSharingEchoCheckBox);
  echoes->addWidget(m_videoEchoCheckBox);
  echoes->addStretch(1);
  page->addLayout(echoes);
  // Takes up spare height at the bottom, so the controls aren't spread over a tall page.
  page->addStretch(1);
}

void DiagnosticsOptionsPage::load() {
  const DiagnosticsConfig& config = DiagnosticsConfig::getFrom(ApplicationConfig::global());
  // The logger's settings are stored as a single hex text, decoded here and encoded again by
  // toHex() in save(); the two must stay a matching pair.
  m_loggerSettingsWidget->loadFromConfig(ApplicationLoggerConfig::fromHex(config.applicationLoggerConfig()));
  m_voiceEchoCheckBox->setChecked(config.isVoiceEchoEnabled());
  m_screenSharingEchoCheckBox->setChecked(config.isScreenSharingEchoEnabled());
  m_videoEchoCheckBox->setChecked(config.isVideoEchoEnabled());
}

void DiagnosticsOptionsPage::save() {
  // Works on a copy, so parts of the section without a control here keep their values; saveTo() at
  // the end puts the copy in place.
  DiagnosticsConfig config = DiagnosticsConfig::getFrom(ApplicationConfig::global());
  config.setApplicationLoggerConfig(m_loggerSettingsWidget->toConfig().toHex());
  config.setVoiceEchoEnabled(m_voiceEchoCheckBox->isChecked());
  config.setScreenSharingEchoEnabled(m_screenSharingEchoCheckBox->isChecked());
  config.setVideoEchoEnabled(m_videoEchoCheckBox->isChecked());
  config.saveTo(ApplicationConfig::global());
}

}  // namespace options_dialog_impl

#include "views/options_dialog/impl/moc_DiagnosticsOptionsPage.cpp"
