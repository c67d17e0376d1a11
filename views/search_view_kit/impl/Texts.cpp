#include "views/search_view_kit/impl/Texts.h"

#include "core/internationalization/Tr.h"

namespace search_view_kit_impl::texts {

const QString& allRooms() {
  static const Tr tr({.de = "Alle Räume",
                      .en = "All Rooms",
                      .es = "Todas las salas",
                      .fr = "Tous les salons",
                      .hu = "Minden szoba",
                      .ro = "Toate camerele",
                      .ru = "Все комнаты",
                      .tr = "Tüm Odalar",
                      .uk = "Усі кімнати",
                      .zh = "所有房间"});
  return tr.text();
}

const QString& currentRoom() {
  static const Tr tr({.de = "Aktueller",
                      .en = "Current",
                      .es = "Actual",
                      .fr = "Actuel",
                      .hu = "Jelenlegi",
                      .ro = "Curentă",
                      .ru = "Текущая",
                      .tr = "Geçerli",
                      .uk = "Поточна",
                      .zh = "当前"});
  return tr.text();
}

const QString& selectedRooms() {
  static const Tr tr({.de = "Ausgewählte ",
                      .en = "Selected ",
                      .es = "Seleccionadas ",
                      .fr = "Sélectionnés ",
                      .hu = "Kijelöltek ",
                      .ro = "Selectate ",
                      .ru = "Выбранные ",
                      .tr = "Seçili ",
                      .uk = "Вибрані ",
                      .zh = "已选 "});
  return tr.text();
}

}  // namespace search_view_kit_impl::texts
