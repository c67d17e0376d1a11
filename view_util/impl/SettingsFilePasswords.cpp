/*
 * Holds two process-wide switches, both off at start, and decides from them whether a password
 * goes into the settings file.
 */
#include "view_util/SettingsFilePasswords.h"

#include <QString>

#include <atomic>

namespace SettingsFilePasswords {

namespace {
std::atomic<bool> g_isFilePrivate{false};
std::atomic<bool> g_isEnabled{false};
}  // namespace

bool isFilePrivate() { return g_isFilePrivate.load(); }

void setFilePrivate(bool isPrivate) { g_isFilePrivate.store(isPrivate); }

bool isEnabled() { return g_isEnabled.load(); }

void setEnabled(bool enabled) { g_isEnabled.store(enabled); }

// A file that is not private gets no password at all. In a private one, with the other switch off,
// "a" is written while the store's copy is "b" or empty, and left out once that is "a" too.
bool isWritten(const QString& password, const QString& keptBySecretStore) {
  return !password.isEmpty() && isFilePrivate() && (isEnabled() || password != keptBySecretStore);
}

}  // namespace SettingsFilePasswords
