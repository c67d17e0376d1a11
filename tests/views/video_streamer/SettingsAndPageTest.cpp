// The streamer's settings of a profile and their options page: defaults, stored values kept as
// read and brought into range by the accessors, bad stored text, the frame sizes, the codec
// conversions, and the page loading, estimating, greying out, choosing a codec and storing.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QSlider>
#include <QTest>

#include <memory>

#include "config/ApplicationConfig.h"
#include "look/MPalette.h"
#include "options_widget/OptionsWidget.h"
#include "tests/support/Screenshot.h"
#include "tests/view_util/ViewContextFixture.h"
#include "views/video_streamer/VideoStreamer.h"
#include "views/video_streamer/impl/VideoStreamerConfig.h"
#include "views/video_streamer/impl/VideoStreamerOptionsPage.h"
#include "views/video_streamer/impl/VideoStreamerUtils.h"
#include "widgets/mcheck_box/MCheckBox.h"
#include "widgets/mmenu/MMenu.h"

namespace streamer_settings_test {

using av_media_kit::CodecType;
using video_streamer_impl::Utils;
using video_streamer_impl::VideoStreamerConfig;
using video_streamer_impl::VideoStreamerOptionsPage;

TEST(VideoStreamerConfigTest, DefaultsAndTheSectionsNames) {
  const VideoStreamerConfig config;
  EXPECT_EQ(config.subKey(), QStringLiteral("VideoStreamer"));
  EXPECT_EQ(config.className(), QStringLiteral("VideoStreamerConfig"));
  EXPECT_FALSE(config.m_isUseNewVideoStreamer);
  EXPECT_EQ(config.m_videoCodingFormat, VideoCodingFormat::H264);
  EXPECT_EQ(config.videoFramesPerSecond(), 30);
  EXPECT_EQ(config.videoFrameSizeNumber(), 10);
  EXPECT_EQ(config.videoFrameSize(), QSize(300, 200));
}

TEST(VideoStreamerConfigTest, StoredNumbersAreKeptAndBroughtIntoRangeOnlyWhenRead) {
  struct Case {
    const char* storedFramesPerSecondText;
    const char* sizeNumber;
    const char* codec;
    qint32 storedFramesPerSecond;
    int framesPerSecond;
    QSize size;
    VideoCodingFormat codecFormat;
  };
  const Case cases[] = {
      {"0", "31", "2", 0, 1, QSize(900, 600), VideoCodingFormat::H265},
      {"500", "-3", "9", 500, 60, QSize(30, 20), VideoCodingFormat::Undefined},
      {"60", "1", "4", 60, 60, QSize(30, 20), VideoCodingFormat::AV1},
      // Text that is no number takes the default.
      {"abc", "", "x", 30, 30, QSize(300, 200), VideoCodingFormat::H264},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.storedFramesPerSecondText) + " " + c.sizeNumber + " " + c.codec);
    Opts opts;
    opts.putString(QStringLiteral("m_videoFramesPerSecond"), QString::fromLatin1(c.storedFramesPerSecondText));
    opts.putString(QStringLiteral("m_videoFrameSizeNumber"), QString::fromLatin1(c.sizeNumber));
    opts.putString(QStringLiteral("m_videoCodingFormat"), QString::fromLatin1(c.codec));
    VideoStreamerConfig config;
    config.fromOpts(opts);
    EXPECT_EQ(config.m_videoFramesPerSecond, c.storedFramesPerSecond);
    EXPECT_EQ(config.videoFramesPerSecond(), c.framesPerSecond);
    EXPECT_EQ(config.videoFrameSize(), c.size);
    EXPECT_EQ(config.m_videoCodingFormat, c.codecFormat);
    // What was read is written back unchanged.
    VideoStreamerConfig again;
    again.fromOpts(config.toOpts());
    EXPECT_EQ(again, config);
  }
  VideoStreamerConfig config;
  config.setVideoFramesPerSecond(0);
  config.setVideoFrameSizeNumber(99);
  EXPECT_EQ(config.m_videoFramesPerSecond, 1);
  EXPECT_EQ(config.m_videoFrameSizeNumber, 30);
}

TEST(VideoStreamerConfigTest, StoredInTheProfileAndReadBack) {
  Profile* profile = view_util_test::testProfile();
  ApplicationConfig::global()->registerProfileConfigSection(VideoStreamerConfig());
  VideoStreamerConfig config;
  config.m_isUseNewVideoStreamer = true;
  config.m_videoCodingFormat = VideoCodingFormat::VP9;
  config.m_videoFramesPerSecond = 500;
  config.setVideoFrameSizeNumber(16);
  config.saveTo(profile);
  const VideoStreamerConfig& read = VideoStreamerConfig::getFrom(profile);
  EXPECT_EQ(read, config);
  EXPECT_EQ(read.m_videoFramesPerSecond, 500);
  EXPECT_EQ(read.videoFramesPerSecond(), 60);
  EXPECT_EQ(read.videoFrameSize(), QSize(480, 320));
  VideoStreamerConfig().saveTo(profile);
}

