/*
 * Gives each label of the meetings view in the language that Tr picks from ten translations. Each
 * function keeps its own static Tr, built on the first call and shared afterwards, and hands out a
 * reference to its text. Prefixes carry their own colon and spacing, so a caller appends the value
 * with nothing between.
 */
#include "views/meetings_view/impl/MeetingsTexts.h"

#include "core/internationalization/Tr.h"

namespace meetings_view_impl {
namespace Msg {

const QString& roomPrefix() {
  // Static, because the function returns a reference: with a local Tr the text could be gone
  // before the caller reads it. C++ runs the construction once, even when two threads make the
  // first call together.
  static const Tr tr({.de = "Raum: ",
                      .en = "Room: ",
                      .es = "Sala: ",
                      .fr = "Salon : ",
                      .hu = "Szoba: ",
                      .ro = "Cameră: ",
                      .ru = "Комната: ",
                      .tr = "Oda: ",
                      .uk = "Кімната: ",
                      .zh = "房间："});
  return tr.text();
}

// Opens with an HTML line break, so it needs a widget that renders rich text; there the time falls
// on the line below the text before it.
const QString& timePrefix() {
  static const Tr tr({.de = "<br>Zeit: ",
                      .en = "<br>Time: ",
                      .es = "<br>Hora: ",
                      .fr = "<br>Heure : ",
                      .hu = "<br>Idő: ",
                      .ro = "<br>Ora: ",
                      .ru = "<br>Время: ",
                      .tr = "<br>Saat: ",
                      .uk = "<br>Час: ",
                      .zh = "<br>时间："});
  return tr.text();
}

const QString& roomsPrefix() {
  static const Tr tr({.de = "Räume: ",
                      .en = "Rooms: ",
                      .es = "Salas: ",
                      .fr = "Salons : ",
                      .hu = "Szobák: ",
                      .ro = "Camere: ",
                      .ru = "Комнаты: ",
                      .tr = "Odalar: ",
                      .uk = "Кімнати: ",
                      .zh = "房间："});
  return tr.text();
}

// Takes the place of the number of rooms after roomsPrefix(): "Rooms: All" against "Rooms: 3".
const QString& allRooms() {
  static const Tr tr({.de = "Alle",
                      .en = "All",
                      .es = "Todas",
                      .fr = "Toutes",
                      .hu = "Mind",
                      .ro = "Toate",
                      .ru = "Все",
                      .tr = "Tümü",
                      .uk = "Усі",
                      .zh = "全部"});
  return tr.text();
}

const QString& selectDate() {
  static const Tr tr({.de = "Datum auswählen",
                      .en = "Select date",
                      .es = "Seleccionar fecha",
                      .fr = "Choisir une date",
                      .hu = "Dátum kiválasztása",
                      .ro = "Selectați data",
                      .ru = "Выберите дату",
                      .tr = "Tarih seçin",
                      .uk = "Виберіть дату",
                      .zh = "选择日期"});
  return tr.text();
}

const QString& meetings() {
  static const Tr tr({.de = "Besprechungen",
                      .en = "Meetings",
                      .es = "Reuniones",
                      .fr = "Réunions",
                      .hu = "Értekezletek",
                      .ro = "Întâlniri",
                      .ru = "Встречи",
                      .tr = "Toplantılar",
                      .uk = "Зустрічі",
                      .zh = "会议"});
  return tr.text();
}

}  // namespace Msg
}  // namespace meetings_view_impl
