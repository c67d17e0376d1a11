#include "core/misc/PropertyListReader.h"

#include "platform/bundle/BundleInfo.h"

QString PropertyListReader::readString(const QString& key, const QString& defaultValue) {
  return BundleInfo::readString(key, defaultValue);
}
