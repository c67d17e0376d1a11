#include "views/select_rooms_widget/impl/Msg.h"

#include "core/internationalization/Tr.h"

namespace select_rooms_widget_impl {

const QString& Msg::selectAll() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Alle auswählen")},
       {Tr::English, QString::fromUtf8("Select All")},
       {Tr::Spanish, QString::fromUtf8("Seleccionar todo")},
       {Tr::French, QString::fromUtf8("Tout sélectionner")},
       {Tr::Hungarian, QString::fromUtf8("Összes kijelölése")},
       {Tr::Romanian, QString::fromUtf8("Selectează tot")},
       {Tr::Russian, QString::fromUtf8("Выбрать все")},
       {Tr::Turkish, QString::fromUtf8("Tümünü seç")},
       {Tr::Ukrainian, QString::fromUtf8("Вибрати все")},
       {Tr::Chinese, QString::fromUtf8("全选")}});
  return tr.text();
}

const QString& Msg::noFilterByRoom() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Kein Filter nach Raum")},
       {Tr::English, QString::fromUtf8("No filter by room")},
       {Tr::Spanish, QString::fromUtf8("Sin filtro por sala")},
       {Tr::French, QString::fromUtf8("Aucun filtre par salon")},
       {Tr::Hungarian, QString::fromUtf8("Nincs szobaszűrő")},
       {Tr::Romanian, QString::fromUtf8("Fără filtru după cameră")},
       {Tr::Russian, QString::fromUtf8("Без фильтра по чатам")},
       {Tr::Turkish, QString::fromUtf8("Oda filtresi yok")},
       {Tr::Ukrainian, QString::fromUtf8("Без фільтра за чатами")},
       {Tr::Chinese, QString::fromUtf8("未按聊天室筛选")}});
  return tr.text();
}

const QString& Msg::filterBy() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Filtern nach ")},
       {Tr::English, QString::fromUtf8("Filter by ")},
       {Tr::Spanish, QString::fromUtf8("Filtrar por ")},
       {Tr::French, QString::fromUtf8("Filtrer par ")},
       {Tr::Hungarian, QString::fromUtf8("Szűrés: ")},
       {Tr::Romanian, QString::fromUtf8("Filtrează după ")},
       {Tr::Russian, QString::fromUtf8("Фильтр: ")},
       {Tr::Turkish, QString::fromUtf8("Filtre: ")},
       {Tr::Ukrainian, QString::fromUtf8("Фільтр: ")},
       {Tr::Chinese, QString::fromUtf8("筛选：")}});
  return tr.text();
}

const QString& Msg::room() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Raum")},
       {Tr::English, QString::fromUtf8("room")},
       {Tr::Spanish, QString::fromUtf8("sala")},
       {Tr::French, QString::fromUtf8("salon")},
       {Tr::Hungarian, QString::fromUtf8("szoba")},
       {Tr::Romanian, QString::fromUtf8("cameră")},
       {Tr::Russian, QString::fromUtf8("чат")},
       {Tr::Turkish, QString::fromUtf8("oda")},
       {Tr::Ukrainian, QString::fromUtf8("чат")},
       {Tr::Chinese, QString::fromUtf8("个聊天室")}});
  return tr.text();
}

const QString& Msg::rooms() {
  static const Tr tr({
       {Tr::German, QString::fromUtf8("Räume")},
       {Tr::English, QString::fromUtf8("rooms")},
       {Tr::Spanish, QString::fromUtf8("salas")},
       {Tr::French, QString::fromUtf8("salons")},
       {Tr::Hungarian, QString::fromUtf8("szoba")},
       {Tr::Romanian, QString::fromUtf8("camere")},
       {Tr::Russian, QString::fromUtf8("чатов")},
       {Tr::Turkish, QString::fromUtf8("oda")},
       {Tr::Ukrainian, QString::fromUtf8("чатів")},
       {Tr::Chinese, QString::fromUtf8("个聊天室")}});
  return tr.text();
}

}  // namespace select_rooms_widget_impl
