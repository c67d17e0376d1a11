#pragma once
// The profile manager's texts in the current display language (English where a language has none).
class QString;

namespace profile_manager_impl {

class Msg {
 public:
  static const QString& profiles();
  static const QString& profile();
  static const QString& show_profile_window();
  static const QString& optionsEllipsis();
  static const QString& createProfileForAnotherAccount();
  static const QString& createProfile();
  static const QString& deleteProfile();
  // %1: the profile name, already escaped for HTML.
  static const QString& thisProfileWillBeDeleted();
  static const QString& createANewProfile();
  static const QString& renameProfile();
  static const QString& del();
  static const QString& cancel();
  static const QString& rename();
  static const QString& open();
  static const QString& close();
  static const QString& closed();
  // The caption of the profile name field.
  static const QString& profileName();
  // The help text of the manager's information button.
  static const QString& profilesHelp();
};

}  // namespace profile_manager_impl
