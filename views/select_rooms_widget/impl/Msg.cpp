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
                      .ru = "Без фильтра по чатам",
                      .tr = "Oda filtresi yok",
                      .uk = "Без фільтра за чатами",
                      .zh = "未按聊天室筛选"});
  return tr.text();
}

const QString& Msg::filterBy() {
  static const Tr tr({.de = "Filtern nach ",
                      .en = "Filter by ",
                      .es = "Filtrar por ",
                      .fr = "Filtrer par ",
                      .hu = "Szűrés: ",
                      .ro = "Filtrează după ",
                      .ru = "Фильтр: ",
                      .tr = "Filtre: ",
                      .uk = "Фільтр: ",
                      .zh = "筛选："});
  return tr.text();
}

const QString& Msg::room() {
  static const Tr tr({.de = "Raum",
                      .en = "room",
                      .es = "sala",
                      .fr = "salon",
                      .hu = "szoba",
                      .ro = "cameră",
                      .ru = "чат",
                      .tr = "oda",
                      .uk = "чат",
                      .zh = "个聊天室"});
  return tr.text();
}

const QString& Msg::rooms() {
  static const Tr tr({.de = "Räume",
                      .en = "rooms",
                      .es = "salas",
                      .fr = "salons",
                      .hu = "szoba",
                      .ro = "camere",
                      .ru = "чатов",
                      .tr = "oda",
                      .uk = "чатів",
                      .zh = "个聊天室"});
  return tr.text();
}

}  // namespace select_rooms_widget_impl
