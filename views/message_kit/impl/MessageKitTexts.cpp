#include "views/message_kit/impl/MessageKitTexts.h"

#include "core/internationalization/Tr.h"

namespace message_kit_impl {

const QString& issueStatusTitleText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Problemstatus")},
      {Tr::English, QStringLiteral("Issue Status")},
      {Tr::Spanish, QStringLiteral("Estado de la incidencia")},
      {Tr::French, QStringLiteral("Statut du ticket")},
      {Tr::Hungarian, QStringLiteral("Feladat állapota")},
      {Tr::Romanian, QStringLiteral("Starea problemei")},
      {Tr::Russian, QStringLiteral("Статус задачи")},
      {Tr::Turkish, QStringLiteral("Görev durumu")},
      {Tr::Ukrainian, QStringLiteral("Статус задачі")},
      {Tr::Chinese, QStringLiteral("问题状态")},
  });
  return tr.text();
}

const QString& issueTypeTitleText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Problemtyp")},
      {Tr::English, QStringLiteral("Issue Type")},
      {Tr::Spanish, QStringLiteral("Tipo de incidencia")},
      {Tr::French, QStringLiteral("Type de ticket")},
      {Tr::Hungarian, QStringLiteral("Feladat típusa")},
      {Tr::Romanian, QStringLiteral("Tipul problemei")},
      {Tr::Russian, QStringLiteral("Тип задачи")},
      {Tr::Turkish, QStringLiteral("Görev türü")},
      {Tr::Ukrainian, QStringLiteral("Тип задачі")},
      {Tr::Chinese, QStringLiteral("问题类型")},
  });
  return tr.text();
}

const QString& textMarkupTitleText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Textauszeichnung")},
      {Tr::English, QStringLiteral("Text Markup")},
      {Tr::Spanish, QStringLiteral("Formato de texto")},
      {Tr::French, QStringLiteral("Balisage du texte")},
      {Tr::Hungarian, QStringLiteral("Szövegformázás")},
      {Tr::Romanian, QStringLiteral("Formatare text")},
      {Tr::Russian, QStringLiteral("Разметка текста")},
      {Tr::Turkish, QStringLiteral("Metin biçimi")},
      {Tr::Ukrainian, QStringLiteral("Розмітка тексту")},
      {Tr::Chinese, QStringLiteral("文本标记")},
  });
  return tr.text();
}

const QString& priorityTitleText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Priorität")},
      {Tr::English, QStringLiteral("Priority")},
      {Tr::Spanish, QStringLiteral("Prioridad")},
      {Tr::French, QStringLiteral("Priorité")},
      {Tr::Hungarian, QStringLiteral("Prioritás")},
      {Tr::Romanian, QStringLiteral("Prioritate")},
      {Tr::Russian, QStringLiteral("Приоритет")},
      {Tr::Turkish, QStringLiteral("Öncelik")},
      {Tr::Ukrainian, QStringLiteral("Пріоритет")},
      {Tr::Chinese, QStringLiteral("优先级")},
  });
  return tr.text();
}

const QString& textMessageTypeTitleText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Nachrichtentyp")},
      {Tr::English, QStringLiteral("Text Message Type")},
      {Tr::Spanish, QStringLiteral("Tipo de mensaje")},
      {Tr::French, QStringLiteral("Type de message")},
      {Tr::Hungarian, QStringLiteral("Üzenet típusa")},
      {Tr::Romanian, QStringLiteral("Tipul mesajului")},
      {Tr::Russian, QStringLiteral("Тип сообщения")},
      {Tr::Turkish, QStringLiteral("Mesaj türü")},
      {Tr::Ukrainian, QStringLiteral("Тип повідомлення")},
      {Tr::Chinese, QStringLiteral("消息类型")},
  });
  return tr.text();
}

const QString& issueStatusToolTipText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Problemstatus: ")},
      {Tr::English, QStringLiteral("Issue Status: ")},
      {Tr::Spanish, QStringLiteral("Estado de la incidencia: ")},
      {Tr::French, QStringLiteral("Statut du ticket : ")},
      {Tr::Hungarian, QStringLiteral("Feladat állapota: ")},
      {Tr::Romanian, QStringLiteral("Starea problemei: ")},
      {Tr::Russian, QStringLiteral("Статус задачи: ")},
      {Tr::Turkish, QStringLiteral("Görev durumu: ")},
      {Tr::Ukrainian, QStringLiteral("Статус задачі: ")},
      {Tr::Chinese, QStringLiteral("问题状态：")},
  });
  return tr.text();
}

