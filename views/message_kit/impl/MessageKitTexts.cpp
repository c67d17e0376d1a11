/*
 * Holds user-visible texts in ten languages and hands each out by reference in the display
 * language. Every function has the same shape: a function-local static Tr is built on the first
 * call with one text per language, and later calls ask that same object for its text. The
 * functions depend on no state of each other and can be called in any order. Title texts stand
 * alone, while the tooltip texts are written to have a value put behind them.
 */
#include "views/message_kit/impl/MessageKitTexts.h"

#include "core/internationalization/Tr.h"

namespace message_kit_impl {

// The static builds the table on first use, so nothing here depends on the order in which global
// objects are initialised, and since C++11 that first call is also thread-safe. The object lives
// until the program ends, so a reference into it stays valid after the return, which a plain local
// Tr could not offer.
const QString& issueStatusTitleText() {
  // Designated initializers must follow the order of the fields in Tr, so a new language goes
  // where its field stands there, in each table of this file. Leaving a field out is as a rule no
  // compile error, so a forgotten translation does not stop the build.
  static const Tr tr({.de = "Ticketstatus",
                      .en = "Issue Status",
                      .es = "Estado de la incidencia",
                      .fr = "Statut du ticket",
                      .hu = "A jegy állapota",
                      .ro = "Starea tichetului",
                      .ru = "Статус тикета",
                      .tr = "Talep durumu",
                      .uk = "Статус тікета",
                      .zh = "问题状态"});
  return tr.text();
}

const QString& issueTypeTitleText() {
  static const Tr tr({.de = "Tickettyp",
                      .en = "Issue Type",
                      .es = "Tipo de incidencia",
                      .fr = "Type de ticket",
                      .hu = "A jegy típusa",
                      .ro = "Tipul tichetului",
                      .ru = "Тип тикета",
                      .tr = "Talep türü",
                      .uk = "Тип тікета",
                      .zh = "问题类型"});
  return tr.text();
}

// Serves as the title of the markup menu and also as the start of the markup button's tooltip,
// where the button adds ": " itself. A colon in these texts would show up twice in the tooltip.
const QString& textMarkupTitleText() {
  static const Tr tr({.de = "Textauszeichnung",
                      .en = "Text Markup",
                      .es = "Formato de texto",
                      .fr = "Balisage du texte",
                      .hu = "Szövegformázás",
                      .ro = "Formatare text",
                      .ru = "Разметка текста",
                      .tr = "Metin biçimi",
                      .uk = "Розмітка тексту",
                      .zh = "文本标记"});
  return tr.text();
}

// Used in the same two ways as the markup title: alone over the menu, and with ": " added by the
// priority button. In English, a priority whose display name is High gives "Priority: High".
const QString& priorityTitleText() {
  static const Tr tr({.de = "Priorität",
                      .en = "Priority",
                      .es = "Prioridad",
                      .fr = "Priorité",
                      .hu = "Prioritás",
                      .ro = "Prioritate",
                      .ru = "Приоритет",
                      .tr = "Öncelik",
                      .uk = "Пріоритет",
                      .zh = "优先级"});
  return tr.text();
}

// Has no separator because it stands alone over the menu; the tooltip has its own text in
// textMessageTypeToolTipText().
const QString& textMessageTypeTitleText() {
  static const Tr tr({.de = "Nachrichtentyp",
                      .en = "Text Message Type",
                      .es = "Tipo de mensaje",
                      .fr = "Type de message",
                      .hu = "Üzenet típusa",
                      .ro = "Tipul mesajului",
                      .ru = "Тип сообщения",
                      .tr = "Mesaj türü",
                      .uk = "Тип повідомлення",
                      .zh = "消息类型"});
  return tr.text();
}

// The button appends the status name directly, so the separator belongs to the translation: French
// has a space before the colon, Chinese a full-width colon with nothing after it, the others a
// colon and a space. For a status named Done, English gives "Issue Status: Done". Without the
// trailing space the two parts would run together.
const QString& issueStatusToolTipText() {
  static const Tr tr({.de = "Ticketstatus: ",
                      .en = "Issue Status: ",
                      .es = "Estado de la incidencia: ",
                      .fr = "Statut du ticket : ",
                      .hu = "A jegy állapota: ",
                      .ro = "Starea tichetului: ",
                      .ru = "Статус тикета: ",
                      .tr = "Talep durumu: ",
                      .uk = "Статус тікета: ",
                      .zh = "问题状态："});
  return tr.text();
}

// Ends in a separator for the same reason as issueStatusToolTipText(): the type button puts the
// type's name right behind it.
const QString& issueTypeToolTipText() {
  static const Tr tr({.de = "Tickettyp: ",
                      .en = "Issue Type: ",
                      .es = "Tipo de incidencia: ",
                      .fr = "Type de ticket : ",
                      .hu = "A jegy típusa: ",
                      .ro = "Tipul tichetului: ",
                      .ru = "Тип тикета: ",
                      .tr = "Talep türü: ",
                      .uk = "Тип тікета: ",
                      .zh = "问题类型："});
  return tr.text();
}

// The type button puts the display name behind this text, so the closing separator must stay in
// each language.
const QString& textMessageTypeToolTipText() {
  static const Tr tr({.de = "Nachrichtentyp: ",
                      .en = "Text Message Type: ",
                      .es = "Tipo de mensaje: ",
                      .fr = "Type de message : ",
                      .hu = "Üzenet típusa: ",
                      .ro = "Tipul mesajului: ",
                      .ru = "Тип сообщения: ",
                      .tr = "Mesaj türü: ",
                      .uk = "Тип повідомлення: ",
                      .zh = "消息类型："});
  return tr.text();
}

// Tooltip of the meeting button until a date is set; from then on the formatted date and duration
// take its place.
const QString& meetingDateTimeDurationText() {
  static const Tr tr({.de = "Besprechungsdatum, -zeit und -dauer",
                      .en = "Meeting Date Time Duration",
                      .es = "Fecha, hora y duración de la reunión",
                      .fr = "Date, heure et durée de la réunion",
                      .hu = "Az értekezlet dátuma, ideje és hossza",
                      .ro = "Data, ora și durata întâlnirii",
                      .ru = "Дата, время и длительность встречи",
                      .tr = "Toplantı tarihi, saati ve süresi",
                      .uk = "Дата, час і тривалість зустрічі",
                      .zh = "会议日期、时间和时长"});
  return tr.text();
}

// Window title of the assignee dialog. The wording covers several people, since that dialog allows
// multiple selection.
const QString& issueAssigneesText() {
  static const Tr tr({.de = "Bearbeiter des Tickets",
                      .en = "Issue Assignees",
                      .es = "Responsables de la incidencia",
                      .fr = "Responsables du ticket",
                      .hu = "A jegy felelősei",
                      .ro = "Responsabilii tichetului",
                      .ru = "Исполнители тикета",
                      .tr = "Talebe atananlar",
                      .uk = "Виконавці тікета",
                      .zh = "问题负责人"});
  return tr.text();
}

// Differs from issueStatusTitleText() in English alone, where the second word is in lower case;
// the other nine texts are equal. A corrected translation has to go into both functions to keep
// them alike.
const QString& issueStatusLabelText() {
  static const Tr tr({.de = "Ticketstatus",
                      .en = "Issue status",
                      .es = "Estado de la incidencia",
                      .fr = "Statut du ticket",
                      .hu = "A jegy állapota",
                      .ro = "Starea tichetului",
                      .ru = "Статус тикета",
                      .tr = "Talep durumu",
                      .uk = "Статус тікета",
                      .zh = "问题状态"});
  return tr.text();
}

// Stands to issueTypeTitleText() as the status label does to its title: just the English capitals
// differ.
const QString& issueTypeLabelText() {
  static const Tr tr({.de = "Tickettyp",
                      .en = "Issue type",
                      .es = "Tipo de incidencia",
                      .fr = "Type de ticket",
                      .hu = "A jegy típusa",
                      .ro = "Tipul tichetului",
                      .ru = "Тип тикета",
                      .tr = "Talep türü",
                      .uk = "Тип тікета",
                      .zh = "问题类型"});
  return tr.text();
}

// A complete phrase that already names all rooms, so nothing is to be put behind it, unlike
// markAllAsReadInRoomText().
const QString& markAllAsReadInAllRoomsText() {
  static const Tr tr({.de = "Alle in allen Räumen als gelesen markieren",
                      .en = "Mark All as Read in All Rooms",
                      .es = "Marcar todo como leído en todas las salas",
                      .fr = "Tout marquer comme lu dans tous les salons",
                      .hu = "Az összes megjelölése olvasottként minden szobában",
                      .ro = "Marchează tot ca citit în toate camerele",
                      .ru = "Отметить всё как прочитанное во всех комнатах",
                      .tr = "Tüm odalarda tümünü okundu işaretle",
                      .uk = "Позначити все як прочитане в усіх кімнатах",
                      .zh = "将所有房间全部标记为已读"});
  return tr.text();
}

// An open phrase that ends where the name of a room fits. Most languages close with a preposition
// and a space; Hungarian, Turkish and Chinese close with a colon, which lets the name come last
// without an ending of its own. Trimming these texts would join the name to the last word.
const QString& markAllAsReadInRoomText() {
  static const Tr tr({.de = "Alle als gelesen markieren in ",
                      .en = "Mark All as Read in ",
                      .es = "Marcar todo como leído en ",
                      .fr = "Tout marquer comme lu dans ",
                      .hu = "Az összes megjelölése olvasottként itt: ",
                      .ro = "Marchează tot ca citit în ",
                      .ru = "Отметить всё как прочитанное в ",
                      .tr = "Tümünü okundu işaretle: ",
                      .uk = "Позначити все як прочитане в ",
                      .zh = "全部标记为已读："});
  return tr.text();
}

// The short heading for the operation that markingAsReadInProgressText() describes in full
// sentences.
const QString& markingAsReadTitleText() {
  static const Tr tr({.de = "Als gelesen markieren",
                      .en = "Marking as read",
                      .es = "Marcando como leído",
                      .fr = "Marquage comme lu",
                      .hu = "Megjelölés olvasottként",
                      .ro = "Marcare ca citit",
                      .ru = "Отметка как прочитанного",
                      .tr = "Okundu olarak işaretleniyor",
                      .uk = "Позначення як прочитаного",
                      .zh = "正在标记为已读"});
  return tr.text();
}

// Joins a statement with a request to wait, so it fits just while the marking is still running.
const QString& markingAsReadInProgressText() {
  static const Tr tr({.de = "Textnachrichten werden als gelesen markiert. Bitte warten...",
                      .en = "Marking text messages as read is in progress. Please wait...",
                      .es = "Se están marcando los mensajes como leídos. Espere, por favor...",
                      .fr = "Les messages sont en cours de marquage comme lus. Veuillez patienter...",
                      .hu = "Az üzenetek olvasottként jelölése folyamatban. Kérjük, várjon...",
                      .ro = "Mesajele sunt marcate ca citite. Vă rugăm să așteptați...",
                      .ru = "Сообщения отмечаются как прочитанные. Пожалуйста, подождите...",
                      .tr = "Mesajlar okundu olarak işaretleniyor. Lütfen bekleyin...",
                      .uk = "Повідомлення позначаються як прочитані. Будь ласка, зачекайте...",
                      .zh = "正在将消息标记为已读，请稍候..."});
  return tr.text();
}

}  // namespace message_kit_impl
