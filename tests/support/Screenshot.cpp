#include "Screenshot.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QWidget>

namespace {

QString currentTestName() {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  if (!info) return QStringLiteral("outside-tests");
  QString name = QString::fromUtf8(info->test_suite_name()) + QLatin1Char('.') + QString::fromUtf8(info->name());
  return name.replace(QLatin1Char('/'), QLatin1Char('_'));
}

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
  if (image.isNull() || !QDir().mkpath(dir)) return QString();
  const QString path = dir + QLatin1Char('/') + name + ratioSuffix() + QStringLiteral(".png");
  return image.save(path, "png") ? path : QString();
}

QString writeScreenshot(QWidget* widget, const QString& name) {
  return writeScreenshot(widget->grab().toImage(), name);
}
