#pragma once
// The texts of the room selection in the display language.
#include <QString>

namespace select_rooms_widget_impl {

class Msg {
 public:
  Msg() = delete;

  static const QString& selectAll();
  static const QString& noFilterByRoom();
  static const QString& filterBy();
  static const QString& room();
  static const QString& rooms();
};

}  // namespace select_rooms_widget_impl
