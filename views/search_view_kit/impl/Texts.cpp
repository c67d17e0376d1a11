#include "views/search_view_kit/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace search_view_kit_impl::texts {

const QString& allRooms() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Alle Räume")},
      {Tr::English, QStringLiteral("All Rooms")},
      {Tr::Spanish, QStringLiteral("Todas las salas")},
      {Tr::French, QStringLiteral("Tous les salons")},
      {Tr::Hungarian, QStringLiteral("Minden szoba")},
      {Tr::Romanian, QStringLiteral("Toate camerele")},
      {Tr::Russian, QStringLiteral("Все комнаты")},
      {Tr::Turkish, QStringLiteral("Tüm Odalar")},
      {Tr::Ukrainian, QStringLiteral("Усі кімнати")},
      {Tr::Chinese, QStringLiteral("所有房间")},
  });
  return tr.text();
}

const QString& currentRoom() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Aktueller")},
      {Tr::English, QStringLiteral("Current")},
      {Tr::Spanish, QStringLiteral("Actual")},
      {Tr::French, QStringLiteral("Actuel")},
      {Tr::Hungarian, QStringLiteral("Jelenlegi")},
      {Tr::Romanian, QStringLiteral("Curentă")},
      {Tr::Russian, QStringLiteral("Текущая")},
      {Tr::Turkish, QStringLiteral("Geçerli")},
      {Tr::Ukrainian, QStringLiteral("Поточна")},
      {Tr::Chinese, QStringLiteral("当前")},
  });
  return tr.text();
}

const QString& selectedRooms() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Ausgewählte ")},
      {Tr::English, QStringLiteral("Selected ")},
      {Tr::Spanish, QStringLiteral("Seleccionadas ")},
      {Tr::French, QStringLiteral("Sélectionnés ")},
      {Tr::Hungarian, QStringLiteral("Kijelöltek ")},
      {Tr::Romanian, QStringLiteral("Selectate ")},
      {Tr::Russian, QStringLiteral("Выбранные ")},
      {Tr::Turkish, QStringLiteral("Seçili ")},
      {Tr::Ukrainian, QStringLiteral("Вибрані ")},
      {Tr::Chinese, QStringLiteral("已选 ")},
  });
  return tr.text();
}

}  // namespace search_view_kit_impl::texts
