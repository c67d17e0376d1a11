#include "view_util/FoldersConfig.h"

#include <QDir>
#include <QStandardPaths>

namespace {
const QString kFileShareDirPathKey = QStringLiteral("m_fileShareDirPath");
const QString kDownloadDirPathKey = QStringLiteral("m_downloadDirPath");
const QString kMeetingRecordsDirPathKey = QStringLiteral("m_meetingRecordsDirPath");

QString storedOrDefaultFolder(const Opts& opts, const QString& key, QString (*defaultFolder)()) {
  const QString stored = opts.getString(key, QString());
  return stored.isEmpty() ? defaultFolder() : stored;
}
}  // namespace

const QString FoldersConfig::ClassName = QStringLiteral("FoldersConfig");

FoldersConfig::FoldersConfig() : ConfigSectionBase(QStringLiteral("folders-config")) { fromOpts(Opts()); }

Opts FoldersConfig::toOpts() const {
  Opts opts;
  opts.putString(kFileShareDirPathKey, m_fileShareDirPath);
  opts.putString(kDownloadDirPathKey, m_downloadDirPath);
  opts.putString(kMeetingRecordsDirPathKey, m_meetingRecordsDirPath);
  return opts;
}

void FoldersConfig::fromOpts(const Opts& opts) {
  m_fileShareDirPath = storedOrDefaultFolder(opts, kFileShareDirPathKey, &defaultFileShareDirPath);
  m_downloadDirPath = storedOrDefaultFolder(opts, kDownloadDirPathKey, &defaultDownloadDirPath);
  m_meetingRecordsDirPath = storedOrDefaultFolder(opts, kMeetingRecordsDirPathKey, &defaultMeetingRecordsDirPath);
}

bool FoldersConfig::onSubclassEquals(const ConfigSection& other) const {
  return *this == static_cast<const FoldersConfig&>(other);
}

bool FoldersConfig::operator==(const FoldersConfig& other) const {
  return m_fileShareDirPath == other.m_fileShareDirPath && m_downloadDirPath == other.m_downloadDirPath &&
         m_meetingRecordsDirPath == other.m_meetingRecordsDirPath;
}

QString FoldersConfig::defaultFileShareDirPath() {
  return QDir::cleanPath(
      QStandardPaths::locate(QStandardPaths::DesktopLocation, QString(), QStandardPaths::LocateDirectory));
}

QString FoldersConfig::defaultDownloadDirPath() {
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DownloadLocation));
}

QString FoldersConfig::defaultMeetingRecordsDirPath() {
  return QDir::cleanPath(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) +
                         QStringLiteral("/Quelda_Records"));
}