TEST(VideoStreamerConfigTest, FrameSizesOfTheSizeNumbers) {
  const QList<QPair<int, QSize>> sizes = {{1, {30, 20}},   {5, {150, 100}},  {10, {300, 200}}, {12, {360, 240}},
                                          {16, {480, 320}}, {20, {600, 400}}, {24, {720, 480}}, {30, {900, 600}},
                                          {0, {30, 20}},    {31, {900, 600}}};
  for (const auto& [number, size] : sizes) EXPECT_EQ(VideoStreamerConfig::videoFrameSizeNumberToSize(number), size) << number;
}

TEST(VideoStreamerUtilsTest, CodecsWithoutACounterpartBecomeH264) {
  EXPECT_EQ(Utils::toCodecType(VideoCodingFormat::H264), CodecType::H264);
  EXPECT_EQ(Utils::toCodecType(VideoCodingFormat::H265), CodecType::H265);
  EXPECT_EQ(Utils::toCodecType(VideoCodingFormat::VP9), CodecType::VP9);
  EXPECT_EQ(Utils::toCodecType(VideoCodingFormat::AV1), CodecType::AV1);
  EXPECT_EQ(Utils::toCodecType(VideoCodingFormat::Undefined), CodecType::H264);
  EXPECT_EQ(Utils::toVideoCodingFormat(CodecType::H265), VideoCodingFormat::H265);
  EXPECT_EQ(Utils::toVideoCodingFormat(CodecType::VP9), VideoCodingFormat::VP9);
  EXPECT_EQ(Utils::toVideoCodingFormat(CodecType::AV1), VideoCodingFormat::AV1);
  EXPECT_EQ(Utils::toVideoCodingFormat(CodecType::Undefined), VideoCodingFormat::H264);
  EXPECT_EQ(Utils::toVideoCodingFormat(static_cast<CodecType>(77)), VideoCodingFormat::H264);
}

class VideoStreamerOptionsPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    m_profile = view_util_test::testProfile();
    ApplicationConfig::global()->registerProfileConfigSection(VideoStreamerConfig());
  }
  void TearDown() override {
    m_host.reset();
    view_util_test::nextTurns();
    VideoStreamerConfig().saveTo(m_profile);
  }

  VideoStreamerOptionsPage* openPage(const VideoStreamerConfig& stored) {
    stored.saveTo(m_profile);
    view_util_test::nextTurns();
    m_host = std::make_unique<QWidget>();
    m_host->resize(640, 480);
    m_palette.setInstanceOn(m_host.get());
    auto* optionsWidget = new OptionsWidget(m_profile, m_host.get());
    optionsWidget->setGeometry(m_host->rect());
    auto* page = static_cast<VideoStreamerOptionsPage*>(VideoStreamer::createOptionsPage(optionsWidget));
    optionsWidget->addOptionsPage(page);
    m_host->show();
    view_util_test::nextTurns();
    return page;
  }

  VideoStreamerConfig stored() const { return VideoStreamerConfig::getFrom(m_profile); }

  Profile* m_profile = nullptr;
  MPalette m_palette;
  std::unique_ptr<QWidget> m_host;
};

TEST_F(VideoStreamerOptionsPageTest, DefaultsShowTheEstimateAndGreyOutAllButTheChoice) {
  VideoStreamerOptionsPage* page = openPage(VideoStreamerConfig());
  EXPECT_EQ(page->title(), QStringLiteral("Video Streamer"));
  EXPECT_EQ(page->name(), QStringLiteral("video_streamer_impl::VideoStreamerOptionsPage"));
  EXPECT_EQ(page->implementationSwitch()->text(), QStringLiteral("Use the experimental version of the video streamer"));
  EXPECT_FALSE(page->implementationSwitch()->isChecked());
  EXPECT_EQ(page->codecLabel()->text(), QStringLiteral("H264"));
  EXPECT_EQ(page->frameRateText()->text(), QStringLiteral("Frame rate: 30 per second"));
  EXPECT_EQ(page->resolutionText()->text(), QStringLiteral("Resolution: 300x200 pixels"));
  EXPECT_EQ(page->bitRateText()->text(), QStringLiteral("*Bitrate: 23 KB/s"));
  for (QWidget* control : std::initializer_list<QWidget*>{page->codecLabel(), page->frameRateText(),
                                                          page->frameRateSlider(), page->resolutionText(),
                                                          page->resolutionSlider(), page->bitRateText()})
    EXPECT_FALSE(control->isEnabled()) << control->metaObject()->className();
  EXPECT_TRUE(page->useCodecLabel()->isEnabled());
  EXPECT_TRUE(page->implementationSwitch()->isEnabled());
  EXPECT_FALSE(page->hasUnsavedChanges());
  writeScreenshot(page, QStringLiteral("video_streamer_options_page_defaults"));

  // The window applies this page's edits at once.
  page->implementationSwitch()->setChecked(true);
  EXPECT_TRUE(stored().m_isUseNewVideoStreamer);
  EXPECT_FALSE(page->hasUnsavedChanges());
  EXPECT_TRUE(page->frameRateSlider()->isEnabled());
  EXPECT_TRUE(page->codecLabel()->isEnabled());
  writeScreenshot(page, QStringLiteral("video_streamer_options_page_experimental"));
}

