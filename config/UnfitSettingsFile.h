#pragma once
// A file that the application's settings read, or a lock file beside their own, in whose place
// something stood at the start that no settings object may open: a FIFO (its opening waits for a
// writer for good), a device or a link to one (read without end), a file far larger than any
// settings file.
#include <QString>

struct UnfitSettingsFile {
  QString path;
  // Where it was set aside; empty when it could not be moved, and the settings leave it unread.
  QString setAsidePath;

  bool operator==(const UnfitSettingsFile& other) const = default;
};
