#pragma once
// Which passwords of the login and proxy sections the settings file keeps, scrambled as the
// settings have always stored them, and only once the file is readable by its owner alone: every
// password where no secret service keeps them, else each password until the secret store has been
// seen to keep it at a start after the one that gave it (a keyring may keep what it is given in
// memory only, or refuse it). The configuration decides at start and when the store answers.
// Process-wide, as the settings file is.
class QString;

namespace SettingsFilePasswords {

// Whether the file is readable by its owner alone, so that passwords may go into it.
bool isFilePrivate();
void setFilePrivate(bool isPrivate);
// Whether every password goes into the file, also one the secret store keeps: no secret service.
bool isEnabled();
void setEnabled(bool enabled);
// Whether a section writes its password into the file; keptBySecretStore is the password the
// secret store was seen to keep for the section, empty when none is.
bool isWritten(const QString& password, const QString& keptBySecretStore);

}  // namespace SettingsFilePasswords
