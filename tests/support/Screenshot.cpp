/*
 * Saves the pictures of a running test as PNG files and compares pictures pixel by pixel. Both
 * comparing functions turn their two images into ARGB32, report a null picture or a size mismatch
 * themselves, and only then reach expectAlike(). That order matters, because diffImage() walks
 * both images with the bounds of the first. The callables handed on delay the writing, so a
 * comparison that passes leaves no file behind.
 */
#include "Screenshot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

#include <cstdlib>

namespace {

// The slashes that parameterised tests have in their names become underscores, so each test gets a
// single folder level: "Sizes/Button.Draws/0" gives "Sizes_Button.Draws_0".
QString currentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  // GoogleTest has no current test before the run or between tests; pictures written then share
  // this one folder.
  if (!info) return QStringLiteral("outside-tests");
  QString name = QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
  return name.replace(QLatin1Char('/'), QLatin1Char('_'));
}

// A ratio of 2 gives "@2x" and 1.5 gives "@1.5x", so runs at different ratios never overwrite each
// other's pictures or references. Without an application object the ratio counts as 1.
QString ratioSuffix() {
  const double ratio = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
  return ratio == 1.0 ? QString() : QStringLiteral("@%1x").arg(ratio);
}

}  // namespace

QString screenshotDir() {
  return QStringLiteral(QUELDA_TEST_SCREENSHOT_DIR) + QLatin1Char('/') + currentTestName();
}

QString writeScreenshot(const QImage& image, const QString& name) {
  const QString dir = screenshotDir();
  // mkpath() also succeeds when the folder is already there. A picture saved again under the same
  // name in one test replaces the earlier one.
  if (image.isNull() || !QDir().mkpath(dir)) return QString();
  const QString path = dir + QLatin1Char('/') + name + ratioSuffix() + QStringLiteral(".png");
  return image.save(path, "png") ? path : QString();
}

// grab() renders the widget even when it is not shown, in device pixels: at ratio 2 a 100x50
// widget gives a 200x100 picture.
QString writeScreenshot(QWidget* widget, const QString& name) {
  return writeScreenshot(widget->grab().toImage(), name);
}

namespace {

constexpr int kChannelTolerance = 16;
constexpr double kDifferingPixelsLimit = 0.005;

// The bound itself still passes: 100 against 116 is alike, 100 against 117 differs. Colour counts
// even where both pixels are fully transparent.
bool channelsDiffer(QRgb a, QRgb b) {
  return std::abs(qRed(a) - qRed(b)) > kChannelTolerance || std::abs(qGreen(a) - qGreen(b)) > kChannelTolerance ||
         std::abs(qBlue(a) - qBlue(b)) > kChannelTolerance || std::abs(qAlpha(a) - qAlpha(b)) > kChannelTolerance;
}

// Differing pixels in red over a faint copy of the reference.
QImage diffImage(const QImage& actual, const QImage& reference, qsizetype* differing) {
  // Needs both inputs in a 32-bit format, since rows are read as QRgb, and the reference at least
  // as large as the actual picture.
  QImage diff(actual.size(), QImage::Format_ARGB32);
  *differing = 0;
  for (int y = 0; y < actual.height(); ++y) {
    const auto* a = reinterpret_cast<const QRgb*>(actual.constScanLine(y));
    const auto* r = reinterpret_cast<const QRgb*>(reference.constScanLine(y));
    auto* d = reinterpret_cast<QRgb*>(diff.scanLine(y));
    for (int x = 0; x < actual.width(); ++x) {
      if (channelsDiffer(a[x], r[x])) {
        ++*differing;
        d[x] = qRgba(255, 0, 0, 255);
      } else {
        // A quarter of the alpha, in whole numbers: an opaque 255 becomes 63.
        d[x] = qRgba(qRed(r[x]), qGreen(r[x]), qBlue(r[x]), qAlpha(r[x]) / 4);
      }
    }
  }
  return diff;
}

// Both straight ARGB and of one size. Only on a failure `keepActual` writes the actual picture and
// `referenceFile` names the reference's file (writing it first when it is not one), for the message.
template <typename KeepActual, typename ReferenceFile>
void expectAlike(const QImage& actual, const QImage& reference, const QString& name, const ReferenceFile& referenceFile,
                 const KeepActual& keepActual) {
  qsizetype differing = 0;
  const QImage diff = diffImage(actual, reference, &differing);
  // A share lets one limit serve every picture size: of 20000 pixels, 100 differing ones give
  // exactly 0.005 and pass, 101 fail. The guard avoids dividing by zero.
  const double share = actual.width() * actual.height() > 0 ? double(differing) / (actual.width() * actual.height()) : 0.0;
  if (share > kDifferingPixelsLimit) {
    const QString diffPath = writeScreenshot(diff, name + QStringLiteral("-diff"));
    ADD_FAILURE() << name.toStdString() << ": " << differing << " pixels differ from " << referenceFile().toStdString()
                  << "; the picture is " << keepActual().toStdString() << ", the differences "
                  << diffPath.toStdString();
  }
}

}  // namespace

