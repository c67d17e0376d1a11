#pragma once
// Lays option trees out in the platform settings store: each value of a tree stored at key K is
// the settings key K/name, each child tree C is laid out the same way at K/C.
#include <QString>
#include <QStringList>

#include "config/Opts.h"

class QSettings;

namespace application_config_core_impl {

// The settings group under which every profile keeps its own group, named after the profile.
inline const QString kProfilesGroup = QStringLiteral("profile");

class OptsUtil {
 public:
  OptsUtil() = delete;

  static Opts read(const QString& key, QSettings* settings);
  // Replaces everything stored at and below the key with the tree.
  static void write(const QString& key, const Opts& opts, QSettings* settings);

  static QString readString(const QString& group, const QString& key, const QString& defaultValue);
  static void writeString(const QString& group, const QString& key, const QString& value);
  // The plain keys and child groups directly below the group, in the store's order.
  static QStringList enumKeys(const QString& group);
  // Removes the key and everything below it; an empty key is refused, it would name the whole store.
  static void deleteKey(const QString& key);
};

}  // namespace application_config_core_impl
