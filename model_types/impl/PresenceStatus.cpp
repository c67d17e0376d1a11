#include "model_types/PresenceStatus.h"

#include <QDebug>
#include <QMap>

#include "core/internationalization/Tr.h"
#include "model_types/EnumValueTable.h"

namespace {
constexpr EnumValueName<PresenceStatus::Value> kPresenceStatusNames[] = {
    {PresenceStatus::Undefined, "Undefined"},
    {PresenceStatus::Offline, "Offline"},
    {PresenceStatus::Available, "Available"},
    {PresenceStatus::Away, "Away"},
    {PresenceStatus::BusyWorking, "BusyWorking"},
    {PresenceStatus::Sleeping, "Sleeping"},
    {PresenceStatus::BusyMeeting, "BusyMeeting"},
};

// In the order of Tr::LanguageId: German, English, Spanish, French, Hungarian, Romanian, Russian,
// Turkish, Ukrainian, Chinese.
struct PresenceTexts {
  PresenceStatus::Value value;
  const char* texts[10];
};

const PresenceTexts kPresenceStatusTexts[] = {
    {PresenceStatus::Undefined,
     {"Unbestimmt", "Undefined", "Indefinido", "Indéfini", "Nem meghatározott", "Nedefinit",
      "Не определено", "Tanımsız", "Не визначено", "未定义"}},
    {PresenceStatus::Offline,
     {"Offline", "Offline", "Desconectado", "Hors ligne", "Offline", "Deconectat", "Не в сети",
      "Çevrimdışı", "Не в мережі", "离线"}},
    {PresenceStatus::Available,
     {"Verfügbar", "Available", "Disponible", "Disponible", "Elérhető", "Disponibil", "Доступен",
      "Müsait", "Доступний", "在线"}},
    {PresenceStatus::Away,
     {"Abwesend", "Away", "Ausente", "Absent", "Távol", "Plecat", "Отошёл", "Uzakta", "Відійшов",
      "离开"}},
    {PresenceStatus::BusyWorking,
     {"Beschäftigt (Arbeit)", "Busy Working", "Ocupado trabajando", "Occupé à travailler",
      "Elfoglalt (munka)", "Ocupat (lucrez)", "Занят работой", "Meşgul (çalışıyor)",
      "Зайнятий роботою", "忙碌（工作中）"}},
    {PresenceStatus::Sleeping,
     {"Schlafend", "Sleeping", "Durmiendo", "Endormi", "Alszik", "Doarme", "Спит", "Uyuyor", "Спить",
      "睡眠中"}},
    {PresenceStatus::BusyMeeting,
     {"Beschäftigt (Besprechung)", "Busy Meeting", "Ocupado en reunión", "Occupé en réunion",
      "Elfoglalt (megbeszélés)", "Ocupat (ședință)", "Занят на встрече", "Meşgul (toplantıda)",
      "Зайнятий на зустрічі", "忙碌（会议中）"}},
};

Tr trOf(const PresenceTexts& row) {
  QMap<Tr::LanguageId, QString> texts;
  for (int i = Tr::German; i <= Tr::Chinese; ++i)
    texts.insert(static_cast<Tr::LanguageId>(i), QString::fromUtf8(row.texts[i]));
  return Tr(texts);
}
}  // namespace

QString PresenceStatus::name() const {
  const QString name = EnumValueTable::nameOf(kPresenceStatusNames, m_value);
  if (name.isNull()) {
    qCritical() << "Unhandled case:" << EnumValueTable::number(m_value);
    return QString::number(EnumValueTable::number(m_value));
  }
  return name;
}

QString PresenceStatus::displayName() const {
  for (const PresenceTexts& row : kPresenceStatusTexts) {
    if (row.value == m_value)
      return trOf(row).text();
  }
  qCritical() << "Unhandled case:" << EnumValueTable::number(m_value);
  return name();
}

PresenceStatus PresenceStatus::fromInt(int intValue) {
  if (const auto value = EnumValueTable::valueOf(kPresenceStatusNames, intValue))
    return *value;
  qCritical() << "Unexpected intValue:" << intValue;
  return Undefined;
}

const FlatSet<PresenceStatus>& PresenceStatus::all() {
  static const FlatSet<PresenceStatus> all(EnumValueTable::values<PresenceStatus>(kPresenceStatusNames));
  return all;
}