const QString& issueTypeToolTipText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Problemtyp: ")},
      {Tr::English, QStringLiteral("Issue Type: ")},
      {Tr::Spanish, QStringLiteral("Tipo de incidencia: ")},
      {Tr::French, QStringLiteral("Type de ticket : ")},
      {Tr::Hungarian, QStringLiteral("Feladat típusa: ")},
      {Tr::Romanian, QStringLiteral("Tipul problemei: ")},
      {Tr::Russian, QStringLiteral("Тип задачи: ")},
      {Tr::Turkish, QStringLiteral("Görev türü: ")},
      {Tr::Ukrainian, QStringLiteral("Тип задачі: ")},
      {Tr::Chinese, QStringLiteral("问题类型：")},
  });
  return tr.text();
}

const QString& textMessageTypeToolTipText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Nachrichtentyp: ")},
      {Tr::English, QStringLiteral("Text Message Type: ")},
      {Tr::Spanish, QStringLiteral("Tipo de mensaje: ")},
      {Tr::French, QStringLiteral("Type de message : ")},
      {Tr::Hungarian, QStringLiteral("Üzenet típusa: ")},
      {Tr::Romanian, QStringLiteral("Tipul mesajului: ")},
      {Tr::Russian, QStringLiteral("Тип сообщения: ")},
      {Tr::Turkish, QStringLiteral("Mesaj türü: ")},
      {Tr::Ukrainian, QStringLiteral("Тип повідомлення: ")},
      {Tr::Chinese, QStringLiteral("消息类型：")},
  });
  return tr.text();
}

const QString& meetingDateTimeDurationText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Besprechungsdatum, -zeit und -dauer")},
      {Tr::English, QStringLiteral("Meeting Date Time Duration")},
      {Tr::Spanish, QStringLiteral("Fecha, hora y duración de la reunión")},
      {Tr::French, QStringLiteral("Date, heure et durée de la réunion")},
      {Tr::Hungarian, QStringLiteral("Megbeszélés dátuma, ideje és hossza")},
      {Tr::Romanian, QStringLiteral("Data, ora și durata întâlnirii")},
      {Tr::Russian, QStringLiteral("Дата, время и длительность встречи")},
      {Tr::Turkish, QStringLiteral("Toplantı tarihi, saati ve süresi")},
      {Tr::Ukrainian, QStringLiteral("Дата, час і тривалість зустрічі")},
      {Tr::Chinese, QStringLiteral("会议日期、时间和时长")},
  });
  return tr.text();
}

const QString& issueAssigneesText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Zuständige")},
      {Tr::English, QStringLiteral("Issue Assignees")},
      {Tr::Spanish, QStringLiteral("Responsables de la incidencia")},
      {Tr::French, QStringLiteral("Responsables du ticket")},
      {Tr::Hungarian, QStringLiteral("Feladat felelősei")},
      {Tr::Romanian, QStringLiteral("Responsabili problemă")},
      {Tr::Russian, QStringLiteral("Исполнители задачи")},
      {Tr::Turkish, QStringLiteral("Görev atananları")},
      {Tr::Ukrainian, QStringLiteral("Виконавці задачі")},
      {Tr::Chinese, QStringLiteral("问题负责人")},
  });
  return tr.text();
}

const QString& issueStatusLabelText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Problemstatus")},
      {Tr::English, QStringLiteral("Issue status")},
      {Tr::Spanish, QStringLiteral("Estado de la incidencia")},
      {Tr::French, QStringLiteral("Statut du ticket")},
      {Tr::Hungarian, QStringLiteral("Feladat állapota")},
      {Tr::Romanian, QStringLiteral("Starea problemei")},
      {Tr::Russian, QStringLiteral("Статус задачи")},
      {Tr::Turkish, QStringLiteral("Görev durumu")},
      {Tr::Ukrainian, QStringLiteral("Статус задачі")},
      {Tr::Chinese, QStringLiteral("问题状态")},
  });
  return tr.text();
}

const QString& issueTypeLabelText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Problemtyp")},
      {Tr::English, QStringLiteral("Issue type")},
      {Tr::Spanish, QStringLiteral("Tipo de incidencia")},
      {Tr::French, QStringLiteral("Type de ticket")},
      {Tr::Hungarian, QStringLiteral("Feladat típusa")},
      {Tr::Romanian, QStringLiteral("Tipul problemei")},
      {Tr::Russian, QStringLiteral("Тип задачи")},
      {Tr::Turkish, QStringLiteral("Görev türü")},
      {Tr::Ukrainian, QStringLiteral("Тип задачі")},
      {Tr::Chinese, QStringLiteral("问题类型")},
  });
  return tr.text();
}

