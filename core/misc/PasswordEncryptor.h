#pragma once
// Reversible scrambling of the passwords that the settings store as text.
//
// This is obfuscation, not protection: the key stream is fixed and the same for every install,
// so anyone with this code can unscramble a stored value. It only keeps a password from being
// read at a glance; real secrets belong in the system's secret store.
#include <QString>

class PasswordEncryptor {
 public:
  PasswordEncryptor() = delete;

  // An empty password gives an empty text; equal passwords give equal texts.
  static QString encryptPassword(const QString& password);
  // An empty text for an empty or malformed input.
  static QString decryptPassword(const QString& scrambled);
};
