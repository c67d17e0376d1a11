#pragma once
// Three folders of a profile: where the dialog for attaching a file opens, where downloaded
// attachments go and where meeting recordings are written. An empty folder is never kept: loading
// puts the system's default folder in its place. Per-profile section "folders-config".
#include "config/ConfigSectionBase.h"

class FoldersConfig : public ConfigSectionBase<FoldersConfig> {
 public:
  static const QString ClassName;

  FoldersConfig();

  Opts toOpts() const override;
  void fromOpts(const Opts& opts) override;
  bool onSubclassEquals(const ConfigSection& other) const override;

  bool operator==(const FoldersConfig& other) const;
  bool operator!=(const FoldersConfig& other) const { return !(*this == other); }

  const QString& fileShareDirPath() const { return m_fileShareDirPath; }
  void setFileShareDirPath(const QString& value) { m_fileShareDirPath = value; }
  const QString& downloadDirPath() const { return m_downloadDirPath; }
  void setDownloadDirPath(const QString& value) { m_downloadDirPath = value; }
  const QString& meetingRecordsDirPath() const { return m_meetingRecordsDirPath; }
  void setMeetingRecordsDirPath(const QString& value) { m_meetingRecordsDirPath = value; }

  // The system's folders, cleaned, worked out anew on each call; nothing is created.
  static QString defaultFileShareDirPath();
  static QString defaultDownloadDirPath();
  static QString defaultMeetingRecordsDirPath();

 private:
  QString m_fileShareDirPath;
  QString m_downloadDirPath;
  QString m_meetingRecordsDirPath;
};
