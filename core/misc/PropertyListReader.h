#pragma once
#include <QString>

class PropertyListReader {
 public:
  PropertyListReader() = delete;

  // A value of the application's information: the environment variable QUELDA_BUNDLE_<key>, else
  // the file bundle-info.ini beside the executable, else defaultValue.
  static QString readString(const QString& key, const QString& defaultValue);
};
