#pragma once
// The "Palette" page of the options window: light, dark or the system's appearance, and the tint,
// saturation and lightness of each of the two palettes. Every change is stored at once.
#include "options_widget/OptionsPage.h"

class MButton;
class MCheckBox;
class PaletteConfig;

namespace palette_settings_impl {
class DisplayModeSettingsGroupBox;
}

class PaletteOptionsPage : public OptionsPage {
  Q_OBJECT

 public:
  explicit PaletteOptionsPage(OptionsWidget* optionsWidget);
  ~PaletteOptionsPage() override;

  void load() override;
  void save() override;

  // Both groups from the light and dark fields; the mode choice is left alone.
  void loadDisplayModeSettingsFromConfig(const PaletteConfig& config);

  MCheckBox* lightModeRadioButton() const { return m_lightModeRadioButton; }
  MCheckBox* darkModeRadioButton() const { return m_darkModeRadioButton; }
  MCheckBox* systemModeRadioButton() const { return m_systemModeRadioButton; }
  palette_settings_impl::DisplayModeSettingsGroupBox* lightModeSettings() const { return m_lightModeSettings; }
  palette_settings_impl::DisplayModeSettingsGroupBox* darkModeSettings() const { return m_darkModeSettings; }
  MButton* defaultColorButton() const { return m_defaultColorButton; }

 private:
  // The profile's own section when it holds one, else the application-wide one.
  const PaletteConfig& storedConfig(bool* isProfileSection) const;

  MCheckBox* m_lightModeRadioButton;
  MCheckBox* m_darkModeRadioButton;
  MCheckBox* m_systemModeRadioButton;
  palette_settings_impl::DisplayModeSettingsGroupBox* m_lightModeSettings;
  palette_settings_impl::DisplayModeSettingsGroupBox* m_darkModeSettings;
  MButton* m_defaultColorButton;
};
