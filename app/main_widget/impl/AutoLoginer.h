#pragma once
#include <QObject>
#include <QPointer>

class Network;
class Profile;

namespace main_widget_impl {

// Logs a freshly built main widget in on the next turn of the event loop, when the profile wants
// it and its login settings are complete; gone afterwards either way.
class AutoLoginer : public QObject {
  Q_OBJECT

 public:
  static void loginLater(Profile* profile, Network* network);

 public slots:
  void doUserLoginThenDeleteLater();

 private:
  AutoLoginer(Profile* profile, Network* network);

  Profile* m_profile;
  QPointer<Network> m_network;
};

}  // namespace main_widget_impl
