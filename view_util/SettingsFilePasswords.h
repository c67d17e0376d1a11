#pragma once
// Whether the login and proxy sections write their passwords into the settings file, scrambled as
// the settings have always stored them. Only where no secret service keeps them: the configuration
// decides once the secret store has answered at start, and then keeps the file owner-only.
// Process-wide, as the settings file is.
namespace SettingsFilePasswords {

bool isEnabled();
void setEnabled(bool enabled);

}  // namespace SettingsFilePasswords
