#include "views/meetings_view/impl/MeetingsTexts.h"

#include <QMap>

#include "core/internationalization/Tr.h"

namespace meetings_view_impl {
namespace Msg {

namespace {
Tr meetingsTr(const char* en, const char* de, const char* es, const char* fr, const char* hu, const char* ro,
              const char* ru, const char* tr, const char* uk, const char* zh) {
  return Tr(QMap<Tr::LanguageId, QString>{
      {Tr::English, QString::fromUtf8(en)},   {Tr::German, QString::fromUtf8(de)},
      {Tr::Spanish, QString::fromUtf8(es)},   {Tr::French, QString::fromUtf8(fr)},
      {Tr::Hungarian, QString::fromUtf8(hu)}, {Tr::Romanian, QString::fromUtf8(ro)},
      {Tr::Russian, QString::fromUtf8(ru)},   {Tr::Turkish, QString::fromUtf8(tr)},
      {Tr::Ukrainian, QString::fromUtf8(uk)}, {Tr::Chinese, QString::fromUtf8(zh)}});
}
}  // namespace

#define QUELDA_MEETINGS_TEXT(name, ...)             \
  const QString& name() {                           \
    static const Tr text = meetingsTr(__VA_ARGS__); \
    return text.text();                             \
  }

QUELDA_MEETINGS_TEXT(roomPrefix, "Room: ", "Raum: ", "Sala: ", "Salle : ", "Szoba: ", "Cameră: ", "Комната: ",
                     "Oda: ", "Кімната: ", "房间：")
QUELDA_MEETINGS_TEXT(timePrefix, "<br>Time: ", "<br>Zeit: ", "<br>Hora: ", "<br>Heure : ", "<br>Idő: ",
                     "<br>Ora: ", "<br>Время: ", "<br>Saat: ", "<br>Час: ", "<br>时间：")

QUELDA_MEETINGS_TEXT(roomsPrefix, "Rooms: ", "Räume: ", "Salas: ", "Salles : ", "Szobák: ", "Camere: ", "Комнаты: ",
                     "Odalar: ", "Кімнати: ", "房间：")
QUELDA_MEETINGS_TEXT(allRooms, "All", "Alle", "Todas", "Toutes", "Mind", "Toate", "Все", "Tümü", "Усі", "全部")
QUELDA_MEETINGS_TEXT(selectDate, "Select date", "Datum auswählen", "Seleccionar fecha", "Choisir une date",
                     "Dátum kiválasztása", "Selectați data", "Выберите дату", "Tarih seçin", "Виберіть дату", "选择日期")
QUELDA_MEETINGS_TEXT(meetings, "Meetings", "Besprechungen", "Reuniones", "Réunions", "Megbeszélések", "Întâlniri",
                     "Встречи", "Toplantılar", "Зустрічі", "会议")

#undef QUELDA_MEETINGS_TEXT

}  // namespace Msg
}  // namespace meetings_view_impl
