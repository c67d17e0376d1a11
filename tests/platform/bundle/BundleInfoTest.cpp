/*
 * Checks where BundleInfo looks for its folders and information file, and which source wins when a
 * string is read: the environment variable or the file before the caller's fallback.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/bundle/BundleInfo.h"

namespace {

TEST(BundleInfoTest, FoldersBesideTheExecutable) {
  EXPECT_EQ(BundleInfo::resourcesDirFor("/opt/quelda/bin"), "/opt/quelda/share/quelda");
  EXPECT_EQ(BundleInfo::resourcesDirFor("/opt/quelda/bin/"), "/opt/quelda/share/quelda");
  EXPECT_EQ(BundleInfo::infoFilePathFor("/opt/quelda/bin"), "/opt/quelda/bin/bundle-info.ini");
}

TEST(BundleInfoTest, ValuesFromTheInformationFile) {
  QTemporaryDir dir;
  ASSERT_TRUE(dir.isValid());
  // The temporary folder takes the place of the executable's folder, so the file is written
  // exactly where BundleInfo would look for it.
  const QString path = BundleInfo::infoFilePathFor(dir.path());
  EXPECT_EQ(BundleInfo::readString(path, "KXDistributionChannel", "Web"), "Web");  // no file
  QFile file(path);
  ASSERT_TRUE(file.open(QIODevice::WriteOnly));
  file.write("KXDistributionChannel=AppStore\nEmpty=\n");
  file.close();
  EXPECT_EQ(BundleInfo::readString(path, "KXDistributionChannel", "Web"), "AppStore");
  // A key that is present with no value gives an empty string; the fallback is for keys that are
  // absent, and for an empty key name.
  EXPECT_EQ(BundleInfo::readString(path, "Empty", "x"), "");
  EXPECT_EQ(BundleInfo::readString(path, "Missing", "x"), "x");
  EXPECT_EQ(BundleInfo::readString(path, "", "x"), "x");
}

TEST(BundleInfoTest, EnvironmentComesFirst) {
  const QByteArray variable = BundleInfo::environmentVariableFor("QueldaTestKey").toLocal8Bit();
  EXPECT_EQ(variable, "QUELDA_BUNDLE_QueldaTestKey");
  EXPECT_EQ(BundleInfo::readString("QueldaTestKey", "fallback"), "fallback");
  qputenv(variable.constData(), "AppStore");
  EXPECT_EQ(BundleInfo::readString("QueldaTestKey", "fallback"), "AppStore");
  // The environment belongs to the whole process, so the variable is removed before other tests
  // run.
  qunsetenv(variable.constData());
}

}  // namespace
