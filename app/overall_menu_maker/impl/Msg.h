#pragma once
// The titles of the menus in the display language.
#include <QString>

namespace overall_menu_maker_impl {

class Msg {
 public:
  Msg() = delete;

  static const QString& file();
  static const QString& view();
  static const QString& tools();
  static const QString& administration();
  static const QString& help();
  // The last button of a user's pane, before its "…".
  static const QString& more();
};

}  // namespace overall_menu_maker_impl
