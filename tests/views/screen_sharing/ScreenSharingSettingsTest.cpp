// Picture quality, the pointer and remote control settings, and their options page.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QSettings>
#include <QSlider>
#include <QTest>

#include <memory>

#include "LogCapture.h"
#include "Screenshot.h"
#include "config/ApplicationConfig.h"
#include "look/DpiInfo.h"
#include "look/MPalette.h"
#include "options_widget/OptionsWidget.h"
#include "platform/permissions/LinuxPermissionsBackend.h"
#include "platform/permissions/PlatformPermissions.h"
#include "views/screen_sharing_gui/ScreenSharingPictureQuality.h"
#include "views/screen_sharing_gui/impl/HueSlider.h"
#include "views/screen_sharing_gui/impl/ScreenSharingOptionsPage.h"
#include "views/screen_sharing_gui/impl/Utils.h"
#include "views/screen_sharing_gui/impl/config/ScreenSharingConfig.h"
#include "widgets/mcheck_box/MCheckBox.h"

namespace screen_sharing_settings_test {

using screen_sharing_gui_impl::HueSlider;
using screen_sharing_gui_impl::ScreenSharingConfig;
using screen_sharing_gui_impl::ScreenSharingOptionsPage;
using screen_sharing_gui_impl::Utils;

void settle() {
  for (int i = 0; i < 3; ++i) {
    QCoreApplication::sendPostedEvents();
    QCoreApplication::processEvents();
  }
}

TEST(ScreenSharingPictureQualityTest, NamesNumbersAndOrder) {
  EXPECT_EQ(ScreenSharingPictureQuality().value(), ScreenSharingPictureQuality::Medium);
  QStringList names;
  for (const auto& quality : ScreenSharingPictureQuality::all()) {
    names.append(QString("%1 %2").arg(quality.name()).arg(quality.toInt()));
  }
  EXPECT_EQ(names, QStringList({"Highest 100", "High 80", "Medium 60", "Low 40", "Lowest 20"}));
  EXPECT_LT(ScreenSharingPictureQuality(ScreenSharingPictureQuality::Low), ScreenSharingPictureQuality(ScreenSharingPictureQuality::High));

  LogCapture log;
  EXPECT_EQ(ScreenSharingPictureQuality::fromInt(50), ScreenSharingPictureQuality::Medium);
  EXPECT_TRUE(log.contains(QtCriticalMsg, "Unexpected intValue: 50"));
  EXPECT_EQ(ScreenSharingPictureQuality::fromInt(20), ScreenSharingPictureQuality::Lowest);
}

TEST(RemoteCursorImageTest, ArrowTipAndSpotAtTheCentre) {
  const DpiInfo dpi(DpiInfo::NormalDpi, DpiInfo::NormalDpi, 1.0);
  const QImage arrowOnly = Utils::createRemoteCursorImage(18, 0, QColor(255, 255, 0, 128), dpi);
  EXPECT_EQ(arrowOnly.size(), QSize(36, 36));
  EXPECT_EQ(qAlpha(arrowOnly.pixel(5, 5)), 0);  // the upper-left quarter stays clear
  EXPECT_GT(qAlpha(arrowOnly.pixel(19, 22)), 200);  // the arrow just below the tip
  EXPECT_EQ(Utils::createRemoteCursorImage(18, 24, QColor(255, 255, 0, 0), dpi).pixel(5, 18),
            Utils::createRemoteCursorImage(18, 0, QColor(255, 255, 0, 0), dpi).pixel(5, 18) /* padded: transparent */);

  // A spot wider than the arrow makes the picture grow to its diameter.
  const QImage spotted = Utils::createRemoteCursorImage(18, 24, QColor(255, 255, 0, 128), dpi);
  EXPECT_EQ(spotted.size(), QSize(48, 48));
  EXPECT_EQ(spotted.pixelColor(10, 24).alpha(), 128);
  EXPECT_EQ(spotted.pixelColor(10, 24).red(), 255);

  const QImage doubled = Utils::createRemoteCursorImage(18, 0, Qt::transparent, DpiInfo(DpiInfo::NormalDpi, DpiInfo::NormalDpi, 2.0));
  EXPECT_EQ(doubled.size(), QSize(72, 72));
  EXPECT_EQ(doubled.devicePixelRatio(), 2.0);
  writeScreenshot(spotted, "remote_cursor");
}

class ScreenSharingOptionsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    QSettings().clear();
    m_config = std::make_unique<ApplicationConfig>();
    m_profile = m_config->getOrCreateProfile(QStringLiteral("alice"));
  }
  void TearDown() override {
    m_host.reset();
    settle();
    m_config.reset();
    QSettings().clear();
    PlatformPermissions::systemBackend()->setRemoteInputEnabledByUser(false);
    PlatformPermissions::systemBackend()->setInputBackendAvailable(false);
  }

  ScreenSharingOptionsPage* openPage() {
    m_host = std::make_unique<QWidget>();
    m_host->resize(640, 620);
    m_palette.setInstanceOn(m_host.get());
    auto* optionsWidget = new OptionsWidget(m_profile, m_host.get());
    optionsWidget->setGeometry(m_host->rect());
    auto* page = new ScreenSharingOptionsPage(optionsWidget);
    optionsWidget->addOptionsPage(page);
    m_host->show();
    settle();
    return page;
  }

  static ScreenSharingConfig stored() { return ScreenSharingConfig::getFrom(ApplicationConfig::global()); }

  std::unique_ptr<ApplicationConfig> m_config;
  Profile* m_profile = nullptr;
  MPalette m_palette;
  std::unique_ptr<QWidget> m_host;
};

