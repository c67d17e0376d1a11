#pragma once
// Where a save dialog of a profile starts. A file dialog pointed at a folder that does not exist,
// or at none, opens in whatever folder any file dialog of the process showed last: another
// profile's cache among them. So every save dialog takes an existing folder from here. GUI thread
// only.
#include <QString>

class ViewContext;

class SaveFolder {
 public:
  SaveFolder() = delete;

  // The folder the user last saved into from one of the profile's save dialogs while the client
  // runs, when it is still there; else the profile's download folder.
  static QString startFolder(ViewContext* viewContext);
  // The folder downloads of the profile go to: the configured one when it is a writable folder,
  // else the system's download folder; the nearest existing parent when that is missing.
  static QString downloadFolder(ViewContext* viewContext);
  // A folder that a dialog would start in by itself, when it exists and lies outside the
  // profile's own data (its database and media cache); else startFolder().
  static QString wishedOrStartFolder(const QString& wishedFolder, ViewContext* viewContext);
  // The folder of a file the user chose in a save dialog of the profile becomes its start folder.
  static void remember(ViewContext* viewContext, const QString& chosenFilePathName);

  // The folder itself when it exists, else its nearest existing parent, else the home folder.
  static QString existingFolder(const QString& folder);
};
