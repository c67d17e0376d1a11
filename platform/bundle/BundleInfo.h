#pragma once
// The installed application's own folders and its information values (the part of an application
// bundle that the client uses), for a desktop where the executable is installed as
// <prefix>/bin/<executable> with its data in <prefix>/share/quelda.
#include <QString>

class BundleInfo {
 public:
  BundleInfo() = delete;

  // The folder of data files (fonts, dictionaries) for an executable in applicationDirPath:
  // <applicationDirPath>/../share/quelda, cleaned.
  static QString resourcesDirFor(const QString& applicationDirPath);

  // The file of information values beside the executable: <applicationDirPath>/bundle-info.ini,
  // an INI file whose keys sit at its top level, for example "KXDistributionChannel=AppStore".
  static QString infoFilePathFor(const QString& applicationDirPath);

  // A value is looked up, first match winning, in the environment variable "QUELDA_BUNDLE_" + key
  // (set, even if empty), then in the information file beside the executable; defaultValue otherwise.
  static QString readString(const QString& key, const QString& defaultValue);
  // The same with an explicit information file.
  static QString readString(const QString& infoFilePath, const QString& key, const QString& defaultValue);

  static QString environmentVariableFor(const QString& key);
};
