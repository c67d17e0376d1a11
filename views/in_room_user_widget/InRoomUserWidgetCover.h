#pragma once
// The kind of tile a user gets in a room, from which the in-room pane takes the tile's span in
// grid cells: Landscape while the user streams the camera to the room, SquareLarge while online,
// SquareMedium otherwise. Values order by their number.
#include <QString>
#include <QtGlobal>

template <typename T>
class FlatSet;

class InRoomUserWidgetCover {
 public:
  enum Value : quint8 { Landscape = 0, SquareLarge = 1, SquareMedium = 2 };

  constexpr InRoomUserWidgetCover(Value value = SquareMedium) : m_value(value) {}

  constexpr Value value() const { return m_value; }
  QString name() const;
  // The largest span; the pane may shrink it to the width it has.
  int rowCount() const;
  int columnCount() const;
  int cellCount() const { return rowCount() * columnCount(); }

  static const FlatSet<InRoomUserWidgetCover>& all();
  // Uniform over all(), from the application's global generator.
  static InRoomUserWidgetCover nextRandom();

  friend constexpr bool operator==(InRoomUserWidgetCover a, InRoomUserWidgetCover b) { return a.m_value == b.m_value; }
  friend constexpr bool operator!=(InRoomUserWidgetCover a, InRoomUserWidgetCover b) { return a.m_value != b.m_value; }
  friend constexpr bool operator<(InRoomUserWidgetCover a, InRoomUserWidgetCover b) { return a.m_value < b.m_value; }

 private:
  Value m_value;
};
