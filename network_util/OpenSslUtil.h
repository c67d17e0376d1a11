#pragma once

#include <QString>

// Process-wide helpers around the OpenSSL library.
class OpenSslUtil {
 public:
  OpenSslUtil() = delete;

  // Makes sure that OpenSSL's "default" provider (AES, the random generator) is loaded before a
  // cipher is used. Acts once per process; the provider stays loaded until exit.
  static void loadDefaultProvider();

  // The version text of the OpenSSL library that the process runs with (not the one it was built
  // against), for log lines and about boxes.
  static QString versionString();
};
