/*
 * Converts presence statuses between enum value, integer, name and translated text. The names
 * table decides which integers are accepted and what all() contains, and the texts table is
 * searched only for display. A failed lookup is logged and answered with a fallback, so callers
 * always receive a usable result. Both tables need a row for each new status.
 */
#include "model_types/PresenceStatus.h"

#include <QDebug>

#include "core/internationalization/Tr.h"
#include "model_types/EnumValueTable.h"

namespace {
// The strings are written out by hand, so renaming an enumerator does not change what name()
// returns.
constexpr EnumValueName<PresenceStatus::Value> kPresenceStatusNames[] = {
    {PresenceStatus::Undefined, "Undefined"},
    {PresenceStatus::Offline, "Offline"},
    {PresenceStatus::Available, "Available"},
    {PresenceStatus::Away, "Away"},
    {PresenceStatus::BusyWorking, "BusyWorking"},
    {PresenceStatus::Sleeping, "Sleeping"},
    {PresenceStatus::BusyMeeting, "BusyMeeting"},
};

// One row of the translation table; displayName() finds it by comparing value.
struct PresenceTexts {
  PresenceStatus::Value value;
  Tr::Texts texts;
};

// The order of the rows is free because they are searched by value, but the languages within a row
// must keep the declaration order of Tr::Texts.
const PresenceTexts kPresenceStatusTexts[] = {
    {PresenceStatus::Undefined,
     {.de = "Unbestimmt",
      .en = "Undefined",
      .es = "Indefinido",
      .fr = "Indéfini",
      .hu = "Nem meghatározott",
      .ro = "Nedefinit",
      .ru = "Не определено",
      .tr = "Tanımsız",
      .uk = "Не визначено",
      .zh = "未定义"}},
    {PresenceStatus::Offline,
     {.de = "Offline",
      .en = "Offline",
      .es = "Desconectado",
      .fr = "Hors ligne",
      .hu = "Offline",
      .ro = "Deconectat",
      .ru = "Не в сети",
      .tr = "Çevrimdışı",
      .uk = "Не в мережі",
      .zh = "离线"}},
    {PresenceStatus::Available,
     {.de = "Verfügbar",
      .en = "Available",
      .es = "Disponible",
      .fr = "Disponible",
      .hu = "Elérhető",
      .ro = "Disponibil",
      .ru = "Доступен",
      .tr = "Müsait",
      .uk = "Доступний",
      .zh = "在线"}},
    {PresenceStatus::Away,
     {.de = "Abwesend",
      .en = "Away",
      .es = "Ausente",
      .fr = "Absent",
      .hu = "Távol",
      .ro = "Plecat",
      .ru = "Отошёл",
      .tr = "Uzakta",
      .uk = "Відійшов",
      .zh = "离开"}},
    {PresenceStatus::BusyWorking,
     {.de = "Beschäftigt (Arbeit)",
      .en = "Busy Working",
      .es = "Ocupado trabajando",
      .fr = "Occupé à travailler",
      .hu = "Elfoglalt (munka)",
      .ro = "Ocupat (lucrez)",
      .ru = "Занят работой",
      .tr = "Meşgul (çalışıyor)",
      .uk = "Зайнятий роботою",
      .zh = "忙碌（工作中）"}},
    {PresenceStatus::Sleeping,
     {.de = "Schlafend",
      .en = "Sleeping",
      .es = "Durmiendo",
      .fr = "Endormi",
      .hu = "Alszik",
      .ro = "Doarme",
      .ru = "Спит",
      .tr = "Uyuyor",
      .uk = "Спить",
      .zh = "睡眠中"}},
    {PresenceStatus::BusyMeeting,
     {.de = "Beschäftigt (Besprechung)",
      .en = "Busy Meeting",
      .es = "Ocupado en reunión",
      .fr = "Occupé en réunion",
      .hu = "Elfoglalt (értekezlet)",
      .ro = "Ocupat (întâlnire)",
      .ru = "Занят на встрече",
      .tr = "Meşgul (toplantıda)",
      .uk = "Зайнятий на зустрічі",
      .zh = "忙碌（会议中）"}},
};

}  // namespace

QString PresenceStatus::name() const {
  const QString name = EnumValueTable::nameOf(kPresenceStatusNames, m_value);
  // A null name means the value has no row, for example after a cast from an unlisted number; the
  // number itself then serves as the text.
  if (name.isNull()) {
    qCritical() << "Unhandled case:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

// Translates on each call through a temporary Tr, with nothing cached here.
QString PresenceStatus::displayName() const {
  for (const PresenceTexts& row : kPresenceStatusTexts) {
    if (row.value == m_value)
      return Tr(row.texts).text();
  }
  qCritical() << "Unhandled case:" << EnumValueTable::number(m_value);
  // A status missing only from the texts shows its untranslated name, such as "BusyWorking"
  // instead of "Busy Working". One missing from both tables is logged a second time in name() and
  // shows as a number.
  return name();
}

PresenceStatus PresenceStatus::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kPresenceStatusNames, intValue))
    return *value;
  qCritical() << "Unexpected intValue:" << intValue;
  // Undefined is also a listed status, so the result alone does not tell a rejected number from a
  // stored Undefined; only the log does.
  return Undefined;
}

const FlatSet<PresenceStatus>& PresenceStatus::all() {
  static const FlatSet<PresenceStatus> all(EnumValueTable::values<PresenceStatus>(kPresenceStatusNames));
  return all;
}
