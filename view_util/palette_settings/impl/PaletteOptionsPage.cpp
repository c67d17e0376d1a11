/*
 * Builds the appearance page and moves palette settings between its controls and a PaletteConfig.
 * load() and save() both ask storedConfig() which section is in force, the profile's own or the
 * application-wide one, so edited values go back to the owner they were read from. The default
 * colour button fills the two colour groups from a fresh PaletteConfig and writes nothing itself;
 * save() does the storing.
 */
#include "view_util/palette_settings/PaletteOptionsPage.h"

#include <QVBoxLayout>

#include "config/ApplicationConfig.h"
#include "config/Profile.h"
#include "look/DpiInfo.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "view_util/palette_settings/impl/DisplayModeSettingsGroupBox.h"
#include "view_util/palette_settings/impl/Msg.h"
#include "view_util/palette_settings/impl/Resources.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mbutton/MButtonStyleBase.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mgroup_box/MGroupBox.h"

using palette_settings_impl::DisplayModeSettingsGroupBox;
namespace PaletteMsg = palette_settings_impl::Msg;

namespace {
constexpr int kPalettePageSpacingInDip = 20;
}  // namespace

PaletteOptionsPage::PaletteOptionsPage(OptionsWidget* optionsWidget)
    : OptionsPage(optionsWidget, nullptr),
      m_lightModeRadioButton(new MCheckBox(MCheckBox::RadioButton, PaletteMsg::light_mode(), this)),
      m_darkModeRadioButton(new MCheckBox(MCheckBox::RadioButton, PaletteMsg::dark_mode(), this)),
      m_systemModeRadioButton(new MCheckBox(MCheckBox::RadioButton, PaletteMsg::system_mode(), this)),
      m_lightModeSettings(new DisplayModeSettingsGroupBox(PaletteMsg::light_mode_settings(), this)),
      m_darkModeSettings(new DisplayModeSettingsGroupBox(PaletteMsg::dark_mode_settings(), this)),
      m_defaultColorButton(new MButton(PaletteMsg::default_color(), this)) {
  // Where the system theme cannot be watched, the choice is hidden but the button still exists, so
  // load() and save() can use it without a check.
  m_systemModeRadioButton->setVisible(PaletteConfig::isSystemThemeWatcherSupported());
  m_defaultColorButton->setStyle(MButtonStyleBase::global());

  setIcon(palette_settings_impl::Resources::global()->paletteSettingsIcon());
  setTitle(PaletteMsg::appearance());

  const DpiInfo dpi(this);
  auto* page = new QVBoxLayout(this);
  page->setContentsMargins(0, 0, 0, 0);
  page->setAlignment(Qt::AlignTop);
  page->setSpacing(dpi.dipToLogicalY(kPalettePageSpacingInDip));
  auto* modeGroup = new MGroupBox(PaletteMsg::display_mode(), this);
  auto* modes = new QVBoxLayout(modeGroup);
  modes->setContentsMargins(dpi.dipToLogical(QMargins(0, 4, 0, 0)));
  // QWidget::setParent() can reset a widget's visibility, so the hidden flag is read before the
  // move and put back after it; without this the unsupported system choice could reappear.
  // isVisible() would not serve here: the page is not shown yet, so it is false for all three
  // buttons.
  for (MCheckBox* choice : {m_lightModeRadioButton, m_darkModeRadioButton, m_systemModeRadioButton}) {
    const bool wasHidden = choice->isHidden();
    choice->setParent(modeGroup);
    choice->setHidden(wasHidden);
    modes->addWidget(choice);
  }
  page->addWidget(modeGroup);
  page->addWidget(m_lightModeSettings);
  page->addWidget(m_darkModeSettings);
  // The alignment keeps the button at its own width; without it the layout would stretch it across
  // the page.
  page->addWidget(m_defaultColorButton, 0, Qt::AlignLeft);

  watchForChange({m_lightModeRadioButton, m_darkModeRadioButton, m_systemModeRadioButton});
  connect(m_lightModeSettings, &DisplayModeSettingsGroupBox::changed, this, &PaletteOptionsPage::onOptionChanged);
  connect(m_darkModeSettings, &DisplayModeSettingsGroupBox::changed, this, &PaletteOptionsPage::onOptionChanged);
  // A default-constructed PaletteConfig supplies the default values. The light, dark or system
  // choice stays as the user left it, since the called method touches just the two groups.
  connect(m_defaultColorButton, &MButton::clicked, this, [this] { loadDisplayModeSettingsFromConfig(PaletteConfig()); });
}

PaletteOptionsPage::~PaletteOptionsPage() = default;

// The presence of a palette section in the profile decides: with no profile, or a profile without
// that section, the application-wide one is returned. isProfileSection may be null when the caller
// does not need the owner.
const PaletteConfig& PaletteOptionsPage::storedConfig(bool* isProfileSection) const {
  Profile* owner = profile();
  const bool ownSection =
      owner && owner->configSections().findConfigSectionByClassName(PaletteConfig::ClassName) != nullptr;
  if (isProfileSection) *isProfileSection = ownSection;
  return ownSection ? PaletteConfig::getFrom(owner) : PaletteConfig::getFrom(ApplicationConfig::global());
}

// System mode wins over the dark flag: with m_useSystemMode and m_isDarkMode both true, the system
// button is checked, because the flag then merely records the theme seen at the last save.
void PaletteOptionsPage::load() {
  const PaletteConfig& config = storedConfig(nullptr);
  if (config.m_useSystemMode) {
    m_systemModeRadioButton->setChecked(true);
  } else if (config.m_isDarkMode) {
    m_darkModeRadioButton->setChecked(true);
  } else {
    m_lightModeRadioButton->setChecked(true);
  }
  loadDisplayModeSettingsFromConfig(config);
}

void PaletteOptionsPage::loadDisplayModeSettingsFromConfig(const PaletteConfig& config) {
  m_lightModeSettings->setTintColor(config.m_tintColorLight);
  m_lightModeSettings->setSaturation(config.m_saturationLight);
  m_lightModeSettings->setLightness(config.m_lightnessLight);
  m_darkModeSettings->setTintColor(config.m_tintColorDark);
  m_darkModeSettings->setSaturation(config.m_saturationDark);
  m_darkModeSettings->setLightness(config.m_lightnessDark);
}

// Works on a copy of the stored section, so values that have no control on this page survive the
// save.
void PaletteOptionsPage::save() {
  bool isProfileSection = false;
  PaletteConfig config = storedConfig(&isProfileSection);
  config.setUseSystemMode(m_systemModeRadioButton->isChecked());
  // Reads m_useSystemMode back from config, so setUseSystemMode() has to run first. In system mode
  // the flag takes the system's theme at this moment; otherwise it follows the dark button.
  config.m_isDarkMode = config.m_useSystemMode ? PaletteConfig::isSystemDarkTheme() : m_darkModeRadioButton->isChecked();
  config.m_tintColorLight = m_lightModeSettings->tintColor();
  config.m_saturationLight = m_lightModeSettings->saturation();
  config.m_lightnessLight = m_lightModeSettings->lightness();
  config.m_tintColorDark = m_darkModeSettings->tintColor();
  config.m_saturationDark = m_darkModeSettings->saturation();
  config.m_lightnessDark = m_darkModeSettings->lightness();
  if (isProfileSection) {
    config.saveTo(profile());
  } else {
    config.saveTo(ApplicationConfig::global());
  }
}

#include "view_util/palette_settings/moc_PaletteOptionsPage.cpp"
