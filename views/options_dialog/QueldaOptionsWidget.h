#pragma once
// The options dialog of one profile: every options page of the client, the profile's own pages
// first, then the pages common to all profiles. At most one dialog per profile is open.
#include "options_widget/OptionsWidget.h"

class Profile;

class QueldaOptionsWidget : public OptionsWidget {
  Q_OBJECT

 public:
  // No parent: the tool widget that shows the dialog takes it as its content.
  explicit QueldaOptionsWidget(Profile* profile);
  ~QueldaOptionsWidget() override;

  // Shows the profile's dialog over the host's window (in a window of its own without a host), on
  // the page of that name when one is given. A dialog of the profile that is open already comes
  // to the front on the page it shows, and the new one is dropped unseen.
  static void popup(QWidget* host, Profile* profile, const QString& pageName);
};
