#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QUrl>

#include "core/misc/DistributionChannel.h"
#include "core/misc/MacOsUtil.h"
#include "core/misc/MimeUtil.h"
#include "core/misc/OsUtil.h"
#include "core/misc/PropertyListReader.h"
#include "platform/dock/PlatformDock.h"
#include "support/QtPrinters.h"

namespace {

class MimeUtilTest : public ::testing::Test {
 protected:
  QTemporaryDir temp;

  QString makeFiles(const QString& folder, int count) {
    QDir(temp.path()).mkpath(folder);
    for (int i = 0; i < count; ++i) {
      QFile file(temp.filePath(folder + QString("/f%1.txt").arg(i)));
      EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    }
    return temp.filePath(folder);
  }
  static std::unique_ptr<QMimeData> withUrls(const QList<QUrl>& urls) {
    auto data = std::make_unique<QMimeData>();
    data->setUrls(urls);
    return data;
  }
};

TEST_F(MimeUtilTest, LocalFiles) {
  const QString folder = makeFiles("drop", 2);
  const QString existing = folder + "/f0.txt";
  auto data = withUrls({QUrl("https://example.com/x.png"), QUrl::fromLocalFile(folder + "/missing"),
                        QUrl::fromLocalFile(existing), QUrl::fromLocalFile(folder)});
  EXPECT_TRUE(MimeUtil::containsLocalFiles(data.get()));
  EXPECT_EQ(MimeUtil::toLocalFilesPaths(data.get()), (QStringList{existing, folder}));
  auto none = withUrls({QUrl("https://example.com/x.png")});
  EXPECT_FALSE(MimeUtil::containsLocalFiles(none.get()));
  EXPECT_TRUE(MimeUtil::toLocalFilesPaths(none.get()).isEmpty());
  EXPECT_FALSE(MimeUtil::containsLocalFiles(nullptr));
}

TEST_F(MimeUtilTest, ListingStopsAtTheLimitPerDroppedItem) {
  const QString eighty = makeFiles("eighty", 80);
  EXPECT_TRUE(MimeUtil::listFilesRecursively(QFileInfo(eighty), 0).isEmpty());
  EXPECT_EQ(MimeUtil::listFilesRecursively(QFileInfo(eighty), 50).size(), 50);
  EXPECT_EQ(MimeUtil::listFilesRecursively(QFileInfo(eighty + "/f1.txt"), 50).size(), 1);
  EXPECT_TRUE(MimeUtil::listFilesRecursively(QFileInfo(eighty + "/missing"), 50).isEmpty());
  EXPECT_TRUE(MimeUtil::listFilesRecursively(QFileInfo(""), 50).isEmpty());

  makeFiles("nested/a", 30);
  makeFiles("nested/a/b", 30);
  makeFiles("nested/c", 30);
  EXPECT_EQ(MimeUtil::listFilesRecursively(QFileInfo(temp.filePath("nested")), 50).size(), 50);
  EXPECT_EQ(MimeUtil::listFilesRecursively(QFileInfo(temp.filePath("nested")), 500).size(), 90);

  const QString one = makeFiles("one", 40);
  const QString two = makeFiles("two", 40);
  auto data = withUrls({QUrl::fromLocalFile(one), QUrl::fromLocalFile(two), QUrl("https://example.com/")});
  const QStringList paths = MimeUtil::toLocalFilesPathsRecursively(data.get(), 50);
  EXPECT_EQ(paths.size(), 80);
  for (const QString& p : paths) EXPECT_TRUE(QFileInfo(p).isAbsolute());
}

TEST_F(MimeUtilTest, ListingEndsOnALinkBackIntoTheTree) {
  QDir(temp.path()).mkpath("loop/inner");
  ASSERT_TRUE(QFile::link(temp.filePath("loop"), temp.filePath("loop/inner/back")));
  EXPECT_TRUE(MimeUtil::listFilesRecursively(QFileInfo(temp.filePath("loop")), 50).isEmpty());
}

TEST_F(MimeUtilTest, Images) {
  struct Case {
    const char* name;
    bool image;
  };
  const Case cases[] = {{"/a/photo.PNG", true}, {"/a/photo.Jpeg", true}, {"/a/p.bmp", true},
                        {"/a/anim.gif", false}, {"/a/png", false},       {"/a/x.png.txt", false},
                        // The extension to the name's very end.
                        {"/a/photo.png\n", false}, {"/a/photo.jpg\r\n", false}};
  for (const Case& c : cases) {
    auto data = withUrls({QUrl::fromLocalFile(c.name), QUrl::fromLocalFile("/a/other.png")});
    EXPECT_EQ(MimeUtil::containsImage(data.get()), c.image) << c.name;
  }
  QMimeData format;
  format.setData("image/jpg", "not really an image");
  EXPECT_TRUE(MimeUtil::containsImage(&format));
  QMimeData qtImage;
  qtImage.setData("application/x-qt-image", "x");
  EXPECT_TRUE(MimeUtil::containsImage(&qtImage));
  QMimeData text;
  text.setText("photo.png");
  EXPECT_FALSE(MimeUtil::containsImage(&text));
  QMimeData emptyUrls;
  emptyUrls.setData("text/uri-list", "");
  EXPECT_FALSE(MimeUtil::containsImage(&emptyUrls));
  EXPECT_FALSE(MimeUtil::containsImage(nullptr));
  EXPECT_EQ(MimeUtil::acceptableFormats(), (QStringList{"png", "jpeg", "jpg", "bmp"}));
}

// Another program's picture is taken as the bytes of one of its formats, PNG first; an image
// that this program put there itself offers none.
TEST_F(MimeUtilTest, OfferedPictures) {
  const struct {
    const char* name;
    QList<QPair<QString, QByteArray>> formats;
    QString format;
    QByteArray hint;
  } cases[] = {
      {"PNG after JPEG", {{"image/jpeg", "j"}, {"text/html", "<img>"}, {"image/png", "p"}}, "image/png", "png"},
      {"an SVG", {{"text/plain", "t"}, {"image/svg+xml", "<svg/>"}}, "image/svg+xml", "svg"},
      {"a picture format without bytes", {{"image/bmp", ""}}, "image/bmp", "bmp"},
      // As this program's own image is offered.
      {"no picture format", {{"text/plain", "photo.png"}, {"application/x-qt-image", "x"}}, "", ""},
  };
  for (const auto& c : cases) {
    QMimeData data;
    for (const auto& [format, bytes] : c.formats) data.setData(format, bytes);
    EXPECT_EQ(MimeUtil::offeredPictureFormat(&data), c.format) << c.name;
    const auto offered = MimeUtil::offeredPicture(&data);
    ASSERT_EQ(offered.has_value(), !c.format.isEmpty()) << c.name;
    if (!offered) continue;
    EXPECT_EQ(offered->bytes, data.data(c.format)) << c.name;
    EXPECT_EQ(offered->formatHint, c.hint) << c.name;
  }
  EXPECT_FALSE(MimeUtil::offeredPicture(nullptr));
}

TEST(OsUtilTest, ProcessesByShortName) {
  QFile comm("/proc/self/comm");
  ASSERT_TRUE(comm.open(QIODevice::ReadOnly));
  EXPECT_TRUE(OsUtil::isProcessRunning(QString::fromUtf8(comm.readAll()).trimmed()));
  EXPECT_FALSE(OsUtil::isProcessRunning("quelda-no-such"));
  EXPECT_FALSE(OsUtil::isProcessRunning("ScreenSaverEngin"));
}

TEST(MacOsUtilTest, PolicyAndBadgeAreKept) {
  MacOsUtil::transformCurrentProcessToUIElementApplication();
  EXPECT_EQ(PlatformDock::activationPolicy(), PlatformDock::ActivationPolicy::UIElement);
  MacOsUtil::transformCurrentProcessToBackgroundApplication();
  EXPECT_EQ(PlatformDock::activationPolicy(), PlatformDock::ActivationPolicy::Background);
  MacOsUtil::transformCurrentProcessToForegroundApplication();
  EXPECT_EQ(PlatformDock::activationPolicy(), PlatformDock::ActivationPolicy::Foreground);
  MacOsUtil::setBadgeLabelText("12");
  EXPECT_EQ(PlatformDock::badgeLabelText(), "12");
  MacOsUtil::setBadgeLabelText("");
}

TEST(DistributionChannelTest, OnlyAppStoreExactlySelectsTheAppStore) {
  const std::pair<const char*, DistributionChannel::ChannelType> cases[] = {
      {"AppStore", DistributionChannel::AppStore}, {"appstore", DistributionChannel::Web},
      {"APPSTORE", DistributionChannel::Web},      {"Web", DistributionChannel::Web},
      {"", DistributionChannel::Web},              {" AppStore", DistributionChannel::Web},
      {"GooglePlay", DistributionChannel::Web},
  };
  for (const auto& [value, type] : cases) {
    EXPECT_EQ(DistributionChannel::channelTypeFromValue(value), type) << value;
  }
  EXPECT_EQ(DistributionChannel::channelName(DistributionChannel::AppStore), "AppStore");
  EXPECT_EQ(DistributionChannel::channelName(DistributionChannel::Web), "Web");
}

TEST(DistributionChannelTest, ReadsTheKeyOnceWebByDefault) {
  // Nothing beside the test executable names a channel.
  EXPECT_EQ(PropertyListReader::readString("KXDistributionChannel", "Web"), "Web");
  EXPECT_EQ(DistributionChannel::channelType(), DistributionChannel::Web);
  EXPECT_EQ(DistributionChannel::channelName(), "Web");
  EXPECT_TRUE(DistributionChannel::isWeb());
  EXPECT_FALSE(DistributionChannel::isAppStore());
  EXPECT_FALSE(DistributionChannel::isGooglePlay());
  qputenv("QUELDA_BUNDLE_KXDistributionChannel", "AppStore");
  EXPECT_EQ(PropertyListReader::readString("KXDistributionChannel", "Web"), "AppStore");
  EXPECT_TRUE(DistributionChannel::isWeb());  // decided once per process
  qunsetenv("QUELDA_BUNDLE_KXDistributionChannel");
}

}  // namespace
