#pragma once
// The texts of the room selection in the display language.
#include <QString>

namespace select_rooms_widget_impl {

class Msg {
 public:
  Msg() = delete;

  static const QString& selectAll();
  static const QString& noFilterByRoom();
  // %1: the number of rooms; one text for a single room and one for any other number.
  static const QString& filterByOneRoom();
  static const QString& filterByRooms();
};

}  // namespace select_rooms_widget_impl
