#pragma once
// The texts of the core actions in the display language.
#include <QString>

namespace core_actions_impl {

class Msg {
 public:
  Msg() = delete;

  static const QString& synchronize();
  static const QString& meetings();
  static const QString& taskBoard();
  static const QString& cameraShots();
  static const QString& lightMode();
  static const QString& darkMode();
  static const QString& myUserSessions();
  static const QString& aboutQuelda();
  static const QString& testSuite();
  static const QString& cancelLogin();
  static const QString& logout();
};

}  // namespace core_actions_impl