const QString& markAllAsReadInAllRoomsText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Alle in allen Räumen als gelesen markieren")},
      {Tr::English, QStringLiteral("Mark All as Read in All Rooms")},
      {Tr::Spanish, QStringLiteral("Marcar todo como leído en todas las salas")},
      {Tr::French, QStringLiteral("Tout marquer comme lu dans tous les salons")},
      {Tr::Hungarian, QStringLiteral("Az összes megjelölése olvasottként minden szobában")},
      {Tr::Romanian, QStringLiteral("Marchează tot ca citit în toate camerele")},
      {Tr::Russian, QStringLiteral("Отметить всё как прочитанное во всех комнатах")},
      {Tr::Turkish, QStringLiteral("Tüm odalarda tümünü okundu işaretle")},
      {Tr::Ukrainian, QStringLiteral("Позначити все як прочитане в усіх кімнатах")},
      {Tr::Chinese, QStringLiteral("将所有房间全部标记为已读")},
  });
  return tr.text();
}

const QString& markAllAsReadInRoomText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Alle als gelesen markieren in ")},
      {Tr::English, QStringLiteral("Mark All as Read in ")},
      {Tr::Spanish, QStringLiteral("Marcar todo como leído en ")},
      {Tr::French, QStringLiteral("Tout marquer comme lu dans ")},
      {Tr::Hungarian, QStringLiteral("Az összes megjelölése olvasottként itt: ")},
      {Tr::Romanian, QStringLiteral("Marchează tot ca citit în ")},
      {Tr::Russian, QStringLiteral("Отметить всё как прочитанное в ")},
      {Tr::Turkish, QStringLiteral("Tümünü okundu işaretle: ")},
      {Tr::Ukrainian, QStringLiteral("Позначити все як прочитане в ")},
      {Tr::Chinese, QStringLiteral("全部标记为已读：")},
  });
  return tr.text();
}

const QString& markingAsReadTitleText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Als gelesen markieren")},
      {Tr::English, QStringLiteral("Marking as read")},
      {Tr::Spanish, QStringLiteral("Marcando como leído")},
      {Tr::French, QStringLiteral("Marquage comme lu")},
      {Tr::Hungarian, QStringLiteral("Megjelölés olvasottként")},
      {Tr::Romanian, QStringLiteral("Marcare ca citit")},
      {Tr::Russian, QStringLiteral("Отметка как прочитанного")},
      {Tr::Turkish, QStringLiteral("Okundu olarak işaretleniyor")},
      {Tr::Ukrainian, QStringLiteral("Позначення як прочитаного")},
      {Tr::Chinese, QStringLiteral("正在标记为已读")},
  });
  return tr.text();
}

const QString& markingAsReadInProgressText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Textnachrichten werden als gelesen markiert. Bitte warten...")},
      {Tr::English, QStringLiteral("Marking text messages as read is in progress. Please wait...")},
      {Tr::Spanish, QStringLiteral("Se están marcando los mensajes como leídos. Espere, por favor...")},
      {Tr::French, QStringLiteral("Les messages sont en cours de marquage comme lus. Veuillez patienter...")},
      {Tr::Hungarian, QStringLiteral("Az üzenetek olvasottként jelölése folyamatban. Kérjük, várjon...")},
      {Tr::Romanian, QStringLiteral("Mesajele sunt marcate ca citite. Vă rugăm să așteptați...")},
      {Tr::Russian, QStringLiteral("Сообщения отмечаются как прочитанные. Пожалуйста, подождите...")},
      {Tr::Turkish, QStringLiteral("Mesajlar okundu olarak işaretleniyor. Lütfen bekleyin...")},
      {Tr::Ukrainian, QStringLiteral("Повідомлення позначаються як прочитані. Будь ласка, зачекайте...")},
      {Tr::Chinese, QStringLiteral("正在将消息标记为已读，请稍候...")},
  });
  return tr.text();
}

const QString& messageShortenedText() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Die Nachricht ist zu lang: Nur ihr Anfang wird angezeigt.")},
      {Tr::English, QStringLiteral("The message is too long: only its beginning is shown.")},
      {Tr::Spanish, QStringLiteral("El mensaje es demasiado largo: solo se muestra el principio.")},
      {Tr::French, QStringLiteral("Le message est trop long : seul son début est affiché.")},
      {Tr::Hungarian, QStringLiteral("Az üzenet túl hosszú: csak az eleje látható.")},
      {Tr::Romanian, QStringLiteral("Mesajul este prea lung: se afișează doar începutul.")},
      {Tr::Russian, QStringLiteral("Сообщение слишком длинное: показано только начало.")},
      {Tr::Turkish, QStringLiteral("Mesaj çok uzun: yalnızca başı gösteriliyor.")},
      {Tr::Ukrainian, QStringLiteral("Повідомлення задовге: показано лише початок.")},
      {Tr::Chinese, QStringLiteral("消息过长：仅显示开头部分。")},
  });
  return tr.text();
}

}  // namespace message_kit_impl
