// The palette page: the mode choices, the tint groups, "Default color", system mode where the
// system's appearance can be watched, and pictures of the dialog in both palettes.
#include <gtest/gtest.h>

#include <QSignalSpy>
#include <QSlider>
#include <QTest>

#include "OptionsDialogTestSupport.h"
#include "support/Screenshot.h"
#include "view_util/palette_settings/PaletteConfig.h"
#include "view_util/palette_settings/PaletteOptionsPage.h"
#include "view_util/palette_settings/impl/DisplayModeSettingsGroupBox.h"
#include "view_util/palette_settings/impl/Resources.h"
#include "widgets/color_picker_button/ColorPickerButton.h"
#include "widgets/mbutton/MButton.h"
#include "widgets/mcheck_box/MCheckBox.h"

namespace palette_settings_test {

using options_dialog_test::flush;
using palette_settings_impl::DisplayModeSettingsGroupBox;

ApplicationConfig* app() { return ApplicationConfig::global(); }

// The click lands 4 pixels from the left edge at half the height, not in the centre where
// mouseClick goes by default, so the spot does not move when the layout makes the widget wider.
void clickRadio(MCheckBox* radio) { QTest::mouseClick(radio, Qt::LeftButton, {}, QPoint(4, radio->height() / 2)); }

class PaletteSettingsTest : public options_dialog_test::OptionsDialogFixture {
 protected:
  // The theme queries are static state of PaletteConfig, so a pair installed by one test would
  // still answer in the next. They are cleared after every test, whether or not it set them.
  void TearDown() override {
    PaletteConfig::setSystemThemeQueries(nullptr, nullptr);
    OptionsDialogFixture::TearDown();
  }

