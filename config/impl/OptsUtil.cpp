/*
 * Moves option trees between memory and QSettings, and reads and changes single keys of the global
 * store. read() and write() work on the settings object they are given; the other functions fetch
 * the global one, and those that change it also schedule a write. Groups are opened and closed in
 * pairs, because a group left open would shift the keys of later calls on the same object.
 */
#include "config/impl/OptsUtil.h"

#include <QDebug>
#include <QSettings>

#include "config/impl/SettingsStore.h"

namespace application_config_core_impl {

namespace {

// Every value is kept as text; a store that hands back a list (an INI value with commas written by
// someone else) is joined back into its text.
QString storedText(const QVariant& value) {
  if (value.userType() == QMetaType::QStringList) {
    return value.toStringList().join(QLatin1Char(','));
  }
  return value.toString();
}

void writeGroup(const QString& key, const Opts& opts, QSettings* settings) {
  // Values and children that the tree no longer has would otherwise survive in the store. The
  // removal is relative to the group already open, so a nested call clears its own child alone.
  settings->remove(key);
  settings->beginGroup(key);
  for (const auto& entry : opts.values().entries()) {
    settings->setValue(entry.m_key, entry.m_value);
  }
  for (int i = 0; i < opts.children().size(); ++i) {
    const auto child = opts.children().entryAt(i);
    writeGroup(child.m_key, *child.m_value, settings);
  }
  settings->endGroup();
}

}  // namespace

Opts OptsUtil::read(const QString& key, QSettings* settings) {
  Opts opts;
  settings->beginGroup(key);
  // The keys come back relative to the open group and include those of its subgroups. For a stored
  // K/a/b the path is "a/b", which putString() turns into child a with value b.
  const QStringList keys = settings->allKeys();
  for (const QString& path : keys) {
    opts.putString(path, storedText(settings->value(path)));
  }
  settings->endGroup();
  return opts;
}

void OptsUtil::write(const QString& key, const Opts& opts, QSettings* settings) {
  // To QSettings, removing an empty key means removing everything in the current group, so
  // writeGroup() would begin by emptying the store.
  if (key.isEmpty()) {
    qCritical() << "Refused to write settings at an empty key";
    return;
  }
  writeGroup(key, opts, settings);
}

QString OptsUtil::readString(const QString& group, const QString& key, const QString& defaultValue) {
  const QSettings& settings = SettingsStore::global().settings();
  const QString path = group + QLatin1Char('/') + key;
  return settings.contains(path) ? storedText(settings.value(path)) : defaultValue;
}

void OptsUtil::writeString(const QString& group, const QString& key, const QString& value) {
  SettingsStore& store = SettingsStore::global();
  store.settings().setValue(group + QLatin1Char('/') + key, value);
  store.scheduleWrite();
}

QStringList OptsUtil::enumKeys(const QString& group) {
  QSettings& settings = SettingsStore::global().settings();
  settings.beginGroup(group);
  QStringList names;
  for (const QString& key : settings.allKeys()) {
    // Keeps the part before the first slash. The keys "x/isActive" and "x/s/k" both give "x",
    // hence the check for names already listed.
    const QString name = key.section(QLatin1Char('/'), 0, 0);
    if (!names.contains(name)) {
      names.append(name);
    }
  }
  settings.endGroup();
  return names;
}

void OptsUtil::deleteKey(const QString& key) {
  if (key.isEmpty()) {
    qCritical() << "Refused to delete the settings at an empty key";
    return;
  }
  SettingsStore& store = SettingsStore::global();
  store.settings().remove(key);
  store.scheduleWrite();
}

}  // namespace application_config_core_impl
