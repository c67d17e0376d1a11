#pragma once
// What the profile manager asks of the application hosting it. The manager takes the object over
// and deletes it with itself.
#include <QObject>
#include <QString>

class Profile;

class ProfileManagerNeeds : public QObject {
  Q_OBJECT

 public:
  explicit ProfileManagerNeeds(QObject* parent = nullptr) : QObject(parent) {}

  // Opens the profile's options window at its default page.
  virtual void showOptionsDialog(Profile* profile) const = 0;
  // Brings the profile's tab of the main window to the front.
  virtual void showMainWindow(Profile* profile) const = 0;
  // The row of an active profile was clicked.
  virtual void clicked(Profile* profile) const = 0;
  // The one-line login information shown under the profile's name.
  virtual QString infoText(Profile* profile) const = 0;
  // The help text of the name field when a profile is created.
  virtual QString createProfileDescription() const = 0;
};
