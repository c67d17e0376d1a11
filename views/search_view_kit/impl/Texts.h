#pragma once
// The search bar's own texts in the display language.
#include <QString>

namespace search_view_kit_impl::texts {

const QString& allRooms();
const QString& currentRoom();
// With its trailing space, as the scope button shows it.
const QString& selectedRooms();

}  // namespace search_view_kit_impl::texts
