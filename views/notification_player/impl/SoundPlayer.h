#pragma once
// Plays the sound of a notification event as the profile's settings say at the moment of the
// call: the built-in sound or the user's own file, on the speaker chosen for notification sounds,
// at the event type's volume.
#include <QObject>
#include <QString>

class Profile;

namespace notification_player_impl {

class EventType;
class SoundOptionsConfig;

class SoundPlayer : public QObject {
  Q_OBJECT

 public:
  SoundPlayer(Profile* profile, QObject* parent);

  // Returns at once; two calls in a row play over each other.
  void playEventSound(const EventType& eventType) const;

  // The user's file when it is switched on and names an existing regular file (trimmed), else the
  // built-in sound of the type.
  static QString soundFilePathName(const SoundOptionsConfig& options);
  // Plays the file on the profile's notification speaker, with the three debug lines.
  static void play(const Profile* profile, const QString& soundFilePathName, int volumeInPercent);

 private:
  Profile* m_profile;
};

}  // namespace notification_player_impl
