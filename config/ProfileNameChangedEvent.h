/*
 * A small value that pairs a non-owning profile pointer, null by default, with its former name; it
 * has no field for the new one.
 */
#pragma once
// Announces that a profile got a new name.
#include <QString>

class Profile;

class ProfileNameChangedEvent {
 public:
  ProfileNameChangedEvent();
  ProfileNameChangedEvent(const Profile* profile, const QString& oldProfileName);

  const Profile* profile() const { return m_profile; }
  const QString& oldProfileName() const { return m_oldProfileName; }

  QString toString() const;

 private:
  const Profile* m_profile = nullptr;
  QString m_oldProfileName;
};