TEST_F(VideoStreamerOptionsPageTest, TheEstimateFollowsCodecRateAndSize) {
  struct Case {
    VideoCodingFormat codec;
    int framesPerSecond;
    int sizeNumber;
    QString bitRate;
  };
  const Case cases[] = {{VideoCodingFormat::H265, 30, 10, "20"}, {VideoCodingFormat::VP9, 30, 10, "19"},
                        {VideoCodingFormat::AV1, 30, 10, "17"},  {VideoCodingFormat::H264, 60, 30, "415"},
                        {VideoCodingFormat::H264, 1, 1, "0"}};
  VideoStreamerConfig config;
  config.m_isUseNewVideoStreamer = true;
  VideoStreamerOptionsPage* page = openPage(config);
  for (const Case& c : cases) {
    page->codecLabel()->setVideoCodingFormat(c.codec);
    page->frameRateSlider()->setValue(c.framesPerSecond);
    page->resolutionSlider()->setValue(c.sizeNumber);
    page->adjustControls();
    EXPECT_EQ(page->bitRateText()->text(), QStringLiteral("*Bitrate: %1 KB/s").arg(c.bitRate)) << c.codec.name().toStdString();
  }
}

TEST_F(VideoStreamerOptionsPageTest, LoadsClampedValuesAndStoresWhatTheControlsShow) {
  VideoStreamerConfig config;
  config.m_isUseNewVideoStreamer = true;
  config.m_videoCodingFormat = VideoCodingFormat::VP9;
  config.m_videoFramesPerSecond = 500;
  config.m_videoFrameSizeNumber = -3;
  VideoStreamerOptionsPage* page = openPage(config);
  EXPECT_TRUE(page->implementationSwitch()->isChecked());
  EXPECT_EQ(page->codecLabel()->text(), QStringLiteral("VP9"));
  EXPECT_EQ(page->frameRateSlider()->value(), 60);
  EXPECT_EQ(page->resolutionSlider()->value(), 1);
  EXPECT_EQ(page->resolutionText()->text(), QStringLiteral("Resolution: 30x20 pixels"));
  EXPECT_TRUE(page->bitRateText()->isEnabled());

  page->frameRateSlider()->setValue(25);
  page->resolutionSlider()->setValue(24);
  EXPECT_EQ(page->frameRateText()->text(), QStringLiteral("Frame rate: 25 per second"));
  EXPECT_EQ(page->resolutionText()->text(), QStringLiteral("Resolution: 720x480 pixels"));
  page->save();
  VideoStreamerConfig expected = config;
  expected.m_videoFramesPerSecond = 25;
  expected.m_videoFrameSizeNumber = 24;
  EXPECT_EQ(stored(), expected);

  // The default link fills the controls, which the window applies like any edit.
  page->reset();
  EXPECT_FALSE(page->implementationSwitch()->isChecked());
  EXPECT_EQ(page->frameRateSlider()->value(), 30);
  EXPECT_EQ(page->resolutionSlider()->value(), 10);
  EXPECT_EQ(page->bitRateText()->text(), QStringLiteral("*Bitrate: 23 KB/s"));
  page->save();
  EXPECT_EQ(stored(), VideoStreamerConfig());
}

TEST_F(VideoStreamerOptionsPageTest, TheCodecMenuOffersFourCodecsAndAStoredUndefinedIsShown) {
  VideoStreamerConfig config;
  config.m_isUseNewVideoStreamer = true;
  config.m_videoCodingFormat = VideoCodingFormat::Undefined;
  VideoStreamerOptionsPage* page = openPage(config);
  EXPECT_EQ(page->codecLabel()->text(), QStringLiteral("Undefined"));

  QTest::mouseClick(page->codecLabel(), Qt::LeftButton, {}, page->codecLabel()->rect().center());
  view_util_test::nextTurns();
  MMenu* menu = nullptr;
  for (QWidget* widget : QApplication::allWidgets()) {
    if (auto* found = qobject_cast<MMenu*>(widget); found && found->isVisible()) menu = found;
  }
  ASSERT_NE(menu, nullptr);
  writeScreenshot(m_host.get(), QStringLiteral("video_streamer_options_page_codec_menu"));
  QStringList texts;
  for (QAction* action : menu->actions()) texts.append(action->text());
  EXPECT_EQ(texts, QStringList({"H264", "H265", "VP9", "AV1"}));
  menu->actions().at(1)->trigger();
  EXPECT_EQ(page->codecLabel()->text(), QStringLiteral("H265"));
  EXPECT_EQ(page->bitRateText()->text(), QStringLiteral("*Bitrate: 20 KB/s"));
  EXPECT_EQ(stored().m_videoCodingFormat, VideoCodingFormat::H265);
}

}  // namespace streamer_settings_test
