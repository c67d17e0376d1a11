#pragma once
#include <QObject>
#include <QPointer>

class Network;
class Profile;

namespace main_widget_impl {

// Logs the network of a freshly built main widget or welcome widget in on the next turn of the
// event loop, when the profile wants it and its login settings are complete; gone afterwards either
// way. While the configuration
// still waits for the saved passwords from the secret store (a locked keyring whose unlock prompt
// nobody has answered yet), the login waits for them; a wait longer than kWaitNoticeMs is
// announced, so that the user can be told. A profile that wants it and names its server and user
// but has no password at all, neither in the settings file nor in the store, cannot log in by
// itself: that is announced too, instead of leaving the profile offline without a word.
class AutoLoginer : public QObject {
  Q_OBJECT

 public:
  static constexpr int kWaitNoticeMs = 2000;

  static AutoLoginer* loginLater(Profile* profile, Network* network);

  bool isWaitingForPasswords() const { return m_isWaitingForPasswords; }

 public slots:
  void doUserLoginThenDeleteLater();

 signals:
  // The saved passwords have not come within kWaitNoticeMs.
  void waitingForPasswords();
  // The automatic login found no saved password: the user has to enter it.
  void passwordMissing();

 private:
  AutoLoginer(Profile* profile, Network* network);
  void onPasswordsLoaded();

  Profile* m_profile;
  QPointer<Network> m_network;
  bool m_isWaitingForPasswords = false;
};

}  // namespace main_widget_impl
