#include "platform/bundle/BundleInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>

QString BundleInfo::resourcesDirFor(const QString& applicationDirPath) {
  return QDir::cleanPath(applicationDirPath + QStringLiteral("/../share/quelda"));
}

QString BundleInfo::infoFilePathFor(const QString& applicationDirPath) {
  return QDir::cleanPath(applicationDirPath + QStringLiteral("/bundle-info.ini"));
}

QString BundleInfo::environmentVariableFor(const QString& key) { return QStringLiteral("QUELDA_BUNDLE_") + key; }

QString BundleInfo::readString(const QString& key, const QString& defaultValue) {
  const QByteArray variable = environmentVariableFor(key).toLocal8Bit();
  if (qEnvironmentVariableIsSet(variable.constData())) {
    return qEnvironmentVariable(variable.constData());
  }
  return readString(infoFilePathFor(QCoreApplication::applicationDirPath()), key, defaultValue);
}

QString BundleInfo::readString(const QString& infoFilePath, const QString& key, const QString& defaultValue) {
  if (key.isEmpty() || !QFileInfo(infoFilePath).isFile()) return defaultValue;
  const QSettings info(infoFilePath, QSettings::IniFormat);
  const QVariant value = info.value(key);
  return value.isValid() ? value.toString() : defaultValue;
}