  // The helper returns a value, so it can't use ASSERT macros, which need a void function. It
  // records the failure and returns null, and each caller stops on that with its own ASSERT.
  PaletteOptionsPage* openPalettePage(QWidget* host = nullptr) {
    QueldaOptionsWidget* dialog = open(m_profile, QStringLiteral("PaletteOptionsPage"), host);
    EXPECT_NE(dialog, nullptr);
    return dialog ? pageOf<PaletteOptionsPage>(dialog) : nullptr;
  }
};

TEST_F(PaletteSettingsTest, ModesExcludeEachOtherAndEveryChangeIsStoredAtOnce) {
  PaletteOptionsPage* page = openPalettePage();
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(palette_settings_impl::Resources::global()->paletteSettingsIcon().isNull());
  EXPECT_EQ(page->title(), "Palette");
  EXPECT_TRUE(page->darkModeRadioButton()->isChecked());
  // The default tint is checked in both groups.
  EXPECT_TRUE(page->lightModeSettings()->tintButtons().front()->isChecked());

  // The spy starts only after the page is open, so signals from loading the page are not counted.
  QSignalSpy updates(app(), &ApplicationConfig::configUpdated);
  clickRadio(page->lightModeRadioButton());
  flush();
  EXPECT_FALSE(page->darkModeRadioButton()->isChecked());
  EXPECT_FALSE(page->systemModeRadioButton()->isChecked());
  EXPECT_FALSE(PaletteConfig::getFrom(app()).m_isDarkMode);
  // One click turns one button on and another off, yet the configuration is announced once, not
  // once per button.
  EXPECT_EQ(updates.count(), 1);

  // Light mode is on by now, so this also shows that the dark group can be edited and stored while
  // its mode is not in use.
  page->darkModeSettings()->tintButtons().at(6)->click();
  page->darkModeSettings()->saturationSlider()->setValue(-30);
  page->lightModeSettings()->lightnessSlider()->setValue(12);
  flush();
  const PaletteConfig& stored = PaletteConfig::getFrom(app());
  EXPECT_EQ(stored.m_tintColorDark, QColor("#66be46"));
  EXPECT_EQ(stored.m_saturationDark, -30);
  EXPECT_EQ(stored.m_lightnessLight, 12);
  EXPECT_FALSE(page->hasUnsavedChanges());
}

TEST_F(PaletteSettingsTest, DefaultColorResetsBothGroupsAndKeepsTheMode) {
  // The changed values are saved before the page is opened, because the page is expected to show
  // them from the start. The dark tint stays as it was.
  PaletteConfig palette = PaletteConfig::getFrom(app());
  palette.m_isDarkMode = false;
  palette.m_tintColorLight = PaletteConfig::predefinedTints().at(1);
  palette.m_saturationLight = -20;
  palette.m_lightnessDark = -40;
  palette.saveTo(app());
  flush();
  PaletteOptionsPage* page = openPalettePage();
  ASSERT_NE(page, nullptr);
  EXPECT_TRUE(page->lightModeRadioButton()->isChecked());
  EXPECT_TRUE(page->lightModeSettings()->tintButtons().at(1)->isChecked());

  QTest::mouseClick(page->defaultColorButton(), Qt::LeftButton);
  flush();
  const PaletteConfig& stored = PaletteConfig::getFrom(app());
  EXPECT_FALSE(stored.m_isDarkMode);
  EXPECT_EQ(stored.m_tintColorLight, QColor("#0a73ff"));
  EXPECT_EQ(stored.m_tintColorDark, QColor("#0a73ff"));
  // The default saturation differs between the groups, -95 for light and -85 for dark, so one
  // shared default would fail here.
  EXPECT_EQ(stored.m_saturationLight, -95);
  EXPECT_EQ(stored.m_saturationDark, -85);
  EXPECT_EQ(stored.m_lightnessLight, 0);
  EXPECT_EQ(stored.m_lightnessDark, 0);

  // Nothing left to reset: nothing is announced.
  QSignalSpy updates(app(), &ApplicationConfig::configUpdated);
  QTest::mouseClick(page->defaultColorButton(), Qt::LeftButton);
  flush();
  EXPECT_EQ(updates.count(), 0);
}

TEST_F(PaletteSettingsTest, AGroupWithoutACheckedSwatchGivesTheFirstTint) {
  DisplayModeSettingsGroupBox group(QStringLiteral("Light Mode Settings"), nullptr);
  EXPECT_EQ(group.tintColor(), QColor("#0a73ff"));
  // This color is none of the swatches, so none gets checked and the getter keeps falling back to
  // the first tint.
  group.setTintColor(QColor("#123456"));
  EXPECT_EQ(group.tintColor(), QColor("#0a73ff"));
  group.setTintColor(QColor("#de2c3f"));
  EXPECT_EQ(group.tintColor(), QColor("#de2c3f"));
  // An unknown color does not clear an earlier choice: the swatch checked two lines above stays
  // checked.
  group.setTintColor(QColor("#123456"));
  EXPECT_EQ(group.tintColor(), QColor("#de2c3f"));
  QSignalSpy changed(&group, &DisplayModeSettingsGroupBox::changed);
  // Values beyond the range are clamped: 20 becomes 0 here and -80 becomes -50 below. The two
  // calls still give two signals in all.
  group.setSaturation(20);
  EXPECT_EQ(group.saturation(), 0);
  group.setLightness(-80);
  EXPECT_EQ(group.lightness(), -50);
  EXPECT_EQ(changed.count(), 2);
}

TEST_F(PaletteSettingsTest, SystemModeFollowsTheSystemWhereItCanBeWatched) {
  // A static local can be read by the lambda below without a capture.
  static bool systemIsDark = true;
  PaletteConfig::setSystemThemeQueries([] { return true; }, [] { return systemIsDark; });
  PaletteConfig palette = PaletteConfig::getFrom(app());
  // The stored mode is light while the system reports dark, so a dark mode found after the click
  // can only have come from the system query.
  palette.m_isDarkMode = false;
  palette.saveTo(app());
  flush();
  PaletteOptionsPage* page = openPalettePage();
  ASSERT_NE(page, nullptr);
  ASSERT_TRUE(page->systemModeRadioButton()->isVisibleTo(page));
  EXPECT_TRUE(page->lightModeRadioButton()->isChecked());

  clickRadio(page->systemModeRadioButton());
  flush();
  EXPECT_TRUE(PaletteConfig::getFrom(app()).m_useSystemMode);
  EXPECT_TRUE(PaletteConfig::getFrom(app()).m_isDarkMode);
  EXPECT_TRUE(page->systemModeRadioButton()->isChecked());
  EXPECT_FALSE(page->lightModeRadioButton()->isChecked());
}

// The dialog follows the application's palette, as the main window does.
TEST_F(PaletteSettingsTest, PicturesOfTheDialogInBothPalettes) {
  for (const bool dark : {false, true}) {
    if (dark) {
      MPalette::global()->setDarkColors(QColor(0x808080));
    } else {
      MPalette::global()->setLightColors(QColor(0x808080));
    }
    QWidget* host = makeHost(dark);
    QueldaOptionsWidget* dialog = open(m_profile, QStringLiteral("PaletteOptionsPage"), host);
    ASSERT_NE(dialog, nullptr);
    flush();
    const QImage picture = host->grab().toImage();
    EXPECT_FALSE(picture.isNull());
    writeScreenshot(host, dark ? QStringLiteral("options_dialog_palette_dark")
                               : QStringLiteral("options_dialog_palette_light"));
    // A pixel of the page's background follows the palette.
    const QColor background = dialog->grab().toImage().pixelColor(dialog->width() - 4, dialog->height() / 2);
    // QColor lightness runs from 0 to 255 and is split in the middle: a background of 40 gives
    // true and has to match dark being true.
    EXPECT_EQ(background.lightness() < 128, dark);
    options_dialog_test::destroyDialog(dialog);
  }
  // The palette is global and the loop ends with the dark one, so light is put back for the tests
  // that run later.
  MPalette::global()->setLightColors(QColor(0x808080));
}

}  // namespace palette_settings_test
