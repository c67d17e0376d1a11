#include "config/impl/DamagedSettingsFile.h"

#include "core/misc/FileUtil.h"

#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace application_config_core_impl {

namespace {

// The settings' own writer escapes them; garbage whose every line happens to hold a "=" does not.
bool holdsControlCharacters(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return false;
  // Bounded all the same: the file may have grown since its size was asked.
  const QByteArray bytes = file.read(DamagedSettingsFile::kMaxBytes + 1);
  return std::any_of(bytes.cbegin(), bytes.cend(), [](char byte) {
    const auto code = static_cast<unsigned char>(byte);
    return code < 0x20 && code != '\t' && code != '\n' && code != '\r';
  });
}

}  // namespace

bool DamagedSettingsFile::isUnfitToOpen(const QString& path) { return FileUtil::isUnfitToOpen(path, kMaxBytes); }

bool DamagedSettingsFile::isUnreadableAsSettings(const QString& path, QSettings::Format format) {
  if (QFileInfo(path).isDir()) return true;
  QSettings alone(path, format);
  // The format reads the lines of a group only when a key is first asked for: its faults show then.
  alone.allKeys();
  return alone.status() == QSettings::FormatError || holdsControlCharacters(path);
}

QString DamagedSettingsFile::setAsideFilePath(const QString& path, const QDateTime& when) {
  return FileUtil::damagedSetAsidePath(path, when);
}

QString DamagedSettingsFile::setAside(const QString& path, const QDateTime& when) {
  const QString target = setAsideFilePath(path, when);
  if (QDir().rename(path, target)) {
    qWarning() << "The settings file could not be read as settings and is set aside:" << path << "->" << target;
    return target;
  }
  qCritical() << "Cannot set the settings file aside that could not be read as settings:" << path << "->" << target;
  return QString();
}

}  // namespace application_config_core_impl
