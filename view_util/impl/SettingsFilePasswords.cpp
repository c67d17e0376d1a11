#include "view_util/SettingsFilePasswords.h"

#include <atomic>

namespace SettingsFilePasswords {

namespace {
std::atomic<bool> g_isEnabled{false};
}  // namespace

bool isEnabled() { return g_isEnabled.load(); }

void setEnabled(bool enabled) { g_isEnabled.store(enabled); }

}  // namespace SettingsFilePasswords
