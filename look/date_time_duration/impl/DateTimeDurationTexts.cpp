/*
 * Supplies the captions for date, time and duration controls in the user's language. Each function
 * keeps its translations in a function-local static table, built on the first call and reused
 * afterwards, and returns the text that Tr picks from it. Callers receive references, so nothing
 * is translated or copied here per call.
 */
#include "look/date_time_duration/impl/DateTimeDurationTexts.h"

#include "core/internationalization/Tr.h"

namespace date_time_duration_impl {

const QString& msgDate() {
  // The table has to be static: the function returns a reference, which would dangle if the table
  // ended with the call. C++ also guarantees that simultaneous first calls build it once.
  static const Tr tr({
      {Tr::German, QStringLiteral("Datum")},
      {Tr::English, QStringLiteral("Date")},
      {Tr::Spanish, QStringLiteral("Fecha")},
      {Tr::French, QStringLiteral("Date")},
      {Tr::Hungarian, QStringLiteral("Dátum")},
      {Tr::Romanian, QStringLiteral("Data")},
      {Tr::Russian, QStringLiteral("Дата")},
      {Tr::Turkish, QStringLiteral("Tarih")},
      {Tr::Ukrainian, QStringLiteral("Дата")},
      {Tr::Chinese, QStringLiteral("日期")},
  });
  return tr.text();
}

const QString& msgTime() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Uhrzeit")},
      {Tr::English, QStringLiteral("Time")},
      {Tr::Spanish, QStringLiteral("Hora")},
      {Tr::French, QStringLiteral("Heure")},
      {Tr::Hungarian, QStringLiteral("Idő")},
      {Tr::Romanian, QStringLiteral("Ora")},
      {Tr::Russian, QStringLiteral("Время")},
      {Tr::Turkish, QStringLiteral("Saat")},
      {Tr::Ukrainian, QStringLiteral("Час")},
      {Tr::Chinese, QStringLiteral("时间")},
  });
  return tr.text();
}

const QString& msgDuration() {
  static const Tr tr({
      {Tr::German, QStringLiteral("Dauer")},
      {Tr::English, QStringLiteral("Duration")},
      {Tr::Spanish, QStringLiteral("Duración")},
      {Tr::French, QStringLiteral("Durée")},
      {Tr::Hungarian, QStringLiteral("Időtartam")},
      {Tr::Romanian, QStringLiteral("Durată")},
      {Tr::Russian, QStringLiteral("Продолжительность")},
      {Tr::Turkish, QStringLiteral("Süre")},
      {Tr::Ukrainian, QStringLiteral("Тривалість")},
      {Tr::Chinese, QStringLiteral("时长")},
  });
  return tr.text();
}

const QString& msgDatePicker() {
  // English is the sole entry, so under another language the result rests on how Tr treats a
  // missing translation.
  static const Tr tr({
      {Tr::English, QStringLiteral("Date Picker")},
  });
  return tr.text();
}

}  // namespace date_time_duration_impl
