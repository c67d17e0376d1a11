#pragma once
// A profile's tab after login. For now only what the profile tabs and cache clearing ask of it
// before any main widget exists: where the local databases lie and whether a profile has one
// that it can open at once.
#include <QString>

class Profile;

class MainWidget {
 public:
  // The folder holding the database folders of every profile.
  static QString cacheFolderPath();
  // True when a database folder of the profile's identity exists and no live client holds its
  // lock: the profile can get its main widget without logging in first.
  static bool isDatabaseDirExistsAndUnlocked(Profile* profile);
};