QString referencesDirOf(const char* testFolders, const char* sourceFile) {
  // The longest folder that holds the source: a folder of tests may lie inside another's.
  const QString source = QDir::cleanPath(QString::fromUtf8(sourceFile));
  QString found;
  for (const QString& folder : QString::fromUtf8(testFolders).split(QLatin1Char('|'), Qt::SkipEmptyParts)) {
    const QString clean = QDir::cleanPath(folder);
    // The added slash keeps "/t/ui" from claiming "/t/ui_extra/A.cpp". For "/t/ui/list/A.cpp",
    // both "/t/ui" and "/t/ui/list" match, and the second wins with 10 characters against 5,
    // whatever their order in the list.
    if (source.startsWith(clean + QLatin1Char('/')) && clean.size() > found.size()) found = clean;
  }
  // A fatal assertion is not possible here, as those need a function that returns void.
  EXPECT_FALSE(found.isEmpty()) << sourceFile << " is in none of the folders of this program's tests";
  return found + QStringLiteral("/references");
}

void expectLooksLikeIn(const QString& referencesDir, const QImage& image, const QString& name) {
  // Ends only this function; the calling test goes on after the failure.
  ASSERT_FALSE(image.isNull()) << "no picture for " << name.toStdString();
  const QString fileName = name + ratioSuffix() + QStringLiteral(".png");
  const QString referencePath = referencesDir + QLatin1Char('/') + fileName;
  // Straight ARGB, so that equal pictures compare equal whatever format they were drawn in.
  const QImage actual = image.convertToFormat(QImage::Format_ARGB32);
  // Comes before the reference is loaded, so that a missing one can be created. An unset or
  // non-numeric variable reads as 0 and compares as usual.
  if (qEnvironmentVariableIntValue("QUELDA_UPDATE_REFERENCES") == 1) {
    ASSERT_TRUE(QDir().mkpath(referencesDir));
    EXPECT_TRUE(actual.save(referencePath, "png")) << "cannot write " << referencePath.toStdString();
    return;
  }
  // A missing or unreadable file gives a null image, which stays null through the conversion and
  // is reported below.
  const QImage reference = QImage(referencePath).convertToFormat(QImage::Format_ARGB32);
  const auto keepActual = [&] { return writeScreenshot(actual, name + QStringLiteral("-actual")); };
  if (reference.isNull()) {
    ADD_FAILURE() << "no reference " << referencePath.toStdString() << "; the picture is "
                  << keepActual().toStdString() << " (QUELDA_UPDATE_REFERENCES=1 writes references)";
    return;
  }
  if (reference.size() != actual.size()) {
    ADD_FAILURE() << name.toStdString() << ": size " << actual.width() << 'x' << actual.height()
                  << " instead of the reference's " << reference.width() << 'x' << reference.height()
                  << "; the picture is " << keepActual().toStdString();
    return;
  }
  expectAlike(actual, reference, name, [&] { return referencePath; }, keepActual);
}

// Works without a references folder and does not look at the update variable.
void expectLooksLikePicture(const QImage& image, const QImage& expected, const QString& name) {
  ASSERT_FALSE(image.isNull()) << "no picture for " << name.toStdString();
  ASSERT_FALSE(expected.isNull()) << "no expected picture for " << name.toStdString();
  const QImage actual = image.convertToFormat(QImage::Format_ARGB32);
  const QImage reference = expected.convertToFormat(QImage::Format_ARGB32);
  const auto keepActual = [&] { return writeScreenshot(actual, name + QStringLiteral("-actual")); };
  if (reference.size() != actual.size()) {
    ADD_FAILURE() << name.toStdString() << ": size " << actual.width() << 'x' << actual.height()
                  << " instead of the expected " << reference.width() << 'x' << reference.height()
                  << "; the picture is " << keepActual().toStdString();
    return;
  }
  // The expected picture exists only in memory, so naming its file means writing it first.
  expectAlike(
      actual, reference, name, [&] { return writeScreenshot(reference, name + QStringLiteral("-expected")); }, keepActual);
}