TEST_F(ScreenSharingOptionsPageTest, EmptyStoreReadsTheDefaults) {
  ScreenSharingConfig::registerInApplicationConfig();
  const ScreenSharingConfig config = stored();
  EXPECT_EQ(config.m_cursorSizeInDip, 18);
  EXPECT_EQ(config.m_cursorHighlightSpotRadiusInDip, 24);
  EXPECT_EQ(config.m_cursorHighlightSpotColor, QColor(255, 255, 0, 128));
  EXPECT_FALSE(config.m_isRemoteControlAllowed);
  EXPECT_EQ(config.toOpts().getUInt32("m_cursorHighlightSpotColor", 0), 0x80ffff00u);
  EXPECT_TRUE(config == ScreenSharingConfig());
}

TEST_F(ScreenSharingOptionsPageTest, LoadResetAndSave) {
  ScreenSharingConfig::registerInApplicationConfig();
  ScreenSharingConfig custom;
  custom.m_cursorSizeInDip = 30;
  custom.m_cursorHighlightSpotRadiusInDip = 100;  // beyond the slider: clamped
  custom.m_cursorHighlightSpotColor = QColor(0, 0, 255, 200);
  custom.saveTo(ApplicationConfig::global());
  settle();

  ScreenSharingOptionsPage* page = openPage();
  page->setAutoSavePolicy(OptionsPage::SaveOnApply);
  EXPECT_EQ(page->title(), "Screen Sharing");
  EXPECT_EQ(page->cursorSizeSlider()->value(), 30);
  EXPECT_EQ(page->highlightSpotSizeSlider()->value(), 64);
  EXPECT_EQ(page->highlightSpotColorSlider()->hueValue(), 240);
  EXPECT_EQ(page->highlightOpacitySlider()->value(), 200);
  EXPECT_FALSE(page->hasUnsavedChanges());
  writeScreenshot(page, "screen_sharing_options_page");

  // The defaults fill the controls but are not stored.
  page->reset();
  EXPECT_EQ(page->cursorSizeSlider()->value(), 18);
  EXPECT_EQ(page->highlightSpotSizeSlider()->value(), 24);
  EXPECT_EQ(page->highlightSpotColorSlider()->hueValue(), 60);
  EXPECT_EQ(page->highlightOpacitySlider()->value(), 128);
  EXPECT_EQ(stored().m_cursorSizeInDip, 30);

  page->highlightOpacitySlider()->setValue(0);
  EXPECT_TRUE(page->hasUnsavedChanges());
  page->save();
  settle();
  EXPECT_EQ(stored().m_cursorSizeInDip, 18);
  EXPECT_EQ(stored().m_cursorHighlightSpotColor, QColor(255, 255, 0, 0));
}

TEST_F(ScreenSharingOptionsPageTest, TheRemoteControlSwitchEnablesRemoteInputOnlyWithAnInputBackEnd) {
  auto system = PlatformPermissions::systemBackend();
  system->setInputBackendAvailable(true);
  ScreenSharingOptionsPage* page = openPage();
  EXPECT_FALSE(page->remoteControlCheckBox()->isChecked());
  EXPECT_FALSE(system->isRemoteInputEnabled());

  page->remoteControlCheckBox()->setChecked(true);
  page->save();
  settle();
  EXPECT_TRUE(stored().m_isRemoteControlAllowed);
  EXPECT_TRUE(system->isRemoteInputEnabled());

  system->setInputBackendAvailable(false);
  EXPECT_FALSE(system->isRemoteInputEnabled());
}

TEST_F(ScreenSharingOptionsPageTest, HueSliderAndPreview) {
  HueSlider slider;
  slider.setValue(0);
  EXPECT_EQ(slider.color(), QColor(255, 0, 0));
  slider.setColor(QColor(255, 255, 0, 128));
  EXPECT_EQ(slider.hueValue(), 60);
  slider.setColor(QColor(128, 128, 128));  // no hue
  EXPECT_EQ(slider.value(), 0);

  ScreenSharingOptionsPage* page = openPage();
  auto* preview = page->previewWidget();
  EXPECT_EQ(preview->sizeHint(), DpiInfo(preview).dipToLogicalSize(250, 150));
  QTest::mousePress(preview, Qt::LeftButton, {}, QPoint(40, 30));
  QTest::mouseMove(preview, QPoint(120, 90));
  EXPECT_EQ(preview->cursorPos(), QPoint(120, 90));
  QTest::mouseRelease(preview, Qt::LeftButton, {}, QPoint(120, 90));
  EXPECT_EQ(preview->cursor().shape(), Qt::ArrowCursor);

  page->highlightSpotColorSlider()->setValue(200);
  const QImage shown = preview->grab().toImage();
  const QColor spot(shown.pixel(120 - 20, 90));
  EXPECT_GT(spot.blue(), spot.red());
  writeScreenshot(preview, "remote_cursor_preview");
}

}  // namespace screen_sharing_settings_test
