#pragma once
// What the search bar takes from later components: the room selection dialog behind the
// "Selected " scope. While the entry is empty that scope is not offered.
#include <QStringList>
#include <functional>

#include "core/prime/FlatSet.h"

class QObject;
class ViewContext;

struct SearchViewKitSlots {
  static SearchViewKitSlots& instance();
  // The names of the entries still empty, as Table::entry.
  QStringList emptySlots() const;

  // Opens the room selection with the rooms given ticked; onAccepted receives the ticked rooms when
  // the user confirms. receiver bounds the call: once it is gone, onAccepted is not called.
  std::function<void(ViewContext*, const FlatSet<qint64>& selectedRoomIds, QObject* receiver,
                     std::function<void(const FlatSet<qint64>&)> onAccepted)>
      selectRooms;
};
