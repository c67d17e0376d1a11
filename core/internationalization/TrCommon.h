#pragma once
// Short texts shared by many dialogs, menus and buttons, in the current display language.
class QString;

class TrCommon {
 public:
  TrCommon() = delete;

  static const QString& areYouSure();
  static const QString& yes();
  static const QString& no();
  static const QString& ok();
  static const QString& skip();
  static const QString& cancel();
  static const QString& search();
  static const QString& Default();  // "default" is a keyword
  static const QString& back();
  static const QString& next();
  static const QString& close();
  static const QString& apply();
  static const QString& clear();
  static const QString& cut();
  static const QString& copy();
  static const QString& copyToClipboard();
  static const QString& paste();
  static const QString& userProfile();
  static const QString& save();
  static const QString& dontSave();
  static const QString& login();
  static const QString& loginToServer();
  static const QString& options();
};
