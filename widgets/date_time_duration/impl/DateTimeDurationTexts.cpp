/*
 * Supplies the words for the date, time and duration labels and the title of the date picker. The
 * three label words come from a table of ten languages, while the title is a plain string.
 */
#include "widgets/date_time_duration/impl/DateTimeDurationTexts.h"

#include "core/internationalization/Tr.h"

namespace date_time_duration_impl {

// The words carry no colon; a caller that wants one adds it.
const QString& msgDate() {
  // A static local is built on the first call and then kept. Designated initialisers must follow
  // the order in which Tr declares its members, so a new language has to go in at its declared
  // place.
  static const Tr tr({.de = "Datum",
                      .en = "Date",
                      .es = "Fecha",
                      .fr = "Date",
                      .hu = "Dátum",
                      .ro = "Data",
                      .ru = "Дата",
                      .tr = "Tarih",
                      .uk = "Дата",
                      .zh = "日期"});
  // text() is asked on every call; this function does not store its answer.
  return tr.text();
}

const QString& msgTime() {
  static const Tr tr({.de = "Uhrzeit",
                      .en = "Time",
                      .es = "Hora",
                      .fr = "Heure",
                      .hu = "Idő",
                      .ro = "Ora",
                      .ru = "Время",
                      .tr = "Saat",
                      .uk = "Час",
                      .zh = "时间"});
  return tr.text();
}

const QString& msgDuration() {
  static const Tr tr({.de = "Dauer",
                      .en = "Duration",
                      .es = "Duración",
                      .fr = "Durée",
                      .hu = "Időtartam",
                      .ro = "Durată",
                      .ru = "Продолжительность",
                      .tr = "Süre",
                      .uk = "Тривалість",
                      .zh = "时长"});
  return tr.text();
}

// The window title has no translation: every display language shows the English one.
const QString& msgDatePicker() {
  // Static, so the returned reference stays valid after the call.
  static const QString title = QStringLiteral("Date Picker");
  return title;
}

}  // namespace date_time_duration_impl
