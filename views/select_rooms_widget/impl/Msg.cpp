#include "views/select_rooms_widget/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace select_rooms_widget_impl {

const QString& Msg::selectAll() {
  static const Tr tr({.de = "Alle auswählen",
                      .en = "Select All",
                      .es = "Seleccionar todo",
                      .fr = "Tout sélectionner",
                      .hu = "Összes kijelölése",
                      .ro = "Selectează tot",
                      .ru = "Выбрать все",
                      .tr = "Tümünü seç",
                      .uk = "Вибрати все",
                      .zh = "全选"});
  return tr.text();
}

const QString& Msg::noFilterByRoom() {
  static const Tr tr({.de = "Kein Filter nach Raum",
                      .en = "No filter by room",
                      .es = "Sin filtro por sala",
                      .fr = "Aucun filtre par salon",
                      .hu = "Nincs szobaszűrő",
                      .ro = "Fără filtru după cameră",
                      .ru = "Без фильтра по комнатам",
                      .tr = "Oda filtresi yok",
                      .uk = "Без фільтра за кімнатами",
                      .zh = "未按房间筛选"});
  return tr.text();
}

const QString& Msg::filterByOneRoom() {
  static const Tr tr({.de = "Filtern nach %1 Raum",
                      .en = "Filter by %1 room",
                      .es = "Filtrar por %1 sala",
                      .fr = "Filtrer par %1 salon",
                      .hu = "Szűrés: %1 szoba",
                      .ro = "Filtrează după %1 cameră",
                      .ru = "Фильтр: %1 комната",
                      .tr = "Filtre: %1 oda",
                      .uk = "Фільтр: %1 кімната",
                      .zh = "筛选：%1 个房间"});
  return tr.text();
}

const QString& Msg::filterByRooms() {
  static const Tr tr({.de = "Filtern nach %1 Räumen",
                      .en = "Filter by %1 rooms",
                      .es = "Filtrar por %1 salas",
                      .fr = "Filtrer par %1 salons",
                      .hu = "Szűrés: %1 szoba",
                      .ro = "Camere în filtru: %1",
                      .ru = "Комнат в фильтре: %1",
                      .tr = "Filtre: %1 oda",
                      .uk = "Кімнат у фільтрі: %1",
                      .zh = "筛选：%1 个房间"});
  return tr.text();
}

}  // namespace select_rooms_widget_impl
